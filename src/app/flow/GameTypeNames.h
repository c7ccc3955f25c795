/*
 * Holds the names as shared constants, with `inline` giving one object per name across all files
 * that include it. The flow table in LiveAppMathsTables.cpp spells the same names as literals, so
 * a value changed here must be changed there too, or lookups by name miss.
 */
#pragma once
#include <string>

namespace vt {

// The names of the games and screens; they also key the asset catalogue, with "Common" and
// "SupportGame".
namespace GameTypeNames {
inline const std::string MAIN_SLOTS = "MainSlots";
inline const std::string SUB_ADVANCED_PICK2 = "SubAdvancedPick2";
inline const std::string SUB_ADVANCED_PICK3 = "SubAdvancedPick3";
inline const std::string SUB_SIMPLE_SCREEN4 = "SubSimpleScreen4";
inline const std::string SUB_SIMPLE_SCREEN5 = "SubSimpleScreen5";
inline const std::string SUB_SIMPLE_SCREEN6 = "SubSimpleScreen6";
inline const std::string SUB_SIMPLE_SCREEN7 = "SubSimpleScreen7";
inline const std::string SUB_SIMPLE_SCREEN8 = "SubSimpleScreen8";
inline const std::string SUB_SIMPLE_SCREEN9 = "SubSimpleScreen9";
inline const std::string SUB_SIMPLE_SCREEN13 = "SubSimpleScreen13";
inline const std::string SUB_SIMPLE_SCREEN14 = "SubSimpleScreen14";
inline const std::string SUB_SIMPLE_SCREEN15 = "SubSimpleScreen15";
inline const std::string SUB_SPLASH_SCREEN2 = "SubSplashScreen2";
inline const std::string SUB_PLACE_HOLDER12 = "SubPlaceHolder12";
// Neither this name nor the next has a row in the flow table.
inline const std::string COMMON = "Common";
inline const std::string SUPPORT_GAME = "SupportGame";
}  // namespace GameTypeNames

}  // namespace vt
