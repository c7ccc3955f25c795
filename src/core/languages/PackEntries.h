#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/xml/XmlDocument.h"

namespace vt {

enum class EntryKind { Multitext, Phrase, Vector };

// The entries of a language pack by kind, each entry its attributes as the pack file gives them.
// A later document only adds the ids that are new: the entry already held wins.
class PackEntries {
 public:
  using Entry = std::map<std::string, std::string>;
  // The element names of the three kinds, in the order of EntryKind.
  static const std::array<const char*, 3>& elementNames();

  // Merges the document's entries of every kind, in document order.
  void merge(const XmlElement& document);
  // The first entry of that kind whose id equals `id`, or none.
  const Entry* find(EntryKind kind, const std::string& id) const;
  Entry* find(EntryKind kind, const std::string& id);
  bool hasList(EntryKind kind) const { return _lists[static_cast<int>(kind)].has_value(); }
  void clear();

 private:
  std::array<std::optional<std::vector<Entry>>, 3> _lists;
};

}  // namespace vt
