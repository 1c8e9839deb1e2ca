/*
 * Tests the manager that sorts the start-up steps by their dependencies and starts them one after
 * another, and the registry of services. Steps are added first, then Process checks the
 * dependencies, puts the steps in order and begins, and frames stepped by the test let the later
 * ones start. The fixture listens to the manager's events and keeps the letters of started steps
 * and the number of completions, which the tests compare. The game's real steps are checked by
 * their sorted order.
 */
#include <gmock/gmock.h>

#include "engine/reflect/Describe.h"
#include "game/startup/boot/Persistent.h"
#include "game/startup/boot/StartUpSteps.h"
#include "game/startup/init/InitManager.h"
#include "support/EngineTest.h"

namespace quillmoor {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Runs what the test gives it. Its name is the one that the test gives it, too.
template <char Letter>
class TestStep : public InitAction {
 public:
  explicit TestStep(std::initializer_list<std::string_view> dependencies)
      : InitAction(dependencies) {}

  // The braces make a string of the one letter, which is also the name by which other steps depend
  // on this one.
  std::string topologicalIdentifier() const override { return {Letter}; }

  // The co_return makes this a coroutine although it never waits, so the work runs when the
  // manager advances the routine, and an exception from the work comes out there.
  Routine Perform() override {
    work(*this);
    co_return;
  }

  // Reports completion at once unless a test replaces it. An empty replacement gives a step that
  // runs but never reports.
  Action<InitAction&> work = [](InitAction& self) { self.OnComplete(); };
};

class StartUp : public EngineTest {
 protected:
  StartUp() {
    // Appends the letter of each step as it starts, so "CAB" means that C started first and B
    // last.
    manager.OnSingleInitActionStarted.AddOwnerless(
        [this](Shared<InitAction> step) { started += step->topologicalIdentifier(); });
    manager.OnAllInitComplete.AddOwnerless([this] { ++completions; });
  }

  // Hands back the step so that a test can change its work, which has to happen before the step is
  // performed.
  template <char Letter>
  Shared<TestStep<Letter>> Add(std::initializer_list<std::string_view> dependencies = {}) {
    const auto step = MakeShared<TestStep<Letter>>(dependencies);
    manager.AddInitAction(step);
    return step;
  }

  void Process() { manager.Process(true, Make<Persistent>()); }

