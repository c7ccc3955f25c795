#include "effects/TextBurst.h"

#include <utility>

namespace vt {

std::shared_ptr<TextBurst> TextBurst::start(const std::shared_ptr<Container>& dispOb, const MString& message,
                                            double x, double y, std::uint32_t color, double fontSize, bool fade) {
  auto burst = std::make_shared<TextBurst>(dispOb, message, x, y, color, fontSize, fade);
  burst->run();
  return burst;
}

TextBurst::TextBurst(std::shared_ptr<Container> dispOb, const MString& message, double x, double y,
                     std::uint32_t color, double fontSize, bool fade)
    : _fade(fade) {
  TextFormat format;
  format.font = FONT;
  format.size = fontSize;
  format.bold = true;
  format.color = color;
  format.align = TextAlign::Center;
  _field->setEmbedFonts(true);
  _field->setSelectable(false);
  _field->setDefaultTextFormat(format);
  _field->setAutoSize(AutoSize::Center);
  _field->setText(message.toString());
  _field->setX(-_field->width() / 2);
  _field->setY(-_field->height() / 2);
  _holder->setX(x);
  _holder->setY(y);
  _holder->setScaleX(START_SCALE);
  _holder->setScaleY(START_SCALE);
  _holder->setAlpha(0);
  _holder->addChild(_field);
  if (dispOb) dispOb->addChild(_holder);
}

// A running burst is held by its frame step, so it is destroyed only after it ended or when the
// scheduler drops its steps at its end: there is no listener left to remove.
TextBurst::~TextBurst() = default;

void TextBurst::run() {
  _scheduler = SchedulerRef::current();
  _startTime = _scheduler->now();
  // The step holds the burst until it ends.
  std::shared_ptr<TextBurst> self = std::static_pointer_cast<TextBurst>(shared_from_this());
  _frameListener = _scheduler->addFrameListener([self] { self->doBurst(); });
}

void TextBurst::doBurst() {
  if (!running()) return;
  const double t = static_cast<double>(_scheduler->now() - _startTime);
  const double p = t / DURATION;
  const double q = 1 - t / DURATION;
  const double scale = (1 - p) * START_SCALE + p * END_SCALE;
  _holder->setScaleX(scale);
  _holder->setScaleY(scale);
  _holder->setAlpha(_fade ? 1 - q : alpha());
  if (t >= DURATION) removeBurst();
}

void TextBurst::removeBurst() {
  if (!running()) return;
  // The step's own reference goes with its listener; stay alive until this tick ends.
  _scheduler.keepAlive(shared_from_this());
  _scheduler.removeFrameListener(std::exchange(_frameListener, 0));
  _holder->removeChild(_field);
  if (_holder->parent()) _holder->parent()->removeChild(_holder);
}

}  // namespace vt
