/*
 * Checks how old saves are upgraded: which packages run, in what order, what a failure stops, and
 * that finished work is not repeated. UpgradeService takes the packages from an UpgradeManager and
 * records completion in the save's MetaGameSave, which is what keeps a second run from changing
 * anything. SaveUpgradeTest edits a fresh save inside a running game, while OldSave puts an old
 * file in place before the start. The last test covers the star conversion by itself.
 */
#include <gmock/gmock.h>

#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "game/backend/client/PlayFabRequestService.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/meta/decoration/inventory/DecoChoiceInventory.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/container/MemoryCard.h"
#include "game/save/upgrades/UpgradeService.h"
#include "game/save/upgrades/packages/SnowflakeConversionUpgradePackage.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/transitions/TransitionManager.h"
#include "local/LocalServices.h"
#include "local/backend/GameBackend.h"
#include "platform/storage/Files.h"
#include "scenarios/ScenarioTest.h"

namespace quillmoor {

/// A package that records its run, and fails when told to.
class TestUpgradePackage : public UpgradePackage {
  ENGINE_TYPE(TestUpgradePackage, UpgradePackage)

 public:
  struct Handler : UpgradePackageHandler<TestUpgradePackage> {
    using UpgradePackageHandler::UpgradePackageHandler;
    Task<> ImplementUpgrade() override {
      // Recorded before the failure, so a package that throws still appears in the list of runs.
      _upgradePackage->runs.push_back(_upgradePackage->uid());
      if (_upgradePackage->fails) throw std::runtime_error("the content is gone");
      // Makes this a coroutine, so the exception above is kept in the task and comes out where the
      // task is awaited.
      co_return;
    }
  };

  TestUpgradePackage(std::string uid, std::vector<std::string>& runs, bool fails = false)
      : runs(runs), fails(fails) {
    _uid = std::move(uid);
  }
  // The handler shares ownership of its package, so the package must itself be held by a Shared,
  // as the tests do with MakeShared.
  Shared<IUpgradePackageHandler> GetUpgradePackageHandler(Shared<MemoryCard> memoryCard) override {
    return MakeShared<Handler>(SharedFrom(this), std::move(memoryCard));
  }

