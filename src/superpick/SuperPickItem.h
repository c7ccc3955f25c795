#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/strings/MSTable.h"
#include "app/strings/MString.h"
#include "effects/MTween.h"
#include "platform/core/Timer.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/MouseEvent.h"
#include "platform/sound/Sound.h"

namespace vt {

class MTextField;

// Everything a pick item is made from: its place, its pictures (each with an optional effect
// chain), its sounds and its timings. Only the idle and win pictures are required.
struct SuperPickItemSetup {
  int x = 0;
  int y = 0;
  bool visibleAtStart = true;
  BitmapDataPtr idle;
  TweenStageListPtr idleTwParams;
  Millis idleDelay = 0;
  BitmapDataPtr mouseOver;
  TweenStageListPtr mouseOverTwParams;
  std::shared_ptr<Sound> mouseSound;
  BitmapDataPtr selected;
  TweenStageListPtr selectedTwParams;
  std::shared_ptr<Sound> selectedSound;
  BitmapDataPtr beforeResult;
  TweenStageListPtr beforeResultTwParams;
  std::shared_ptr<Sound> beforeResultSound;
  BitmapDataPtr win;
  TweenStageListPtr winTwParams;
  std::shared_ptr<Sound> winSound;
  BitmapDataPtr lose;
  TweenStageListPtr loseTwParams;
  std::shared_ptr<Sound> loseSound;
  Millis resultSoundDelay = 200;
  int itemNum = 0;
  // Not-a-number keeps the item's default.
  double mode = 0;
  double captionDefault = 2;
};

// One pickable item of a pick screen: up to six pictures of one spot (idle, mouse-over, selected,
// before-result, win, lose), a caption with the prize, and the reveal sequence. It reports touches
// and every step of the sequence as SuperPickEvents; the screen decides whether a touch is a pick and
// gives the item its value. Make it with std::make_shared.
class SuperPickItem : public Container {
 public:
  static inline const std::string ITEM_CLICKED = "Item Clicked";
  static inline const std::string ITEM_SELECTED = "Item Selected";
  static inline const std::string ITEM_PRE_RESULT_START = "beforeResult started";
  static inline const std::string ITEM_WINLOSE_STARTED = "win / lose started";
  static inline const std::string ITEM_WINLOSE_END = "win / lose ended";
  static inline const std::string ITEM_TEST_HIT_FAIL = "mouse test hit fail";

  static constexpr int STATE_IS_IDLE = 1, STATE_IS_SELECTED = 2, STATE_IS_BEFORE_RESULT = 3, STATE_IS_WIN = 4,
                       STATE_IS_LOSE = 5, STATE_IS_RESULT_SHOW = 6, STATE_IS_RESET = 7, STATE_IS_DISABLED = 8,
                       STATE_IS_HIT_TEST_FAIL = 9;
  static constexpr int MODE_SUPERIMPOSE = 0, MODE_REVEAL = 1;
  static constexpr int CAPTION_NONE = 0, CAPTION_DEFAULT_BURST = 1, CAPTION_DEFAULT_STATIC = 2,
                       CAPTION_DEFAULT_BURST_STATIC = 3, CAPTION_USE_DEFINED = 4, CAPTION_DEFAULT_STATIC_TOP = 5,
                       CAPTION_DEFAULT_STATIC_BOT = 6;
  // The caption texts the item makes when the screen has set none.
  static inline const TString WIN_TEXT{"Win {0}"};
  static inline const TString BAD_LUCK_TEXT{"Bad Luck"};
  // A touch passes the transparency test on a pixel at least this opaque.
  static constexpr std::uint32_t HIT_ALPHA_MIN = 7;

  explicit SuperPickItem(const SuperPickItemSetup& setup);
  ~SuperPickItem() override;

  // State idle, listening for touches (and for the pointer entering when there is a mouse-over picture).
  void activate();
  // Listens for touches, the pointer entering and leaving; disable stops all three.
  void enable();
  void disable();
  void enableSelection() { _itemState = STATE_IS_IDLE; }
  void disableSelection() { _itemState = STATE_IS_DISABLED; }

  void setWin(std::int32_t value) { _isWin = value; }
  std::int32_t getWinValue() const { return _isWin; }

  // The touch handler; a screen calls it with no event to pick the item itself.
  void mouseClick(const MouseEvent* event = nullptr);
  void itemSelected();
  void showSelected();
  // The caption step; with no event it raises nothing.
  void showResultMessage(const Event* event = nullptr);
  void showBeforeResultItem();
  void idleFreeze();
  void idleHide();
  void idleShow();
  void winLoseHide();
  void dispose();

