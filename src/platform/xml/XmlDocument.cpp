/*
 * Wraps pugixml so that its types stay out of the callers' code. XmlDocument::parse checks the
 * size, loads the text and hands out a document only when it has a root element; root then starts
 * the walk through XmlElement. Each element pairs a raw node pointer with a shared pointer to the
 * document that owns the node, and passes that shared pointer on to the elements it finds.
 */
#include "platform/xml/XmlDocument.h"

#include <algorithm>
#include <pugixml.hpp>

namespace vt {

namespace {

pugi::xml_node nodeOf(pugi::xml_node_struct* node) { return pugi::xml_node(node); }

// "line L, column C" of a byte offset, both counted from 1.
std::string positionOf(std::string_view text, std::ptrdiff_t offset) {
  // The clamp keeps an offset outside the text from reaching substr, which throws when the start
  // lies past the end and would read a negative length as a huge one.
  const auto upTo = text.substr(0, static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(offset, 0, text.size())));
  const std::size_t lastBreak = upTo.rfind('\n');
  const auto line = std::count(upTo.begin(), upTo.end(), '\n') + 1;
  const auto column = lastBreak == std::string_view::npos ? upTo.size() + 1 : upTo.size() - lastBreak;
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

// No null test is needed, since pugixml's empty node handle answers with an empty name.
std::string XmlElement::name() const { return nodeOf(_node).name(); }

std::optional<std::string> XmlElement::attribute(std::string_view name) const {
  if (!_node) return std::nullopt;
  // pugixml wants a null-terminated name, which a string_view does not promise, hence the
  // temporary string.
  const pugi::xml_attribute found = nodeOf(_node).attribute(std::string(name).c_str());
  // A missing attribute gives nullopt, while one written as a="" gives an empty string; callers
  // can tell the two apart.
  if (!found) return std::nullopt;
  return std::string(found.value());
}

std::vector<std::pair<std::string, std::string>> XmlElement::attributes() const {
  std::vector<std::pair<std::string, std::string>> result;
  if (!_node) return result;
  for (const pugi::xml_attribute& a : nodeOf(_node).attributes()) result.emplace_back(a.name(), a.value());
  return result;
}

XmlElement XmlElement::child(std::string_view name) const {
  if (!_node) return {};
  const pugi::xml_node found = nodeOf(_node).child(std::string(name).c_str());
  return found ? XmlElement(_document, found.internal_object()) : XmlElement();
}

std::vector<XmlElement> XmlElement::children(std::string_view name) const {
  std::vector<XmlElement> result;
  if (!_node) return result;
  // Text and CDATA are child nodes too, so the type test is what keeps them out when no name is
  // given.
  for (const pugi::xml_node& c : nodeOf(_node).children())
    if (c.type() == pugi::node_element && (name.empty() || name == c.name()))
      result.push_back(XmlElement(_document, c.internal_object()));
  return result;
}

// For <a>x<b/>y</a> this is "x": text behind a child element is not joined on.
std::string XmlElement::text() const { return _node ? nodeOf(_node).child_value() : ""; }

XmlParseResult XmlDocument::parse(std::string_view text, std::size_t maxBytes) {
  if (text.size() > maxBytes)
    return {std::nullopt, "XML input of " + std::to_string(text.size()) + " bytes is over the limit of " +
                              std::to_string(maxBytes) + " bytes"};
  // The document lives on the heap under shared ownership because nodes point into it. load_buffer
  // works on its own copy, so the caller's text may go away after parse.
  auto document = std::make_shared<pugi::xml_document>();
  // parse_default decodes the predefined entities and character references only; DOCTYPE
  // declarations are skipped, so a declared entity is never expanded.
  const pugi::xml_parse_result parsed =
      document->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) return {std::nullopt, std::string("XML error at ") + positionOf(text, parsed.offset) + ": " + parsed.description()};
  if (!document->document_element()) return {std::nullopt, "XML error: the document has no root element"};
  return {XmlDocument(std::move(document)), ""};
}

// parse refuses a text without a document element, so the root of a parsed document is never
// empty.
XmlElement XmlDocument::root() const { return XmlElement(_document, _document->document_element().internal_object()); }

}  // namespace vt
