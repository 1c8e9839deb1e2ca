/*
 * Checks limited-time offers from the moment they are added until they are bought or expire,
 * together with the segments, constraints and texts that decide whether and how they are shown.
 * The fixture registers a fresh set of services around a saved memory card and fixes the wall
 * clock at noon. Offers are added through the service, which loads a badge before an offer becomes
 * active, so a test runs some frames after adding. Later changes of time or state take effect at a
 * tick, which updates the service by one second and lets loads finish.
 */
#include "engine/particles/ParticleSystem.h"
#include "game/events/EventService.h"
#include "game/events/match3/EventDataMatch3.h"
#include "game/events/match3/EventMatch3ProgressWidget.h"
#include "game/save/SaveTest.h"
#include "game/save/areas/player/StoreArea.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/store/catalogue/Product.h"
#include "game/store/offers/OfferConstraints.h"
#include "game/store/offers/OfferPromoUI.h"
#include "game/store/offers/OffersService.h"
#include "game/ui/screens/localization/LanguageService.h"
#include "game/ui/screens/localization/LocalizationDataSources.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/widgets/IconButtonService.h"

namespace quillmoor {
namespace {

/// A running event whose progress the test sets.
class ProgressEvent : public EventInstanceMatch3 {
 public:
  int GetProgressMade() const override { return 0; }
  // The event progress constraint compares this value with its threshold, so a test steers the
  // constraint through the field below.
  float GetHolisticProgress() const override { return progress; }
  void InitializeProgressWidget(Ref<EventMatch3ProgressWidget>, int, int, Action<>) override {}
  float progress = 0;
};

// Describes an event by its root id and its dates. The instances it creates are ProgressEvent
// objects, which is why tests can cast what StartEvent returns and set its progress.
class EventOf : public EventDataMatch3 {
 public:
  EventOf(std::string root, DateTime start, DateTime end) {
    idRoot = std::move(root);
    activeDateTime = TimeConstraint(start, end);
    isPublic = true;
  }
  Shared<EventInstance> CreateInstance() override { return MakeShared<ProgressEvent>(); }
};

const DateTime kNoon(2027, 3, 1, 12, 0, 0, DateTimeKind::Utc);

class OfferTest : public SaveTest {
 protected:
  OfferTest() {
    // The clock comes first, so that everything created below starts from noon. The time service
    // has to be registered before the offers service, which is handed it from the registry.
    WallClock::Set(kNoon);
    Service::ResetAll();
    Service::Set<TimeService>(MakeShared<TimeService>());
    Service::Set<MemoryCard>(_card = Load());
    Service::Set<IconButtonService>(_iconButtons);
    Service::Set<EventService>(_events);
    // The arguments left null are services these tests do without.
    Service::Set<OffersService>(_service = MakeShared<OffersService>(nullptr, nullptr, _card,
                                                                     nullptr, nullptr,
                                                                     Service::Get<TimeService>()));
    // Every configuration made by Config points to this template, and an offer needs its badge
    // before it can become active.
    AddContent(R"({"template": "TestOfferBadge", "components": {"OfferInGameBadge": {}}})");
    _service->Update(1);  // from here on, each second ticks
  }

  /// For everyone, for a day, with a badge.
  static Shared<OfferConfig> Config(std::string uid,
                                    std::vector<Shared<OfferConstraint>> constraints = {},
                                    Shared<OfferConfig> config = MakeShared<OfferConfig>()) {
    config->uid = std::move(uid);
    config->productConfig = MakeShared<ProductConfig>();
    config->productConfig->skuConfig = MakeShared<SKUConfig>();
    // A segment with all its tests off lets everyone in, whereas a missing segment lets in no one.
    config->segmentationConfig = MakeShared<SegmentationConfig>();
    config->offerPopupConfig = MakeShared<OfferPopupConfig>();
    // One day is the running time the tests reckon with, and 3 is the cadence of the start-up
    // promotion.
    config->offerPopupConfig->durationInDays = 1;
    config->offerPopupConfig->frequencyOfSubsequentPopups = 3;
    config->offerPromoUIConfig = MakeShared<OfferPromoUIConfig>();
    config->offerPromoUIConfig->gameObjectReferenceToOfferPromoUIBadgePrefab.address =
        "TestOfferBadge";
    config->offerConstraints = std::move(constraints);
    return config;
  }

