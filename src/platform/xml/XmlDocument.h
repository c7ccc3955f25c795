#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace vt {

// One element of a parsed document. It keeps its document alive, so it may outlive the
// XmlDocument it came from. An element that was not found is empty (false) and answers every
// query with nothing.
class XmlElement {
 public:
  XmlElement() = default;

  explicit operator bool() const { return _node != nullptr; }
  std::string name() const;
  std::optional<std::string> attribute(std::string_view name) const;
  // Every attribute in document order.
  std::vector<std::pair<std::string, std::string>> attributes() const;
  // The first child element of that name.
  XmlElement child(std::string_view name) const;
  // The child elements of that name in document order; every child element when name is empty.
  std::vector<XmlElement> children(std::string_view name = {}) const;
  // The element's own text (its first text or CDATA child).
  std::string text() const;

 private:
  friend class XmlDocument;
  XmlElement(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node_struct* node)
      : _document(std::move(document)), _node(node) {}

  std::shared_ptr<const pugi::xml_document> _document;
  pugi::xml_node_struct* _node = nullptr;
};

struct XmlParseResult;

// A parsed XML text. Only the five predefined entities and character references are replaced;
// entities declared in a DOCTYPE are never expanded (they stay as written), and input over the
// size limit is refused before parsing.
class XmlDocument {
 public:
  static constexpr std::size_t MAX_BYTES = 4 * 1024 * 1024;

  static XmlParseResult parse(std::string_view text, std::size_t maxBytes = MAX_BYTES);

  // The document element.
  XmlElement root() const;

 private:
  explicit XmlDocument(std::shared_ptr<const pugi::xml_document> document) : _document(std::move(document)) {}
  std::shared_ptr<const pugi::xml_document> _document;
};

struct XmlParseResult {
  std::optional<XmlDocument> document;  // set when parsing succeeded
  std::string error;                    // why not, with the line and column of the fault
  bool ok() const { return document.has_value(); }
};

}  // namespace vt
