#pragma once
#include <string>
#include <vector>

#include "app/strings/MString.h"
#include "app/strings/STable.h"
#include "app/strings/TString.h"

namespace vt {

// Every visible text passes through here: the source text is translated by the string table and
// the arguments are put into its placeholders.
class MSTable {
 public:
  MSTable() = delete;

  // A single list argument stands for its elements.
  template <class... Args>
  static MString translate(const TString& translationKey, const Args&... args) {
    MString text(STable::translate(translationKey.string()));
    text.substitute(args...);
    return text;
  }
};

}  // namespace vt
