/*
 * Plays levels in the running game and checks the analytics events that reach the local collector.
 * A test drives the level, waits until enough events of a kind have arrived, and reads the newest
 * one. The two tests about quitting run a first session inside PlayAnEarlierStart, end it with
 * DeliverQuit and boot again, because the closing report arrives with the next start. The
 * collector keeps what it heard before that boot, so counts run over both sessions.
 */
#include "engine/loop/Application.h"
#include "game/match3/config/BlackBoard.h"
#include "local/LocalServices.h"
#include "local/analytics/AnalyticsCollector.h"
#include "local/server/Server.h"
#include "scenarios/LevelTest.h"

namespace quillmoor {
namespace {

/// A round, as the collector hears of it.
class RoundAnalyticsTest : public LevelTest {
 protected:
  const local::AnalyticsCollector& Collector() {
    return local::LocalServices::Current().GetServer().Get<local::AnalyticsCollector>();
  }
  /// Until `count` events of that kind have arrived.
  std::vector<Json> WaitForEvents(std::string_view kind, std::size_t count) {
    // The count covers everything heard since the collector began, not since this call, so a
    // second round needs a count of 2. More than `count` events may come back, and callers take
    // back() for the newest.
    Player().WaitUntil(std::string(kind),
                       [&] { return Collector().Events(std::string(kind)).size() >= count; });
    std::vector<Json> events;
    // The inner "event" object alone is copied; whatever the collector stores around it is left
    // out.
    for (const Json& each : Collector().Events(std::string(kind))) events.push_back(each["event"]);
    return events;
  }
  /// A new player's way to the first level, through its pre-level popup.
  void StartTheFirstLevelFromTheVillage() {
    StartTheFirstLevel();
    Level().WaitForStableBoard();
  }
  /// Each kind of event heard so far, named by its record and what tells it apart:
  /// "GameInteraction age_gate view", "GameProgress loading End" and the like.
  static std::set<std::string> Heard() {
    const auto& collector =
        local::LocalServices::Current().GetServer().Get<local::AnalyticsCollector>();
    std::set<std::string> heard;
    // A kind missing from this list stays unheard here, even if the collector has it.
    for (const char* kind : {"AppInit", "GameProgress", "GameInteraction", "ItemAction",
                             "RoundStart", "RoundEnd", "GameRate", "SocialConnect", "AppAd"}) {
      for (const Json& each : collector.Events(kind)) {
        const Json& event = each["event"];
        // Kinds without a case below keep their bare name, so ten rounds still give one
        // "RoundStart" in the set. An item action becomes, for example, "ItemAction Bonus
        // level_win".
        std::string name = kind;
        if (std::string_view(kind) == "GameInteraction")
          name += " " + event["featureId"].ToString() + " " + event["interactionType"].ToString();
        if (std::string_view(kind) == "GameProgress")
          name += " " + Custom(event, "category") + " " + event["timeline"].ToString();
        if (std::string_view(kind) == "ItemAction")
          name += " " + event["action"].ToString() + " " + event["reasonForBonus"].ToString();
        if (std::string_view(kind) == "AppInit") name += " " + event["timeline"].ToString();
        heard.insert(name);
      }
    }
    return heard;
  }
  static std::string Custom(const Json& event, std::string_view key) {
    // Where there is no text under the key the answer is "(none)", which a failed comparison then
    // prints.
    return event["customData"].Get(key).StringOr("(none)");
  }
};

TEST_F(RoundAnalyticsTest, AWonLevelReportsItsRoundAndItsReward) {
  StartTheFirstLevelFromTheVillage();
  const apps::LevelResult result = Level().Play();
  ASSERT_EQ(result.outcome, apps::LevelResult::Outcome::won);

  const Json start = WaitForEvents("RoundStart", 1).back();
  const Json end = WaitForEvents("RoundEnd", 1).back();
  EXPECT_EQ(Custom(start, "src"), "meta");
  // Start and end must carry the same id, which ties the two events to one round. Dump compares
  // them as JSON text, whatever form the id has.
  EXPECT_EQ(start["roundUUID"].Dump(), end["roundUUID"].Dump());
  EXPECT_EQ(end["resultType"].AsString(), "Win");
  EXPECT_EQ(end["moves"]["used"].AsInt(), result.moves);
  EXPECT_EQ(end["roundInSession"].AsInt(), 1);
  EXPECT_NE(Custom(end, "match_3"), "0");
  // The value is JSON packed into a string. Its contents depend on how the level was played, so
  // the opening brace is as much as can be checked.
  EXPECT_EQ(Custom(end, "combinations").front(), '{');
  EXPECT_THAT(Custom(end, "crystals_cleared"), testing::StartsWith("{\"red\":"));
  EXPECT_THAT(Custom(end, "framerate"), testing::MatchesRegex("[0-9]+\\.[0-9][0-9]"));

  // Looks for the reward by its reason and not by its place, since other item actions may come
  // before it. It gives nullopt until the event has arrived, which lets the wait below poll it.
  const auto levelWin = [&]() -> std::optional<Json> {
    for (const Json& action : Collector().Events("ItemAction")) {
      if (action["event"]["reasonForBonus"].ToString() == "level_win") return action["event"];
    }
    return std::nullopt;
  };
  Player().WaitUntil("the level's reward", [&] { return levelWin().has_value(); });
  const Json reward = *levelWin();
  EXPECT_EQ(reward["action"].AsString(), "Bonus");
  EXPECT_EQ(reward["itemDeltas"][0]["resource"]["resourceId"].AsString(), "coins");
  const Json& balances = reward["balances"]["allBalances"];
  // An assertion that stops the test, because index 17 below exists only with all 18 balances. The
  // first and last names pin both ends of the list.
  ASSERT_EQ(balances.Size(), 18u);
  EXPECT_EQ(balances[0]["resource"]["resourceId"].AsString(), "hammer");
  EXPECT_EQ(balances[17]["resource"]["resourceId"].AsString(), "unlimited_boosts_rainbow");
}

TEST_F(RoundAnalyticsTest, AFirstEveningRaisesTheEventsOfLoadingTheAgeGateQuestsAndALevel) {
  StartTheFirstLevelFromTheVillage();
  PlayBestMove();
  // The win is forced after a single move, as this test is about which events are raised and not
  // about how the level is won.
  Manager()->logic->ChangeStateToWinGame();
  Player().Tap("WinPopup/Scrim");
  Player().WaitForScene("2_Metagame");
  // Gives events raised on the way back to the village time to arrive. The set is then checked as
  // a superset, so further events do no harm and order is not tested.
  Game().StepSeconds(2);

  EXPECT_THAT(Heard(), testing::IsSupersetOf(std::set<std::string>{
                           "AppInit LoadStart",
                           "AppInit LoadEnd",
                           "GameProgress loading Start",
                           "GameProgress loading End",
                           "GameInteraction age_gate view",
                           "GameInteraction age_gate confirm",
                           "GameProgress quest Start",
                           "RoundStart",
                           "RoundEnd",
                           "ItemAction Bonus level_win",
                           "GameInteraction post_level_win view",
                           "GameInteraction post_level_win click",
                       }))
      << testing::PrintToString(Heard());
}

// Quitting the app in the middle of a level reports the round as closed; the report waits on the
// device and reaches the collector at the next start.
TEST_F(RoundAnalyticsTest, ARoundEndedByQuittingTheAppReachesTheCollectorAtTheNextStart) {
  PlayAnEarlierStart([this] {
    StartTheFirstLevelFromTheVillage();
    PlayBestMove();
    // These two seconds give the round a length, which the check for a duration above zero relies
    // on.
    Game().StepSeconds(2);
    engine::Application::DeliverQuit();
  });
  Boot();
  const Json end = WaitForEvents("RoundEnd", 1).back();
  EXPECT_EQ(end["resultType"].AsString(), "Close");
  EXPECT_EQ(end["moves"]["used"].AsInt(), 1);
  EXPECT_GT(end["roundDurationMs"].AsInt(), 0);
}

// A quit after a won level, before the next level's round has begun, reports that round as having
// lasted nothing, at no frame rate.
TEST_F(RoundAnalyticsTest, AQuitBeforeTheRoundBeginsReportsARoundOfNoLength) {
  PlayAnEarlierStart([this] {
    StartTheFirstLevelFromTheVillage();
    Manager()->logic->ChangeStateToWinGame();
    Game().StepSeconds(3);
    bool begun = false;
    // Added once the first level's round is under way, so a start heard from here on belongs to
    // the second level.
    Match3Logic::OnStartGame.AddOwnerless([&begun](int) { begun = true; });
    // The first level's manager is kept for comparison, because a valid instance alone could still
    // be the old one.
    const Ref<Match3Manager> first = Manager();
    Level().Launch("2");
    // Stops at the first step that has a new manager. The quit has to fall in the gap between that
    // moment and the start of the round, and the assertion on `begun` proves that it does.
    ASSERT_TRUE(Game().StepUntil(
        [&] { return Match3Manager::IsInstanceValid() && Match3Manager::Instance() != first; }));
    ASSERT_FALSE(begun) << "the quit must come before the round";
    engine::Application::DeliverQuit();
  });
  Boot();
  // The won level sent the first RoundEnd and the quit sent the second. Waiting for just one could
  // return the win.
  const Json end = WaitForEvents("RoundEnd", 2).back();
  EXPECT_EQ(end["resultType"].AsString(), "Close");
  EXPECT_EQ(end["roundDurationMs"].AsInt(), 0);
  // A round of no length has no time to divide its frames by, yet the field is still sent, as
  // "0.00".
  EXPECT_EQ(Custom(end, "framerate"), "0.00");
}

}  // namespace
}  // namespace quillmoor
