/*
 * Runs the game as a player whom the local backend has put in an experiment variant, and checks
 * that each kind of override reaches its target. The first suite is a table: every row gives the
 * variant, the start time and the levels already won, plus a check that inspects live events,
 * decoration sets or offers. The second suite walks through the store, the popup before a level
 * and the offer of more moves, once as a payer and once as a non-payer. In both, the earlier wins
 * are saved first, then the clock is set, the game launched and the variant assigned before the
 * village is reached.
 */
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "game/config/abtest/ABTestService.h"
#include "game/economy/rewards/RewardService.h"
#include "game/events/challenge/EventInstanceMatch3Challenge.h"
#include "game/events/collectibles/EventInstanceMatch3CollectibleSpawner.h"
#include "game/events/endofcontent/EventInstanceMatch3EndOfContent.h"
#include "game/events/missions/ChallengeQueueConfig.h"
#include "game/events/missions/ChallengeService.h"
#include "game/events/missions/Mission.h"
#include "game/events/prizetrack/PrizeTrackData.h"
#include "game/events/prizetrack/PrizeTrackProcessor.h"
#include "game/events/race/EventInstanceMatch3Race.h"
#include "game/meta/decoration/model/DecoChoice.h"
#include "game/meta/decoration/service/DecoSet.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/meta/progression/RoomReward.h"
#include "game/meta/progression/UpdateProgressAndGrantRewardsAsyncOperation.h"
#include "game/save/areas/player/StoreArea.h"
#include "game/save/record/StoreSlot.h"
#include "game/store/offers/OfferPromoUI.h"
#include "game/store/offers/OffersService.h"
#include "game/ui/windows/window/WindowViewConfiguration.h"
#include "local/backend/ExperimentService.h"
#include "scenarios/events/LiveEventsTest.h"

namespace quillmoor {
namespace {

// Declared early because the two types need each other: a case's check takes the fixture, while
// the fixture's base class is parameterised by the case.
class ExperimentKindsTest;

/// One kind of override, the variant that carries it and the day on which its target shows.
struct KindCase {
  const char* kind;
  const char* assignment;  ///< The backend's variables for the player.
  const char* when;
  // Decides which levels and events the player has reached; the race row asks for 9 and the hamper
  // row for 11.
  int levelsWon = 6;
  std::function<void(ExperimentKindsTest&)> check;
};

// GoogleTest finds this by argument lookup and prints the kind in failure messages instead of the
// struct's raw bytes.
void PrintTo(const KindCase& kind, std::ostream* out) { *out << kind.kind; }

// Searches all listed event data, whether or not the event is running, and returns null when no
// root matches. That lets a check look at data for an event that has no active instance.
Shared<EventData> DataOf(const std::string& idRoot) {
  for (const auto& data : Service::Get<EventService>()->eventList())
    if (data->idRoot == idRoot) return data;
  return nullptr;
}
// Keeps the nodes' order, so a comparison checks the sequence of the track as well as its amounts.
std::vector<int> Thresholds(const std::vector<Shared<PrizeTrackNode>>& nodes) {
  std::vector<int> thresholds;
  for (const auto& node : nodes) thresholds.push_back(node->currencyToObtain);
  return thresholds;
}

constexpr char kLiveEvents[] = R"({"live_events": "brisk"})";
constexpr char kEstate[] = R"({"estate": "warmer"})";

/// Each kind of override that the shipped experiments carry, seen at work in the game that a
/// player in its variant starts.
class ExperimentKindsTest : public LiveEventsTest, public testing::WithParamInterface<KindCase> {
 public:
  using LiveEventsTest::Game;
  using LiveEventsTest::Player;
  using LiveEventsTest::PutAwayPopupsUntil;

  /// A player who won levels before, back in the village at the case's day, in its variant.
  void StartInTheVariant() {
    const KindCase& kind = GetParam();
    // The earlier wins carry their own date, so the clock for the run under test is set only after
    // them and before the launch.
    HaveWon(kind.levelsWon, "2026-12-01T10:00:00Z");
    engine::Settings::Set("clock.start", kind.when);
    Launch();
    // The server is fetched after the launch and given the variant before the village is reached,
    // so the assignment is there when start-up asks for it.
    local::LocalServices::Current().GetServer().Get<local::ExperimentService>().SetTreatments(
        Json::Parse(kind.assignment));
    BackInTheVillage();
    Game().StepSeconds(2);
  }

