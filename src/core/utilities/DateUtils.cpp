/*
 * Formats clock times, measures distances between dates and rewrites month names as numbers. Dates
 * travel as plain millisecond counts from the system clock, and only getCurrentTime converts to
 * local time. The methods keep no state between calls.
 */
#include "core/utilities/DateUtils.h"

#include <array>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace vt {

namespace {

std::string padded(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

std::string DateUtils::formatTime(int hours, int minutes, int seconds, int millis) {
  return padded(hours) + ":" + padded(minutes) + ":" + padded(seconds) + "." + padded(millis);
}

std::string DateUtils::getCurrentTime() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // Taken from the same `now` as the seconds, so both parts describe one instant; the remainder is
  // the part within the second.
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  // Fills the caller's own struct, where localtime would return a shared static one.
  localtime_r(&seconds, &local);
  return formatTime(local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(millis));
}

std::int64_t DateUtils::getMinutesBetweenDates(std::int64_t a, std::int64_t b) {
  const std::int64_t distance = std::llabs(a - b);
  // Adding half a minute before the whole division rounds: 89999 ms gives 1 and 90000 ms gives 2.
  // The order of the two dates doesn't matter.
  return (distance + 30000) / 60000;
}

std::int64_t DateUtils::getToday() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::string DateUtils::convertEdgeDateToDateFormater(const std::string& text) {
  static const std::array<const char*, 12> MONTHS = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t dash; (dash = text.find('-', start)) != std::string::npos; start = dash + 1)
    parts.push_back(text.substr(start, dash - start));
  parts.push_back(text.substr(start));
  // A text without "-" has a single part and comes back unchanged.
  if (parts.size() > 1) {
    std::string month = "noDate";
    for (std::size_t i = 0; i < MONTHS.size(); ++i)
      if (parts[1] == MONTHS[i]) month = std::to_string(i);
    parts[1] = month;
  }
  std::string joined;
  for (std::size_t i = 0; i < parts.size(); ++i) joined += (i ? "-" : "") + parts[i];
  return joined;
}

}  // namespace vt
