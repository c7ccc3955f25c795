/*
 * Reads a JSON text in one pass by recursive descent. The parser's methods share one cursor, _pos,
 * and advance it as they accept characters; parseValue chooses a method by the first character of
 * a value, and objects and arrays call it again for their contents. The first fault throws
 * JsonError with the cursor's offset, so no partial value is returned. The finished tree is read
 * through the typed accessors and find, which throw the same error when the kind does not match.
 */
#include "platform/clip/Json.h"

#include <charconv>
#include <cmath>

#include "platform/text/Utf8.h"

namespace vt {

namespace {

const char* kindName(JsonValue::Kind kind) {
  // Indexed by the enum's number, so the order must stay that of JsonValue::Kind.
  static const char* const NAMES[] = {"null", "true or false", "a number", "a string", "a list", "an object"};
  return NAMES[static_cast<int>(kind)];
}

class Parser {
 public:
  explicit Parser(std::string_view text) : _text(text) {}

  JsonValue document() {
    JsonValue value = parseValue(0);
    skipSpace();
    // A text holds exactly one value: "{} x" is refused at offset 3.
    if (_pos != _text.size()) fail("unexpected text after the value");
    return value;
  }

 private:
  [[noreturn]] void fail(const std::string& what) const {
    throw JsonError("JSON: " + what + " at offset " + std::to_string(_pos));
  }

  void skipSpace() {
    while (_pos < _text.size() && (_text[_pos] == ' ' || _text[_pos] == '\t' || _text[_pos] == '\n' || _text[_pos] == '\r')) {
      ++_pos;
    }
  }

  // Gives '\0' at the end of the text, which starts no token, so callers can test the next
  // character without a bounds check.
  char peek() const { return _pos < _text.size() ? _text[_pos] : '\0'; }

  void expectChar(char c) {
    if (peek() != c) fail(std::string("expected '") + c + "'");
    ++_pos;
  }

  void expectWord(std::string_view word) {
    // substr shortens itself to what is left, so a cut-off "tru" compares unequal instead of
    // reading past the end.
    if (_text.substr(_pos, word.size()) != word) fail("unknown word");
    _pos += word.size();
  }

  JsonValue parseValue(int depth) {
    // The outermost value has depth 0 and each container passes depth + 1, so a value at depth 64
    // is read and one at 65 refused. This bounds the recursion and with it the stack used.
    if (depth > JSON_MAX_DEPTH) fail("nesting too deep");
    skipSpace();
    switch (peek()) {
      case '{': return parseObject(depth);
      case '[': return parseArray(depth);
      case '"': return JsonValue(parseString());
      case 't': expectWord("true"); return JsonValue(true);
      case 'f': expectWord("false"); return JsonValue(false);
      case 'n': expectWord("null"); return JsonValue();
      case '\0': fail("unexpected end of text");
      default: return JsonValue(parseNumber());
    }
  }

  JsonValue parseObject(int depth) {
    expectChar('{');
    JsonValue::Object members;
    skipSpace();
    if (peek() == '}') {
      ++_pos;
      return JsonValue(std::move(members));
    }
    for (;;) {
      skipSpace();
      // A '}' straight after a comma ends up here, which is how a trailing comma is refused.
      if (peek() != '"') fail("expected a member name");
      std::string key = parseString();
      skipSpace();
      expectChar(':');
      JsonValue value = parseValue(depth + 1);
      // emplace inserts nothing when the key is present and reports false. The key is copied, not
      // moved, because the message still needs it.
      if (!members.emplace(key, std::move(value)).second) fail("duplicate member \"" + key + "\"");
      skipSpace();
      if (peek() == ',') {
        ++_pos;
        continue;
      }
      expectChar('}');
      return JsonValue(std::move(members));
    }
  }

  JsonValue parseArray(int depth) {
    expectChar('[');
    JsonValue::Array items;
    skipSpace();
    if (peek() == ']') {
      ++_pos;
      return JsonValue(std::move(items));
    }
    for (;;) {
      // After a comma a value must follow: for "[1,]" the ']' reaches parseNumber, which refuses
      // it.
      items.push_back(parseValue(depth + 1));
      skipSpace();
      if (peek() == ',') {
        ++_pos;
        continue;
      }
      expectChar(']');
      return JsonValue(std::move(items));
    }
  }

  unsigned hex4() {
    if (_pos + 4 > _text.size()) fail("short \\u escape");
    unsigned value = 0;
    auto [end, ec] = std::from_chars(_text.data() + _pos, _text.data() + _pos + 4, value, 16);
    // from_chars stops at the first character that is not a hex digit, so "12G4" yields a value
    // but ends early; comparing the end catches that.
    if (ec != std::errc() || end != _text.data() + _pos + 4) fail("bad \\u escape");
    _pos += 4;
    return value;
  }

