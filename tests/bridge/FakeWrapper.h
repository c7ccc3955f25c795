/*
 * Stands in for the host in the bridge tests. Calls from the bridge become lines of text in one
 * list, so a test can check the calls, their arguments and their order with a single comparison.
 * Calls that carry a record leave just their name there, and the record is kept beside the list
 * until the next such call replaces it. Notices go the other way: tests dispatch them on this same
 * object, to which the bridge has subscribed. The font answers are plain fields, to be set before
 * the loader asks for them.
 */
#pragma once
#include <string>
#include <vector>

#include "bridge/IZarvWrapper.h"
#include "platform/text/NumberText.h"

namespace vt {

// A host wrapper that records every call as "name(args)" and the last record it was given.
class FakeWrapper : public IZarvWrapper {
 public:
  // Setting the wrapper on a bridge already logs a line here, so tests that compare the whole list
  // clear it after that step.
  std::vector<std::string> calls;
  PlainData lastRecord;
  // Independent of the fonts field: a test that wants a usable font class sets both, and the
  // default gives a host without one.
  bool fontClass = false;
  std::shared_ptr<HostFontClass> fonts;

  void gameStarted(const PlainData& record) override { note("gameStarted", record); }
  // The expected lines hold whole amounts without decimals, as in "setStake(180)"; std::to_string
  // on a double would give "180.000000".
  void setStake(double stake) override { calls.push_back("setStake(" + numberText(stake) + ")"); }
  void setBalance(double balance) override { calls.push_back("setBalance(" + numberText(balance) + ")"); }
  void betsSelected(const PlainData& record) override { note("betsSelected", record); }
  void roundStarted(const PlainData& record) override { note("roundStarted", record); }
  void roundEnded(const PlainData& record) override { note("roundEnded", record); }
  void gameEnded(const PlainData& record) override { note("gameEnded", record); }
  void error(const std::string& code, const std::optional<std::string>& text,
             const std::optional<std::string>& source) override {
    // An absent optional is written as "none", so an error without a source reads
    // "error(invalid,text,none)".
    calls.push_back("error(" + code + "," + text.value_or("none") + "," + source.value_or("none") + ")");
  }
  void setGameId(const std::string& id) override { calls.push_back("setGameId(" + id + ")"); }
  void setPayoutWinnings(double payout, double winnings, bool use) override {
    calls.push_back("setPayoutWinnings(" + numberText(payout) + "," + numberText(winnings) + "," +
                    (use ? "true" : "false") + ")");
  }
  void showServerBusy(bool display) override { calls.push_back(std::string("showServerBusy(") + (display ? "true)" : "false)")); }
  void setLoadingProgress(std::int32_t a, std::int32_t b, std::int32_t c) override {
    calls.push_back("setLoadingProgress(" + std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + ")");
  }
  void setConfigurationProgress(std::int32_t a, std::int32_t b) override {
    calls.push_back("setConfigurationProgress(" + std::to_string(a) + "," + std::to_string(b) + ")");
  }
  void displayMessage(const std::string& t, const std::string& m, const std::string& ty,
                      const std::string& r) override {
    calls.push_back("displayMessage(" + t + "," + m + "," + ty + "," + r + ")");
  }
  void setHelpText(const std::string& text) override { calls.push_back("setHelpText(" + text + ")"); }
  void sendServerRequest(const std::string& request, const std::optional<std::string>& ref) override {
    calls.push_back("sendServerRequest(" + request + "," + ref.value_or("none") + ")");
  }
  void logMessage(const std::string& level, const std::string& source, const std::string& message,
                  const std::string& category) override {
    calls.push_back("logMessage(" + level + "," + source + "," + message + "," + category + ")");
  }
  bool offersFontClass() const override { return fontClass; }
  std::shared_ptr<HostFontClass> getFontClass() override { return fonts; }

 private:
  // The name goes in without parentheses or arguments, so a test on the contents must look at
  // lastRecord before another record call arrives.
  void note(const std::string& name, const PlainData& record) {
    calls.push_back(name);
    lastRecord = record;
  }
};

}  // namespace vt
