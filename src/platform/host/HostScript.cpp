// The scripted steps both hosts play: screenshots, clicks and key presses at given times.
#include "platform/host/HostScript.h"

#include "platform/core/Log.h"
#include "platform/host/Host.h"

namespace vt {

bool Host::armScript(const HostScript& script, std::optional<Millis> length) {
  for (const auto& key : script.keys) {
    if (!keyCodesForName(key.key)) {
      log("Unknown key \"" + key.key + "\": give " + keyNameChoices());
      return false;
    }
  }
  Scheduler& sched = scheduler();
  for (const auto& shot : script.screenshots) {
    if (length && shot.at > *length) {
      log("The screenshot \"" + shot.file + "\" at " + std::to_string(shot.at) + " ms falls after the end of the run");
      _scriptFailed = true;
      continue;
    }
    sched.schedule(shot.at, [this, file = shot.file] { _scriptFailed |= !writeScreenshot(file); });
  }
  for (const auto& click : script.clicks) {
    sched.schedule(click.at, [this, click] {
      pointer(PointerAction::Down, click.x, click.y);
      pointer(PointerAction::Up, click.x, click.y);
    });
  }
  for (const auto& key : script.keys) {
    const KeyCodes codes = *keyCodesForName(key.key);
    sched.schedule(key.at, [this, codes] { this->key(true, codes); });
    sched.schedule(later(key.at, HostScript::KEY_HOLD_MS), [this, codes] { this->key(false, codes); });
  }
  return true;
}

}  // namespace vt
