#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "TestCatalogue.h"
#include "app/game/GameSettings.h"
#include "app/strings/STable.h"
#include "machine/MainSlotsPayTable.h"
#include "machine/paytable/MainSlotsPayTableScreen.h"
#include "machine/paytable/PayTableSymbol.h"
#include "platform/core/FatalError.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "slots/IReelSetView.h"

namespace vt {
namespace {

// A catalogue of plain pictures of "MainSlots", each of the size it was listed with.
struct PictureAssets : test::TestCatalogue {
  explicit PictureAssets(const std::map<std::string, std::pair<int, int>>& sizes) : TestCatalogue("MainSlots") {
    for (const auto& [name, size] : sizes) picture(name, size.first, size.second, 0xFF202020);
  }
};

// Symbol pictures whose width names the symbol (symbol id + 1 pixels), so a tile tells which symbol it shows.
class SymbolPictures : public IReelSetView {
 public:
  BitmapPtr getSymbolImage(int symbol) const override {
    return std::make_shared<Bitmap>(std::make_shared<BitmapData>(symbol + 1, 121));
  }
  const Rectangle& getSymbolSize() const override { return _cell; }
  Point getReelPositionCoOrds(int) const override { return {}; }
  std::shared_ptr<ISymbolInfo> firstReelSymbolInfo() const override { return nullptr; }
  const DisplayObject* reelSetDisplay() const override { return nullptr; }

 private:
  Rectangle _cell{0, 0, 121, 121};
};

// A machine with more symbols than one page holds.
class TwentyPayingSymbols : public MainSlotsPayTable {
 public:
  const std::vector<SymbolPays>& PayTableLookup() const override {
    static const std::vector<SymbolPays> pays(20, SymbolPays({0, 0, 1, 2, 3}));
    return pays;
  }
};

const std::map<std::string, std::pair<int, int>> ALL_PICTURES = {
    {"PaytableBackground", {960, 576}}, {"SimplePay", {280, 150}}, {"ReturnBtn", {100, 40}},
    {"ReturnBtnDown", {100, 40}},       {"ForwardBtn", {60, 40}},  {"ForwardBtnDown", {60, 40}},
    {"BackBtn", {50, 40}},              {"BackBtnDown", {50, 40}},
};

class PayTableScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameSettings::GameSize = {960, 576};
    GameSettings::VersionNumber = "BV1.17";
  }
  void TearDown() override { GameSettings::GameSize = savedSize; }

  std::unique_ptr<MainSlotsPayTableScreen> open(std::shared_ptr<PayTable> table,
                                                const std::map<std::string, std::pair<int, int>>& pictures) {
    assets = std::make_unique<PictureAssets>(pictures);
    auto screen = std::make_unique<MainSlotsPayTableScreen>(*assets, std::move(table), reels);
    screen->addEventListener(MainSlotsPayTableScreen::PAYTABLE_CLOSING, [this](Event&) { ++closings; });
    return screen;
  }
  // The symbols shown, in slot order.
  static std::vector<int> shownSymbols(const MainSlotsPayTableScreen& screen) {
    std::vector<int> symbols;
    for (const auto& tile : screen.tiles()) {
      const auto picture = std::dynamic_pointer_cast<Bitmap>(tile->getChildAt(tile->numChildren() - 1));
      symbols.push_back(picture->bitmapData()->width() - 1);
    }
    return symbols;
  }
  static void click(const std::shared_ptr<SimpleButton>& button) {
    button->dispatchEvent(MouseEvent(MouseEvent::CLICK, 0, 0));
  }

  LogCapture log;
  GameSettings::Size savedSize = GameSettings::GameSize;
  std::unique_ptr<PictureAssets> assets;
  std::shared_ptr<SymbolPictures> reels = std::make_shared<SymbolPictures>();
  int closings = 0;
};

std::vector<int> range(int from, int to) {
  std::vector<int> r;
  for (int s = from; s < to; ++s) r.push_back(s);
  return r;
}

TEST_F(PayTableScreenTest, TenSymbolsPageForwardAloneThenWrapAndBackStaysOnFirstPage) {
  auto screen = open(PayTable::create<MainSlotsPayTable>(), ALL_PICTURES);
  ASSERT_TRUE(screen->forwardButton() && screen->backButton());
  EXPECT_EQ(shownSymbols(*screen), range(0, 9));
  click(screen->backButton());
  EXPECT_EQ(shownSymbols(*screen), range(0, 9));
  click(screen->forwardButton());
  EXPECT_EQ(shownSymbols(*screen), std::vector<int>{9});
  EXPECT_EQ(screen->tiles()[0]->x(), 36);
  EXPECT_DOUBLE_EQ(screen->tiles()[0]->y(), 28.8);
  click(screen->forwardButton());
  EXPECT_EQ(shownSymbols(*screen), range(0, 9));
}

