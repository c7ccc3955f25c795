#pragma once
#include <functional>
#include <string>

#include "app/money/Money.h"

namespace vt {

// The one place where an amount of money becomes display text. The settings are process-wide and
// set once at start-up; assigning a currency code applies that currency's preset.
class MoneyFormatting {
 public:
  using ExternalFormat = std::function<std::string(const Money&)>;

  MoneyFormatting() = delete;

  static const std::string& currCode() { return _currCode; }
  static void setCurrCode(const std::string& code);

  static const std::string& prefix() { return _prefix; }
  static void setPrefix(std::string text) { _prefix = std::move(text); }
  static const std::string& decimal() { return _decimal; }
  static void setDecimal(std::string text) { _decimal = std::move(text); }
  static const std::string& thousand() { return _thousand; }
  static void setThousand(std::string text) { _thousand = std::move(text); }
  static const std::string& postfix() { return _postfix; }
  static void setPostfix(std::string text) { _postfix = std::move(text); }
  static bool nocents() { return _nocents; }
  static void setNocents(bool on) { _nocents = on; }
  static const ExternalFormat& externalFormat() { return _externalFormat; }
  static void setExternalFormat(ExternalFormat format) { _externalFormat = std::move(format); }

  // The display text of an amount: the external form when one is installed, the money form when a
  // prefix, a postfix or the code "NONE" is set, and the credits form otherwise.
  static std::string format(const Money& amount);

 private:
  struct Preset {
    const char* code;
    const char* prefix;
    const char* thousand;
    bool nocents;
  };
  static const Preset PRESETS[];
  static const Preset OTHER_CODE;

  static std::string formatMoney(const Money& amount);
  static std::string formatPenceCredits(const Money& amount);
  static std::string addThousands(const std::string& whole);

  static inline std::string _currCode = "GBP";
  static inline std::string _prefix = "\u00A3";
  static inline std::string _decimal = ".";
  static inline std::string _thousand = ",";
  static inline std::string _postfix;
  static inline bool _nocents = false;
  static inline ExternalFormat _externalFormat;
};

}  // namespace vt
