/*
 * Runs the decoration service over the game's real sets, with the clock held on a day when the
 * frost set is active. The fixture builds the card, rewards and inventories, hands them to the
 * service and steps frames until it has initialized. A purchase goes through
 * StartDecoChoicePurchaseProcess and then PurchaseDecoChoice, which spends stars, records the
 * choice and returns its set, or null if refused. Which set is active depends on the time, so a
 * test that moves it sets both the device clock and the server time.
 */
#include "game/meta/decoration/service/MetaDecoService.h"

#include "engine/assets/Assets.h"
#include "game/config/overrides/GameConfigService.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/economy/rewards/RewardService.h"
#include "game/meta/decoration/inventory/DecoChoiceInventory.h"
#include "game/meta/decoration/model/DecoChoice.h"
#include "game/meta/decoration/model/DecoQuestion.h"
#include "game/meta/decoration/service/DecoPopupProviders.h"
#include "game/meta/decoration/service/DecoSet.h"
#include "game/meta/decoration/service/MetaDecoServiceConfig.h"
#include "game/meta/progression/RoomProgressionManager.h"
#include "game/meta/world/chapters/ChapterList.h"
#include "game/save/SaveTest.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/ui/screens/meta/ChapterSelectionElement.h"

namespace quillmoor {
namespace {

/// The decoration service over the game's own sets, a few days after the frost set started.
class MetaDecoServiceTest : public SaveTest {
 protected:
  MetaDecoServiceTest() {
    // The device's clock too, so that the sets' dates mean the same on any day the test runs.
    WallClock::Set(DateTime(2026, 12, 28, 12, 0, 0, DateTimeKind::Utc));
    Service::Get<TimeService>()->SetServerTime(DateTime(2026, 12, 28, 12, 0, 0, DateTimeKind::Utc));
    Service::Set<GameConfigService>(MakeShared<GameConfigService>());
    // Each object is kept in a member and registered in the same step, so the tests and the code
    // that looks services up share one instance. The card comes first because the rewards and the
    // inventory are built on it.
    Service::Set<MemoryCard>(_card = Load());
    Service::Set<RewardService>(_rewards = MakeShared<RewardService>(_card));
    Service::Set<InventoryService>(_inventory = MakeShared<InventoryService>(_card, nullptr));
    _decoInventory = MakeShared<DecoChoiceInventory>(Service::Get<TimeService>());
    _decoInventory->Initialize();
    _service = MakeShared<MetaDecoService>(
        Assets::Get<MetaDecoServiceConfig>("MetaDecoServiceConfig"), _card, _decoInventory, nullptr,
        nullptr, Service::Get<TimeService>(), nullptr, _inventory, nullptr, _rewards, nullptr,
        nullptr);
    Service::Set<MetaDecoService>(_service);
    // Initialization takes frames, and the sets are not ready to be asked about before it
    // completes. A fatal ASSERT cannot be used in a constructor, hence EXPECT.
    EXPECT_TRUE(StepUntil([&] {
      return _service->initializationStatus() == MetaDecoService::InitializationStatus::Completed;
    }));
  }
  // Services are global, so they are cleared here to keep this test's objects out of the next one.
  ~MetaDecoServiceTest() override { Service::ResetAll(); }

  Shared<DecoSet> Set(const char* uid) const { return _service->GetDecoSet(uid); }
  static Shared<DecoChoice> Choice(const char* uid) { return Assets::Get<DecoChoice>(uid); }
  static Shared<DecoQuestion> Question(const char* name) { return Assets::Get<DecoQuestion>(name); }

  // Buys a choice and steps frames until the purchase has ended. A null result means it was
  // refused. The wait uses EXPECT because ASSERT works only in functions that return void.
  Shared<DecoSet> Purchase(const char* question, const char* choice) {
    Task<Shared<DecoSet>> purchase =
        _service->PurchaseDecoChoice(Question(question), Choice(choice), false);
    EXPECT_TRUE(StepUntil([&] { return purchase.IsDone(); }));
    return purchase.Result();
  }