  // Adding is asynchronous, so frames run until the task is done. The offer may still be waiting
  // for its badge when this returns, and callers step further before they expect it to be active.
  // The product gets no platform record.
  Shared<Offer> Add(Shared<OfferConfig> config) {
    auto task = _service->AddOffer(config, MakeShared<Product>(config->productConfig));
    EXPECT_TRUE(StepUntil([&] { return task.IsDone(); }));
    return task.Result();
  }

  // The registry is global, so it is emptied again and the next test cannot meet services of this
  // one.
  ~OfferTest() override { Service::ResetAll(); }

  /// Whether the constraint holds for the offer, asked through a handler of its own.
  static bool Holds(const Shared<OfferConstraint>& constraint, const Shared<Offer>& offer) {
    // A new handler for each question keeps no memory of earlier answers, so a test can change the
    // constraint and ask again.
    const auto handler = constraint->CreateHandler();
    handler->Initialize(offer);
    return handler->IsConstraintSatisfied();
  }

  void Tick() {
    _service->Update(1);
    // Gives an offer that was let in by this update the frames it needs to load its badge.
    Step(3);
  }

  /// The game's short names of the units of time, as a badge's countdown writes them.
  static void SpeakTheUnitsOfTime() {
    AddContent(R"({"asset": "Units", "type": "ScriptableObjectLocalizationDataSource",
      "_supportedLanguages": ["Language_English"], "localizedStrings": [
        {"token": "days_abbreviation", "en_US": "d"}, {"token": "hours_abbreviation", "en_US": "h"},
        {"token": "minutes_abbreviation", "en_US": "m"}, {"token": "seconds_abbreviation", "en_US": "s"}]})");
    const auto table = Assets::Get<ScriptableObjectLocalizationDataSource>("Units");
    // The table is initialised before its languages are read, and the localization service in turn
    // is built on the language service.
    table->Init();
    const auto languages = MakeShared<LanguageService>(table->GetSupportedLanguages());
    Service::Set<LanguageService>(languages);
    Service::Set<LocalizationService>(MakeShared<LocalizationService>(languages, table));
  }

  /// Started that many days ago.
  Shared<EventInstance> StartEvent(std::string root, TimeSpan endsIn, int startedDaysAgo = 3) {
    return _events->CreateEventInstance(MakeShared<EventOf>(
        std::move(root), kNoon - TimeSpan::FromDays(startedDaysAgo), kNoon + endsIn));
  }

