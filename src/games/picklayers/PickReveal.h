#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Timer.h"
#include "superpick/AdvPickMaths.h"
#include "superpick/SuperPickItem.h"

namespace vt {

// The reveals the pick screens share. The random draw of reveal-all; the end-of-game reveal of the
// items not taken (each gets its value from the maths and shows it, in its own caption or in the
// screen's caption window); and reveal-one, a draw retried every 250 ms that takes only an idle item
// standing on the screen. With dual pick every draw keeps to the kind of item the maths expects next.
class PickReveal {
 public:
  static constexpr Millis REVEAL_ONE_PERIOD = 250;

  using Items = std::vector<SuperPickItemPtr>;
  // The screen's part in revealing one item: give it its value and message, and (for items whose
  // caption mode is CAPTION_USE_DEFINED) show the screen's caption window on it.
  struct Show {
    std::function<void(SuperPickItem&)> setItemShow;
    std::function<void(SuperPickItem&)> showCaptionWindow;
  };

  // With dual pick, whether the item is of the kind the maths expects next; always true without.
  static bool okForDualPick(const AdvPickMaths& maths, int itemNum);
  // Whether a point lies on the design screen by more than `border` on every side.
  static bool onScreen(double x, double y, double border);

  // Reveal-all's draw: up to maxPicks attempts while picks are left, each drawing an item not yet
  // drawn in this call (and of the kind due), logging the drawn list and touching the item when it
  // is idle. `stillThere` is asked after each touch: a touch can end the game and drop the screen.
  static void revealAllDraw(const Items& items, const AdvPickMaths& maths, const std::function<bool()>& stillThere);

  // The end-of-game reveal: without before-result reveals every idle item is revealed at once and
  // set to full opacity; with them each idle item shows its before-result picture first.
  static void revealAtGameEnd(const Items& items, bool beforeResultReveals, const Show& show);
  // Reveals the idle items first .. end - 1.
  static void revealPickMultipliersOnScreen(const Items& items, std::size_t first, std::size_t end, bool fullOpacity,
                                            const Show& show);
  // Reveals one idle item after showing its before-result picture in place of its idle one.
  static void revealPickOnScreen(const Items& items, std::size_t itemNum, const Show& show);

  PickReveal() = default;
  ~PickReveal();
  PickReveal(const PickReveal&) = delete;
  PickReveal& operator=(const PickReveal&) = delete;

  // Starts the reveal-one ticks over the screen's current items and maths.
  void revealOne(std::function<const Items&()> items, std::function<const AdvPickMaths&()> maths);
  bool revealOneRunning() const { return _ticks != nullptr; }
  void stop();

 private:
  void tick();

  std::shared_ptr<Timer> _ticks;
  std::function<const Items&()> _items;
  std::function<const AdvPickMaths&()> _maths;
};

}  // namespace vt
