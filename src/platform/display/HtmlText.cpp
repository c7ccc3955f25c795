#include "platform/display/HtmlText.h"

#include "platform/display/TextFormat.h"

#include <glib.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace vt {

namespace {

struct Token {
  enum Kind { Text, Open, Close, Break, ParagraphStart, ParagraphEnd } kind;
  std::string text;  // plain text, or the tag name (b, i, font)
  std::string span;  // for an opening font tag: the Pango span attributes
};

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

std::string escape(std::string_view text) {
  gchar* escaped = g_markup_escape_text(text.data(), static_cast<gssize>(text.size()));
  std::string out(escaped);
  g_free(escaped);
  return out;
}

void appendUtf8(std::string& out, gunichar c) {
  char buffer[8];
  out.append(buffer, g_unichar_to_utf8(c, buffer));
}

// Decodes an entity at s[0] == '&'; returns the characters consumed, 0 when it is not one.
std::size_t decodeEntity(std::string_view s, std::string& out) {
  const std::size_t end = s.find(';');
  if (end == std::string_view::npos || end > 10) return 0;
  const std::string name = lower(s.substr(1, end - 1));
  static const std::pair<const char*, const char*> named[] = {
      {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", "\xC2\xA0"}};
  for (const auto& [entity, text] : named)
    if (name == entity) {
      out += text;
      return end + 1;
    }
  if (name.size() < 2 || name[0] != '#') return 0;
  const bool hex = name[1] == 'x';
  const std::string digits = name.substr(hex ? 2 : 1);
  if (digits.empty() || digits.size() > 6) return 0;
  for (char c : digits)
    if (!(hex ? std::isxdigit(static_cast<unsigned char>(c)) : std::isdigit(static_cast<unsigned char>(c)))) return 0;
  const auto code = static_cast<gunichar>(std::stoul(digits, nullptr, hex ? 16 : 10));
  if (code == 0 || !g_unichar_validate(code)) return 0;
  appendUtf8(out, code);
  return end + 1;
}

// Attributes of a tag body such as `font color="#FF0000" size='20'`.
std::vector<std::pair<std::string, std::string>> parseAttributes(std::string_view body) {
  std::vector<std::pair<std::string, std::string>> result;
  std::size_t i = 0;
  while (i < body.size()) {
    while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i]))) ++i;
    const std::size_t nameStart = i;
    while (i < body.size() && (std::isalnum(static_cast<unsigned char>(body[i])) || body[i] == '-')) ++i;
    if (i == nameStart) break;
    std::string name = lower(body.substr(nameStart, i - nameStart));
    while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i]))) ++i;
    if (i >= body.size() || body[i] != '=') break;
    ++i;
    while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i]))) ++i;
    if (i >= body.size() || (body[i] != '"' && body[i] != '\'')) break;
    const char quote = body[i++];
    const std::size_t valueEnd = body.find(quote, i);
    if (valueEnd == std::string_view::npos) break;
    std::string value;
    for (std::size_t j = i; j < valueEnd;) {
      const std::size_t used = body[j] == '&' ? decodeEntity(body.substr(j), value) : 0;
      if (used) {
        j += used;
      } else {
        value += body[j++];
      }
    }
    result.emplace_back(std::move(name), std::move(value));
    i = valueEnd + 1;
  }
  return result;
}

bool isHexColour(const std::string& v) {
  return v.size() == 7 && v[0] == '#' &&
         std::all_of(v.begin() + 1, v.end(), [](unsigned char c) { return std::isxdigit(c); });
}

std::optional<double> parseSize(const std::string& v) {
  if (v.empty() || v.size() > 6 || !std::all_of(v.begin(), v.end(), [](unsigned char c) { return std::isdigit(c); }))
    return std::nullopt;
  // Sizes are pixels, held to the 1..MAX_SIZE a field can show: Pango refuses a size of 0 and with
  // it the whole markup, which would lose every style of the text.
  return std::clamp(std::stod(v), 1.0, double(TextFormat::MAX_SIZE));
}

// The Pango span attributes for a <font> tag; attributes it does not know are dropped, and of an
// attribute given twice the first counts (Pango refuses a span that repeats one).
std::string fontSpan(std::string_view body) {
  std::string span;
  std::set<std::string> taken;
  for (const auto& [name, value] : parseAttributes(body)) {
    std::string attribute;
    if (name == "color" && isHexColour(value)) attribute = " foreground=\"" + value + "\"";
    if (name == "size")
      if (auto size = parseSize(value)) attribute = " size=\"" + std::to_string(int(*size * 1024)) + "\"";
    if (name == "face" && !value.empty()) attribute = " font_family=\"" + escape(value) + "\"";
    if (!attribute.empty() && taken.insert(name).second) span += attribute;
  }
  return span;
}

