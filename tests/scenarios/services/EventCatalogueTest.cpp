/*
 * Plays a first session from boot to a won level and compares the names of the events the
 * collector then holds with an expected list. Heard builds one text for each event from its record
 * and a few fields and gathers them in a set, so repeats and order are lost: the scenario shows
 * that an event was raised, not how often or when. Further events do not break it, as only a
 * superset is asked for.
 */
#include "local/LocalServices.h"
#include "local/analytics/AnalyticsCollector.h"
#include "local/server/Server.h"
#include "scenarios/LevelTest.h"

namespace quillmoor {
namespace {

/// A new player's first evening, as the collector hears of it: each kind of event that it raises,
/// named by its record and what tells it apart.
class EventCatalogueTest : public LevelTest {
 protected:
  static std::string Custom(const Json& event, std::string_view key) {
    return event["customData"].Get(key).StringOr();
  }
  /// "GameInteraction age_gate view", "GameProgress loading/main_menu End" and the like.
  static std::set<std::string> Heard() {
    const auto& collector =
        local::LocalServices::Current().GetServer().Get<local::AnalyticsCollector>();
    std::set<std::string> heard;
    // The collector is asked record by record, so an event of a record not listed here cannot show
    // up in the set.
    for (const char* kind : {"AppInit", "GameProgress", "GameInteraction", "ItemAction",
                             "RoundStart", "RoundEnd", "GameRate", "SocialConnect", "AppAd"}) {
      for (const Json& each : collector.Events(kind)) {
        const Json& event = each["event"];
        std::string name = kind;
        // The view makes this a comparison of text; two plain char pointers would be compared by
        // address.
        if (std::string_view(kind) == "GameInteraction")
          name += " " + event["featureId"].ToString() + " " + event["interactionType"].ToString();
        if (std::string_view(kind) == "GameProgress")
          name += " " + Custom(event, "category") + " " + event["timeline"].ToString();
        // A bonus for a won level becomes "ItemAction Bonus level_win". Records without a branch
        // here, such as RoundStart, keep their bare name.
        if (std::string_view(kind) == "ItemAction")
          name += " " + event["action"].ToString() + " " + event["reasonForBonus"].ToString();
        if (std::string_view(kind) == "AppInit") name += " " + event["timeline"].ToString();
        heard.insert(name);
      }
    }
    return heard;
  }
};

TEST_F(EventCatalogueTest, AFirstEveningRaisesTheEventsOfLoadingTheAgeGateQuestsAndALevel) {
  Boot();
  EnterTheVillage();
  TakeTheWelcomeReward();
  Player().Tap("NextLevel");
  Player().Tap("Play");
  Level().WaitForStableBoard();
  Level().MakeBestMove();
  Level().WaitForStableBoard();
  // One real move is made, then the win is forced, so the level ends won whatever the board holds.
  Manager()->logic->ChangeStateToWinGame();
  Player().Tap("WinPopup/Scrim");
  Player().WaitForScene("2_Metagame");
  // The set is read without a wait of its own, so the events of the win must reach the collector
  // within these two seconds.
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

}  // namespace
}  // namespace quillmoor
