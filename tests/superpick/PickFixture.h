#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/events/GameFinishedEvent.h"
#include "app/events/SaveStateEvent.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "superpick/PickResultRow.h"

namespace vt {

inline bool operator==(const PickResultRow& a, const PickResultRow& b) {
  return a.result == b.result && a.multiplier == b.multiplier && a.freeplays == b.freeplays;
}

}  // namespace vt

namespace vt::testing {

// What a pick game raised: its save-state events (action and values) and its final report.
struct PickRecorder {
  std::vector<std::vector<std::string>> saves;
  std::vector<std::string> saveActions;
  std::vector<GameFinishedEvent> finished;

  void listenTo(EventDispatcher& maths) {
    maths.addEventListener(SaveStateEvent::SERVER_SAVE_STATE, [this](Event& e) {
      auto& save = static_cast<SaveStateEvent&>(e);
      saveActions.push_back(save.action());
      saves.push_back(save.values());
    });
    maths.addEventListener(GameFinishedEvent::GAME_FINISHED,
                           [this](Event& e) { finished.push_back(static_cast<GameFinishedEvent&>(e)); });
  }
};

// A scripted random source installed for the test's lifetime, and the log lines.
class PickTest : public ::testing::Test {
 protected:
  std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>(std::vector<double>{});
  ScopedRandom scopedRandom{random};
  LogCapture logs;
};

}  // namespace vt::testing
