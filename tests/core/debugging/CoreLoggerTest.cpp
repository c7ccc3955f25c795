#include "core/debugging/CoreLogger.h"

#include <gtest/gtest.h>

#include "core/debugging/Logger.h"
#include "platform/core/Log.h"

namespace vt {
namespace {

struct Owner : Loggable {
  std::string qualifiedClassName() const override { return "com.test.kit::Owner"; }
  void destroy() override {}
};

// Records what the CoreLogger hands to it.
struct RecordingAppender : ZarvAppender {
  static inline std::vector<std::string> made;
  static inline RecordingAppender* last = nullptr;
  std::vector<std::string> messages;
  LoggerProperties::AppenderRecord record;
  RecordingAppender(const XmlElement& element, bool thread) {
    made.push_back(element.name() + (thread ? ":thread" : ":nothread"));
    last = this;
  }
  void doAppend(const LoggingEvent& event) override { messages.push_back(event.logMessage().message); }
  void setProperties(const LoggerProperties::AppenderRecord& r) override { record = r; }
  void destroy() override {}
};

class CoreLoggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CoreLogger::destroyInstance();
    RecordingAppender::made.clear();
    for (const char* name : {"Recorder", "Other"})
      appenderMakers()[name] = [](const XmlElement& e, bool thread) {
        return std::make_unique<RecordingAppender>(e, thread);
      };
  }
  void TearDown() override {
    CoreLogger::destroyInstance();
    appenderMakers().clear();
  }
  std::vector<std::string> listen() {
    CoreLogger::getInstance().addEventListener(LoggingEvent::LOG, [this](Event& e) {
      const auto& m = e.as<LoggingEvent>().logMessage();
      seen.push_back(m.level->toString() + " " + m.caller + " " + m.message + " " + m.title.value_or("-"));
    });
    return {};
  }
  std::vector<std::string> seen;
};

TEST_F(CoreLoggerTest, DropsMessagesUntilSettingsAreApplied) {
  Owner owner;
  Logger logger(owner);
  listen();
  logger.info("before");
  ASSERT_TRUE(CoreLogger::getInstance().setProperties("<log/>"));  // no appenders: events still flow
  logger.info("after", "Title");
  logger.com("com line");
  EXPECT_EQ(seen, (std::vector<std::string>{"INFO com.test.kit::Owner after Title", "COM com.test.kit::Owner com line -"}));

  CoreLogger::destroyInstance();  // a fresh instance drops again
  seen.clear();
  listen();
  logger.error("lost");
  EXPECT_TRUE(seen.empty());
}

TEST_F(CoreLoggerTest, SettingsDocumentIsParsedIntoOverridesAndAppenderRecords) {
  auto& core = CoreLogger::getInstance();
  ASSERT_TRUE(core.setProperties(R"(<settings>
      <defaultLevel level="warn" allowReporting="true" limit="TRUE"/>
      <overrides><o value="a.b::C" level="debug"/><o value="a.b" level="nonsense"/><o level="ERROR"/></overrides>
      <appenders thread="false"><Recorder level="ERROR" thread="true"/><Other/></appenders>
    </settings>)"));
  const auto* props = core.properties();
  ASSERT_NE(props, nullptr);
  EXPECT_EQ(props->defaultLevel(), Level::WARN());
  EXPECT_TRUE(props->allowReporting());
  EXPECT_FALSE(props->limit());
  EXPECT_FALSE(props->renderAll());
  ASSERT_NE(props->getClassProperties("a.b::C"), nullptr);
  EXPECT_EQ(props->getClassProperties("a.b::C")->level, Level::DEBUG());
  ASSERT_NE(props->getPackageProperties("a.b"), nullptr);
  EXPECT_EQ(props->getPackageProperties("a.b")->level, nullptr);  // unknown level name gives none
  EXPECT_EQ(props->getPackageProperties("a.b::C"), nullptr);
  EXPECT_EQ(props->getAppenderProperties("Recorder")->level, Level::ERROR());
  EXPECT_EQ(props->getAppenderProperties("Other")->level, Level::WARN());
  EXPECT_EQ(RecordingAppender::made, (std::vector<std::string>{"Recorder:thread", "Other:nothread"}));
  EXPECT_EQ(core.appenderCount(), 2u);
}

TEST_F(CoreLoggerTest, OverridesWithoutValuesStillTurnRenderAllOffAndDefaultIsOff) {
  auto& core = CoreLogger::getInstance();
  ASSERT_TRUE(core.setProperties("<s><overrides><o level='INFO'/></overrides><appenders><Recorder/></appenders></s>"));
  EXPECT_FALSE(core.properties()->renderAll());
  EXPECT_EQ(core.properties()->getAppenderProperties("Recorder")->level, Level::OFF());
  EXPECT_EQ(RecordingAppender::made, (std::vector<std::string>{"Recorder:thread"}));
}

TEST_F(CoreLoggerTest, AppendersReceiveEveryRaisedMessage) {
  auto& core = CoreLogger::getInstance();
  ASSERT_TRUE(core.setProperties("<s><appenders><Recorder/></appenders></s>"));
  Owner owner;
  Logger(owner).debug("one");
  Logger(owner).sequence("two");
  ASSERT_NE(RecordingAppender::last, nullptr);
  EXPECT_EQ(RecordingAppender::last->messages, (std::vector<std::string>{"one", "two"}));
}

TEST_F(CoreLoggerTest, BadSettingsAreRejectedWholeAndTheOldOnesStay) {
  auto& core = CoreLogger::getInstance();
  ASSERT_TRUE(core.setProperties("<s><defaultLevel level='INFO'/><appenders><Recorder/></appenders></s>"));
  LogCapture capture;
  EXPECT_FALSE(core.setProperties("<s><defaultLevel level='DEBUG'/><appenders><Recorder/><Missing/></appenders></s>"));
  EXPECT_TRUE(capture.contains("no appender named \"Missing\""));
  EXPECT_FALSE(core.setProperties("<s><defaultLevel"));
  EXPECT_EQ(capture.lines().size(), 2u);
  EXPECT_EQ(core.properties()->defaultLevel(), Level::INFO());
  EXPECT_EQ(core.appenderCount(), 1u);
  EXPECT_EQ(RecordingAppender::made.size(), 1u);  // nothing was built for the rejected document
}

TEST_F(CoreLoggerTest, InstanceIdsLinkOnceInOrder) {
  auto& core = CoreLogger::getInstance();
  core.setInstanceID("A");
  for (auto id : {std::optional<std::string>("B"), std::optional<std::string>(), std::optional<std::string>("C"),
                  std::optional<std::string>("B")})
    core.linkInstanceID(id);
  EXPECT_EQ(core.getInstanceIDString(), "A --> B --> C");
}

TEST(Level, NamesValuesAndLookup) {
  EXPECT_EQ(Level::toLevel("Debug"), Level::DEBUG());
  EXPECT_EQ(Level::toLevel("debug"), Level::DEBUG());
  EXPECT_EQ(Level::toLevel("DEBUG"), Level::DEBUG());
  EXPECT_EQ(Level::toLevel(""), nullptr);
  EXPECT_EQ(Level::toLevel("verbose"), nullptr);
  EXPECT_TRUE(Level::COM()->isGreaterOrEqual(*Level::WARN()));
  EXPECT_FALSE(Level::COM()->isGreaterOrEqual(*Level::ERROR()));
  EXPECT_EQ(Level::OFF()->toInt(), 80000);
  EXPECT_EQ(Level::ALL()->toInt(), 0);
}

}  // namespace
}  // namespace vt
