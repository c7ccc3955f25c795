#pragma once
#include <string>

namespace vt {

// The shortest decimal text that reads back as the same number: whole numbers without a decimal
// point ("20000", not "2e+04"), fractions as needed ("0.1", "12.7"). Magnitudes from 1e21 up and
// below 1e-6 use an exponent ("1e+21", "5e-7"). NaN reads "NaN", infinities "Infinity" and
// "-Infinity"; minus zero reads "0".
std::string numberText(double value);

}  // namespace vt
