#pragma once
#include <cstddef>
#include <string>

namespace vt {

// The small HTML subset text fields accept, <b>, <i>, <br>, <p>, <font color size face>, turned into
// Pango markup; paragraphs become line breaks. Everything else, unknown tags included, is escaped and shows as written. Entities &amp; &lt;
// &gt; &quot; &apos; and numeric ones are decoded.
struct HtmlText {
  // Tags open at once at most; deeper ones are dropped.
  static constexpr std::size_t MAX_NESTING = 16;

  // Pango markup for the text; sizes are written as given (pixels when the layout runs at 72 dpi).
  static std::string toPangoMarkup(const std::string& html);
  // The text without its tags, as the field reports it.
  static std::string toPlainText(const std::string& html);
};

}  // namespace vt
