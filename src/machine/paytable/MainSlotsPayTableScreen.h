#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/util/Disposable.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/SimpleButton.h"

namespace vt {

class IAssetAccess;
class IReelSetView;
class PayTable;
class PayTableSymbol;
struct SymbolType;

// The slot machine's pay-table overlay: a full-screen picture with the version and the rules, and
// pages of up to nine tiles (one per paying symbol: its picture, what it pays, its type). Forward
// and back buttons page through the symbols when there are more than nine; the return button asks
// the owner to close the overlay with "Paytable Closing". The overlay never closes itself.
class MainSlotsPayTableScreen : public Container, public Disposable {
 public:
  static inline const std::string PAYTABLE_CLOSING = "Paytable Closing";
  static constexpr int SYMBOLS_PER_PAGE = 9;
  static inline const std::string GAME = "MainSlots";

  MainSlotsPayTableScreen(IAssetAccess& assets, std::shared_ptr<PayTable> payTable,
                          std::shared_ptr<IReelSetView> reels);
  ~MainSlotsPayTableScreen() override;

  void dispose() override;

  // The type label of a symbol: the first of scatter, bonus, jackpot, collect, wild it is.
  static std::string typeLabel(const SymbolType& type);
  // The nine tile positions, row by row, on the current game size.
  static const std::vector<Point>& symbolPositions() { return _symbolPositions; }

  int startSym() const { return _startSym; }
  const std::vector<std::shared_ptr<PayTableSymbol>>& tiles() const { return _symbolPays; }
  const std::shared_ptr<SimpleButton>& returnButton() const { return _returnBtn; }
  const std::shared_ptr<SimpleButton>& forwardButton() const { return _forwardBtn; }
  const std::shared_ptr<SimpleButton>& backButton() const { return _backBtn; }

 private:
  void addTexts();
  void addButtons(IAssetAccess& assets);
  std::shared_ptr<SimpleButton> makeButton(IAssetAccess& assets, const std::string& up, const std::string& down);
  void showPage(int start);
  void removeTiles();
  void pageForward();
  void pageBack();

  static std::vector<Point> _symbolPositions;

  int _startSym = 0;
  std::shared_ptr<PayTable> _payTable;
  std::shared_ptr<IReelSetView> _reels;
  BitmapPtr _background;
  BitmapPtr _symbolBack;
  int _sWidth = 0;
  int _sHeight = 0;
  std::shared_ptr<SimpleButton> _returnBtn;
  std::shared_ptr<SimpleButton> _forwardBtn;
  std::shared_ptr<SimpleButton> _backBtn;
  std::vector<std::shared_ptr<PayTableSymbol>> _symbolPays;
};

}  // namespace vt