  int State() const { return _itemState; }
  const Rectangle& Pos() const { return _pos; }
  // Where the item's idle picture stands at rest: its start place and its size.
  Rectangle restingPlace() const { return {_idleStartPos.x, _idleStartPos.y, defaultSize().x, defaultSize().y}; }
  int itemNum() const { return _itemNum; }
  const std::optional<MouseEvent>& mouseClickedEvent() const { return _mouseClickedEvent; }
  const std::optional<MString>& itemMessage() const { return _itemMessage; }
  void setItemMessage(std::optional<MString> message) { _itemMessage = std::move(message); }
  int CaptionMode() const { return _resultCaptionMode; }
  void setCaptionMode(double mode);
  int mode() const { return _mode; }
  bool canClickThrough() const { return _canClickThrough; }
  void setCanClickThrough(bool on) { _canClickThrough = on; }
  bool disableMoveAdjust() const { return _disableMoveAdjust; }
  void setDisableMoveAdjust(bool on) { _disableMoveAdjust = on; }
  Point defaultSize() const;
  Point idleOffset() const { return _idleOffsetPos; }
  // The caption text field while a caption shows, else null (for the screen and for tests).
  const std::shared_ptr<MTextField>& captionText() const { return _captionText; }
  const std::shared_ptr<Container>& captionBox() const { return _captionBox; }

  // Whether the sequence has its before-result step.
  bool EnableBeforeResultDuringSequence = true;
  // The caption's font size.
  int _capFontSize;

 private:
  // One picture of the item with its effect player (when it has a chain).
  struct Layer {
    BitmapPtr picture;
    TweenStageListPtr chain;
    MTweenPtr tween;
    bool exists() const { return picture != nullptr; }
    bool hasChain() const { return chain && !chain->empty(); }
    bool chainIdle() const { return tween && hasChain() && !tween->isRunning(); }
  };

  Layer makeLayer(const BitmapDataPtr& data, const TweenStageListPtr& chain, bool visible) const;
  void takePosition(const Layer& layer);
  void moveByIdleOffset(const Layer& layer);
  void recordIdleOffset();
  void listen(bool on, bool& listening, const char* type, const std::string& tag, Listener handler);
  void listenTouches(bool on);
  void listenEnter(bool on);
  void listenLeave(bool on);
  // Calls `next` once when the layer's chain has finished; replaces any earlier wait.
  void waitForChain(const Layer& layer, void (SuperPickItem::*next)());
  void stopWaiting();
  void detach(const DisplayObjectPtr& child);
  void raise(const std::string& type);
  static void playSound(const std::shared_ptr<Sound>& sound);

  // The sequence (SuperPickItemSequence.cpp).
  void beforeResultStep();
  void beforeResultPresentation(bool inSequence);
  void resultStep();
  void winLoseStarted();
  void resultDelayEnded();
  void captionStep();
  // Captions (SuperPickItemCaption.cpp).
  void showCaption(const MString& text);
  void showStaticCaption(const MString& text, double top);
  void showBurst(const MString& text);
  void removeCaption();
  // The pointer over the item (SuperPickItemPointer.cpp).
  void pointerEntered();
  void pointerLeft();
  void pointerLeaveFinished();

  int _itemState = STATE_IS_IDLE;
  int _mode = MODE_SUPERIMPOSE;
  int _resultCaptionMode = CAPTION_DEFAULT_STATIC;
  std::int32_t _isWin = 0;
  std::optional<MString> _itemMessage;
  int _itemNum;
  std::shared_ptr<Timer> _winLoseTimer;
  bool _resultDelayPending = false;
  bool _disableMoveAdjust = false;
  bool _canClickThrough = false;
  std::optional<MouseEvent> _mouseClickedEvent;
  Rectangle _pos;
  Point _idleStartPos;
  Point _idleOffsetPos;

  Layer _idle, _mouseOver, _selected, _beforeResult, _win, _lose;
  std::shared_ptr<Sound> _mouseSound, _selectedSound, _beforeResultSound, _winSound, _loseSound;
  std::shared_ptr<MTextField> _captionText;
  std::shared_ptr<Container> _captionBox;
  // The chain whose end the sequence waits for, and the step that follows it.
  MTweenPtr _waitingOn;
  void (SuperPickItem::*_afterWait)() = nullptr;
  bool _followIdle = true;
  bool _touchOn = false, _enterOn = false, _leaveOn = false;
  bool _disposed = false;
};

using SuperPickItemPtr = std::shared_ptr<SuperPickItem>;

}  // namespace vt
