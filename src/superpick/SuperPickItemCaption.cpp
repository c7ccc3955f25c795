// The caption of a pick item: a boxed text over its pictures and/or a text burst on the display root.
#include "effects/TextBurst.h"
#include "superpick/SuperPickItem.h"
#include "superpick/SuperPickItemTables.h"
#include "widgets/MTextField.h"

namespace vt {

namespace {

constexpr std::uint32_t CAPTION_COLOUR = 0xFFFFFF;
constexpr std::uint32_t OUTLINE_COLOUR = 0x7F7F7F;
constexpr double OUTLINE_SIZE = 2;
constexpr double SHADOW_DEPTH = 2, SHADOW_BLUR = 2, SHADOW_OPACITY = 1;
// The box starts this far left of and above the text and is this much wider and taller.
constexpr int BOX_LEAD = 3, BOX_GROWTH = 10, BOX_CORNER = 20;
// The "above the middle" caption's top lies this far above the middle of the position; the
// "below" caption's this far under its bottom.
constexpr double ABOVE_MIDDLE = 16, BELOW_BOTTOM = 8;
constexpr double BURST_SIZE = 20;

}  // namespace

void SuperPickItem::showCaption(const MString& text) {
  removeCaption();
  const PickCaptionLook look = pickCaptionLook(_resultCaptionMode);
  if (look.burst) showBurst(text);
  switch (look.boxed) {
    case PickCaptionLook::Top::None:
      return;
    case PickCaptionLook::Top::AboveMiddle:
      return showStaticCaption(text, _pos.y + _pos.height / 2 - ABOVE_MIDDLE);
    case PickCaptionLook::Top::AtTop:
      return showStaticCaption(text, _pos.y);
    case PickCaptionLook::Top::BelowBottom:
      return showStaticCaption(text, _pos.y + _pos.height + BELOW_BOTTOM);
  }
}

void SuperPickItem::showStaticCaption(const MString& text, double top) {
  auto field = std::make_shared<MTextField>();
  TextFormat format;
  format.font = "Arial";
  format.bold = true;
  format.color = CAPTION_COLOUR;
  format.size = _capFontSize;
  field->setDefaultTextFormat(format);
  field->setEmbedFonts(true);
  field->setSelectable(false);
  field->setAutoSize(AutoSize::Left);
  field->setOutLine(OUTLINE_SIZE, OUTLINE_COLOUR);
  field->setDropShadow(SHADOW_DEPTH, 0x000000, SHADOW_BLUR, SHADOW_OPACITY);
  field->setText(text.toString());
  field->setX(_pos.x + (_pos.width - field->width()) / 2);
  field->setY(top);
  _captionBox = field->createBackGroundBox(BOX_LEAD, BOX_GROWTH, BOX_LEAD, BOX_GROWTH, BOX_CORNER);
  _captionText = field;
  addChild(_captionBox);
  addChild(_captionText);
}

void SuperPickItem::showBurst(const MString& text) {
  // The burst grows over everything, so it goes on the root of the display tree.
  DisplayObject* top = const_cast<DisplayObject*>(root());
  auto rootContainer = std::dynamic_pointer_cast<Container>(top->shared_from_this());
  if (!rootContainer) return;
  const Point centre = localToGlobal({_pos.x + _pos.width / 2, _pos.y + _pos.height / 2});
  TextBurst::start(rootContainer, text, centre.x, centre.y, CAPTION_COLOUR, BURST_SIZE, false);
}

void SuperPickItem::removeCaption() {
  detach(_captionBox);
  detach(_captionText);
  _captionBox.reset();
  _captionText.reset();
}

}  // namespace vt
