/*
 * Drives a MessageWindow through its public requests and compares the text it shows with the
 * expected wording. A fixture owns a virtual clock, a log capture and a window; tests send a
 * request, move the clock and read the text back. Money prefix and translations are class-wide
 * settings, so the fixture saves or records them and puts them back when a test ends. The tests
 * cover the wording of each template first, then blinking, stopping, case conversion, rejected
 * values and disposal.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/money/MoneyFormatting.h"
#include "app/strings/STable.h"
#include "platform/core/FatalError.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Bitmap.h"
#include "slots/MessageWindow.h"

namespace vt {
namespace {

class MessageWindowTest : public ::testing::Test {
 protected:
  // The default initializer of _savedPrefix has already run when this body starts, so it holds the
  // prefix from before the test and not the "$" set here.
  MessageWindowTest() { MoneyFormatting::setPrefix("$"); }
  ~MessageWindowTest() override {
    MoneyFormatting::setPrefix(_savedPrefix);
    for (const auto& key : _translated) STable::addTranslation(key, "");  // an empty entry is no translation
  }

  static std::unique_ptr<MessageWindow> make() {
    return std::make_unique<MessageWindow>(
        WindowSettings{{"asset", std::make_shared<Bitmap>(std::make_shared<BitmapData>(300, 40))}, {"fontSize", 20}},
        nullptr);
  }

  std::string shown() const { return window->text().toString(); }
  // The text at `ms` from the test's start.
  std::string at(Millis ms) {
    // Takes an absolute time and advances by the difference, so at(1000) after at(999) moves the
    // clock one millisecond. Times within a test must therefore not go backwards.
    sched.advance(ms - sched.now());
    return shown();
  }
  void translate(const std::string& key, const std::string& text) {
    STable::addTranslation(key, text);
    _translated.push_back(key);
  }

  // The window is declared after the clock, so it is built after it and destroyed before it.
  // Nothing passes the clock to the window, yet advancing it moves the blinking, so it has to
  // exist for the window's whole life.
  VirtualScheduler sched;
  LogCapture logs;
  std::unique_ptr<MessageWindow> window = make();

 private:
  std::string _savedPrefix = MoneyFormatting::prefix();
  // Keys to reset in the destructor. A translation added directly through STable instead of
  // translate() would stay in place for later tests.
  std::vector<std::string> _translated;
};

struct Composition {
  const char* name;
  std::function<void(MessageWindow&)> run;
  std::string text;  // before the window's own blanks
};

// Two blanks from the composition and one from the value window.
std::string padded(const std::string& text) { return text + "   "; }

TEST_F(MessageWindowTest, EveryTemplateComposesItsValues) {
  // Amounts are in hundredths: Money(123456) reads "$1,234.56". Zero has no common treatment: the
  // bet result and bonus stage turn blank, the free spin stage prints "$0.00", and the free spins
  // result switches to other wording. An empty expected text still means three blanks after
  // padding, unlike the truly empty text of the blinking tests.
  const std::vector<Composition> cases = {
      {"win", [](MessageWindow& w) { w.displayBetResult(Money(750)); }, "TOTAL WIN $7.50"},
      {"zero win shows blanks", [](MessageWindow& w) { w.displayBetResult(Money(0)); }, ""},
      {"no win at all", [](MessageWindow& w) { w.displayBetResult(std::nullopt); }, "GAME OVER"},
      {"spins left", [](MessageWindow& w) { w.displayFreeSpins(3); }, "3 FREE SPINS LEFT"},
      {"one spin left", [](MessageWindow& w) { w.displayFreeSpins(1); }, "1 FREE SPIN LEFT."},
      {"last spin", [](MessageWindow& w) { w.displayFreeSpins(0); }, "LAST FREE SPIN"},
      {"below zero spins", [](MessageWindow& w) { w.displayFreeSpins(-2); }, "LAST FREE SPIN"},
      {"stage win shows zero", [](MessageWindow& w) { w.displayFreeSpinStageResult(Money(0)); }, "WINNINGS $0.00"},
      {"bonus stage zero", [](MessageWindow& w) { w.displayBonusStageResult(Money(0)); }, ""},
      {"bonus stage", [](MessageWindow& w) { w.displayBonusStageResult(Money(123456)); }, "WIN $1,234.56"},
      {"free spins paid", [](MessageWindow& w) { w.displayFreeSpinsResult(Money(2500)); }, "BONUS WIN $25.00"},
      {"free spins paid nothing", [](MessageWindow& w) { w.displayFreeSpinsResult(Money(0)); }, "FREE SPINS OVER"},
      {"free spins negative", [](MessageWindow& w) { w.displayFreeSpinsResult(Money(-5)); }, ""},
      {"collectables", [](MessageWindow& w) { w.displayCollectablesResult(Money(900), 4); },
       "4 COLLECTABLES. FREE SPINS TOTAL $9.00"},
      {"collectables without win", [](MessageWindow& w) { w.displayCollectablesResult(Money(0), 4); }, ""},
      {"scatter multiplier", [](MessageWindow& w) { w.displayFSScatterMult(3); }, "FREE SPIN SCATTERS ARE X3"},
      {"scatter info", [](MessageWindow& w) { w.displayFSScatterInfo(2, 10); }, "10 FREE SPINS. SCATTERS ARE X2"},
      {"more spins", [](MessageWindow& w) { w.displayJustWonFreeSpins(5); }, "YOU WON 5 FREE SPINS"},
      {"start of free spins", [](MessageWindow& w) { w.displayStartFreeSpins(); }, "FREE SPINS"},
      {"in credit", [](MessageWindow& w) { w.enoughCredit(); }, "PLAY GAME"},
      {"out of credit", [](MessageWindow& w) { w.notEnoughCredit(); }, "INSERT CASH"},
      {"credit check keeps a win", [](MessageWindow& w) { w.displayBetResult(Money(750)); w.notEnoughCredit(); },
       "TOTAL WIN $7.50"},
      {"then normal display asks for cash",
       [](MessageWindow& w) { w.displayBetResult(Money(750)); w.notEnoughCredit(); w.normalDisplay(); },
       "INSERT CASH"},
      {"normal display drops the win",
       [](MessageWindow& w) { w.enoughCredit(); w.displayBetResult(Money(750)); w.normalDisplay(); }, "PLAY GAME"},
  };
  for (const Composition& c : cases) {
    SCOPED_TRACE(c.name);
    // A new window for each case keeps credit state and messages of the previous case out of this
    // one. The last cases chain several requests because they check what is remembered between
    // them.
    window = make();
    window->setFlipEnabled(false);  // steady: every step shows the message at once
    c.run(*window);
    EXPECT_EQ(shown(), padded(c.text));
  }
}

TEST_F(MessageWindowTest, BlinkingTakesTurnsOfOneSecond) {
  // The first step comes a full second after construction, so the text is still empty at 999 and
  // the starting template appears at 1000.
  EXPECT_EQ(at(999), "");
  EXPECT_EQ(at(1000), padded("PLAY GAME")) << "the starting template";
  EXPECT_EQ(at(2000), "");
  EXPECT_EQ(at(3000), padded("PLAY GAME"));

  window->displayBetResult(Money(750));  // arrives while a message shows: blanks first
  EXPECT_EQ(shown(), "");
  // The request came at 3000 and blanked the window, so its message is due one second later, at
  // 4000, and not a millisecond sooner.
  EXPECT_EQ(at(3999), "");
  EXPECT_EQ(at(4000), padded("TOTAL WIN $7.50"));

  window->displayFreeSpins(3);           // blanks the shown message ...
  window->displayJustWonFreeSpins(2);    // ... so this one finds the window blank and shows at once
  EXPECT_EQ(shown(), padded("YOU WON 2 FREE SPINS"));
  EXPECT_EQ(at(4999), padded("YOU WON 2 FREE SPINS")) << "the timer restarted with the step";
  EXPECT_EQ(at(5000), "");
}

TEST_F(MessageWindowTest, StopDisplayStaysEmptyUntilTheNextOperation) {
  EXPECT_EQ(at(1000), padded("PLAY GAME"));
  window->stopDisplay();
  EXPECT_EQ(shown(), "");
  // Fifty-nine seconds pass without a step bringing the text back, which shows that the stop ends
  // the blinking and does not merely blank the current turn.
  EXPECT_EQ(at(60000), "");
  window->displayBonusStageResult(Money(200));
  EXPECT_EQ(shown(), padded("WIN $2.00")) << "shown at once after a stop";
  // The request at 60000 begins a new rhythm: shown until 61000, blank until 62000, then shown
  // again.
  EXPECT_EQ(at(61000), "");
  EXPECT_EQ(at(62000), padded("WIN $2.00"));
}

TEST_F(MessageWindowTest, SwitchingBlinkingOffTakesEffectAtTheNextStep) {
  window->setFlipEnabled(false);
  window->displayStartFreeSpins();
  // Steps keep coming while blinking is off, but each one shows the message. That is why switching
  // it on at 7000 has its first effect at 8000, the next step.
  for (Millis ms : {1000, 2000, 7000}) EXPECT_EQ(at(ms), padded("FREE SPINS")) << ms;
  window->setFlipEnabled(true);
  EXPECT_EQ(shown(), padded("FREE SPINS")) << "nothing changes before the step";
  EXPECT_EQ(at(8000), "");
  EXPECT_EQ(at(9000), padded("FREE SPINS"));
}

TEST_F(MessageWindowTest, UpperCaseRaisesTheTranslationButNotTheMoneyPrefix) {
  // The key is the English template itself, and {0} is where the amount goes. The "ü" checks that
  // raising also reaches letters outside ASCII.
  translate("TOTAL WIN {0}", "gesamt über {0}");
  window->setFlipEnabled(false);
  window->displayBetResult(Money(750));
  EXPECT_EQ(shown(), padded("gesamt über $7.50"));
  window->setUpperCase(true);
  window->displayBetResult(Money(750));
  EXPECT_EQ(shown(), padded("GESAMT ÜBER $7.50"));
}

TEST_F(MessageWindowTest, AMultiplierOfZeroIsFatal) {
  window->setFlipEnabled(false);
  window->displayFreeSpins(4);
  // Both templates that take a multiplier reject it, one with zero and one with a negative number.
  // The refusal has to come before any change to the window, because the earlier message must
  // still be there afterwards.
  EXPECT_THROW(window->displayFSScatterMult(0), FatalError);
  EXPECT_THROW(window->displayFSScatterInfo(-1, 3), FatalError);
  EXPECT_TRUE(logs.contains("Free spin Scatter multiplier should always be greater than zero"));
  EXPECT_EQ(shown(), padded("4 FREE SPINS LEFT")) << "the failed request changed nothing";
}

TEST_F(MessageWindowTest, ADisposedWindowTakesNoRequest) {
  window->dispose();
  window->displayBetResult(Money(100));
  window->normalDisplay();
  window->stopDisplay();
  // Five seconds would cover several blink steps, so a timer that survived disposal would have had
  // time to put something back.
  sched.advance(5000);
  EXPECT_EQ(window->numChildren(), 0);
}

}  // namespace
}  // namespace vt
