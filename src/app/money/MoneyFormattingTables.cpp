#include "app/money/MoneyFormatting.h"

namespace vt {

// Currency presets applied by assigning a code. Every preset writes "." between whole part and cents
// and no postfix.
const MoneyFormatting::Preset MoneyFormatting::PRESETS[] = {
    {"NONE", "", ",", false},
    {"GBP", "\u00A3", ",", false},
    {"EUR", "\u20AC", ",", false},
    {"USD", "$", ",", false},
    {"JPY", "\u00A5", " ", true},
    {nullptr, nullptr, nullptr, false},
};

// Any other code: the code and a blank as prefix, blank-grouped; `nocents` is left as it was.
const MoneyFormatting::Preset MoneyFormatting::OTHER_CODE = {nullptr, nullptr, " ", false};

}  // namespace vt
