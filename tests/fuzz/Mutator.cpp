/*
 * Produces fuzz inputs by applying random edits to a text, all driven by one seeded generator.
 * mutate picks entries from a fixed table of edits, and each entry changes the text in place,
 * drawing its positions, lengths and tokens from the same Mutator. Since every draw advances that
 * one state, an extra or missing draw changes all the inputs that follow it.
 */
#include "fuzz/Mutator.h"

#include <algorithm>
#include <functional>

namespace vt::fuzz {

namespace {

// The arguments of `apply` are the random source, the text to change, the dictionary and the other
// inputs to splice from. An edit may leave the text as it was, for instance when the dictionary is
// empty.
struct Edit {
  const char* name;
  std::function<void(Mutator&, std::string&, const std::vector<std::string>&, const std::vector<std::string>&)> apply;
};

// A span of the text: its start and a length of up to `longest` bytes.
std::pair<std::size_t, std::size_t> spanOf(Mutator& random, const std::string& text, std::size_t longest) {
  // The start may be the very end of the text, which gives an empty span. For 10 bytes, a start of
  // 7 and a longest of 16, the length falls in 0 to 3, so the span stays inside the text.
  const std::size_t start = random.below(text.size() + 1);
  const std::size_t length = random.below(std::min(longest, text.size() - start) + 1);
  return {start, length};
}

// The bytes that end, open or escape something in one of the languages read.
constexpr char AWKWARD[] = "\0\xff\x7f\x80\xc0\xe0\xf0\"'<>&;{}[]\\/,:=\n\r\t ";
// The explicit length keeps the leading zero byte, which would otherwise end the string at once;
// the minus one drops the terminator.
const std::string AWKWARD_BYTES(AWKWARD, sizeof AWKWARD - 1);

// Entries are chosen by index, so their number and order decide what a seed produces: adding or
// moving one changes the inputs of existing seeds.
const std::vector<Edit>& edits() {
  static const std::vector<Edit> table = {
      {"flip a bit",
       [](Mutator& r, std::string& t, auto&, auto&) {
         if (!t.empty()) t[r.below(t.size())] ^= static_cast<char>(1u << r.below(8));
       }},
      {"awkward byte",
       [](Mutator& r, std::string& t, auto&, auto&) {
         const char c = AWKWARD_BYTES[r.below(AWKWARD_BYTES.size())];
         // An empty text has no byte to overwrite, so it takes the insertion.
         if (!t.empty() && r.chance(50))
           t[r.below(t.size())] = c;
         else
           t.insert(t.begin() + static_cast<std::ptrdiff_t>(r.below(t.size() + 1)), c);
       }},
      {"insert a token",
       [](Mutator& r, std::string& t, auto& dictionary, auto&) {
         if (!dictionary.empty()) t.insert(r.below(t.size() + 1), r.pick(dictionary));
       }},
      {"replace a span by a token",
       [](Mutator& r, std::string& t, auto& dictionary, auto&) {
         if (dictionary.empty()) return;
         const auto [start, length] = spanOf(r, t, 16);
         t.replace(start, length, r.pick(dictionary));
       }},
      {"awkward value",
       [](Mutator& r, std::string& t, auto&, auto&) {
         const auto [start, length] = spanOf(r, t, 8);
         // An empty span turns the replacement into a plain insertion.
         t.replace(start, length, r.pick(Mutator::awkwardValues()));
       }},
      {"delete a span",
       [](Mutator& r, std::string& t, auto&, auto&) {
         const auto [start, length] = spanOf(r, t, 64);
         t.erase(start, length);
       }},
      {"repeat a span",
       [](Mutator& r, std::string& t, auto&, auto&) {
         const auto [start, length] = spanOf(r, t, 16);
         const std::string span = t.substr(start, length);
         std::string repeated;
         // About one time in five the count goes up to 200, otherwise up to 4. A 16-byte span can
         // thus add 3200 bytes in one edit, enough to build deep nesting.
         for (std::size_t i = 0, n = 1 + r.below(r.chance(20) ? 200 : 4); i < n; ++i) repeated += span;
         t.insert(start, repeated);
       }},
      {"copy a span elsewhere",
       [](Mutator& r, std::string& t, auto&, auto&) {
         const auto [start, length] = spanOf(r, t, 64);
         const std::string span = t.substr(start, length);
         t.insert(r.below(t.size() + 1), span);
       }},
      {"splice another input",
       [](Mutator& r, std::string& t, auto&, auto& others) {
         if (others.empty()) return;
         const std::string& other = r.pick(others);
         const auto [start, length] = spanOf(r, other, 256);
         const std::size_t at = r.below(t.size() + 1);
         // Half of the time the rest of the text is dropped, so the result ends inside the spliced
         // piece.
         t = t.substr(0, at) + other.substr(start, length) + (r.chance(50) ? t.substr(at) : std::string());
       }},
      {"random bytes",
       [](Mutator& r, std::string& t, auto&, auto&) {
         std::string bytes;
         for (std::size_t i = 0, n = 1 + r.below(16); i < n; ++i) bytes += static_cast<char>(r.below(256));
         t.insert(r.below(t.size() + 1), bytes);
       }},
      {"truncate", [](Mutator& r, std::string& t, auto&, auto&) { t.resize(r.below(t.size() + 1)); }},
  };
  return table;
}

}  // namespace

std::uint64_t Mutator::next() {
  // SplitMix64: small, fast and good enough to drive the edits.
  std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
  // The mixing works on a copy and never feeds back into _state, so the seed alone fixes the
  // sequence. The unsigned products wrap by design.
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::string Mutator::mutate(std::string text, const std::vector<std::string>& dictionary,
                            const std::vector<std::string>& others, std::size_t maxBytes) {
  for (std::size_t i = 0, n = 1 + below(8); i < n; ++i) {
    edits()[below(edits().size())].apply(*this, text, dictionary, others);
    // Cutting after each edit, not once at the end, keeps repeated growth from piling up across as
    // many as eight edits.
    if (text.size() > maxBytes) text.resize(maxBytes);
  }
  return text;
}

// Several entries come in pairs around a limit: 2147483647 is the largest signed 32-bit value and
// 2147483648 is one too many. 9007199254740993 is 2^53 + 1, which a double cannot hold exactly.
const std::vector<std::string>& Mutator::awkwardValues() {
  static const std::vector<std::string> values = {
      "0",
      "-0",
      "1",
      "-1",
      "0.5",
      "1e999",
      "-1e999",
      "1e-400",
      "NaN",
      "nan",
      "inf",
      "-inf",
      "2147483647",
      "2147483648",
      "-2147483649",
      "4294967296",
      "9007199254740993",
      "9223372036854775807",
      "9223372036854775808",
      "-9223372036854775809",
      "18446744073709551616",
      "1e20",
      "0x10",
      "00",
      "+5",
      ".",
      "1.",
      "-",
      "",
      "true",
      "null",
      "\"\"",
      "%s%n",
      "{0}",
      "%1",
      "\\u0000",
      "\\ud800",
      "&#0;",
      "&#x110000;",
      "&amp;",
      "&#99999999999;",
  };
  return values;
}

}  // namespace vt::fuzz