  // Builds a second inventory from what is on disk, so a test can tell a saved state from one held
  // only in memory.
  Shared<DecoChoiceInventory> LoadInventoryAgain() const {
    const auto again = MakeShared<DecoChoiceInventory>(Service::Get<TimeService>());
    again->Initialize();
    return again;
  }

  Shared<MemoryCard> _card;
  Shared<RewardService> _rewards;
  Shared<InventoryService> _inventory;
  Shared<DecoChoiceInventory> _decoInventory;
  Shared<MetaDecoService> _service;
};

TEST_F(MetaDecoServiceTest, TheSetsRunInOrderAndTheLatestStartedOneIsActive) {
  std::vector<std::string> order;
  for (const auto& set : _service->GetAllDecoSets()) order.push_back(set->uid());
  // This has to stop the test when it fails, since the next lines take the first seven entries.
  // Only those are compared, so further sets may follow them.
  ASSERT_GE(order.size(), 7u);
  EXPECT_THAT(std::vector(order.begin(), order.begin() + 7),
              testing::ElementsAre("VE_Starlit", "VE_Spring", "VE_Harvest", "VE_Frost",
                                   "VE_Blossom", "VE_Spring_2027", "VE_Harvest_2027"));
  EXPECT_EQ(_service->GetActiveDecoSet(true), Set("VE_Frost"));
  EXPECT_EQ(_service->GetActiveDecoSetChapter(), "VastmarkEstate");
  EXPECT_FALSE(_service->IsDecoSetUnlocked(Set("VE_Blossom")));
  EXPECT_EQ(_service->GetNextDecoSet(Set("VE_Frost")), Set("VE_Blossom"));
  EXPECT_EQ(_service->GetDecoSetsForLocation("VastmarkEstate", true, true).size(), 3u);
  // The frost set lasts until the blossom set starts; outside the warning window nothing is told.
  EXPECT_EQ(_service->GetTimeRemainingInDecoSet(Set("VE_Frost"), false, false), std::nullopt);
  const auto remaining = _service->GetTimeRemainingInDecoSet(Set("VE_Frost"), false, true);
  ASSERT_TRUE(remaining);
  // From noon there are 3.5 days left in December, then 31 in January and 28 in February, 62.5 in
  // all. The margin of 0.6 allows for a start at another hour of that day.
  EXPECT_NEAR(remaining->TotalDays(), 62.5, 0.6);
}

TEST_F(MetaDecoServiceTest, ASetIsAlwaysComingForYearsAndAReturningLookHasChoicesOfItsOwn) {
  for (int year = 2027; year <= 2035; ++year)
    for (const int month : {1, 4, 7, 10}) {
      const DateTime day(year, month, 15, 12, 0, 0, DateTimeKind::Utc);
      WallClock::Set(day);
      Service::Get<TimeService>()->SetServerTime(day);
      const auto active = _service->GetActiveDecoSet(true);
      ASSERT_TRUE(active) << day.ToString();
      const auto next = _service->GetNextDecoSet(active);
      ASSERT_TRUE(next) << "nothing follows " << active->uid();
      // The days tried lie 90 to 92 days apart, so a limit of 93 leaves no long stretch without a
      // new set. A gap in the calendar fails here with the name of the set before it.
      EXPECT_LT((next->startDate() - day).TotalDays(), 93) << active->uid();
    }

  // The loop leaves both clocks years ahead, so they are set back to a day on which the returning
  // spring set is active.
  WallClock::Set(DateTime(2027, 7, 1, 12, 0, 0, DateTimeKind::Utc));
  Service::Get<TimeService>()->SetServerTime(DateTime(2027, 7, 1, 12, 0, 0, DateTimeKind::Utc));
  const auto spring = Set("VE_Spring_2027");
  ASSERT_EQ(_service->GetActiveDecoSet(true), spring);
  // The set's choices can be listed only after it has loaded.
  const Task<> load = spring->LoadDecoSet(_service);
  ASSERT_TRUE(StepUntil([&] { return load.IsDone(); }));
  std::vector<std::string> choices;
  for (const auto& choice : spring->GetDecoChoices()) {
    choices.push_back(choice->uid());
    EXPECT_EQ(choice->GetState(*_service), DecoChoiceState::Purchasable) << choice->uid();
  }
  EXPECT_THAT(choices, testing::Contains("VE_Gazebo_Spring_2027"));
  // Owning last year's look does not own this year's.
  _service->SetDecoChoiceState("VE_Gazebo_Spring", DecoChoiceState::Seen);
  EXPECT_EQ(Choice("VE_Gazebo_Spring_2027")->GetState(*_service), DecoChoiceState::Purchasable);
  EXPECT_THAT(Question("Deco_VE_Gazebo")->decoChoices(),
              testing::Contains(Choice("VE_Gazebo_Spring_2027")));
  // The returning look is a separate choice with its own state, but it must cost the same as the
  // earlier one.
  EXPECT_EQ(Choice("VE_Gazebo_Spring_2027")->starCost, Choice("VE_Gazebo_Spring")->starCost);
}

TEST_F(MetaDecoServiceTest, ChoicesOfAComingSetAreUnavailableAndABoughtOneReadsUnlocked) {
  const auto blossom = Choice("VE_Gazebo_Blossom");
  EXPECT_EQ(blossom->GetState(*_service), DecoChoiceState::Unavailable);
  // The service's own lookup returns the fallback even though the set has not started. Only
  // GetState on the choice takes the start into account and answers Unavailable.
  EXPECT_EQ(_service->GetDecoChoiceState(blossom->uid(), DecoChoiceState::Purchasable),
            DecoChoiceState::Purchasable);
  const auto frost = Choice("VE_Gazebo_Frost");
  EXPECT_EQ(frost->GetState(*_service), DecoChoiceState::Purchasable);
  // A choice reads as Unlocked from the start of its purchase, before any stars are paid.
  // Cancelling has to take that back, or an unpaid choice would look owned.
  _service->StartDecoChoicePurchaseProcess(frost);
  EXPECT_EQ(frost->GetState(*_service), DecoChoiceState::Unlocked);
  _service->CancelDecoChoicePurchaseProcess(frost);
  EXPECT_EQ(frost->GetState(*_service), DecoChoiceState::Purchasable);
}

TEST_F(MetaDecoServiceTest, ARefusedPurchaseLeavesNothingBehind) {
  const auto frost = Choice("VE_Gazebo_Frost");
  // One star short of the price, the closest case that must still be refused.
  _inventory->SetStars(frost->starCost - 1);
  _service->StartDecoChoicePurchaseProcess(frost);
  EXPECT_EQ(Purchase("Deco_VE_Gazebo", "VE_Gazebo_Frost"), nullptr);
  EXPECT_EQ(_inventory->stars(), frost->starCost - 1);
  // Nobody cancels the process here, so the refusal itself must end it; otherwise the choice would
  // go on reading as Unlocked.
  EXPECT_EQ(frost->GetState(*_service), DecoChoiceState::Purchasable);
  EXPECT_EQ(_decoInventory->GetSavedDecoChoicesCount(), 0);
}

TEST_F(MetaDecoServiceTest, APurchaseWithExactlyTheCostPaysFillsTheTrackAndIsSaved) {
  const auto set = Set("VE_Frost");
  // The progression manager may appear some frames later, and its spent stars are read below, so
  // the test waits for it.
  ASSERT_TRUE(StepUntil([&] { return set->roomProgressionManager != nullptr; }, 1));
  // The other three are owned already, so this one completes the set.
  for (const char* uid : {"VE_Gazebo_Frost", "VE_Fountain_Frost", "VE_Hedges_Frost"})
    _decoInventory->SetDecoChoiceState(uid, DecoChoiceState::Seen);
  // The handler adds 1 for this set and 0 for another, so a final 1 means that its completion was
  // announced exactly once.
  int completed = 0;
  _service->OnDecoSetCompleted.Add(nullptr,
                                   [&](Shared<DecoSet> done) { completed += done == set; });
  const auto lamps = Choice("VE_Lampposts_Frost");
  // Exactly the price is enough and leaves 0, the counterpart of the refusal at one star less.
  _inventory->SetStars(lamps->starCost);
  _service->StartDecoChoicePurchaseProcess(lamps);
  EXPECT_EQ(Purchase("Deco_VE_Lampposts", "VE_Lampposts_Frost"), set);
  EXPECT_EQ(_inventory->stars(), 0);
  EXPECT_EQ(set->roomProgressionManager->GetSpentStars(), lamps->starCost);
  EXPECT_EQ(completed, 1);
  // The test never saves by itself, so finding the state in a newly loaded inventory shows that
  // the purchase wrote it.
  EXPECT_EQ(LoadInventoryAgain()->GetDecoChoiceState("VE_Lampposts_Frost", DecoChoiceState::Locked),
            DecoChoiceState::Unlocked);
}

TEST_F(MetaDecoServiceTest, TheKeepGoingPopupIsOfferedOncePerLevelOfItsList) {
  const auto provider = MakeShared<DecoSetPromoPopupProvider>(
      nullptr, _service, _service->decoServiceConfig()->promoPopupInfoConfig, _card);
  // A new player, at level 0, is below every level of the list.
  EXPECT_FALSE(provider->ShowKeepGoingPopup());
  // The next level is the first in the list above the last one warned about: 0 gives 10, 10 gives
  // 25 and 40 gives -1, as none is left. The last value need not be in the list, as 7 gives 10.
  EXPECT_EQ(provider->GetNextWarningLevel(), 10);
  _decoInventory->SetLastWarnedLevel(10);
  EXPECT_EQ(provider->GetNextWarningLevel(), 25);
  _decoInventory->SetLastWarnedLevel(40);
  EXPECT_EQ(provider->GetNextWarningLevel(), -1);
  _decoInventory->SetLastWarnedLevel(7);
  EXPECT_EQ(provider->GetNextWarningLevel(), 10);
}

TEST_F(MetaDecoServiceTest, AnEstatePlaqueHoldsOnlyTheSetItShowsAndLetsGoOfThatOne) {
  _card->planetProgression->AddProgression("Primary", "levelNodes");
  for (int level = 0; level < 45; ++level)
    _card->planetProgression->AddOrUpdateProgression("Primary", "levelNodes", level, 1, 0);
  const auto frost = Set("VE_Frost");
  const auto blossom = Set("VE_Blossom");
  // A held set has its choices; the last holder's release clears them.
  const auto held = [](const Shared<DecoSet>& set) { return !set->GetDecoChoices().empty(); };
  // Nothing may hold the frost set yet, or the later checks could not show that the plaque is what
  // loads and releases it.
  ASSERT_FALSE(held(frost));
  const auto plaque = Spawn("EstatePlaque")->GetComponent<VastmarkEstateChapterSelectionElement>();
  const auto estate = Assets::Get<ChapterList>("ChapterList")->vastmarkEstateChapters.front();
  const auto show = [&] {
    const Task<> shown = plaque->SetState(ChapterList::ChapterState::Complete);
    EXPECT_TRUE(StepUntil([&] { return shown.IsDone(); }));
  };
  // The plaque loads its set over several frames, so Init must finish before the set is checked.
  const Task<> init = plaque->Init(nullptr, estate, ChapterList::ChapterState::Complete);
  EXPECT_TRUE(StepUntil([&] { return init.IsDone(); }));
  EXPECT_EQ(plaque->activeElementDecoSet(), frost);
  EXPECT_TRUE(held(frost));

  // The next set starts while the plaque is up: shown again, it holds the new set instead.
  WallClock::Set(DateTime(2027, 3, 2, 12, 0, 0, DateTimeKind::Utc));
  Service::Get<TimeService>()->SetServerTime(DateTime(2027, 3, 2, 12, 0, 0, DateTimeKind::Utc));
  // The state passed is the same as before. Setting it again is enough to make the plaque take up
  // the set that is active now.
  show();
  EXPECT_EQ(plaque->activeElementDecoSet(), blossom);
  EXPECT_TRUE(held(blossom));
  // The old set must be let go in the exchange, or it would stay loaded with no one left to
  // release it.
  EXPECT_FALSE(held(frost));

  // Destruction is given a frame to take effect. The plaque must then release the blossom set it
  // holds now, not the frost set it began with.
  Destroy(plaque->sceneObject);
  Step();
  EXPECT_FALSE(held(blossom));
}

}  // namespace
}  // namespace quillmoor
