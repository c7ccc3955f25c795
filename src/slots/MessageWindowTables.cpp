/*
 * Maps a message template's text to the rule by which compose fills in its values.
 */
#include <map>

#include "slots/MessageWindow.h"

namespace vt {

// Which values each message template shows; a template not listed shows none.
MessageWindow::Values MessageWindow::valuesOf(const TString& templateText) {
  // Built on the first call and then kept. The key is the template's text, so a new template that
  // takes values needs a row here; without one, compose translates it with no values.
  static const std::map<std::string, Values> TABLE = {
      {FreeSpinStageWinMessage.string(), Values::Win},
      {WinMessage.string(), Values::WinIfPositive},
      {BonusWinMessage.string(), Values::WinIfPositive},
      {FreeSpinWinMessage.string(), Values::WinIfPositive},
      {FreeSpinMessage.string(), Values::FreeSpins},
      {LastFreeSpinMessage.string(), Values::FreeSpins},
      {MoreFreeSpinsMessage.string(), Values::FreeSpins},
      {LastFreeSpinMessageBut1.string(), Values::FreeSpins},
      {CollectablesWinMessage.string(), Values::CollectablesAndWin},
      {FSScatterMultMessage.string(), Values::Multiplier},
      {FSScatterInfoMessage.string(), Values::SpinsAndMultiplier},
  };
  auto found = TABLE.find(templateText.string());
  return found == TABLE.end() ? Values::None : found->second;
}

}  // namespace vt
