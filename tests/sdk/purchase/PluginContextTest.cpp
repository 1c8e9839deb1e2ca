/*
 * Follows a plug-in message from the native bridge into the SDK: a JSON string sent under a
 * context's name ends up at the context's listener, in the engine log, or at a callback registered
 * with its manager. The tests play the native side through Send and then step the engine before
 * they look at the results. The log line format is checked on a manager alone, with no context or
 * bridge.
 */
#include "platform/device/NativeBridge.h"
#include "sdk/purchase/plugin/PluginContext.h"
#include "support/EngineTest.h"

namespace sdk::plugin {
namespace {

using testing::ElementsAre;

// Events and logs go into one list, so a test can check their order relative to each other.
class Listener : public IPluginContextListener {
 public:
  std::vector<std::string> heard;
  void OnEventReceived(const PluginEvent& event) override {
    heard.push_back("event " + event.Event);
  }
  void OnLogReceived(const PluginLog& log) override { heard.push_back("log " + log.Message); }
};

class PluginContextTest : public EngineTest {
 protected:
  static void Send(std::string_view method, const Json& message) {
    platform::NativeBridge::SendMessage("KQTest", std::string(method), message.Dump());
  }
};

TEST_F(PluginContextTest, ALogLineCarriesDataExceptionAndStackOnlyWithAnException) {
  const auto manager = Make<PluginContextManager>();
  manager->PluginName = "KQTest";
  const auto line = [&](std::optional<std::string> data, std::optional<std::string> exception,
                        std::string stack) {
    PluginLog log;
    log.Message = "failed";
    log.Data = std::move(data);
    log.Exception = std::move(exception);
    log.StackTrace = std::move(stack);
    return manager->CreateLogMessage(log);
  };
  // Without an exception the data and the stack are dropped, even though both are given here. An
  // empty exception text counts as none.
  EXPECT_EQ(line("{\"a\":1}", std::nullopt, "at x"), "KQ Plugin Core - KQTest - failed");
  EXPECT_EQ(line("{\"a\":1}", "", "at x"), "KQ Plugin Core - KQTest - failed");
  // The data "{}" gets no Data line, while absent data, in the next case, gets a Data line with
  // nothing after it.
  EXPECT_EQ(line("{}", "Boom", ""), "KQ Plugin Core - KQTest - failed\nNative Exception: Boom");
  EXPECT_EQ(line(std::nullopt, "Boom", "at x"),
            "KQ Plugin Core - KQTest - failed\nData: \nNative Exception: Boom\nStack:\nat x");
  EXPECT_EQ(line("{\"a\":1}", "Boom", ""),
            "KQ Plugin Core - KQTest - failed\nData: {\"a\":1}\nNative Exception: Boom");
}

TEST_F(PluginContextTest, MessagesReachTheListenerAndLogsTheEngineLogBySeverity) {
  const auto listener = std::make_shared<Listener>();
  const PluginContext context(listener, "KQTest");
  Send("OnEventReceived", Json::Object({{"Event", "OnInitializeSuccess"}}));
  Send("OnLogReceived", Json::Object({{"Message", "said at info"}, {"Severity", 4}}));
  // The listener hears this message like the others, but it stays out of the engine log, as the
  // last check shows.
  Send("OnLogReceived", Json::Object({{"Message", "said at assert"}, {"Severity", 7}}));
  ExpectError("said at error");
  Send("OnLogReceived", Json::Object({{"Message", "said at error"}, {"Severity", 6}}));
  Step(2);
  EXPECT_THAT(listener->heard, ElementsAre("event OnInitializeSuccess", "log said at info",
                                           "log said at assert", "log said at error"));
  EXPECT_TRUE(Logged("KQ Plugin Core - KQTest - said at info"));
  EXPECT_FALSE(Logged("said at assert"));
}

TEST_F(PluginContextTest, ANewContextOfTheSameNameTakesTheMessagesOfTheSameFrame) {
  const auto first = std::make_shared<Listener>();
  const auto second = std::make_shared<Listener>();
  const PluginContext older(first, "KQTest");
  Step();
  // The newer context takes over the name at once: the message sent before the next step already
  // goes to the second listener.
  const PluginContext newer(second, "KQTest");
  Send("OnEventReceived", Json::Object({{"Event", "OnPurchaseSuccess"}}));
  Step(2);
  EXPECT_TRUE(first->heard.empty());
  EXPECT_THAT(second->heard, ElementsAre("event OnPurchaseSuccess"));
  // The older context object is still in scope here, but it has lost its game object to the newer
  // one.
  EXPECT_FALSE(older.GameObject());
}

TEST_F(PluginContextTest, CallbacksHaveUniqueIdsAndMayFireAgain) {
  const PluginContext context(std::make_shared<Listener>(), "KQTest");
  std::vector<std::string> answers;
  std::vector<std::int64_t> ids;
  for (int i = 0; i < 1500; ++i) {
    ids.push_back(
        context.Manager()->Register<PluginEvent>([&answers, i](const PluginEvent& answer) {
          answers.push_back(std::to_string(i) + answer.Message + answer.Event);
        }));
  }
  // The sort is needed because unique finds only neighbouring duplicates.
  std::ranges::sort(ids);
  EXPECT_EQ(std::ranges::unique(ids).begin(), ids.end());
  // With no Data the callback gets the message text and an empty event name: "7" + "no data" + "".
  // In the next answer Data is read as the whole event, so "kept out" is lost and the result is
  // "7Done". Both use one id, so a callback stays registered after it has fired.
  Send("OnCallbackReceived", Json::Object({{"CallbackId", ids[7]}, {"Message", "no data"}}));
  Send("OnCallbackReceived",
       Json::Object(
           {{"CallbackId", ids[7]}, {"Message", "kept out"}, {"Data", R"({"Event":"Done"})"}}));
  // An id that nobody registered and a text that is not JSON each end in a log line and reach no
  // callback.
  Send("OnCallbackReceived", Json::Object({{"CallbackId", 99999}}));
  Send("OnCallbackReceived", "{broken");
  Step(2);
  EXPECT_THAT(answers, ElementsAre("7no data", "7Done"));
  EXPECT_TRUE(Logged("nothing registered"));
  EXPECT_TRUE(Logged("could not read"));
}

TEST_F(PluginContextTest, AContextNeedsAListenerAndAName) {
  EXPECT_THROW(PluginContext(nullptr, "KQTest"), std::invalid_argument);
  EXPECT_THROW(PluginContext(std::make_shared<Listener>(), ""), std::invalid_argument);
}

}  // namespace
}  // namespace sdk::plugin