TEST_F(PayTableScreenTest, BackWalksOnePageAtATimeOverThreePages) {
  auto screen = open(PayTable::create<TwentyPayingSymbols>(), ALL_PICTURES);
  click(screen->forwardButton());
  click(screen->forwardButton());
  EXPECT_EQ(shownSymbols(*screen), range(18, 20));
  click(screen->backButton());
  EXPECT_EQ(shownSymbols(*screen), range(9, 18));
  click(screen->forwardButton());
  click(screen->forwardButton());
  EXPECT_EQ(screen->startSym(), 0);
}

TEST_F(PayTableScreenTest, NinePositionsRowByRowOnTheGameSize) {
  auto screen = open(PayTable::create<MainSlotsPayTable>(), ALL_PICTURES);
  const std::vector<Point> expected = {{36, 28.8},     {336, 28.8},     {648, 28.8},    {36, 186.24}, {336, 186.24},
                                       {648, 186.24}, {36, 345.6},     {336, 345.6},   {648, 345.6}};
  ASSERT_EQ(MainSlotsPayTableScreen::symbolPositions().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_DOUBLE_EQ(screen->tiles()[i]->x(), expected[i].x) << i;
    EXPECT_DOUBLE_EQ(screen->tiles()[i]->y(), expected[i].y) << i;
  }
}

TEST_F(PayTableScreenTest, PagingButtonsOnlyWithMoreThanNineSymbols) {
  struct NineSymbols : MainSlotsPayTable {
    const std::vector<SymbolPays>& PayTableLookup() const override {
      static const std::vector<SymbolPays> pays(9, SymbolPays({0, 0, 1, 2, 3}));
      return pays;
    }
  };
  auto screen = open(PayTable::create<NineSymbols>(), ALL_PICTURES);
  EXPECT_TRUE(screen->returnButton());
  EXPECT_FALSE(screen->forwardButton());
  EXPECT_FALSE(screen->backButton());
}

TEST_F(PayTableScreenTest, ButtonsStandRightToLeftTwentyApartAndReturnAsksToClose) {
  auto screen = open(PayTable::create<MainSlotsPayTable>(), ALL_PICTURES);
  EXPECT_EQ(screen->returnButton()->x(), 936 - 100);
  EXPECT_DOUBLE_EQ(screen->returnButton()->y(), 523.2 - 20);
  EXPECT_EQ(screen->forwardButton()->x(), 836 - 20 - 60);
  EXPECT_EQ(screen->backButton()->x(), 756 - 20 - 50);
  click(screen->returnButton());
  EXPECT_EQ(closings, 1);
  EXPECT_EQ(screen->parent(), nullptr);  // the owner removes it, not the screen
}

TEST_F(PayTableScreenTest, ButtonWithAMissingPictureIsNotMadeAndPagingStillPlacesFromTheRightEdge) {
  auto pictures = ALL_PICTURES;
  pictures.erase("ReturnBtnDown");
  pictures.erase("BackBtn");
  auto screen = open(PayTable::create<MainSlotsPayTable>(), pictures);
  EXPECT_FALSE(screen->returnButton());
  EXPECT_FALSE(screen->backButton());
  ASSERT_TRUE(screen->forwardButton());
  EXPECT_EQ(screen->forwardButton()->x(), 936 - 60);
}

TEST_F(PayTableScreenTest, MissingBackgroundIsTheCataloguesFatalError) {
  auto pictures = ALL_PICTURES;
  pictures.erase("PaytableBackground");
  EXPECT_THROW(open(PayTable::create<MainSlotsPayTable>(), pictures), FatalError);
}

TEST_F(PayTableScreenTest, DisposeEmptiesTheScreenAndLaterClicksDoNothing) {
  auto screen = open(PayTable::create<MainSlotsPayTable>(), ALL_PICTURES);
  const auto forward = screen->forwardButton();
  const auto back = screen->returnButton();
  screen->dispose();
  EXPECT_EQ(screen->numChildren(), 0);
  EXPECT_TRUE(screen->tiles().empty());
  EXPECT_EQ(forward->upState(), nullptr);
  click(forward);
  click(back);
  EXPECT_EQ(closings, 0);
}

TEST_F(PayTableScreenTest, VersionAndRulesTextsWithTheirBoxes) {
  auto screen = open(PayTable::create<MainSlotsPayTable>(), ALL_PICTURES);
  std::vector<std::string> texts;
  for (int i = 0; i < screen->numChildren(); ++i)
    if (auto field = std::dynamic_pointer_cast<M2TextField>(screen->getChildAt(i))) {
      texts.push_back(field->plainText());
      EXPECT_EQ(field->defaultTextFormat().size, 19);
      EXPECT_EQ(field->x(), 10);
      // the box sits just below its text
      EXPECT_FALSE(std::dynamic_pointer_cast<M2TextField>(screen->getChildAt(i - 1)));
    }
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], " BV1.17");
  EXPECT_EQ(texts[1].rfind("3 or more Scatters triggers FreeSpins.", 0), 0u);
}

