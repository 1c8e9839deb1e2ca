/*
 * Runs a MetaUpgradePackage for the chapter "VaruriDirazo" inside a launched game and checks what
 * the save holds afterwards. The fixture's tests write an in-progress chapter and some quest
 * progress into the memory card's metaGame, call ReplayMill, then read back progress and spent
 * stars. Save and chapter data are shared objects reached through static getters, so a test has to
 * finish its set-up before the replay starts. The last test builds quests by hand and checks the
 * depth calculation without a game.
 */
#include "game/meta/quests/data/ArcData.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/meta/quests/data/CinematicQuestData.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/areas/progress/Tutorials.h"
#include "game/save/container/MemoryCard.h"
#include "game/save/record/MetaGameStateSlot.h"
#include "game/save/upgrades/replay/MetaUpgradePackage.h"
#include "game/startup/boot/Service.h"
#include "scenarios/ScenarioTest.h"

namespace quillmoor {
namespace {

/// Replaying a chapter of the story into an older save, against the shipped chapters.
class ChapterReplayTest : public ScenarioTest {
 protected:
  // The helpers below reach the save through Service::Get, so the game is brought to its main
  // scene here, before a test body touches it.
  ChapterReplayTest() {
    Launch();
    Player().WaitForScene("1_Main");
    Game().StepSeconds(2);
  }
  static Shared<save::MetaGameSave> Meta() { return Service::Get<MemoryCard>()->metaGame; }
  static Shared<ChapterData> Mill() { return Assets::Get<ChapterData>("VaruriDirazo"); }
  // Gives null for a uid that no arc holds. The tests dereference the result directly, so they may
  // ask only for quests of this chapter.
  static Shared<QuestData> Quest(std::string_view uid) {
    for (const auto& arc : Mill()->arcs) {
      for (const auto& quest : arc->quests) {
        if (quest->uid() == uid) return quest;
      }
    }
    return nullptr;
  }
  static bool HasProgress(std::string_view uid) { return bool(Meta()->GetQuestProgress(uid)); }
  // A missing room record gives -1, which can't be mistaken for a record with 0 stars spent.
  static int SpentInMill() {
    const auto room = Meta()->GetMetaRoomProgressData("VaruriDirazo");
    return room ? room->totalNumberOfStarsPreviouslySpentInRoom : -1;
  }
  /// Replays the mill and waits for the end.
  void ReplayMill() {
    const auto package = MakeShared<MetaUpgradePackage>();
    package->chaptersToUpdate().emplace_back("VaruriDirazo");
    const auto handler = package->GetUpgradePackageHandler(Service::Get<MemoryCard>());
    // Package, handler and task stay alive in this frame while the game steps. A timeout leaves
    // only this helper, so the calling test still goes on to its own checks.
    const Task<> run = handler->ImplementUpgrade();
    ASSERT_TRUE(Game().StepUntil([&] { return run.IsDone(); }, 30));
  }
};

TEST_F(ChapterReplayTest, AChapterBeforeTheOneInProgressReplaysAsFinished) {
  Meta()->SetInProgressChapter("LanternBoathouse");
  // Half-done progress in a chapter already passed must go too, and that quest's full cost is
  // still part of the expected sum.
  Meta()->SetQuestProgress("VD_SweepTheFloor", 0.5f);
  ReplayMill();
  int cost = 0;
  for (const auto& arc : Mill()->arcs) {
    for (const auto& quest : arc->quests) {
      EXPECT_FALSE(HasProgress(quest->uid())) << quest->uid();
      cost += quest->completeCost;
    }
  }
  EXPECT_EQ(SpentInMill(), cost);
}

TEST_F(ChapterReplayTest, AStartedQuestCompletesWhatItNeedsAndOpensNothingMore) {
  Meta()->SetInProgressChapter("VaruriDirazo");
  Meta()->SetQuestProgress("VD_SweepTheFloor", 0.5f);
  ReplayMill();
  EXPECT_FALSE(HasProgress("VD_OpenTheDoor"));
  ASSERT_TRUE(HasProgress("VD_SweepTheFloor"));
  EXPECT_FLOAT_EQ(Meta()->GetQuestProgress("VD_SweepTheFloor")->progress, 0.5f);
  EXPECT_FALSE(HasProgress("VD_LightTheHearth"));
  // Only the prerequisite counts as paid. The quest at 0.5 keeps its progress and adds nothing to
  // the spent stars.
  EXPECT_EQ(SpentInMill(), Quest("VD_OpenTheDoor")->completeCost);
}

TEST_F(ChapterReplayTest, TheQuestOnOfferAtAnArcsStartKeepsItsPlaceThroughReplays) {
  Meta()->SetInProgressChapter("VaruriDirazo");
  Meta()->SetQuestProgress("VD_MendTheTable", 0);
  const int arrival = Quest("VD_OpenTheDoor")->completeCost +
                      Quest("VD_SweepTheFloor")->completeCost +
                      Quest("VD_LightTheHearth")->completeCost;
  // The second pass starts from the result of the first. A replay that added to the stored total
  // would give twice the arrival cost here.
  for (int replay = 0; replay < 2; ++replay) {
    ReplayMill();
    ASSERT_TRUE(HasProgress("VD_MendTheTable")) << replay;
    EXPECT_EQ(Meta()->GetQuestProgress("VD_MendTheTable")->progress, 0);
    EXPECT_FALSE(HasProgress("VD_LightTheHearth"));
    EXPECT_EQ(SpentInMill(), arrival);
  }
}

TEST_F(ChapterReplayTest, OldIdsAreMappedAndForgotten) {
  Quest("VD_SweepTheFloor")->alternativeIds = {"OldSweep"};
  Mill()->alternativeIds = {"OldMill"};
  Meta()->SetInProgressChapter("OldMill");
  Meta()->SetQuestProgress("OldSweep", 0.5f);
  const auto tutorials = Service::Get<MemoryCard>()->tutorials;
  using Trigger = save::Tutorials::TriggerType;
  tutorials->MarkTriggerExecuted("OldSweep", Trigger::QuestFinished);
  // No alternative id set here names this trigger, so it has to survive the mapping unchanged.
  tutorials->MarkTriggerExecuted("MK_Door", Trigger::QuestFinished);
  ReplayMill();
  EXPECT_EQ(Meta()->GetInProgressChapter(), "VaruriDirazo");
  EXPECT_FALSE(HasProgress("OldSweep"));
  ASSERT_TRUE(HasProgress("VD_SweepTheFloor"));
  EXPECT_FLOAT_EQ(Meta()->GetQuestProgress("VD_SweepTheFloor")->progress, 0.5f);
  EXPECT_TRUE(tutorials->HasExecutedTrigger("VD_SweepTheFloor", Trigger::QuestFinished));
  EXPECT_FALSE(tutorials->HasExecutedTrigger("OldSweep", Trigger::QuestFinished));
  EXPECT_TRUE(tutorials->HasExecutedTrigger("MK_Door", Trigger::QuestFinished));
}

TEST(ChapterReplay, AQuestsDepthIsItsLongestChainOfPrerequisites) {
  const auto a = MakeShared<CinematicQuestData>(), b = MakeShared<CinematicQuestData>(),
             c = MakeShared<CinematicQuestData>(), quest = MakeShared<CinematicQuestData>();
  // The chain is quest, a, c. With c at 0, a is 0 + 1 = 1, and quest takes the deeper of a (1) and
  // b (0), plus one, which is 2. The shallow b comes last, so taking the last prerequisite instead
  // of the deepest would give 1.
  a->prerequesiteQuests = {c};
  quest->prerequesiteQuests = {a, b};
  EXPECT_EQ(MetaUpgradePackageHandler::CalculateQuestDataDepth(*c), 0);
  EXPECT_EQ(MetaUpgradePackageHandler::CalculateQuestDataDepth(*a), 1);
  EXPECT_EQ(MetaUpgradePackageHandler::CalculateQuestDataDepth(*quest), 2);
}

}  // namespace
}  // namespace quillmoor
