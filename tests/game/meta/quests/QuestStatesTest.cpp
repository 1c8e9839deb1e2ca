/*
 * Drives a cinematic quest through its statuses by sending it the actions of a bubble, and checks
 * the order of the statuses, the stars charged and the saved progress. The fixture adds the
 * quest's content, starts the services and joins the managers; a test then sets a star balance
 * where it needs one, builds the quest on a fake bubble and sends actions through Say. The fake
 * answers within the call, so a run from Select to Complete needs no engine steps.
 */
#include "engine/ui/canvas/Canvas.h"
#include "game/meta/poi/IPoiBubble.h"
#include "game/meta/poi/PoiManager.h"
#include "game/meta/poi/bubbles/PoiBubbleConfigurator.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/QuestServicesTest.h"
#include "game/meta/quests/data/CinematicQuestData.h"
#include "game/meta/quests/kinds/CinematicQuest.h"
#include "game/meta/world/MetaGameController.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/tophud/TopHudController.h"

namespace quillmoor {
namespace {

/// A bubble without a view: it says what it was asked, and ends its animations at once.
class FakeBubble : public Object, public IPoiBubble {
 public:
  explicit FakeBubble(bool alternateUI) : alternate(alternateUI) {}

  void Init() override {}
  Task<bool> SetupWithConfigurator(Shared<PoiBubbleConfigurator>) override { co_return true; }
  void ExecuteCinematicTransitionAnimation(Action<> onTransitionCompleted) override {
    calls.push_back("transition");
    // Calling back before returning means that what the quest does after the transition is done
    // when Say returns, so the tests can check it at once.
    onTransitionCompleted();
  }
  void ExecutePoiBubbleAction(std::string action) override { OnPoiBubbleAction(action); }
  void ChangeGroupsEnabledStatus(bool isEnabled) override {
    calls.push_back(isEnabled ? "groups on" : "groups off");
  }
  void SetActiveState(bool activeState) override { active = activeState; }
  bool IsActive() const override { return active; }
  void Release() override { calls.push_back("release"); }
  bool HasAlternateUI() const override { return alternate; }
  void SwitchToAlternateUI() override { calls.push_back("alternate"); }
  void SwitchToStandardUI() override { calls.push_back("standard"); }
  // Reports the exit in the same call, since there is no outro to wait for.
  void ExecuteUIOutro() override { OnPoiBubbleAction(IPoiBubbleConstants::POI_BUBBLE_EXIT_ACTION); }
  bool ShouldFocusCamera() const override { return false; }
  float GetTransitionOutroDuration() const override { return 0; }

  bool alternate = true, active = false;
  std::vector<std::string> calls;
};

// S_Quest is the key for both the asset and the saved progress. The price of 3 is what the
// balances in the tests are measured against: 3 is just enough, 2 is one short.
constexpr char kQuest[] = R"([
  {"asset": "S_Quest", "type": "CinematicQuestData", "_uid": "S_Quest", "triggerId": "T_Quest",
   "completeCost": 3}])";

class QuestStatesTest : public QuestServicesTest {
 protected:
  QuestStatesTest() {
    AddContent(kQuest);
    // This also fills _card and _inventory, so it has to come before the manager is given the
    // card.
    StartServices();
    // The top HUD needs a canvas to stand on.
    WindowManager::Instance()->canvas = Spawn("UiCanvas")->GetComponent<Canvas>();
    _controller = Make<MetaGameController>();
    _controller->poiManager = Make<PoiManager>();
    _manager = Make<QuestManager>();
    _manager->Initialize(nullptr, _controller, _card);
    // Counts ended executions apart from the status changes, so a test can tell that a cancel ends
    // the execution exactly once.
    _manager->OnQuestExecutionComplete.Add(nullptr, [this](Shared<Quest>) { ++_executionsEnded; });
  }

  /// A quest on a bubble, with the statuses it goes through.
  Shared<Quest> Build(bool alternateUI) {
    _bubble = MakeShared<FakeBubble>(alternateUI);
    const auto quest = MakeShared<CinematicQuest>();
    // Subscribed before Initialize, so that no status set during it is missed. The list is not
    // cleared afterwards, so the tests compare the quest's whole history, from the first Intro on.
    quest->StatusChanged.Add(nullptr, [this](QuestStatus status) { _statuses.push_back(status); });
    quest->Initialize(Assets::Get<QuestData>("S_Quest"), _bubble, _manager);
    return quest;
  }
  void Say(const char* action) { _bubble->OnPoiBubbleAction(action); }

