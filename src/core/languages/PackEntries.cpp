/*
 * Keeps a pack's entries in three lists indexed by kind, which merge() fills and find() searches
 * from the front by id. A kind without elements has no list at all, which hasList() reports.
 */
#include "core/languages/PackEntries.h"

namespace vt {

namespace {

PackEntries::Entry attributesOf(const XmlElement& element) {
  PackEntries::Entry entry;
  for (auto& [name, value] : element.attributes()) entry.emplace(name, value);
  return entry;
}

}  // namespace

const std::array<const char*, 3>& PackEntries::elementNames() {
  static const std::array<const char*, 3> names = {"multitext", "phrase", "vector"};
  return names;
}

void PackEntries::merge(const XmlElement& document) {
  for (std::size_t kind = 0; kind < _lists.size(); ++kind) {
    const auto elements = document.children(elementNames()[kind]);
    auto& list = _lists[kind];
    if (!list) {
      if (elements.empty()) continue;
      list.emplace();
    }
    for (const auto& element : elements) {
      auto entry = attributesOf(element);
      auto id = entry.find("id");
      // find() also sees the entries just added, so a repeated id within one document is dropped
      // as well; an entry without an id is always kept, though no lookup by id reaches it.
      if (id != entry.end() && find(static_cast<EntryKind>(kind), id->second)) continue;
      list->push_back(std::move(entry));
    }
  }
}

// The pointer can go stale at the next merge or clear, as the vector may move.
const PackEntries::Entry* PackEntries::find(EntryKind kind, const std::string& id) const {
  const auto& list = _lists[static_cast<int>(kind)];
  if (!list) return nullptr;
  for (const auto& entry : *list)
    if (auto found = entry.find("id"); found != entry.end() && found->second == id) return &entry;
  return nullptr;
}

PackEntries::Entry* PackEntries::find(EntryKind kind, const std::string& id) {
  return const_cast<Entry*>(static_cast<const PackEntries&>(*this).find(kind, id));
}

void PackEntries::clear() {
  for (auto& list : _lists) list.reset();
}

}  // namespace vt
