/*
 * Drives the HUD's counter panels, which count tiles or turns towards a requirement and carry over
 * what goes beyond it. Three tests build a panel straight from its data through the HUD, then feed
 * it and check its text, excess, blocking, exit and anchor. The last one goes through the
 * configurator on an actor, which may create its panel only after three separate signals have
 * come. A level has to be started first, because the panels are made by the running game's HUD.
 */
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/match3/actors/controllers/TurnActionController.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/flights/SendSpecificTileToUI.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/counters/UICounterPanel.h"
#include "game/ui/hud/counters/UICounterPanelConfigurator.h"
#include "game/ui/hud/layout/BaseLayout.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

constexpr int kRed = 1;

class CounterPanelTest : public LevelTest {
 protected:
  // The defaults are set before setUp runs, so a test can override them as well as add its own
  // fields. The result can be null, so tests assert it.
  static Ref<UICounterPanel> MakePanel(const std::function<void(UICounterPanelData&)>& setUp) {
    auto data = MakeShared<UICounterPanelData>();
    data->usesBar = true;
    data->usesText = true;
    data->usesUIAnchors = true;
    setUp(*data);
    return ZRGame::Instance()->UI()->InstantiateUICounterPanel(data);
  }
  static std::string Text(Ref<UICounterPanel> panel) { return panel->CountText()->GetText(); }
};

// Ten tiles go to a panel that wants eight. The full panel keeps the other two as excess, and
// blocking it spends the eight and turns the two into the new count.
TEST_F(CounterPanelTest, CopiesFlyInUntilTheRequirementAndTheExcessWaitsForTheNextAct) {
  StartLevel("collector");
  const auto panel = MakePanel([](UICounterPanelData& data) {
    data.tilePair = MakeShared<DestroyTilesPair>(0, false, true, kRed, 8);
  });
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->IsInit());
  EXPECT_TRUE(panel->sceneObject->ActiveSelf());
  EXPECT_EQ(Text(panel), "0/8");
  const auto sender = panel->GetSendSpecificTileToUI();
  ASSERT_TRUE(sender && sender->IsEnabled());

  // Ten red pieces of the board fly at once: eight fill it, two wait for the next act.
  TileList reds;
  for (const auto& tile : Manager()->gameBoard()->GetAllTilesInBoard()) {
    // At most ten are taken, so the assertion below fails only if the board has fewer than ten
    // plain red tiles.
    if (tile->tileType == 0 && tile->tileColor == kRed && reds.size() < 10) reds.push_back(tile);
  }
  ASSERT_EQ(reds.size(), 10u);
  for (const auto& tile : reds) sender->ManualSendToUI(tile);
  // The number in flight is not capped at the requirement: all ten are on their way, and it falls
  // to zero as they arrive.
  EXPECT_EQ(panel->tilesToReachCount, 10);
  StepUntil("the copies", [&] { return panel->tilesToReachCount == 0; });
  Game().Step(2);
  EXPECT_EQ(Text(panel), "8/8");
  EXPECT_EQ(panel->excessValue, 2);
  EXPECT_TRUE(panel->CheckIsUIFull());
  // A full panel switches its sender off, so no further tiles fly to it before the next act.
  EXPECT_FALSE(sender->IsEnabled());

  // The act spends the requirement; the two carried over show when the panel comes back.
  panel->BlockUIPanel();
  StepUntil("the block", [&] { return panel->IsBlocked(); });
  // The stored count changes as soon as the panel is blocked, before the text is checked again
  // after the unblocking.
  EXPECT_EQ(panel->destroyTile->current, 2);
  // Blocking a blocked panel must neither spend the count again nor ask for a second unblock: one
  // call below frees it, and it still shows 2.
  panel->BlockUIPanel();
  panel->UnBlockUIPanel();
  EXPECT_FALSE(panel->IsBlocked());
  EXPECT_EQ(Text(panel), "2/8");
  // The sender is checked only after 0.6 s, as it need not be back at the moment the panel is
  // unblocked.
  Game().StepSeconds(0.6);
  EXPECT_TRUE(sender->IsEnabled());

  // The level's end hides it once, and nothing blocks it after that.
  panel->FinishPanelUI();
  panel->FinishPanelUI();
  Game().Step(2);
  EXPECT_FALSE(panel->sceneObject->ActiveSelf());
  EXPECT_TRUE(panel->isFinished);
  panel->BlockUIPanel();
  EXPECT_FALSE(panel->IsBlocked());
}

