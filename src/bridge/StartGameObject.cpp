/*
 * Turns the start record into a keyed object: the two amounts are always there, and an unset
 * optional leaves no key.
 */
#include "bridge/StartGameObject.h"

namespace vt {

namespace {

template <class T>
void put(PlainData::Object& record, const char* name, const std::optional<T>& value) {
  // Presence decides, not the value: a maxStake of 0 or an autoplay of false is still written.
  if (value) record.emplace(name, PlainData(*value));
}

}  // namespace

PlainData StartGameObject::toRecord() const {
  PlainData::Object record{{"balance", balance}, {"totalStake", totalStake}};
  put(record, "currencyCode", currencyCode);
  put(record, "gameId", gameId);
  put(record, "gameInProgress", gameInProgress);
  put(record, "maxStake", maxStake);
  put(record, "minStake", minStake);
  put(record, "maxWin", maxWin);
  put(record, "roundLimit", roundLimit);
  put(record, "jackpot", jackpot);
  put(record, "autoplay", autoplay);
  return record;
}

}  // namespace vt