  // Waits until an event of this type is both active and loaded, as an active instance can exist
  // before its content does. The lambda stores its latest find in the outer variable, which is
  // what is returned.
  template <class Kind>
  Shared<Kind> Running() {
    Shared<Kind> event;
    Player().WaitUntil("the event", [&] {
      event = Service::Get<EventService>()->GetActiveEventOfGivenType<Kind>(true);
      return event && event->isEventLoaded();
    });
    return event;
  }
  /// The frost set of the estate, its choices loaded.
  Shared<DecoSet> LoadedFrostSet() {
    const auto decoration = Service::Get<MetaDecoService>();
    const auto set = decoration->GetDecoSet("VE_Frost");
    // The task has to stay in scope while the frames are stepped, since stepping is what lets the
    // load finish.
    Task<> load = set->LoadDecoSet(decoration);
    Game().StepUntil([&] { return load.IsDone(); });
    return set;
  }
};

// One body serves all rows; a failed ASSERT inside a check leaves only that check, which is the
// last step here anyway.
TEST_P(ExperimentKindsTest, TheVariantChangesItsTarget) {
  StartInTheVariant();
  GetParam().check(*this);
}

const KindCase kKinds[] = {
    {"BonusExtenderEventVisibility", kLiveEvents, kDuringTheEvents, 6,
     [](ExperimentKindsTest&) {
       EXPECT_FALSE(DataOf("honey")->isPublic);
       EXPECT_FALSE(Service::Get<EventService>()->GetActiveEventInstance("honey_20261228"))
           << "the honey hour stays out of sight while its days run";
     }},
    {"RaceEvent", kLiveEvents, "2027-01-13T10:00:00Z", 9,
     [](ExperimentKindsTest& test) {
       const auto race = test.Running<EventInstanceMatch3Race>();
       const auto data = race->config.As<EventDataMatch3Race>();
       // The count is asserted first because the lines below index up to the fourth opponent.
       ASSERT_EQ(data->raceOpponents.size(), 4u);
       EXPECT_EQ(data->raceOpponents[0]->difficulty.startingAmount, 20);
       EXPECT_EQ(data->raceOpponents[3]->difficulty.stampsPerUpdate, 3);
       EXPECT_EQ(data->rubberBandModifications.size(), 2u);
     }},
    {"CollectibleSpawnerEventConfig", kLiveEvents, "2027-01-27T10:00:00Z", 11,
     [](ExperimentKindsTest& test) {
       const auto hamper = test.Running<EventInstanceMatch3CollectibleSpawner>();
       const auto track = hamper->prizeTrackProcessor->prizeTrackData();
       EXPECT_EQ(track->name, "HamperTrack_Quick");
       EXPECT_EQ(Thresholds(track.As<SinglePrizeTrackData>()->GetPrizeTrackNodes()),
                 (std::vector{4, 12, 30}));
     }},
    {"EndOfContentLevelTrackConfig", kLiveEvents, kDuringTheEvents, 6,
     [](ExperimentKindsTest&) {
       EXPECT_EQ(DataOf("keeper").As<EventDataMatch3EndOfContent>()->endOfContentMapNames,
                 (std::vector<std::string>{"Marsh", "Ridge", "Orchard"}));
     }},
    {"ChallengeQueueConfig", kLiveEvents, kDuringTheEvents, 6,
     [](ExperimentKindsTest& test) {
       const auto board = test.Running<EventInstanceMatch3Challenge>();
       // The running event can be loaded before its challenge service exists, so the missions are
       // read only after this wait.
       test.Player().WaitUntil("the board's missions",
                               [&] { return bool(board->challengeService()); });
       const auto queue = board->config.As<EventDataMatch3Challenge>()->challengeQueueConfig();
       ASSERT_TRUE(queue);
       EXPECT_EQ(queue->GetChallengeTableConfigs().at(0)->name, "AbTest_NoticeBoardTable");
       std::vector<int> first;
       for (const auto& mission : board->challengeService()->GetActiveMissions())
         first.push_back(mission->GetTotalProgress());
       // Only one of the active missions has to ask for 2, so the check does not rely on their
       // number or order.
       EXPECT_THAT(first, testing::Contains(2)) << "the first day asks for two levels";
     }},
    {"RepeatablePrizeTrackData", kLiveEvents, kDuringTheEvents, 6,
     [](ExperimentKindsTest&) {
       const auto kite = Service::Get<EventService>()
                             ->GetActiveEventInstance("kite_20261226")
                             .As<EventInstanceMatch3Progression>();
       ASSERT_TRUE(kite && kite->prizeTrackProcessor);
       const auto track = kite->prizeTrackProcessor->prizeTrackData().As<RepeatableTrackData>();
       ASSERT_TRUE(track);
       EXPECT_EQ(track->numberOfIterations, 3);
       // These are the nodes of a single pass; the three iterations show up as three prize tracks
       // in the processor, not as nine nodes.
       EXPECT_EQ(Thresholds(track->GetPrizeTrackNodes()), (std::vector{1, 2, 4}));
       EXPECT_EQ(kite->prizeTrackProcessor->GetNumberOfPrizeTracks(), 3);
     }},
    {"MultiPrizePatch", kLiveEvents, kDuringTheEvents, 6,
     [](ExperimentKindsTest& test) {
       const auto board = test.Running<EventInstanceMatch3Challenge>();
       test.Player().WaitUntil("the board's prizes",
                               [&] { return bool(board->prizeTrackProcessor); });
       const auto track =
           board->prizeTrackProcessor->prizeTrackData().As<MultiPrizePatchSinglePrizeTrackData>();
       ASSERT_TRUE(track);
       EXPECT_EQ(track->multiPrizePatchs.size(), 2u);
       // There are two patches, and either resulting list is accepted: four prizes up to 15 or
       // three up to 12.
       EXPECT_THAT(Thresholds(track->GetPrizeTrackNodes()),
                   testing::AnyOf(std::vector{3, 7, 11, 15}, std::vector{2, 6, 12}));
     }},
    {"DecoSetChoices", kEstate, kDuringTheEvents, 6,
     [](ExperimentKindsTest& test) {
       const auto set = test.LoadedFrostSet();
       std::map<std::string, int> costs;
       for (const auto& choice : set->GetDecoChoices()) costs[choice->uid()] = choice->starCost;
       // Indexing a map adds a zero for a missing key, so a choice absent from the set would fail
       // here as 0 against 18.
       EXPECT_EQ(costs["VE_Gazebo_Frost"], 18);
       // The fountain is compared with its own asset to show that overriding one choice leaves a
       // neighbour's cost as it was.
       EXPECT_EQ(costs["VE_Fountain_Frost"],
                 Assets::Get<DecoChoice>("VE_Fountain_Frost")->starCost);
     }},
    {"RoomReward", kEstate, kDuringTheEvents, 6,
     [](ExperimentKindsTest& test) {
       const auto set = test.LoadedFrostSet();
       // The spending operation below takes the set's progression manager, so that must have
       // finished loading first.
       Task<> manager = set->LoadRoomProgressionManager(Service::Get<MemoryCard>(),
                                                        Service::Get<RewardService>());
       test.Game().StepUntil([&] { return manager.IsDone(); });
       const auto spend = ProgressSpendOperation::Start(
           Service::Get<ABTestService>(), Service::Get<MemoryCard>(), Service::Get<RewardService>(),
           set->roomProgressionManager, 40, set);
       // Popups that appear during the grant are put away while waiting, so that they do not hold
       // up the operation.
       test.PutAwayPopupsUntil("the prize", [&] { return spend->IsCompleted(); });
       ASSERT_TRUE(spend->GetResult()->grantedReward);
       // Compares the reward objects themselves, so the grant must point at the very asset that
       // the catalogue returns, not at an equal copy.
       EXPECT_EQ(spend->GetResult()->grantedReward->RewardToGrant,
                 Assets::Get<RewardData>("Reward_ChestGold"));
     }},
    {"GoldenWeekOffer", R"({"offer_hosts": "otter"})", kDuringTheEvents, 6,
     [](ExperimentKindsTest& test) {
       Shared<Offer> village;
       test.Player().WaitUntil("the village bundle", [&] {
         // Looks the offer up by its UID on each try, because the list of offers may still be
         // filling when the village appears.
         for (const auto& offer : Service::Get<OffersService>()->offers())
           if (offer->GetOfferConfig()->UID() == "village_bundle_offer") village = offer;
         return bool(village);
       });
       // A popup still open could get in the way of the one navigated to next, so the window
       // manager must have none first.
       test.PutAwayPopupsUntil("the village at rest",
                               [] { return !WindowManager::Instance()->currentPopup; });
       WindowManager::Instance()->NavigateTo("NonStorePopup",
                                             WindowViewConfiguration::With({{"Offer", village}}));
       test.Player().WaitForText("Village Hamper");
       test.Game().StepSeconds(2);
       EXPECT_TRUE(village->GetOfferPromoUIConfig()->characteSprite) << "the look names its host";
       const auto panel = FindComponent<StarterBundlePromoUI>();
       ASSERT_TRUE(panel);
       const auto host = panel->transform->Find("Host");
       // Each lookup is asserted before it is used, so a missing panel or host ends the check
       // instead of crashing the whole run.
       ASSERT_TRUE(host);
       ASSERT_TRUE(host->sceneObject->ActiveInHierarchy()) << "the panel shows its host";
       EXPECT_EQ(host->GetComponent<Image>()->sprite->name, "Cast_Otter_Face");
     }},
};

// The kind becomes the test's name suffix, so each one must be unique and hold only characters
// that GoogleTest allows in names.
INSTANTIATE_TEST_SUITE_P(Kinds, ExperimentKindsTest, testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.kind); });

