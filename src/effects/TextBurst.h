#pragma once
#include <cstdint>
#include <memory>

#include "app/strings/MString.h"
#include "platform/core/SchedulerRef.h"
#include "platform/display/Container.h"
#include "widgets/MTextField.h"

namespace vt {

// A short text that grows out of a point: from scale 0 to twice its size in 750 ms, optionally
// fading in, then removed. It keeps itself alive while it runs; the caller has no further duty. It
// does not hold the container it shows on (often the stage): that container holds the burst's text.
class TextBurst : public Container {
 public:
  static inline const std::string FONT = "Arial Bold";
  static constexpr double START_SCALE = 0;
  static constexpr double END_SCALE = 2;
  static constexpr Millis DURATION = 750;

  // Starts a burst centred on (x, y) of `dispOb`.
  static std::shared_ptr<TextBurst> start(const std::shared_ptr<Container>& dispOb, const MString& message, double x,
                                          double y, std::uint32_t color, double fontSize, bool fade);

  TextBurst(std::shared_ptr<Container> dispOb, const MString& message, double x, double y, std::uint32_t color,
            double fontSize, bool fade);
  ~TextBurst() override;

  // The per-frame step.
  void doBurst();
  // Ends the burst at once; an ended burst is left alone.
  void removeBurst();

  bool running() const { return _frameListener != 0; }
  const std::shared_ptr<Container>& holder() const { return _holder; }

 private:
  void run();

  std::shared_ptr<Container> _holder = std::make_shared<Container>();
  std::shared_ptr<MTextField> _field = std::make_shared<MTextField>();
  bool _fade;
  Millis _startTime = 0;
  SchedulerRef _scheduler;
  Scheduler::Handle _frameListener = 0;
};

}  // namespace vt