  // Expects a code point that is no surrogate and at most 0x10FFFF, as escapedCodePoint delivers.
  // For example 0xE9 becomes the two bytes C3 A9.
  static void appendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  unsigned escapedCodePoint() {
    unsigned code = hex4();
    if (code >= 0xDC00 && code <= 0xDFFF) fail("lone low surrogate");
    if (code >= 0xD800 && code <= 0xDBFF) {
      if (_text.substr(_pos, 2) != "\\u") fail("lone high surrogate");
      _pos += 2;
      const unsigned low = hex4();
      if (low < 0xDC00 || low > 0xDFFF) fail("bad surrogate pair");
      // Each half carries 10 bits above 0x10000. For D83D DE00: 0x3D << 10 is 0xF400, plus 0x200
      // is 0xF600, plus 0x10000 gives 0x1F600.
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    return code;
  }

  std::string parseString() {
    expectChar('"');
    std::string out;
    for (;;) {
      if (_pos >= _text.size()) fail("unterminated string");
      const char c = _text[_pos++];
      if (c == '"') return out;
      if (static_cast<unsigned char>(c) < 0x20) fail("control character in string");
      if (static_cast<unsigned char>(c) >= 0x80) {
        // JSON text is UTF-8: a string that is not is refused, never passed on half-read.
        const std::size_t length = utf8Length(_text, _pos - 1);
        if (length == 0) fail("a string that is not UTF-8");
        out.append(_text.substr(_pos - 1, length));
        // The lead byte was already passed when c was read, so only the remaining bytes are
        // skipped.
        _pos += length - 1;
        continue;
      }
      if (c != '\\') {
        out += c;
        continue;
      }
      const char e = peek();
      ++_pos;
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': appendUtf8(out, escapedCodePoint()); break;
        // Steps back so that the reported offset is that of the character after the backslash, or
        // the end of the text if there is none.
        default: --_pos; fail("bad escape");
      }
    }
  }

  static bool isDigit(char c) { return c >= '0' && c <= '9'; }

  // Checks the JSON number grammar, which is stricter than from_chars (no "+1", "01", ".5", "1.").
  double parseNumber() {
    const std::size_t start = _pos;
    if (peek() == '-') ++_pos;
    // A leading zero stands alone: in "01" the number ends after the 0, and the caller then
    // refuses the 1.
    if (peek() == '0') {
      ++_pos;
    } else if (isDigit(peek())) {
      while (isDigit(peek())) ++_pos;
    } else {
      fail("unexpected character");
    }
    if (peek() == '.') {
      ++_pos;
      if (!isDigit(peek())) fail("digit expected after '.'");
      while (isDigit(peek())) ++_pos;
    }
    if (peek() == 'e' || peek() == 'E') {
      ++_pos;
      if (peek() == '+' || peek() == '-') ++_pos;
      if (!isDigit(peek())) fail("digit expected in exponent");
      while (isDigit(peek())) ++_pos;
    }
    double value = 0;
    auto [end, ec] = std::from_chars(_text.data() + start, _text.data() + _pos, value);
    // The grammar was checked above, so what fails here is the size: "1e999" does not fit a
    // double.
    if (ec != std::errc() || end != _text.data() + _pos || !std::isfinite(value)) fail("number out of range");
    return value;
  }

  // Borrowed: the caller's text must outlive the parser. Parsed strings are copies, so the
  // resulting values do not depend on it.
  std::string_view _text;
  std::size_t _pos = 0;
};

}  // namespace

void JsonValue::expect(Kind kind) const {
  if (_kind != kind) throw JsonError(std::string("JSON: expected ") + kindName(kind) + ", found " + kindName(_kind));
}

bool JsonValue::asBool() const {
  expect(Kind::Bool);
  return _bool;
}

double JsonValue::asNumber() const {
  expect(Kind::Number);
  return _number;
}

const std::string& JsonValue::asString() const {
  expect(Kind::String);
  return _string;
}

const JsonValue::Array& JsonValue::asArray() const {
  expect(Kind::Array);
  return _array;
}

const JsonValue::Object& JsonValue::asObject() const {
  expect(Kind::Object);
  return _object;
}

// Throws when this value is not an object. The pointer leads into this value's own map, so it must
// not be used after the value is destroyed or assigned to.
const JsonValue* JsonValue::find(std::string_view key) const {
  const auto& members = asObject();
  const auto found = members.find(key);
  return found == members.end() ? nullptr : &found->second;
}

JsonValue parseJson(std::string_view text) { return Parser(text).document(); }

}  // namespace vt