/// What the economy test's variant shows a player, or a payer, on the screens it changes.
struct EconomyScreens {
  // Comes first in the aggregate, so the positional values in the suite below start with it.
  bool payer = false;
  const char* coinPack;     ///< The first coin pack's coins in the store.
  const char* lanternGoal;  ///< The lantern's first prize on the popup before a level.
  const char* extraMoves;   ///< The first offer of more moves.
};

void PrintTo(const EconomyScreens& screens, std::ostream* out) {
  *out << (screens.payer ? "payer" : "non-payer");
}

class EconomyScreensTest : public LiveEventsTest,
                           public testing::WithParamInterface<EconomyScreens> {};

TEST_P(EconomyScreensTest, TheRicherVariantShowsOnItsScreensToNonPayersOnly) {
  const EconomyScreens& expected = GetParam();
  // The payer status is set through the callback of the earlier play, so the save already holds it
  // when the run under test launches. The flag is captured by value.
  HaveWon(4, "2026-12-01T10:00:00Z", [payer = expected.payer] {
    if (payer) Service::Get<MemoryCard>()->store->SetPayerStatus(PayerStatus::Payer);
  });
  engine::Settings::Set("clock.start", kDuringTheEvents);
  Launch();
  local::LocalServices::Current().GetServer().Get<local::ExperimentService>().SetTreatments(
      Json::Parse(R"({"economy": "richer"})"));
  BackInTheVillage();
  PassTheIntros();
  // Taps count only when the input manager is waiting for them, so the intros and popups must be
  // over before Coins is tapped.
  Player().WaitUntil("the village at rest", [] {
    return InputManager::Instance()->State == InputManagerState::WaitingForInput;
  });

  Player().Tap("Coins");
  Player().WaitFor("NivoraStorePopup");
  Player().WaitForText(expected.coinPack);
  Player().Tap("NivoraStorePopup/Close");
  // The store has to be gone before the next tap, or it could still cover the play button.
  Player().WaitUntilGone("NivoraStorePopup");

  Player().Tap("NextLevel");
  Player().WaitFor("NivoraPreLevelPopup");
  Player().WaitForText(expected.lanternGoal);
  Player().Tap("NivoraPreLevelPopup/Play");
  apps::LevelDriver level(Game());
  // Using up the moves without winning is what brings up the screen that sells more of them.
  level.SpendTheLastMove();
  Player().WaitFor("NivoraExtenderScreen/PlayOn");
  Player().WaitForText(expected.extraMoves);
}

// The non-payer sees the variant's values, with more coins, a nearer goal and cheaper moves. The
// payer has the same assignment but sees the standard ones: 1,200 coins, a goal of 5 and a price
// of 900.
INSTANTIATE_TEST_SUITE_P(Players, EconomyScreensTest,
                         testing::Values(EconomyScreens{false, "x 1,500", "0/3", " 700"},
                                         EconomyScreens{true, "x 1,200", "0/5", " 900"}),
                         [](const auto& info) {
                           return std::string(info.param.payer ? "Payer" : "NonPayer");
                         });

}  // namespace
}  // namespace quillmoor
