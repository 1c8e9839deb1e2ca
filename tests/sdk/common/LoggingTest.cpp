/*
 * Checks logging from both ends. The first test drives a hand-built logger manager and reads what
 * a recording writer kept, so level rules are seen without any service. The fixture tests start
 * the whole SDK with its log service on, log through a shared logger, play time on, and then read
 * the batches and requests that the local test server received. Faults injected into that server
 * steer the retry cases.
 */
#include "engine/loop/Application.h"
#include "local/sdk/LogService.h"
#include "sdk/SdkTest.h"

namespace sdk {

namespace {

using testing::ElementsAre;

// Write records nothing itself: it returns a closure, and the text is kept when that closure runs.
// The closure copies info but holds a bare pointer to the writer, so the writer must outlive it.
struct RecordingWriter : ILogWriter {
  std::function<void()> Write(const LogInfo& info) override {
    return [this, info] { messages.push_back(info.MessageText()); };
  }
  std::optional<std::string> Id() const override { return "Recording"; }

  std::vector<std::string> messages;
};

TEST(SdkLogger, TheMostSpecificLevelDecides) {
  LoggerManagerImpl manager;
  const auto writer = std::make_shared<RecordingWriter>();
  manager.AddWriter(writer);
  manager.AddCategory("a", LogLevel::Error);
  manager.AddCategory("a.b", LogLevel::Debug);
  manager.AddCategory("a.b.C.Run", LogLevel::Trace);
  manager.GetLogger("a.b.c").Debug("prefix");
  // Categories match by whole dotted parts, so "a.bc" is not under "a.b". It falls back to "a" at
  // Error, and this Warn is dropped.
  manager.GetLogger("a.bc").Warn("half a part");
  // The call site's method counts as a further part: "a.b.C" with "Run" reaches the Trace rule.
  // The next line's "a.b.C.D" does not, and gets Debug from "a.b".
  manager.GetLogger("a.b.C").Trace("method", false, CallSite("Run"));
  manager.GetLogger("a.b.C.D").Trace("nested", false, CallSite("Run"));
  manager.SetDefaultLogLevel(LogLevel::Error, "Recording");
  manager.GetLogger("x").Info("shared");
  manager.AddCategory("x", LogLevel::Trace, "Recording");
  manager.GetLogger("x").Debug("own");
  // A filter that returns no value drops the message, even at Error level.
  manager.SetLogFilter([](const LogInfo&) { return std::nullopt; });
  manager.GetLogger("x").Error("filtered");
  EXPECT_THAT(writer->messages, ElementsAre("prefix", "method", "shared", "own"));
}

class SdkLogService : public SdkTest {
 protected:
  static CommonSettingsBuilder Enabled() {
    return Settings().LogServiceEnable(true).LogServiceMinLogLevel(LogLevel::Warn);
  }
  std::vector<Json> Batches() { return Server().Get<local::LogService>().Batches(); }

  const Logger& log = LoggerManager::GetLogger("Game.Board");
};

TEST_F(SdkLogService, MergesRepeatsAndSendsTheContext) {
  Start(Enabled().LogServiceEngineLogs(true));
  for (int i = 0; i < 10; ++i) log.Warn("again");
  log.Info("too quiet");
  engine::Log::Warning("from the engine");
  Play(1);
  // Ten equal warnings share one entry with 10 visits, the Info is under the Warn minimum, and the
  // engine's warning is the second entry.
  ASSERT_EQ(Batches().size(), 1);
  const Json batch = Batches()[0];
  ASSERT_EQ(batch["logs"].Size(), 2);
  EXPECT_EQ(batch["logs"][0]["visits"], 10);
  EXPECT_EQ(batch["logs"][0]["level"], "Warn");
  EXPECT_EQ(batch["logs"][1]["category"], "Engine");
  EXPECT_EQ(batch["context"]["store"], "android");
}

TEST_F(SdkLogService, RetriesA500WithOneNoticeOfPruningAndDropsOn400) {
  Start(Enabled().LogServiceMaxCache(2));
  Server().InjectFault("*/logs/submit", local::Fault::Status(500), 2);
  for (const char* text : {"a", "b", "c"}) log.Warn(text);
  Play(29);
  EXPECT_EQ(Server().Requests().size(), 1);
  Play(33);
  ASSERT_EQ(Batches().size(), 1);
  const Json logs = Batches()[0]["logs"];
  // With room for two, the third warning forces a pruning; the batch holds two entries and the
  // notice, last.
  ASSERT_EQ(logs.Size(), 3);
  EXPECT_EQ(logs[2]["message"], "Cache maximum size exceeded, pruning oldest keys.");

  Server().InjectFault("*/logs/submit", local::Fault::Status(400), 1);
  log.Warn("invalid");
  Play(35);
  // Two failed posts, one accepted and one refused with 400 make four; a retry of the 400 would
  // make five.
  EXPECT_EQ(Server().Requests().size(), 4);
}

TEST_F(SdkLogService, EntriesSavedAtAPauseArePostedByTheNextRunOnce) {
  Start(Enabled());
  log.Warn("before the pause");
  engine::Application::SetPaused(true);
  engine::Application::SetPaused(false);
  Server().InjectFault("*/logs/submit", local::Fault::Status(500), 1);
  for (int run = 0; run < 3; ++run) {
    Start(Enabled());
    Play(1);
  }
  // One failure is injected before three runs, yet exactly one batch arrives: the entry is neither
  // lost nor posted again.
  ASSERT_EQ(Batches().size(), 1);
  EXPECT_EQ(Batches()[0]["logs"][0]["message"], "before the pause");
}

}  // namespace

}  // namespace sdk
