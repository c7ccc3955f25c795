#pragma once
#include <cstdint>
#include <string>

namespace vt {

// Date and time helpers. Dates are milliseconds since the epoch.
class DateUtils {
 public:
  DateUtils() = delete;

  // The local time now, as formatTime gives it.
  static std::string getCurrentTime();
  // "h:m:s.ms", each number in decimal with one leading 0 below 10 (so 7 ms reads "07").
  static std::string formatTime(int hours, int minutes, int seconds, int millis);
  // Whole minutes between two dates, halves rounded up.
  static std::int64_t getMinutesBetweenDates(std::int64_t a, std::int64_t b);
  // The current date and time.
  static std::int64_t getToday();
  // "12-Mar-05" gives "12-2-05": the month name becomes its zero-based number, "noDate" when unknown.
  static std::string convertEdgeDateToDateFormater(const std::string& text);
};

}  // namespace vt
