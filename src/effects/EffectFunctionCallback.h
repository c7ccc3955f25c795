#pragma once
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/system/FunctionRegistry.h"

namespace vt {

class MTween;

// The text by which a callback stage calls a named function: a dotted path of package, class and
// function name, optionally followed by a blank and an argument text. Functions are found in a
// closed registry that the game fills at start-up; a name nobody registered is never looked up
// anywhere else.
class EffectFunctionCallback {
 public:
  // Called with the argument text, the animated item and the player.
  using Registry = FunctionRegistry<const std::string&, const DisplayObjectPtr&, MTween&>;

  EffectFunctionCallback() = delete;

  static Registry& registry();

  struct Parsed {
    std::string path;      // "com.brevanox.vantrello.SupportGame.OnHugeWin"
    std::string classPath;  // "com.brevanox.vantrello.SupportGame", empty without a "."
    std::string functionName;
    std::string argument;
  };
  static Parsed parse(const std::string& callbackText);

  // Calls the function the text names. Failures are logged with the stage's effect text and the
  // effect goes on; only a fatal failure reported by the function itself passes on.
  static void call(const std::string& callbackText, const std::string& effectText, const DisplayObjectPtr& item,
                   MTween& player);
};

}  // namespace vt