  Shared<MemoryCard> _card;
  Shared<IconButtonService> _iconButtons = MakeShared<IconButtonService>();
  Shared<EventService> _events = MakeShared<EventService>();
  Shared<OffersService> _service;
};

TEST_F(OfferTest, OffersActivatingTogetherFillOnlyTheThreeSlots) {
  // All four are valid at once and wait for their badges together.
  for (const auto& config : {Config("a"), Config("b"), Config("c"), Config("d")}) Add(config);
  // A slot count taken just before the wait would let all four in, since each saw a free slot
  // then. Ending with three shows that it also holds once the badges arrive.
  Step(5);
  EXPECT_EQ(_service->GetActiveOffers().size(), 3u);
  EXPECT_TRUE(_service->offers()[3]->IsOfferNonActive());
  EXPECT_EQ(_service->GetValidOffers().size(), 4u) << "the fourth still waits for a slot";

  // When one ends, the fourth takes its slot at the next tick.
  _service->offers()[0]->Purchased();
  EXPECT_TRUE(_service->offers()[0]->IsOfferCompleted());
  Tick();
  EXPECT_TRUE(_service->offers()[3]->IsOfferActive());
  EXPECT_TRUE(
      _iconButtons->DoesContainIconButtonProvider(Ref<IIconButtonProvider>(_service->offers()[3])));
  EXPECT_FALSE(
      _iconButtons->DoesContainIconButtonProvider(Ref<IIconButtonProvider>(_service->offers()[0])));
}

TEST_F(OfferTest, TheSegmentDecidesWhoGetsAnOfferUntilItRuns) {
  _card->planetProgression->AddProgression("Primary", "levelNodes");
  // Ten finished levels, with indices 0 to 9, put the player at level 10.
  for (int level = 0; level < 10; ++level)
    _card->planetProgression->AddOrUpdateProgression("Primary", "levelNodes", level, 1, 0);
  // Changes just the segment of an otherwise ordinary configuration. The uid is a placeholder that
  // the loop below replaces with the name of the case.
  const auto segmented = [](auto change) {
    auto config = Config("x");
    change(*config->segmentationConfig);
    return config;
  };
  struct Case {
    const char* what;
    Shared<OfferConfig> config;
    bool valid;
  };
  auto noSegment = Config("none");
  noSegment->segmentationConfig = nullptr;
  auto disabled = Config("off");
  disabled->isOfferEnabledWithinClient = false;
  // The bounds of the level band are inclusive, and a bound left alone does not restrict. The
  // minimum for the average price works without a switch of its own, so a player without purchases
  // fails as soon as it is set.
  const Case cases[] = {
      {"all tests off", Config("x"), true},
      {"level 10 within 5 to 10", segmented([](auto& s) {
         s.isCurrentLevelActive = true, s.minimumCurrentLevel = 5, s.maximumCurrentLevel = 10;
       }),
       true},
      {"level 10 below 11",
       segmented([](auto& s) { s.isCurrentLevelActive = true, s.minimumCurrentLevel = 11; }),
       false},
      {"level 10 above 9",
       segmented([](auto& s) { s.isCurrentLevelActive = true, s.maximumCurrentLevel = 9; }), false},
      {"payers only",
       segmented([](auto& s) { s.isPayerStatusActive = true, s.payerStatus = PayerStatus::Payer; }),
       false},
      {"anyone by status",
       segmented([](auto& s) { s.isPayerStatusActive = true, s.payerStatus = PayerStatus::All; }),
       true},
      {"an average of at least a cent",
       segmented([](auto& s) { s.userAverageTransactionPriceMinimum = 1; }), false},
      {"installed a day ago",
       segmented([](auto& s) { s.isDaysSinceInstallActive = true, s.daysSinceInstall = 1; }),
       false},
      {"no segment", noSegment, false},
      {"switched off", disabled, false},
  };
  for (const auto& [what, config, valid] : cases) {
    // Each case gets its own uid, so the saved record of one case cannot colour the next.
    config->uid = what;
    const auto offer = Add(config);
    EXPECT_EQ(offer->IsOfferValid(), valid) << what;
    Step(3);
    EXPECT_EQ(offer->IsOfferActive(), valid) << what;
    // Frees the slot. Three of the cases become active, and without this they would fill all three
    // slots and keep the banded offer below from starting.
    offer->SetOfferToExpired();
  }

  // Once it runs, an offer stays valid after the player has left its band.
  auto bandedConfig =
      segmented([](auto& s) { s.isCurrentLevelActive = true, s.maximumCurrentLevel = 10; });
  bandedConfig->uid = "banded";
  const auto banded = Add(bandedConfig);
  Step(3);
  ASSERT_TRUE(banded->IsOfferActive());
  // Finishing index 10 moves the player to level 11, above the maximum. The segment then fails,
  // but it is not held against an offer that already runs.
  _card->planetProgression->AddOrUpdateProgression("Primary", "levelNodes", 10, 1, 0);
  EXPECT_FALSE(banded->IsSegmentationActive());
  EXPECT_TRUE(banded->IsOfferValid());
}

TEST_F(OfferTest, AnOfferRunsForItsDurationAndThenExpiresWithoutItsBadge) {
  SpeakTheUnitsOfTime();
  auto config = Config("short");
  const auto offer = Add(config);
  // The time left is counted from the first activation, so an offer that has not started cannot
  // have run out.
  EXPECT_TRUE(offer->HasTimeLeftForOffer()) << "never activated";
  Step(3);
  ASSERT_TRUE(offer->IsOfferActive());
  // A few frames have passed since the start, so slightly less than 24 hours are left and the text
  // shows 23h 59m.
  EXPECT_EQ(offer->GetInGameBadgeDescription(), "23h 59m") << "as the events count down";
  EXPECT_NE(offer->GetMemoryCardInformation()->initialTimeShown, DateTime::MinValue());
  EXPECT_TRUE(offer->HasIconButtonForLocation(PopupLocation::Room));

  int expired = 0;
  offer->OnOfferExpired.Add(nullptr, [&](Shared<Offer>) { ++expired; });
  // Leaves just under an hour, and the text moves on to minutes and seconds.
  WallClock::Advance(TimeSpan::FromHours(23));
  Tick();
  EXPECT_TRUE(offer->IsOfferActive());
  EXPECT_THAT(offer->GetInGameBadgeDescription(), testing::StartsWith("59m "));
  // Together with the 23 hours before, this passes the full day. The expiry is noticed at the tick
  // and not when the clock moves.
  WallClock::Advance(TimeSpan::FromHours(1));
  Tick();
  EXPECT_TRUE(offer->IsOfferExpired());
  EXPECT_EQ(expired, 1);
  EXPECT_FALSE(_iconButtons->DoesContainIconButtonProvider(Ref<IIconButtonProvider>(offer)));
  EXPECT_FALSE(offer->IsOfferValid());
  EXPECT_EQ(offer->GetInGameBadgeDescription(), "00:00:00");
  // A second tick on an expired offer must not raise the event again.
  Tick();
  EXPECT_EQ(expired, 1) << "expires once";
}

TEST_F(OfferTest, ABadgeOfMonthsCountsTheDaysAndHoursLeft) {
  SpeakTheUnitsOfTime();
  auto config = Config("season");
  config->offerPopupConfig->durationInDays = 153;
  const auto offer = Add(config);
  Step(3);
  ASSERT_TRUE(offer->IsOfferActive());
  // 153 days less 18 hours and 54 minutes leave 152 days and about 5 hours 6 minutes. The badge
  // shows the two largest units and drops the minutes.
  WallClock::Advance(TimeSpan::FromHours(18) + TimeSpan::FromMinutes(54));
  Tick();
  EXPECT_EQ(offer->GetInGameBadgeDescription(), "152d 5h");
}

TEST_F(OfferTest, TwoPurchasesCompleteAnOfferOfTwoWithoutAnExpiry) {
  auto config = Config("twice");
  config->purchaseLimit = 2;
  const auto offer = Add(config);
  Step(3);
  int expired = 0;
  offer->OnOfferExpired.Add(nullptr, [&](Shared<Offer>) { ++expired; });
  // The first of two allowed purchases leaves the offer running; the second completes it and takes
  // its badge away.
  offer->Purchased();
  EXPECT_TRUE(offer->IsOfferActive());
  offer->Purchased();
  EXPECT_TRUE(offer->IsOfferCompleted());
  EXPECT_FALSE(_iconButtons->DoesContainIconButtonProvider(Ref<IIconButtonProvider>(offer)));
  // A completed offer is over, but it has not expired, so a later tick must leave the event
  // silent.
  Tick();
  EXPECT_EQ(expired, 0);
  EXPECT_FALSE(offer->IsOfferValid());
}

TEST_F(OfferTest, AStartUpPromotionComesAtTheBootsOfItsCadenceAndStopsAtItsCap) {
  const auto offer = Add(Config("promo"));
  Step(3);
  auto* info = offer->GetMemoryCardInformation().get();
  std::vector<int> allowed;
  // With a cadence of 3, the promotion is allowed at 0 boots and whenever the count leaves a
  // remainder of 1: at 1, 4 and 7.
  for (int boots = 0; boots <= 8; ++boots) {
    info->numberOfTimesApplicationBootSinceShown = boots;
    if (offer->CanBootPromoBeShownThisBoot()) allowed.push_back(boots);
  }
  EXPECT_THAT(allowed, testing::ElementsAre(0, 1, 4, 7));
  // At 0 boots the cadence allows the display, so the refusal below can come from the cap alone.
  info->numberOfTimesApplicationBootSinceShown = 0;
  EXPECT_TRUE(offer->CanBeShownInBootPromo());
  info->numberOfTimesPromotionDisplayed = 4;
  EXPECT_FALSE(offer->CanBeShownInBootPromo()) << "four displays at most";

  // A cadence of 0 must not end in a division by zero. With the count taken as its own remainder,
  // 0 and 1 are allowed and no later boot is.
  offer->GetOfferPopupConfig()->frequencyOfSubsequentPopups = 0;
  std::vector<int> byZero;
  for (int boots = 0; boots <= 3; ++boots) {
    info->numberOfTimesApplicationBootSinceShown = boots;
    if (offer->CanBootPromoBeShownThisBoot()) byZero.push_back(boots);
  }
  EXPECT_THAT(byZero, testing::ElementsAre(0, 1)) << "a remainder by 0 is the count itself";
}

TEST_F(OfferTest, TheDateWindowIncludesBothEndsAndReadsTheClockItWasAuthoredFor) {
  const auto date = MakeShared<DateOfferConstraint>();
  // The dates carry no zone. The constraint's useUtcNow decides whether they are compared with UTC
  // or with the local clock.
  date->timeConstraint =
      TimeConstraint(DateTime(2027, 3, 1, 10, 0, 0), DateTime(2027, 3, 1, 12, 0, 0));
  const auto offer = Add(Config("dated", {date}));
  // The offer made its handler from the configured constraint, and the same handler answers all
  // the questions below, so it must read the clock and the constraint afresh each time.
  const auto handler = offer->GetConstraint<DateOfferConstraintHandler>();
  ASSERT_TRUE(handler);
  EXPECT_TRUE(handler->IsConstraintSatisfied()) << "at exactly 12:00";
  WallClock::Set(kNoon + TimeSpan::FromTicks(1));
  EXPECT_FALSE(handler->IsConstraintSatisfied());
  WallClock::Set(kNoon - TimeSpan::FromHours(2));
  EXPECT_TRUE(handler->IsConstraintSatisfied()) << "at exactly 10:00";

  ASSERT_TRUE(WallClock::SetZone("Europe/Moscow"));  // three hours ahead of UTC
  // At 08:00 UTC it is 11:00 in Moscow, inside the window, and at 10:00 UTC it is 13:00, outside
  // it. Read as UTC, both answers would be the other way round.
  date->useUtcNow = false;
  WallClock::Set(kNoon - TimeSpan::FromHours(4));  // 11:00 in Moscow
  EXPECT_TRUE(handler->IsConstraintSatisfied());
  WallClock::Set(kNoon - TimeSpan::FromHours(2));  // 13:00 in Moscow
  EXPECT_FALSE(handler->IsConstraintSatisfied());
}

TEST_F(OfferTest, EventConstraintsReadTheRunningEvents) {
  const auto lastDay = MakeShared<LastDayOfEventOfferConstraint>();
  const auto lastDayOfType = MakeShared<LastDayOfEventTypeOfferConstraint>();
  lastDayOfType->eventIdRoot = "lantern";
  const auto progress = MakeShared<EventProgressOfferConstraint>();
  progress->eventProgress = 0.5f;
  const auto root = MakeShared<EventIdRootOfferConstraint>();
  root->eventIdRoot = "lantern";
  const auto instance = MakeShared<EventInstanceConstraint>();
  const auto range = MakeShared<EventEntireDateRangeOfferConstraint>();
  // The offer itself has no constraints; each one is asked separately through Holds.
  const auto offer = Add(Config("events", {}));
  EXPECT_FALSE(Holds(root, offer)) << "no event";

  const auto first = StartEvent("lantern", TimeSpan::FromDays(3));
  // Both events share a root, but this one started later and ends sooner. Asked by id, its last
  // day has come; asked by root, the first event is found, and that has three days left.
  const auto second = StartEvent("lantern", TimeSpan::FromHours(10), 1);
  lastDay->trackedEventId = second->Id();
  progress->trackedEventId = instance->trackedEventId = range->trackedEventId = first->Id();
  EXPECT_TRUE(Holds(root, offer));
  EXPECT_TRUE(Holds(instance, offer));
  EXPECT_TRUE(Holds(range, offer));
  EXPECT_TRUE(Holds(lastDay, offer)) << "ends in 10 hours";
  EXPECT_FALSE(Holds(lastDayOfType, offer)) << "only the first of the root counts";

  // Without another setting the threshold itself is enough: 0.49 fails against 0.5, and 0.5
  // passes.
  first.As<ProgressEvent>()->progress = 0.49f;
  EXPECT_FALSE(Holds(progress, offer));
  first.As<ProgressEvent>()->progress = 0.5f;
  EXPECT_TRUE(Holds(progress, offer));
  // Less is strict, so a progress of exactly 0.5 no longer passes.
  progress->operation = EventProgressOfferConstraint::EventProgressComparisionOperation::Less;
  EXPECT_FALSE(Holds(progress, offer));

  // The last day begins when less than 24 hours are left, so exactly 24 do not count, and neither
  // does the moment of the end, when nothing is left.
  WallClock::Set(kNoon + TimeSpan::FromHours(10) - TimeSpan::FromHours(24));
  EXPECT_FALSE(Holds(lastDay, offer)) << "exactly 24 hours left";
  WallClock::Advance(TimeSpan::FromMinutes(1));
  EXPECT_TRUE(Holds(lastDay, offer));
  WallClock::Set(kNoon + TimeSpan::FromHours(10));
  EXPECT_FALSE(Holds(lastDay, offer)) << "over";
}

TEST_F(OfferTest, OtherOffersThePlayerAndThePlatformGateAnOffer) {
  const auto other = Config("other");
  const auto exclusion = MakeShared<ExclusionOfferConstraint>();
  // The other offer is looked up by its saved record, so it need not be added to the service here.
  exclusion->exclusionOffers = {other};
  const auto location = MakeShared<LocationOfferConstraint>();
  const auto platform = MakeShared<PlatformOfferConstraint>();
  const auto level = MakeShared<Match3LevelProgressOfferConstraint>();
  level->whichLevelNumberToBeatToDisplay = 20;
  const auto room = MakeShared<RoomOfferConstraint>();
  const auto offer = Add(Config("gated", {}));

  EXPECT_TRUE(Holds(exclusion, offer)) << "no record";
  // The record stays shared with the memory card, so changing its state in the loop is what the
  // constraint reads. A running or bought offer excludes this one; an expired or inactive one does
  // not.
  const auto record = _card->store->CreateAndStorePromotionInfo("other");
  for (const auto [state, holds] : {std::pair{NonStoreSaleState::Active, false},
                                    {NonStoreSaleState::Completed, false},
                                    {NonStoreSaleState::Expired, true},
                                    {NonStoreSaleState::NonActive, true}}) {
    record->storeState = state;
    EXPECT_EQ(Holds(exclusion, offer), holds) << int(state);
  }

  EXPECT_FALSE(Holds(location, offer)) << "the country is not known yet";

  platform->supportedPlatforms = SupportedPlatforms::iOS;
  EXPECT_FALSE(Holds(platform, offer));
  // The value admits the platform the tests run on, which iOS alone did not.
  platform->supportedPlatforms = SupportedPlatforms(3);
  EXPECT_TRUE(Holds(platform, offer));

  _card->planetProgression->AddProgression("Primary", "levelNodes");
  // Indices 0 to 19 make twenty beaten levels, which is exactly what the constraint asks for. One
  // level more and the moment has passed.
  for (int index = 0; index < 20; ++index)
    _card->planetProgression->AddOrUpdateProgression("Primary", "levelNodes", index, 1, 0);
  EXPECT_TRUE(Holds(level, offer)) << "level 20 was just beaten";
  _card->planetProgression->AddOrUpdateProgression("Primary", "levelNodes", 20, 1, 0);
  EXPECT_FALSE(Holds(level, offer));

  EXPECT_FALSE(Holds(room, offer)) << "no story here";
}

TEST_F(OfferTest, AnEventOfferKeepsARecordPerRunAndWaitsForTheEventsBeforeItExpires) {
  const auto lastDay = MakeShared<LastDayOfEventTypeOfferConstraint>();
  lastDay->eventIdRoot = "lantern";
  auto config = MakeShared<EventTypeOfferConfig>();
  config->eventIdRoot = "lantern";
  config->offerType = OfferType::EventOffer;
  // Fills in the configuration passed as the third argument; the result is the same object, so it
  // can be ignored.
  Config("lantern_offer", {lastDay}, config);
  // Without a running event there is no date to append, and the uid ends in the bare underscore.
  EXPECT_EQ(config->UID(), "lantern_offer_");

  const auto event = StartEvent("lantern", TimeSpan::FromHours(30));
  // The event began three days before 1 March, and that date becomes part of the uid. The next run
  // therefore gets another uid and with it a saved record of its own.
  EXPECT_EQ(config->UID(), "lantern_offer_02_26_2027");
  const auto offer = Add(config);
  // The offer type in the configuration decides that an EventOffer is created.
  ASSERT_TRUE(offer.Is<EventOffer>());
  EXPECT_FALSE(offer->IsOfferValid()) << "not yet in the last day";
  // 30 hours less 7 leave 23, which is inside the last day, so the next tick can start the offer.
  WallClock::Advance(TimeSpan::FromHours(7));
  Tick();
  ASSERT_TRUE(offer->IsOfferActive());
  // The time left follows the end of the event. Counted from the offer's own duration of one day
  // it would be close to 24 hours.
  EXPECT_LE(offer->GetTimeLeftForOffer(), TimeSpan::FromHours(23));
  EXPECT_GT(offer->GetTimeLeftForOffer(), TimeSpan::FromHours(22.9));

  // The event has now been over for an hour. The offer still waits for news of the events before
  // it expires, so the tick alone changes nothing.
  WallClock::Advance(TimeSpan::FromHours(24));
  Tick();
  EXPECT_TRUE(offer->IsOfferActive()) << "the events have not been updated in this run";
  EventService::OnEventsUpdated();
  Tick();
  EXPECT_TRUE(offer->IsOfferExpired());
}

TEST_F(OfferTest, AttributeTextsWorkOutTheSaving) {
  const auto percent = MakeShared<DynamicPercentAttributeUIConfig>();
  percent->_bannerValueText = "{0}% off";
  const auto times = MakeShared<DynamicXTimesAttributeUIConfig>();
  times->_largeBottomText = "{0}x";
  // The saving is a share of the original price: 8 to 7 saves 12.5 percent and shows 12, while 200
  // to 173 saves 13.5 and shows 14, as halves go to the even number. An original price of 0 gives
  // 0 for both, and a current price of 0 gives 100 percent and, for 3.5, a factor of 4, so neither
  // divides by zero.
  const std::tuple<float, float, int, int> cases[] = {{9.99f, 4.99f, 50, 2}, {10, 7.5f, 25, 1},
                                                      {0, 4.99f, 0, 0},      {3.5f, 0, 100, 4},
                                                      {8, 7, 12, 1},         {200, 173, 14, 1}};
  for (const auto& [original, current, saved, fits] : cases) {
    EXPECT_EQ(percent->GetBannerValueText(original, current, nullptr),
              std::to_string(saved) + "% off")
        << original << " to " << current;
    EXPECT_EQ(times->GetLargeBottomText(original, current), std::to_string(fits) + "x")
        << original << " to " << current;
  }
  const auto unique = MakeShared<UniqueAttributeUIConfig>();
  unique->_bannerValueText = "offer_best_value";
  unique->_bannerSubtext = "offer_limited";
  // These texts come back as configured, whatever the prices are.
  EXPECT_EQ(unique->GetBannerValueText(9.99f, 4.99f, nullptr), "offer_best_value");
  EXPECT_EQ(unique->GetBannerSubtext(9.99f, 4.99f, nullptr), "offer_limited");
}

TEST_F(OfferTest, FestiveParticlesOutliveTheHidingPromotionOverTheCanvas) {
  AddContent(R"({"template": "FestivePromo", "components": {"Canvas": {}}, "children": {
    "View": {"components": {"StarterBundlePromoUI": {},
                            "GoldenWeekBundleOverride": {"_starterBundlePromoUi": ".", "_goldenWeekParticleSystem": "Sparks"}},
             "children": {"Sparks": {"components": {"ParticleSystem": {"duration": 2, "playOnAwake": false}}}}}}})");
  const auto root = Spawn("FestivePromo");
  const auto view = root->GetComponentInChildren<StarterBundlePromoUI>();
  ASSERT_TRUE(view);
  const auto sparks = root->GetComponentInChildren<ParticleSystem>();
  ASSERT_TRUE(sparks);
  // Held separately because this reference turns false once the object is destroyed, which is what
  // the end of the test looks at.
  const Ref<SceneObject> object = sparks->sceneObject;
  // The particles sit below the view and would vanish with it, so they are moved to the canvas
  // before the hiding starts.
  view->PreHide();
  EXPECT_EQ(sparks->transform->Parent(), root->transform) << "moved under the canvas";
  StepSeconds(1);
  EXPECT_TRUE(object);
  // 2.5 seconds in all exceed the particles' duration of 2, after which their object removes
  // itself and nothing stays behind on the canvas.
  StepSeconds(1.5);
  EXPECT_FALSE(object) << "gone once it has played out";
}

}  // namespace
}  // namespace quillmoor
