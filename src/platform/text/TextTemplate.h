#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vt {

// Puts arguments into a text's numbered placeholders: "{0}" becomes the first argument, "{1}"
// the second, and so on, wherever they occur. The text is read once from left to right, so an
// argument is put in as it is: a "{1}" inside an argument stays as written. A placeholder without
// an argument, and any other use of braces, stays in the text. A placeholder is "{", the index in
// plain decimal and "}" ("{01}" is not one).
std::string substitute(std::string_view text, const std::vector<std::string>& arguments);

}  // namespace vt