  Ref<MetaGameController> _controller;
  Ref<QuestManager> _manager;
  Shared<FakeBubble> _bubble;
  std::vector<QuestStatus> _statuses;
  int _executionsEnded = 0;
};

using testing::ElementsAre;
using enum QuestStatus;

TEST_F(QuestStatesTest, ABubbleWithoutAConfirmLookCompletesWithoutAStarCheck) {
  // Without the alternate look there is no EditMode to confirm in: one Select leads from Intro to
  // Complete. The test sets no balance, as this path does not depend on it.
  const auto quest = Build(false);
  Say("Select");
  EXPECT_THAT(_statuses, ElementsAre(Intro, Complete));
  EXPECT_EQ(_card->metaGame->GetQuestProgress("S_Quest")->progress, 1);
}

TEST_F(QuestStatesTest, ExactlyEnoughStarsLeadIntoTheCinematicAndThePaymentComesAtTheEnd) {
  // The balance equals the price, so a check for more than 3 would fail here. The payment leaves 3
  // - 3 = 0.
  _inventory->SetStars(3);
  const auto quest = Build(true);
  Say("Select");
  EXPECT_THAT(_statuses, ElementsAre(Intro, EditMode));
  // The manager already counts the quest as executing while it waits for the confirmation.
  EXPECT_EQ(_manager->executingQuests().size(), 1u);
  Say("Select");  // Only "Accept" confirms.
  EXPECT_EQ(quest->currentStatus(), EditMode);
  Say("Accept");
  EXPECT_THAT(_statuses, ElementsAre(Intro, EditMode, EnoughStars, Complete));
  EXPECT_THAT(_bubble->calls, testing::Contains("transition"));
  EXPECT_EQ(_inventory->stars(), 0);
}

TEST_F(QuestStatesTest, TheCountersAreBackAsTheyWereOnceTheQuestIsDone) {
  _inventory->SetStars(3);
  const auto quest = Build(true);
  const auto hud = TopHudController::instance();
  // Everything is shown before the quest starts, so a counter that the quest hid and did not give
  // back would be caught by the loop below.
  hud->ApplyHudElements(_bubble.get(), HudElement::All);  // As the room shows them.
  Say("Select");
  Say("Accept");
  ASSERT_EQ(_statuses.back(), Complete);
  for (const HudElement element : {HudElement::Lives, HudElement::Coins, HudElement::Stars})
    EXPECT_TRUE(hud->IsActive(element)) << static_cast<int>(element);
}

TEST_F(QuestStatesTest, TooFewStarsChargeNothingAndGoBackToTheBubble) {
  _inventory->SetStars(2);
  const auto quest = Build(true);
  Say("Select");
  Say("Accept");
  // There is no popup to tell it here, so nothing would close it: the quest goes back at once.
  EXPECT_THAT(_statuses, ElementsAre(Intro, EditMode, NotEnoughStars, Cancel, Intro));
  EXPECT_EQ(_inventory->stars(), 2);
  // No progress entry exists at all, unlike the completed quest, whose entry holds 1.
  EXPECT_EQ(_card->metaGame->GetQuestProgress("S_Quest"), nullptr);
}

TEST_F(QuestStatesTest, ACancelGoesBackToTheBubbleInTheSameCall) {
  _inventory->SetStars(3);
  const auto quest = Build(true);
  Say("Select");
  // The cancel comes through the POI manager and not through the bubble, so it reaches the quest
  // by way of the controller set up in the fixture.
  _controller->poiManager->ExecutePoiCancelButton();
  EXPECT_THAT(_statuses, ElementsAre(Intro, EditMode, Cancel, Intro));
  EXPECT_EQ(_executionsEnded, 1);
  EXPECT_TRUE(_manager->executingQuests().empty());
  EXPECT_THAT(_bubble->calls, testing::Contains("groups on"));
  EXPECT_EQ(_inventory->stars(), 3);
  // The bubble works again.
  Say("Select");
  // Reaching EditMode a second time shows that the quest still listens to its bubble after the
  // cancel.
  EXPECT_EQ(quest->currentStatus(), EditMode);
}

TEST_F(QuestStatesTest, TheConfiguratorCarriesTheQuestsTextKeyAndPrice) {
  const auto quest = Build(true);
  const auto configurator = quest->GetConfigurator();
  EXPECT_EQ(configurator->localizationKey, "S_Quest");
  EXPECT_EQ(configurator->cost, 3);
  EXPECT_TRUE(quest->HasCompleteCost());
  // Building a quest and asking for its configurator must leave the back button unlocked.
  EXPECT_EQ(InputManager::Instance()->androidBackButtonLock, AndroidBackButtonLockContext::None);
}

}  // namespace
}  // namespace quillmoor