  // A reference to the test's own list, which must outlive the package. Several packages write to
  // one list, and that shows their order.
  std::vector<std::string>& runs;
  bool fails;
};
ENGINE_DESCRIBE(TestUpgradePackage) {}

namespace {

class SaveUpgradeTest : public ScenarioTest {
 protected:
  SaveUpgradeTest() {
    Launch();
    Player().WaitForScene("1_Main");
    Game().StepSeconds(2);
  }
  static Shared<save::MetaGameSave> Meta() { return Service::Get<MemoryCard>()->metaGame; }
  static Shared<UpgradeService> Upgrades() { return Service::Get<UpgradeService>(); }
  /// Runs the packages and waits for the call back.
  void Run(UpgradeService& service) {
    // The callback writes to this local, so the wait below must see it called before the function
    // returns.
    bool done = false;
    service.ExecuteUpdates([&] { done = true; });
    ASSERT_TRUE(Game().StepUntil([&] { return done; }, 30));
  }
};

TEST_F(SaveUpgradeTest, ANewPlayerHasNothingToUpgradeAndIsMarkedDone) {
  Service::Get<InventoryService>()->SetStars(105);
  EXPECT_FALSE(Upgrades()->RequiresUpgrade());
  EXPECT_TRUE(Meta()->IsUpgradePackageComplete("c8d41f96-0b27-4a8e-8e3d-6f15a9c2b4d7"));
  EXPECT_TRUE(Meta()->IsUpgradePackageComplete("5b0e2c71-3f4a-4f0e-9a55-2d8c6b1e7f30"));
  // Both packages count as complete without having run: had the stars been rescaled, 105 would
  // have become 10.
  EXPECT_EQ(Service::Get<InventoryService>()->stars(), 105);
}

TEST_F(SaveUpgradeTest, AnOldSavesStarsAreRescaledOnceBehindTheTransition) {
  Service::Get<InventoryService>()->SetStars(105);
  // A completed quest is what sets this save apart from a new player's, which needs no upgrade
  // with the same 105 stars.
  Meta()->SetLastCompletedQuest("mill_open_door");
  Meta()->SetInProgressChapter("VaruriDirazo");
  Meta()->SetQuestProgress("mill_sweep_floor", 0.5f);
  ASSERT_TRUE(Upgrades()->RequiresUpgrade());
  bool covered = false;
  Upgrades()->ExecuteUpdates();
  ASSERT_TRUE(Game().StepUntil([&] {
    // Remembers any frame with a transition, since it may be gone again by the time the upgrade is
    // done.
    covered = covered || Service::Get<TransitionManager>()->GetActiveTransition();
    return !Upgrades()->RequiresUpgrade();
  }));
  EXPECT_TRUE(covered);
  EXPECT_EQ(Service::Get<InventoryService>()->stars(), 10);
  // The first edition's quest ids are the current ones now.
  EXPECT_EQ(Meta()->GetLastCompletedQuestId(), "VD_OpenTheDoor");
  EXPECT_FALSE(Meta()->GetQuestProgress("mill_sweep_floor"));
  EXPECT_TRUE(
      Logged("Completed Upgrade: c8d41f96-0b27-4a8e-8e3d-6f15a9c2b4d7 - Upgrade_StarsRescaled"));
}

TEST_F(SaveUpgradeTest, AFailingPackageStopsTheRunButTheGameGoesOn) {
  ExpectError("the content is gone");
  Meta()->SetLastCompletedQuest("ch1_q3");
  std::vector<std::string> runs;
  const auto manager = MakeShared<UpgradeManager>(std::vector<Shared<UpgradePackage>>{
      MakeShared<TestUpgradePackage>("a", runs), MakeShared<TestUpgradePackage>("b", runs),
      MakeShared<TestUpgradePackage>("c", runs, true), MakeShared<TestUpgradePackage>("d", runs)});
  // Marked as done beforehand, so b is skipped. Then a runs, c fails, and d after it is not
  // reached.
  Meta()->CompleteUpgradePackage("b");
  UpgradeService service(manager, Service::Get<MemoryCard>());
  // The callback has to come despite the failure, or the game would wait behind the transition for
  // good.
  Run(service);
  EXPECT_THAT(runs, testing::ElementsAre("a", "c"));
  EXPECT_TRUE(Meta()->IsUpgradePackageComplete("a"));
  EXPECT_FALSE(Meta()->IsUpgradePackageComplete("c"));
  EXPECT_FALSE(Meta()->IsUpgradePackageComplete("d"));
  EXPECT_FALSE(Service::Get<TransitionManager>()->GetActiveTransition());
}

TEST_F(SaveUpgradeTest, WithoutARecordOfTheRoomOnlyTheBalanceIsRescaledAndOnlyOnce) {
  Service::Get<InventoryService>()->SetStars(105);
  Meta()->SetLastCompletedQuest("mill_open_door");
  Meta()->SetInProgressChapter("AChapterNotYetVisited");
  ASSERT_FALSE(Meta()->GetMetaRoomProgressData("AChapterNotYetVisited"));
  const auto stars = Assets::Get<UpgradePackage>("Upgrade_StarsRescaled");
  UpgradeService service(MakeShared<UpgradeManager>(std::vector<Shared<UpgradePackage>>{stars}),
                         Service::Get<MemoryCard>());
  // Goes through the service twice. If the second run converted again, the 10 stars would become
  // 1.
  for (int run = 0; run < 2; ++run) Run(service);
  EXPECT_EQ(Service::Get<InventoryService>()->stars(), 10);
  EXPECT_TRUE(Meta()->IsUpgradePackageComplete(stars->uid()));
}

/// A player of the first edition of the story, whose save the game finds on its next start.
class OldSave : public ScenarioTest {
 protected:
  // Writes the file and does not launch, because the game reads its save during the start.
  OldSave() {
    platform::files::Write(QuillmoorConstants::JSON_PERSISTENT_FULL_PATH() + "SaveGame.json",
                           platform::files::Read("tests/scenarios/saves/first-edition-mill.json"));
  }
  static Shared<save::MetaGameSave> Meta() { return Service::Get<MemoryCard>()->metaGame; }
  // Reads from the local backend what the game uploaded for the logged-in player, so it needs a
  // finished login.
  static std::string Uploaded(const std::string& key) {
    auto& backend = local::LocalServices::Current().GetServer().Get<local::GameBackend>();
    const auto requests = Service::Get<PlayFabRequestService>();
    return backend.PlayerData(requests->playFabAuthenticator->playFabId, key);
  }
};

TEST_F(OldSave, PlayBringsItUpToDateBehindTheTransitionOnce) {
  // The first start does the upgrade. The launch after it finds the upgraded save and must leave
  // it alone.
  PlayAnEarlierStart([this] {
    // Optional: when this variable names a folder, the run opens a display and saves two pictures
    // there. Otherwise the test runs without them.
    const char* shots = std::getenv("UPGRADE_SHOTS");
    if (shots) Game().OpenDisplay();
    Player().WaitFor("HomeMain");
    Player().Tap("Start");
    Player().WaitFor("UpgradeTransition");
    if (shots) Game().Screenshot(shots + std::string("/upgrading.png"));
    Player().WaitForScene("2_Metagame");
    Player().WaitUntilGone("UpgradeTransition");

    EXPECT_TRUE(Logged("Completed Upgrade: 0f6a9d3e-6c1b-4b8e-b2a7-91d54e3c8a12"));
    EXPECT_EQ(Service::Get<InventoryService>()->stars(), 10);
    EXPECT_EQ(Meta()->GetLastCompletedQuestId(), "VD_LightTheHearth");
    for (const char* old :
         {"mill_open_door", "mill_sweep_floor", "mill_light_hearth", "mill_mend_table"}) {
      EXPECT_FALSE(Meta()->GetQuestProgress(old)) << old;
    }
    ASSERT_TRUE(Meta()->GetQuestProgress("VD_MendTheTable"));
    EXPECT_EQ(
        Meta()->GetMetaRoomProgressData("VaruriDirazo")->totalNumberOfStarsPreviouslySpentInRoom,
        4);
    // The hearth the player chose, and the decoration record moved into a file of its own.
    EXPECT_THAT(Meta()->GetRawLocationEvents("VaruriDirazo").Dump(),
                testing::HasSubstr(R"({"eventName":"Deco_MillHearth","contextData":"Brick"})"));
    const auto decorations = Service::Get<MetaDecoService>()->decoChoiceInventoryMemory();
    EXPECT_EQ(decorations->GetDecoChoiceState("MillHearth_Brick", DecoChoiceState::Locked),
              DecoChoiceState::Unlocked);
    EXPECT_EQ(decorations->GetDecoChoiceState("MillHearth_Stone", DecoChoiceState::Locked),
              DecoChoiceState::Seen);
    EXPECT_EQ(decorations->GetLastWarnedLevel(), 12);

    // The copy taken before the story was replayed, which a restored save would upgrade again.
    const Json backup = Json::Parse(Uploaded("MemoryCard_BackUp"));
    // The backup still has the old quest id but already lists one completed package, so it was
    // taken between two packages and not before the first.
    EXPECT_EQ(backup["metaGame"]["lastCompletedQuestId"].AsString(), "mill_light_hearth");
    EXPECT_EQ(backup["metaGame"]["completedUpgradePackages"].Size(), 1u);
    Game().StepSeconds(3);
    if (shots) Game().Screenshot(shots + std::string("/upgraded.png"));
  });

  Launch();
  Player().WaitFor("HomeMain");
  Player().Tap("Accept all");  // The title screen asks this adult for the privacy choices.
  Player().Tap("Start");
  Player().WaitForScene("2_Metagame");
  // The text without an id matches any package, so this rules out all upgrades in the second
  // start.
  EXPECT_FALSE(Logged("Completed Upgrade: "));
  EXPECT_EQ(Service::Get<InventoryService>()->stars(), 10);
  EXPECT_EQ(Meta()->GetLastCompletedQuestId(), "VD_LightTheHearth");
}

TEST(StarConversion, TenOldStarsMakeOneAndHalvesGoToTheEvenOne) {
  // Divides by ten and rounds halves to the even neighbour: 1.5 and 2.5 both give 2, 0.5 gives 0,
  // 10.5 gives 10 and 11.5 gives 12. Negative counts mirror this, so -1.5 gives -2.
  for (const auto [old, stars] : std::vector<std::pair<int, int>>{
           {14, 1}, {15, 2}, {25, 2}, {5, 0}, {16, 2}, {-15, -2}, {105, 10}, {115, 12}}) {
    EXPECT_EQ(SnowflakeConversionUpgradePackageHandler::ConvertSnowflakeCount(old), stars) << old;
  }
}

}  // namespace
}  // namespace quillmoor