// Recognises a tag at s[0] == '<'; returns the characters consumed, 0 when it is not one of the subset.
std::size_t parseTag(std::string_view s, std::vector<Token>& tokens) {
  const std::size_t end = s.find('>');
  if (end == std::string_view::npos) return 0;
  std::string_view body = s.substr(1, end - 1);
  const bool closing = !body.empty() && body[0] == '/';
  if (closing) body.remove_prefix(1);
  if (!body.empty() && body.back() == '/') body.remove_suffix(1);
  std::size_t nameEnd = 0;
  while (nameEnd < body.size() && std::isalpha(static_cast<unsigned char>(body[nameEnd]))) ++nameEnd;
  const std::string name = lower(body.substr(0, nameEnd));
  const std::string_view rest = body.substr(nameEnd);
  const bool bare = rest.find_first_not_of(" \t") == std::string_view::npos;
  if (name == "br" && bare && !closing) {
    tokens.push_back({Token::Break, {}, {}});
  } else if (name == "p" && (rest.empty() || std::isspace(static_cast<unsigned char>(rest[0])))) {
    // Paragraph attributes (alignment) are not taken over: the field's format aligns its text.
    tokens.push_back({closing ? Token::ParagraphEnd : Token::ParagraphStart, {}, {}});
  } else if ((name == "b" || name == "i") && bare) {
    tokens.push_back({closing ? Token::Close : Token::Open, name, {}});
  } else if (name == "font" && (closing ? bare : (rest.empty() || std::isspace(static_cast<unsigned char>(rest[0]))))) {
    tokens.push_back({closing ? Token::Close : Token::Open, name, closing ? "" : fontSpan(rest)});
  } else {
    return 0;
  }
  return end + 1;
}

// Paragraphs become line breaks: one before a paragraph that does not start a line, one after each
// paragraph except at the very end of the text.
std::vector<Token> breakParagraphs(const std::vector<Token>& tokens) {
  std::vector<Token> out;
  bool lineHasText = false;
  bool endedParagraph = false;
  for (const Token& t : tokens) {
    if (t.kind == Token::ParagraphStart || t.kind == Token::ParagraphEnd) {
      if (t.kind == Token::ParagraphEnd || lineHasText) out.push_back({Token::Break, {}, {}});
      endedParagraph = t.kind == Token::ParagraphEnd;
      lineHasText = false;
      continue;
    }
    if (t.kind == Token::Text) lineHasText = lineHasText || !t.text.empty();
    if (t.kind == Token::Break) lineHasText = false;
    if (t.kind == Token::Text || t.kind == Token::Break) endedParagraph = false;
    out.push_back(t);
  }
  if (endedParagraph) {
    // The last break came from the closing paragraph: drop it, keeping any closing tags after it.
    for (auto it = out.rbegin(); it != out.rend(); ++it)
      if (it->kind == Token::Break) {
        out.erase(std::next(it).base());
        break;
      }
  }
  return out;
}

std::vector<Token> tokenize(const std::string& source) {
  gchar* valid = g_utf8_make_valid(source.c_str(), static_cast<gssize>(source.size()));
  const std::string html(valid);
  g_free(valid);
  std::vector<Token> tokens;
  std::string text;
  auto flushText = [&] {
    if (!text.empty()) tokens.push_back({Token::Text, std::move(text), {}});
    text.clear();
  };
  for (std::size_t i = 0; i < html.size();) {
    const std::string_view rest = std::string_view(html).substr(i);
    if (html[i] == '<') {
      std::vector<Token> tag;
      if (const std::size_t used = parseTag(rest, tag)) {
        flushText();
        tokens.insert(tokens.end(), tag.begin(), tag.end());
        i += used;
        continue;
      }
    } else if (html[i] == '&') {
      if (const std::size_t used = decodeEntity(rest, text)) {
        i += used;
        continue;
      }
    }
    text += html[i++];
  }
  flushText();
  return breakParagraphs(tokens);
}

std::string openMarkup(const Token& t) { return t.text == "font" ? "<span" + t.span + ">" : "<" + t.text + ">"; }
std::string closeMarkup(const Token& t) { return t.text == "font" ? "</span>" : "</" + t.text + ">"; }

}  // namespace

std::string HtmlText::toPangoMarkup(const std::string& html) {
  std::string out;
  std::vector<Token> open;
  // Tags nested deeper than MAX_NESTING are dropped with their closing tags: a close reopens the
  // tags inside it, so unbounded nesting would make the markup grow with the square of the text.
  std::map<std::string, std::size_t> dropped;
  for (const Token& token : tokenize(html)) {
    switch (token.kind) {
      case Token::Text: out += escape(token.text); break;
      case Token::Break: out += "\n"; break;
      case Token::ParagraphStart:
      case Token::ParagraphEnd: break;  // already turned into breaks
      case Token::Open:
        if (open.size() >= MAX_NESTING) {
          ++dropped[token.text];
          break;
        }
        open.push_back(token);
        out += openMarkup(token);
        break;
      case Token::Close: {
        if (auto d = dropped.find(token.text); d != dropped.end() && d->second > 0) {
          --d->second;
          break;
        }
        // Closes the innermost open tag of that name and reopens the tags inside it; a stray close is dropped.
        auto found = std::find_if(open.rbegin(), open.rend(), [&](const Token& t) { return t.text == token.text; });
        if (found == open.rend()) break;
        const std::size_t index = open.size() - 1 - (found - open.rbegin());
        for (std::size_t k = open.size(); k-- > index;) out += closeMarkup(open[k]);
        const std::vector<Token> inner(open.begin() + index + 1, open.end());
        open.resize(index);
        for (const Token& t : inner) {
          out += openMarkup(t);
          open.push_back(t);
        }
        break;
      }
    }
  }
  for (std::size_t k = open.size(); k-- > 0;) out += closeMarkup(open[k]);
  return out;
}

std::string HtmlText::toPlainText(const std::string& html) {
  std::string out;
  for (const Token& token : tokenize(html)) {
    if (token.kind == Token::Text) out += token.text;
    if (token.kind == Token::Break) out += "\n";
  }
  return out;
}

}  // namespace vt
