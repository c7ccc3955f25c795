#pragma once
#include <cmath>
#include <memory>

#include "effects/MTween.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Container.h"
#include "slots/reels/ISymbolInfo.h"

namespace vt {

// The win animation of one reel cell: the symbol's win chain, deep-copied and shifted to the cell,
// played by an effect player on a picture of the symbol (its cell cut from the symbol strip, its
// frame sheet, or its media clip for that screen position). Repeated to fill the win's display time.
// Coordinates are the reel's: row r of the reel window starts at y = r x cell height.
class TweenAnimation : public Container {
 public:
  bool TESTMODE = false;

  // `stopTop` is the strip position the reel shows in its top row now; `totalStops` its strip length.
  TweenAnimation(ISymbolInfoPtr symbolInfo, int reelNum, const Rectangle& symbolSize, int stopTop, int totalStops,
                 int numRows);
  ~TweenAnimation() override;

  // Starts the animation of `symbol` shown at strip position `stop` for a win shown `winDisplayTime`
  // ms. `backColor`, when not NaN, is an opaque background for the picture. Nothing without a chain.
  void showTween(int stop, int symbol, const BitmapDataPtr& symbolStrip, double winDisplayTime,
                 double backColor = std::nan(""));
  // Stops the animation and takes its picture away; harmless when repeated or before showTween.
  void stopTween();
  void dispose();

  int row() const { return _row; }
  const TweenStageListPtr& workingChain() const { return _symbolFx; }
  const DisplayObjectPtr& picture() const { return _tweenPic; }
  const MTweenPtr& player() const { return _symbolTween; }

 private:
  bool isSheetOrBasicPan(std::size_t stage) const;
  void usePictureOf(std::size_t stage);
  void onStageFinished();
  void onChainFinished();
  void showCell();
  void showSheet();
  void choosePicture(int symbolId);
  void shiftStagesToCell();
  void startPlayer(double winDisplayTime);

  int _reelNum;
  int _numRows;
  int _reelStopTop;
  int _totalStops;
  ISymbolInfoPtr _symbolInfo;
  Rectangle _symbolSize;
  BitmapDataPtr _symbolStrip;
  TweenStageListPtr _symbolFx;
  DisplayObjectPtr _tweenPic;
  MTweenPtr _symbolTween;
  int _symbol = 0;
  int _row = 0;
  long _tweenStage = 0;
  bool _scalingNominalSize = false;
  bool _hasMedia = false;
  Point _clipNominal;
  BitmapDataPtr _ownCell;  // the only pixels this animation owns and frees
  double _backColor = std::nan("");
};

using TweenAnimationPtr = std::shared_ptr<TweenAnimation>;

}  // namespace vt
