/*
 * Follows a player's experiment variants from the local backend into the save and on to level
 * moves, store products and the piggy bank. Treatments are set right after launch and before the
 * first frames are stepped, so start-up finds them when it asks. Other tests switch the backend
 * off or make it fail, to see that a variant cached in the save still applies and that requests
 * are repeated a limited number of times. The economy tests compare a new player with one whose
 * payment was saved in an earlier start.
 */
#include "game/config/abtest/ABTestService.h"
#include "game/economy/rewards/records/CurrencyRewards.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/save/areas/player/StoreArea.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/save/record/StoreSlot.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/store/Store.h"
#include "game/store/catalogue/Product.h"
#include "game/store/piggybank/PiggyBankPayerTier.h"
#include "game/store/piggybank/PiggyBankService.h"
#include "local/LocalServices.h"
#include "local/backend/ExperimentService.h"
#include "platform/storage/Files.h"
#include "scenarios/LevelTest.h"

namespace quillmoor {
namespace {

/// The player's variants come from the backend, live in the save and change levels as they load.
class ExperimentsTest : public LevelTest {
 protected:
  /// Starts the game with the backend assigning these variants.
  void LaunchAssigned(const char* variables) {
    Launch();
    local::LocalServices::Current().GetServer().Get<local::ExperimentService>().SetTreatments(
        Json::Parse(variables));
  }
  /// Game seconds until start-up has ended.
  double SecondsToStart() {
    int frames = 0;
    // Stops after 600 frames, so a start-up that never ends reports 10 seconds instead of hanging.
    // At 60 frames a second, 180 frames give 3.0.
    for (; !GameManager::isReady && frames < 600; ++frames) Game().Step();
    return frames / 60.0;
  }
  int StartMovesOf(std::string_view level) {
    // Starting the level again builds a new lose condition, so the moves are read before any is
    // spent.
    StartLevel(level);
    return Manager()->LoseCondition().As<LoseMoves>()->remainingMoves();
  }
};

TEST_F(ExperimentsTest, AVariantAddsMovesToALevelOnce) {
  LaunchAssigned(R"({"level_moves": "plus_five"})");
  EXPECT_LT(SecondsToStart(), 3);
  // The level has 20 moves without a variant, as the test of unknown variants shows, and plus_five
  // makes that 25. The second start would give 30 if the change were added to an already changed
  // record.
  EXPECT_EQ(StartMovesOf("first-ripples"), 25);
  Player().WaitForText("25");
  EXPECT_EQ(StartMovesOf("first-ripples"), 25);  // A retry reads the same record.
}

TEST_F(ExperimentsTest, WithoutTheBackendTheVariantOfTheLastRunHolds) {
  // The save must exist before the launch, because with services off it is the only source of the
  // variant.
  platform::files::Write(QuillmoorConstants::JSON_PERSISTENT_FULL_PATH() + "SaveGame.json", R"({
    "user": {"timesBoot": 3}, "metaGame": null,
    "abTestVariantCache": {"playerABTestVariants": [{"id": "plus_five", "parentAbTestId": "level_moves"}]}})");
  Settings::Set("services.mode", "off");
  Launch();
  // With no answer to wait for, start-up takes at least three seconds, whereas an assigned variant
  // lets it end sooner.
  EXPECT_GE(SecondsToStart(), 3);
  EXPECT_EQ(StartMovesOf("first-ripples"), 25);
}

TEST_F(ExperimentsTest, AFailedAssignmentIsAskedForThreeTimesMore) {
  Launch();
  local::Server& server = local::LocalServices::Current().GetServer();
  // The fault is in place before any frame is stepped, so the very first request already meets the
  // 503.
  server.InjectFault("*/Experimentation/GetTreatmentAssignment", local::Fault::Status(503));
  EXPECT_GE(SecondsToStart(), 3);
  Game().StepSeconds(5);
  // Four requests are the first one and three repeats; the extra five seconds leave room for a
  // late one to show itself.
  EXPECT_EQ(server.Requests("*/Experimentation/GetTreatmentAssignment").size(), 4u);
  EXPECT_FALSE(Service::Get<ABTestService>()->variantsHaveLoaded);
}

TEST_F(ExperimentsTest, AnUnknownVariantOrARetiredTestChangesNothing) {
  // One entry names a known test with an unknown variant, the other a test that is no longer
  // there. Neither may move the level from its 20 moves.
  LaunchAssigned(R"({"level_moves": "plus_six", "first_season": "plus_ten"})");
  EXPECT_EQ(StartMovesOf("first-ripples"), 20);
}

/// What the economy test's variant changes, read once start-up is over.
struct EconomySeen {
  int coinPackCoins = 0, enoughCoins = 0, fullCoins = 0;
  ProductTilePageView chestPage = ProductTilePageView::All;
};

class EconomyExperimentTest : public ExperimentsTest {
 protected:
  /// Starts with the backend assigning the variant to a player who paid in an earlier start, or
  /// to a new one.
  EconomySeen Start(bool payer) {
    if (payer) {
      // The status goes through a real save and a restart, so the second launch reads it as any
      // returning payer's would be. The extra second gives the save time to be written.
      PlayAnEarlierStart([&] {
        Launch();
        SecondsToStart();
        Service::Get<MemoryCard>()->store->SetPayerStatus(PayerStatus::Payer);
        GameManager::Instance()->SaveGame(true);
        Game().StepSeconds(1);
      });
    }
    LaunchAssigned(R"({"economy": "richer"})");
    SecondsToStart();
    Game().StepSeconds(2);
    EconomySeen seen;
    const auto store = Service::Get<Store>();
    const auto product = [&](const char* name) {
      return store->GetProductInstanceIfAvailable(Assets::Find<ProductConfig>(name));
    };
    seen.coinPackCoins =
        product("Product_CoinPack1")->GetCoinRewardDataIncludedInBundle()->quantity;
    // A different pack is read here than for the coins: the variant changes the first pack's
    // amount and the third pack's place in the store.
    seen.chestPage = product("Product_CoinPack3")->GetProductTilePageView();
    // Reads the first payer tier's first track, where stage 1 is the amount that is enough to open
    // the bank and stage 2 is the full one.
    const auto tier = Service::Get<PiggyBankService>()->GetConfig()->piggyBankPayerTierConfigs[0];
    const auto& stages = tier->piggyBankConfigsTrack[0]->piggyBankStageConfigs;
    seen.enoughCoins = stages[1].requiredCoins;
    seen.fullCoins = stages[2].requiredCoins;
    return seen;
  }
  /// Opens the piggy bank, which runs past level 8, for its bar of coins to the full stage.
  void OpenThePiggyBank() {
    // Records nodes 0 to 7, which makes eight won levels and puts the player past level 8.
    for (int level = 0; level < 8; ++level)
      Service::Get<MemoryCard>()->planetProgression->AddOrUpdateProgression("Primary", "levelNodes",
                                                                            level, 1, 0);
    Service::Get<PiggyBankService>()->DisplayPopup({});
    Player().WaitFor("PiggyBankPopup");
  }
};

TEST_F(EconomyExperimentTest, ANonPayerGetsTheRicherStoreAndPiggyBank) {
  const EconomySeen seen = Start(false);
  EXPECT_EQ(seen.coinPackCoins, 1500);
  EXPECT_EQ(seen.chestPage, ProductTilePageView::Scroll);
  EXPECT_EQ(seen.enoughCoins, 100);  // Only the full stage is named.
  EXPECT_EQ(seen.fullCoins, 250);
  OpenThePiggyBank();
  Player().WaitForText("0/250");
}

// The backend assigns the same variant as for the non-payer, so the standard values here come from
// the payment alone.
TEST_F(EconomyExperimentTest, APayerKeepsTheStoreAndPiggyBankAsTheyAre) {
  const EconomySeen seen = Start(true);
  EXPECT_EQ(seen.coinPackCoins, 1200);
  EXPECT_EQ(seen.chestPage, ProductTilePageView::Single);
  EXPECT_EQ(seen.fullCoins, 300);
  OpenThePiggyBank();
  Player().WaitForText("0/300");
}

}  // namespace
}  // namespace quillmoor
