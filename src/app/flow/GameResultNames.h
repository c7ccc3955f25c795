#pragma once
#include <string>

namespace vt {

// Result names that the games report and the flow table routes. The slot game's own result codes
// belong to the slot maths; the names shared by several kinds of game are here.
namespace GameResultNames {
inline const std::string NO_WIN = "NoWin";
inline const std::string SHOW_HELP = "ShowHelp";
inline const std::string SHOW_MENU = "ShowMenu";
inline const std::string BIG_WIN = "BigWin";
inline const std::string TIMEOUT = "Timeout";
inline const std::string BACK_KEY = "BackKey";

// A pick game's result for n winning picks: "NoWin", "OneWin", "TwoWins" ... "ThirtyWins".
std::string countedWins(int n);
// A screen's result for its button n: "Button0", "Button1" ...
std::string button(int n);
}  // namespace GameResultNames

}  // namespace vt
