#include "apps/shared/Onlooker.h"
#include "engine/assets/Assets.h"
#include "game/meta/quests/data/ArcData.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/meta/quests/data/QuestData.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "scenarios/meta/WorldTest.h"
#include "scenarios/services/Heard.h"

namespace quillmoor {
namespace {

/// What the story world reports, as the collector hears it.
class WorldAnalyticsTest : public WorldTest {};

// A room whose last quest is done is reported as completed when the game finds it so.
TEST_F(WorldAnalyticsTest, ARoomWithEveryQuestDoneIsReportedCompleted) {
  PlayAnEarlierStart([this] {
    Player().WaitForFirstWindow();
    EnterTheVillage();
    WaitForLoad();
    TakeTheWelcomeReward();
    const auto card = Service::Get<MemoryCard>();
    for (const Shared<ArcData>& arc : Assets::Get<ChapterData>("VaruriDirazo")->arcs)
      for (const Shared<QuestData>& quest : arc->quests)
        card->metaGame->SetQuestProgress(quest->uid(), 1);  // Done.
    card->metaGame->SetLastCompletedQuest("VD_FirstLoaf");
    card->SaveGame(false);
  });
  Launch();
  Player().WaitForFirstWindow();
  if (apps::Onlooker::TapPoint("Accept all")) Player().Tap("Accept");
  Player().Tap("Play");
  Player().WaitForScene("2_Metagame");
  EXPECT_TRUE(StepUntil([] {
    return CollectorHas("GameProgress", [](const Json& event) {
      return CustomOf(event, "category") == "room" && event["timeline"].ToString() == "End";
    });
  }));
}

}  // namespace
}  // namespace quillmoor
