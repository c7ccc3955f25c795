// Text fields take the small HTML subset from translated texts and messages: whatever the text,
// the markup handed to Pango is accepted by it, the plain text is valid UTF-8, both stay within a
// small multiple of the input's size, and the field lays the text out.
#include <gtest/gtest.h>
#include <pango/pango.h>

#include "fuzz/FuzzRun.h"
#include "fuzz/FuzzSupport.h"
#include "platform/core/Scheduler.h"
#include "platform/display/HtmlText.h"
#include "platform/display/TextField.h"

namespace vt::fuzz {
namespace {

const std::vector<std::string> TOKENS = {
    "<b>",
    "</b>",
    "<i>",
    "</i>",
    "<B>",
    "</I >",
    "<br>",
    "<br/>",
    "<BR />",
    "<p>",
    "</p>",
    "<p align=\"center\">",
    "<font color=\"#FF0000\">",
    "<font size=\"20\">",
    "<font face=\"Arial Black\" size='999999'>",
    "<font color=\"red\">",
    "<font face=\"&quot;&lt;&amp;\">",
    "</font>",
    "<u>",
    "<span foreground=\"red\">",
    "<script>",
    "<",
    ">",
    "&",
    "&amp;",
    "&lt;",
    "&#65;",
    "&#x1F600;",
    "&#0;",
    "&#xD800;",
    "&#1114112;",
    "&nbsp;",
    "&bogus;",
    "\"",
    "'",
    "\n",
    "WIN $5.00",
    "\xc3\xa9",
    "\xe2\x80\xae",
    "\xf0\x9f\x98\x80",
    "\xf0\x9f",
    "\xc3",
    "\xff",
    std::string(1, '\0'),
};

std::string generate(Mutator& random) {
  std::string html;
  for (std::size_t i = 0, n = random.below(64); i < n; ++i) {
    const std::string& token = random.pick(TOKENS);
    // Runs of one token: deep nesting and long stretches of closing tags.
    for (std::size_t k = 0, run = random.chance(15) ? 1 + random.below(400) : 1; k < run; ++k) html += token;
  }
  return html;
}

bool validUtf8(const std::string& text) {
  return g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr);
}

TEST(Fuzz, HtmlText) {
  VirtualScheduler sched;
  FuzzPlan plan;
  plan.name = "html-text";
  plan.seeds = {"<b>WIN</b> <font color=\"#FFCC00\" size=\"24\">$5.00</font><br>on <i>line 3</i>",
                "<p>one</p><p>two &amp; three</p>",
                "<font face=\"Berlin Sans FB\"><b>bold <i>both</b> italic</i></font>"};
  plan.dictionary = TOKENS;
  plan.generate = generate;
  plan.inputs = 1500;
  plan.maxBytes = 4096;  // a field's text: a message, a caption, a page of help
  plan.feed = [&](const std::string& input) -> std::string {
    const std::string markup = HtmlText::toPangoMarkup(input);
    const std::string plain = HtmlText::toPlainText(input);
    // Escapes and tag names grow a text a few times over; more than that is a blow-up.
    const std::size_t limit = 16 * input.size() + 256;
    if (markup.size() > limit) return "markup of " + std::to_string(markup.size()) + " bytes";
    if (plain.size() > limit) return "plain text of " + std::to_string(plain.size()) + " bytes";
    if (!validUtf8(plain)) return "the plain text is not valid UTF-8";
    GError* error = nullptr;
    if (!pango_parse_markup(markup.data(), static_cast<int>(markup.size()), 0, nullptr, nullptr, nullptr, &error)) {
      std::string why = error ? error->message : "no reason";
      g_clear_error(&error);
      return "Pango refuses the markup: " + why;
    }
    TextField field;
    field.setHtmlText(input);
    if (!(field.textWidth() >= 0)) return "a text without a width";
    return {};
  };
  runFuzz(plan);
}

}  // namespace
}  // namespace vt::fuzz