  InitManager manager;
  std::string started;
  int completions = 0;
};

TEST_F(StartUp, TheGamesStepsRunInTheirEstablishedOrder) {
  for (const Shared<InitAction>& step : CreateStartUpSteps()) manager.AddInitAction(step);
  manager.Process(false, nullptr);
  std::vector<std::string> order;
  // Read after Process, when the list is in sorted order and no longer in the order of adding.
  for (const Shared<InitAction>& step : manager.initActions)
    order.push_back(step->GetType().Name());
  // The full order is pinned by type name. A new step or a changed dependency that moves any step
  // has to be reflected here.
  const std::vector<std::string> expected = {"InitActionEnvironmentManager",
                                             "InitActionServerEnvironmentManager",
                                             "InitActionAssetLoader",
                                             "InitActionAudio",
                                             "InitActionSpriteAtlasHandlerService",
                                             "InitActionLegacyConfiguration",
                                             "InitActionMetaGameObjectGroupManager",
                                             "InitActionTransitionManager",
                                             "InitActionMetaControllersService",
                                             "InitActionPopupService",
                                             "InitActionIconButtonService",
                                             "InitActionTimeService",
                                             "InitActionMemoryCard",
                                             "InitActionUpdateVersionService",
                                             "InitActionRewardService",
                                             "InitActionContentDownloadService",
                                             "InitActionPlayerStratification",
                                             "InitActionLocalization",
                                             "InitActionFacebookService",
                                             "InitActionFonts",
                                             "InitActionLoadFont",
                                             "InitActionOrvaneCommonService",
                                             "InitActionSurveyService",
                                             "InitActionSignInWithApple",
                                             "InitActionPlayFabServices",
                                             "InitActionPlayFabLoginSequence",
                                             "InitActionLogReporter",
                                             "InitActionHelpShift",
                                             "InitActionSocialService",
                                             "InitActionABTestService",
                                             "InitActionIAPStore",
                                             "InitActionPiggyBankService",
                                             "InitActionGameConfig",
                                             "InitActionInventoryService",
                                             "InitActionGameManagerMisc",
                                             "InitActionSeedStartingCurrency",
                                             "InitActionRateMeService",
                                             "InitActionTutorials",
                                             "InitActionUpgradeService",
                                             "InitActionReducedMovesAtEndGame",
                                             "InitActionFirebase",
                                             "InitActionConfigurablePopupService",
                                             "InitActionMarro",
                                             "InitActionZura",
                                             "InitActionPrizeCalendarService",
                                             "InitActionEventService",
                                             "InitActionOfferService",
                                             "InitActionGiftService",
                                             "InitActionCCPA",
                                             "InitActionPlayfabVYRewardItems",
                                             "InitActionMissionSystem",
                                             "InitActionGlobalConfigService",
                                             "InitActionScreenToolTipManager",
                                             "InitActionMetaDecoService",
                                             "InitActionAppTrackingTransparencyService",
                                             "InitActionAdjust",
                                             "InitActionAdsService",
                                             "InitActionWorldUnlockAutomationService",
                                             "InitMemoryConfigOverride"};
  EXPECT_EQ(order, expected);
}

TEST_F(StartUp, StepsStartAFrameApartWithoutWaitingForCompletion) {
  // B is added first but needs A. The steps without dependencies keep the order in which they were
  // added, so C and A come before it and the result is C, A, B.
  const auto last = Add<'B'>({"A"});
  const auto slow = Add<'C'>();
  Add<'A'>();
  last->work = slow->work = [](InitAction&) {};
  Process();
  // The first step starts within Process itself; the others need further frames.
  EXPECT_EQ(started, "C");
  Step(5);
  EXPECT_EQ(started, "CAB");
  // All three have started and A has reported, but before B had started. That does not end the
  // start-up.
  EXPECT_EQ(completions, 0);
  // With all steps started, the next report ends the start-up, even though it comes from C and B
  // is still silent.
  slow->OnComplete();
  EXPECT_EQ(completions, 1);
}

TEST_F(StartUp, AMissingDependencyNamesItsChainAndRunsNothing) {
  ExpectError("Missing Dependency");
  Add<'A'>({"B"});
  Add<'B'>({"C"});
  // C was never added. The message spells out the chain that leads to it, and the check comes
  // before any step starts, so nothing has run.
  EXPECT_THAT([&] { Process(); }, ThrowsMessage<std::logic_error>(
                                      "[ValidateDependencies] Missing Dependency: A -> B -> C"));
  EXPECT_EQ(started, "");
}

TEST_F(StartUp, ACycleBeyondTheCheckedStepIsFound) {
  ExpectError("Circular Dependency");
  Add<'A'>({"B"});
  Add<'B'>({"C"});
  // B and C need each other while A merely leads to them. A search that watched only for a return
  // to A would circle without end.
  Add<'C'>({"B"});
  EXPECT_THAT([&] { Process(); },
              ThrowsMessage<std::logic_error>(HasSubstr("Circular Dependency: A -> B -> C")));
}

TEST_F(StartUp, NeitherAThrowingStepNorASilentLastOneStopsIt) {
  ExpectError("broken step");
  ExpectError("No step completed");
  // The exception is logged and the next step starts all the same.
  Add<'A'>()->work = [](InitAction&) { throw std::runtime_error("broken step"); };
  Add<'B'>()->work = [](InitAction&) {};
  Process();
  // B never reports, so the manager waits for its time limit, one second more than which passes
  // here, then logs an error and completes once.
  StepSeconds(InitManager::kLastCompletionTimeout + 1);
  EXPECT_EQ(started, "AB");
  EXPECT_EQ(completions, 1);
}

TEST(Service, FindsByTheRegisteredTypeAndEndsTheNewestFirst) {
  std::vector<char> ended;
  // Wraps a value in a pointer whose deleter notes the value's letter, so the order of destruction
  // can be read from the list. The registry holds the sole lasting reference, so resetting it
  // destroys the value.
  const auto service = [&](auto value) {
    return std::shared_ptr<decltype(value)>(new auto(value), [&](auto* held) {
      ended.push_back(static_cast<char>(*held));
      delete held;
    });
  };
  Service::Set<int>(service(int{'a'}));
  Service::Set<long>(service(long{'b'}));
  // A second service of the same type is refused and the first stays in place, while int and long
  // count as different types.
  EXPECT_THROW(Service::Set<int>(MakeShared<int>()), std::logic_error);
  EXPECT_EQ(*Service::Get<int>(), 'a');
  EXPECT_FALSE(Service::Get<short>());
  Service::ResetAll();
  // The service registered last ends first, so one that relies on an earlier service can still use
  // it while ending.
  EXPECT_THAT(ended, ElementsAre('b', 'a'));
}

}  // namespace

}  // namespace quillmoor
