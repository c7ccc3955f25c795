// The host kit's logger takes its settings document from its host: each document is applied whole
// or rejected whole with a log line, and the logger goes on delivering messages either way.
#include <gtest/gtest.h>

#include "core/debugging/CoreLogger.h"
#include "core/debugging/Logger.h"
#include "fuzz/FuzzRun.h"
#include "fuzz/FuzzSupport.h"
#include "platform/core/Log.h"

namespace vt::fuzz {
namespace {

// The class name is one that the first seed and the dictionary use in overrides, so mutated
// settings can address this very owner.
struct Owner : Loggable {
  std::string qualifiedClassName() const override { return "com.zarv.core.communications::LocalConnector"; }
  void destroy() override {}
};

// An output that counts what reaches it.
struct CountingAppender : ZarvAppender {
  // The maker gives each instance away, so the test holds none to ask. The total is shared by all
  // instances and never reset; the test compares it before and after.
  static inline std::size_t received = 0;
  void doAppend(const LoggingEvent&) override { ++received; }
  void setProperties(const LoggerProperties::AppenderRecord& record) override { _record = record; }
  void destroy() override {}
  LoggerProperties::AppenderRecord _record;
};

// Many entries are fragments rather than whole elements, so that edits can build both well-formed
// and broken documents.
const std::vector<std::string> DICTIONARY = {
    "<defaultLevel ",
    "level=\"",
    "allowReporting=\"true\" ",
    "limit=\"true\" ",
    "/>",
    "<overrides>",
    "</overrides>",
    "<o value=\"",
    "com.zarv.core",
    "com.zarv.core.communications::LocalConnector",
    "::",
    "<appenders thread=\"false\">",
    "</appenders>",
    "<Counter",
    " thread=\"true\"",
    "<Missing/>",
    "DEBUG",
    "INFO",
    "SEQUENCE",
    "WARN",
    "COM",
    "ERROR",
    "OFF",
    "ALL",
    "debug",
    "\"",
    "<",
    ">",
    "&#0;",
    "<!DOCTYPE s [<!ENTITY a \"aaaa\">]>",
    "&a;",
    "<![CDATA[x]]>",
};

TEST(Fuzz, LoggerSettings) {
  // Lets Counter elements in a document create the counting output. The entry is erased after the
  // run, so it does not stay behind in the shared table.
  appenderMakers()["Counter"] = [](const XmlElement&, bool) { return std::make_unique<CountingAppender>(); };
  Owner owner;
  FuzzPlan plan;
  plan.name = "logger-settings";
  plan.seeds = {R"(<settings><defaultLevel level="WARN" allowReporting="true" limit="true"/>
      <overrides><o value="com.zarv.core" level="DEBUG"/>
        <o value="com.zarv.core.communications::LocalConnector" level="ERROR"/></overrides>
      <appenders thread="false"><Counter level="INFO" thread="true"/><Counter/></appenders></settings>)",
                "<log/>", "<s><appenders><Missing/></appenders></s>"};
  plan.dictionary = DICTIONARY;
  plan.inputs = 10000;
  plan.feed = [&](const std::string& input) -> std::string {
    // The fault returns below leave their instance alive, so each input clears the old one before
    // it starts; otherwise settings from one input could affect the next.
    CoreLogger::destroyInstance();
    LogCapture logs;
    auto& core = CoreLogger::getInstance();
    const bool applied = core.setProperties(input);
    // Checks both directions: accepted settings must be in force, and a rejected document must
    // leave none.
    if (applied != (core.properties() != nullptr)) return "the answer and the settings in force disagree";
    if (!applied && !logs.contains("Logger settings rejected: ")) return "a rejection without a reason in the log";
    Logger logger(owner);
    const std::size_t before = CountingAppender::received;
    for (int i = 0; i < 3; ++i) {
      logger.debug("debug line");
      logger.error("error line", std::string("title"));
    }
    // Settings in force hand every message to every output; the outputs filter by level themselves.
    const std::size_t expected = applied ? 6 * core.appenderCount() : 0;
    if (CountingAppender::received - before != expected)
      return std::to_string(CountingAppender::received - before) + " messages reached the outputs instead of " +
             std::to_string(expected);
    CoreLogger::destroyInstance();
    return {};
  };
  runFuzz(plan);
  appenderMakers().erase("Counter");
}

}  // namespace
}  // namespace vt::fuzz
