/*
 * Checks a blackboard that passes named events to handlers and remembers which have fired, in what
 * order and with what context. The fixture keeps two logs: calls holds what the handlers added by
 * Listen received, and played holds what the board announced to its observers. Comparing them
 * tells a delivered event from one that was merely recorded. The last tests cover a listener's
 * response to a context and the parsing of an event's text.
 */
#include "game/meta/world/story/MetaBlackboard.h"
#include "game/meta/world/story/MetaBlackboardListener.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

/// What a blackboard's handlers and observers were told.
class BlackboardTest : public EngineTest {
 protected:
  BlackboardTest() : owner(SceneObject::Create("Owner")) {
    board->onEventPlayed.Add(owner, [this](std::string name, std::string, bool record, bool) {
      // A question mark is added to an event sent without recording, so Door? and Door can be told
      // apart in the log.
      played.push_back(name + (record ? "" : "?"));
    });
  }
  void Listen(const std::string& event, bool persistent = false) {
    board->AddListener(
        event,
        BlackBoardEventAction(owner,
                              [this, event](std::string context, bool replay) {
                                calls.push_back(event + ":" + context + (replay ? " again" : ""));
                              }),
        persistent);
  }

  Shared<MetaBlackboard> board = MakeShared<MetaBlackboard>();
  Ref<SceneObject> owner;
  std::vector<std::string> calls, played;
};

TEST_F(BlackboardTest, AnEventReachesItsHandlersOncePerContext) {
  Listen("Hearth");
  board->SendEvent("Hearth", "Stone");
  // The context is the one already stored, so neither log grows.
  board->SendEvent("Hearth", "Stone");
  // A new context gets through, but the handler is told it is a replay because Hearth has fired
  // before.
  board->SendEvent("Hearth", "Brick");
  // The last argument forces the event through although Brick is already stored.
  board->SendEvent("Hearth", "Brick", true, true);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"Hearth:Stone", "Hearth:Brick again", "Hearth:Brick again"}));
  EXPECT_EQ(played.size(), 3u);
  EXPECT_EQ(board->FiredEvents(), std::vector<std::string>{"Hearth"});
  EXPECT_EQ(board->GetEventContext("Hearth"), "Brick");
}

TEST_F(BlackboardTest, UnrecordedAndRecordedOnlyEventsLeaveTheOtherHalfAlone) {
  Listen("Door");
  board->SendEvent("Door", "", false);
  // Nothing was recorded the first time, so there is no stored context to hold the second one
  // back.
  board->SendEvent("Door", "", false);
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_FALSE(board->HasEventFired("Door"));

  // Recording tells the observers but not the handlers, and a repeated recording returns false and
  // tells nobody.
  EXPECT_TRUE(board->RecordEvent("Door"));
  EXPECT_FALSE(board->RecordEvent("Door"));
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(played, (std::vector<std::string>{"Door?", "Door?", "Door"}));
  EXPECT_TRUE(board->HasListenersForEvent("Unheard") == false);
  EXPECT_EQ(board->GetEventContext("Unheard"), "");
}

TEST_F(BlackboardTest, ReplayFollowsTheFiringOrderAndResetKeepsOnlyPersistentEntries) {
  Listen("First");
  Listen("Second", true);
  // Second is sent first, against the order of registration, so the replay shows which of the two
  // orders it follows.
  board->SendEvent("Second", "a");
  board->SendEvent("First");
  calls.clear();
  board->ReplayEvents();
  EXPECT_EQ(calls, (std::vector<std::string>{"Second:a again", "First: again"}));

  // The firing order is emptied even for persistent entries: Second still counts as fired but is
  // not listed until it is sent again.
  board->Reset();
  EXPECT_TRUE(board->HasEventFired("Second"));
  EXPECT_FALSE(board->HasEventFired("First"));
  EXPECT_TRUE(board->FiredEvents().empty());
  calls.clear();
  board->SendEvent("Second", "a");  // Same context: no call, but back in the order.
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(board->FiredEvents(), std::vector<std::string>{"Second"});

  // Unlike Reset, this removes a persistent entry too.
  board->ResetMessage("Second");
  EXPECT_FALSE(board->HasEventFired("Second"));
  EXPECT_TRUE(board->FiredEvents().empty());
}

TEST_F(BlackboardTest, AResponseWithAChoiceCancelsForAnyOther) {
  AddContent(R"([{"template": "Hearth", "components": {
    "MetaBlackboardListener": {"responses": [
      {"eventName": "Hearth", "decoChoiceID": "Brick",
       "eventAction": {"call": "SetActive", "arg": true},
       "cancelAction": {"call": "SetActive", "arg": false}}]}}}])");
  const auto hearth = Spawn("Hearth");
  const auto listener = hearth->GetComponent<MetaBlackboardListener>();
  // Stone is not the Brick this response asks for, so the cancel action runs and switches the
  // object off.
  listener->responses[0].Execute("Stone", false);
  EXPECT_FALSE(hearth->ActiveSelf());
}

TEST(MetaEventTest, ItReadsNameAndContextFromOneText) {
  // Whatever follows the second colon is dropped.
  EXPECT_EQ(MetaEvent::Parse("Deco:Table:Extra"), MetaEvent("Deco", "Table"));
  EXPECT_EQ(MetaEvent::Parse("Door"), MetaEvent("Door", ""));
  // The hash must depend on which text is the name and which the context; a plain XOR of the two
  // would give equal values here.
  EXPECT_NE(MetaEvent("a", "b").Hash(), MetaEvent("b", "a").Hash());
}

}  // namespace
}  // namespace quillmoor