struct LabelCase {
  const char* name;
  SymbolType type;
  const char* label;
};

TEST(PayTableTypeLabel, FirstMatchingKindNamesTheSymbol) {
  auto type = [](auto&& set) {
    SymbolType t;
    set(t);
    return t;
  };
  const std::vector<LabelCase> cases = {
      {"plain", {}, ""},
      {"wild", type([](SymbolType& t) { t.wild = true; }), "Wild"},
      {"collect over wild", type([](SymbolType& t) { t.wild = t.collectable = true; }), "Collect"},
      {"jackpot over wild", type([](SymbolType& t) { t.wild = t.jackpot = true; }), "Jackpot"},
      {"bonus over jackpot", type([](SymbolType& t) { t.jackpot = true, t.bonusID = 5; }), "Bonus"},
      {"bonus id 0 counts", type([](SymbolType& t) { t.bonusID = 0; }), "Bonus"},
      {"scatter over bonus", type([](SymbolType& t) { t.scatterMode = true, t.bonusID = 1; }), "Scatter"},
  };
  for (const auto& c : cases) EXPECT_EQ(MainSlotsPayTableScreen::typeLabel(c.type), c.label) << c.name;
}

class PayTableSymbolTest : public PayTableScreenTest {};

TEST_F(PayTableSymbolTest, TextTemplateByReelCountAndPairPays) {
  struct Case {
    const char* name;
    SymbolPays pays;
    int reels;
    const char* text;
    double fontSize;
    double y;
  };
  const std::vector<Case> cases = {
      {"five reels", SymbolPays({0, 0, 25, 75, 250}), 5, "5 - 250x\n4 - 75x\n3 - 25x\nWild", 20, 17.28 - 4},
      {"five reels paying pairs", SymbolPays({0, 2, 25, 75, 250}), 5, "5 - 250x\n4 - 75x\n3 - 25x\n2 - 2x\nWild", 18,
       17.28 - 8},
      {"three reels", SymbolPays({0, 2, 25, 75, 250}), 3, "\n3 - 25x\n2 - 2x\nWild", 20, 11.52 - 4},
  };
  for (const auto& c : cases) {
    PayTableSymbol tile(std::make_shared<BitmapData>(10, 10), std::make_shared<Bitmap>(std::make_shared<BitmapData>(121, 121)),
                        c.pays, c.reels, 0xFFFFFF, "Wild");
    EXPECT_EQ(tile.payText().plainText(), c.text) << c.name;
    EXPECT_EQ(tile.payText().defaultTextFormat().size, c.fontSize) << c.name;
    EXPECT_EQ(tile.payText().defaultTextFormat().font, "Arial Bold") << c.name;
    EXPECT_DOUBLE_EQ(tile.payText().y(), c.y) << c.name;
    EXPECT_EQ(tile.payText().x(), 144) << c.name;
  }
}

// The pay text is filled in, not translated: a string table that knows every text leaves it alone.
TEST_F(PayTableSymbolTest, ThePayTextIsFilledInWithoutTranslation) {
  STable::setExternalLookUp([](const std::string&) { return std::string("TRANSLATED"); });
  PayTableSymbol tile(std::make_shared<BitmapData>(10, 10), nullptr, SymbolPays({0, 0, 25, 75, 250}), 5, 0xFFFFFF,
                      "Wild");
  STable::setExternalLookUp(nullptr);
  EXPECT_EQ(tile.payText().plainText(), "5 - 250x\n4 - 75x\n3 - 25x\nWild");
}

TEST_F(PayTableSymbolTest, BackgroundTextThenSymbolScaledToNinetySixOnTop) {
  auto symbol = std::make_shared<Bitmap>(std::make_shared<BitmapData>(121, 121));
  PayTableSymbol tile(std::make_shared<BitmapData>(280, 150), symbol, SymbolPays({0, 0, 1, 2, 3}), 5, 0xFFFFFF, "");
  ASSERT_EQ(tile.numChildren(), 3);
  EXPECT_TRUE(std::dynamic_pointer_cast<Bitmap>(tile.getChildAt(0)));
  EXPECT_TRUE(std::dynamic_pointer_cast<M2TextField>(tile.getChildAt(1)));
  EXPECT_EQ(tile.getChildAt(2), symbol);
  EXPECT_DOUBLE_EQ(symbol->width(), 96);
  EXPECT_DOUBLE_EQ(symbol->height(), 96);
  EXPECT_EQ(symbol->x(), 30);
  EXPECT_DOUBLE_EQ(symbol->y(), 13.44);
  EXPECT_TRUE(symbol->smoothing());
  EXPECT_TRUE(log.contains(" paytable text = 5 - 3x\n4 - 2x\n3 - 1x\n"));
}

}  // namespace
}  // namespace vt