// Starting from 2 turns, three moves make 5. The panel shows 3 of 3 and keeps 2 as excess.
TEST_F(CounterPanelTest, ATurnPanelCountsMovesUpToItsTurnsAndKeepsTheRest) {
  StartLevel("collector");
  const auto panel = MakePanel([](UICounterPanelData& data) {
    data.isTurnPanel = true;
    data.turnsToAct = 3;
    data.exitMode = UICounterPanelExitMode::StuckOnGrey;
  });
  ASSERT_TRUE(panel);
  EXPECT_EQ(Text(panel), "0/3");
  std::vector<int> announced;
  const auto onTurn = UICounterPanel::OnUpdatedCurrentTurn.AddOwnerless(
      [&](int turns) { announced.push_back(turns); });
  panel->SetCurrentTurns(2);
  for (int move = 0; move < 3; ++move) {
    PlayBestMove();
  }
  UICounterPanel::OnUpdatedCurrentTurn.Remove(onTurn);
  EXPECT_EQ(Text(panel), "3/3");
  EXPECT_EQ(panel->excessValue, 2);
  // Each update is announced with the capped number: 2 when it is set, then 3 for each of the
  // three moves, although two of these only add to the excess.
  EXPECT_EQ(announced, (std::vector<int>{2, 3, 3, 3}));

  // While counting is suspended moves pass it by; resuming folds the excess back in.
  panel->BlockTurnCount();
  PlayBestMove();
  panel->UnblockTurnCount();
  EXPECT_EQ(panel->GetCurrentTurns(), 3);
  // If the suspended move had counted, the excess would now be 3.
  EXPECT_EQ(panel->excessValue, 2);
  panel->ResetUI();
  EXPECT_EQ(Text(panel), "0/3");

  // A grey exit keeps it on the screen.
  panel->FinishPanelUI();
  Game().Step(2);
  EXPECT_TRUE(panel->sceneObject->ActiveSelf());
  // The panel in the first test vanishes when it finishes; this one stays active and only has its
  // frame's material changed.
  EXPECT_EQ(panel->frameBackground->material, panel->blackAndWhiteMaterial);
}

TEST_F(CounterPanelTest, EachPanelTakesAnAnchorOfItsOwnDownTheColumnUntilItGoes) {
  StartLevel("collector");
  const auto hud = ZRGame::Instance()->UI();
  const auto& anchors = hud->characterUiAnchors;
  ASSERT_EQ(anchors.size(), 3u);
  std::vector<Ref<UICounterPanel>> panels;
  for (size_t i = 0; i < anchors.size(); ++i) {
    // Asking for an anchor does not use it up; only making a panel does. Otherwise the next round
    // would find the wrong one.
    EXPECT_EQ(hud->GetAnchorAvailable(), anchors[i]) << i;
    panels.push_back(MakePanel([](UICounterPanelData& data) {
      data.tilePair = MakeShared<DestroyTilesPair>(0, false, true, kRed, 8);
    }));
    ASSERT_TRUE(panels.back());
  }
  // With all three anchors taken the HUD returns null instead of giving one out twice.
  EXPECT_FALSE(hud->GetAnchorAvailable());
  // One under the other, none over another.
  EXPECT_GT(panels[0]->transform->Position().y, panels[1]->transform->Position().y);
  EXPECT_GT(panels[1]->transform->Position().y, panels[2]->transform->Position().y);
  // A panel that goes gives its anchor back.
  Destroy(panels[1]->sceneObject);
  Game().Step(2);
  EXPECT_EQ(hud->GetAnchorAvailable(), anchors[1]);
}

// The panel must appear at the third signal whatever the order, and never after only two.
TEST_F(CounterPanelTest, AnActorGetsItsPanelWhenTheHudTheLayoutAndItselfAreAllReady) {
  StartLevel("1");
  const std::function<void(Ref<UICounterPanelConfigurator>)> steps[] = {
      [](auto) { GameUiController::OnUiInitialized(); },
      [](auto) { BaseLayout::OnLayoutLoaded(ZRGame::Instance()->worldMiddleGroundCamera); },
      [](auto configurator) { configurator->InitComponent(); }};
  // The numbers index steps: 0 is the HUD, 1 the layout and 2 the actor itself. The three orders
  // put each of them last once, so each is tested as the one that completes the set.
  const std::array<int, 3> orders[] = {{0, 1, 2}, {2, 0, 1}, {1, 2, 0}};
  for (const auto& order : orders) {
    const auto actor = SceneObject::Create("Actor");
    // The controller's 4 turns become the panel's requirement, which shows as "0/4".
    actor->AddComponent<TurnActionController>()->doActionAfterTurns = 4;
    const auto configurator = actor->AddComponent<UICounterPanelConfigurator>();
    configurator->uiCounterPanelData->usesText = true;
    configurator->uiCounterPanelData->usesUIAnchors = true;
    // As an actor placed before the HUD and the layout are there.
    configurator->isUiLoaded = configurator->isBaseLayoutLoaded = false;
    std::vector<Ref<SceneObject>> announced;
    const auto onCreated = UICounterPanelConfigurator::OnUICounterPanelCreated.AddOwnerless(
        [&](Ref<SceneObject> owner, Ref<UICounterPanel>) { announced.push_back(owner); });
    // Without a panel the count reads as -1, which no real count of turns can be. The 2 set next
    // is not kept for later, as the new panel starts at 0.
    EXPECT_EQ(configurator->GetCurrentTurns(), -1);
    configurator->SetCurrentTurns(2);
    steps[order[0]](configurator);
    steps[order[1]](configurator);
    EXPECT_FALSE(configurator->uiCounterPanel()) << order[2];
    steps[order[2]](configurator);
    UICounterPanelConfigurator::OnUICounterPanelCreated.Remove(onCreated);
    const auto panel = configurator->uiCounterPanel();
    ASSERT_TRUE(panel) << order[2];
    // Comparing the whole list shows that the panel was announced once and for this actor.
    EXPECT_EQ(announced, std::vector<Ref<SceneObject>>{actor});
    EXPECT_EQ(Text(panel), "0/4");
    configurator->SetCurrentTurns(1);
    EXPECT_EQ(configurator->GetCurrentTurns(), 1);
    // Panel and actor are both removed, and a frame is stepped, so that the next order starts
    // without them.
    Destroy(panel->sceneObject);
    Destroy(actor);
    Game().Step();
  }
}

}  // namespace
