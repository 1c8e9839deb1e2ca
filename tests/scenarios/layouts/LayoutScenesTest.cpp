#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/loop/Time.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/map/actors/AbstractIdleActorController.h"
#include "game/map/actors/ActorLoader.h"
#include "game/map/layouts/actors/ActorRunnerController.h"
#include "game/map/layouts/actors/BompoGizmetAnimationBehaviour.h"
#include "game/map/layouts/scenery/SpeedChangerRunnerLevelsController.h"
#include "game/map/layouts/scenery/TerrainMoverController.h"
#include "game/map/layouts/scenes/DunmereLevel0FSM.h"
#include "game/map/layouts/scenes/LayoutScenes.h"
#include "game/match3/actors/board/ThrowingBehaviours.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/startup/states/FSM.h"
#include "scenarios/actors/ActorLevelTest.h"

using namespace quillmoor;

namespace {

class LayoutScenesTest : public ActorLevelTest {
 protected:
  static void SetMovesLeft(int moves) {
    Manager()->LoseCondition().As<LoseMoves>()->SetRemainingMoves(moves);
  }
};

TEST_F(LayoutScenesTest, TheRunnerEasesWhileMovesRemainFretsBelowElevenAndCrossesTheFinish) {
  StartLevel("meadow-run");
  const auto mover = Find<TerrainMoverController>();
  const auto runner = Find<ActorRunnerController>();
  ASSERT_TRUE(mover && runner);
  EXPECT_EQ(runner->fsm->fsmName, "Runner FSM");

  // The hills scroll on their own.
  const auto hills = mover->layersRenderers.front();
  const float before = hills->OwnMaterial()->GetTextureOffset(mover->textureProperty).x;
  Game().StepSeconds(1);
  EXPECT_NE(hills->OwnMaterial()->GetTextureOffset(mover->textureProperty).x, before);

  SetMovesLeft(11);
  Match3Logic::OnStableBoard();
  EXPECT_TRUE(runner->IsIn(runner->idleState));
  SetMovesLeft(10);
  Match3Logic::OnStableBoard();
  EXPECT_TRUE(runner->IsIn(runner->hardTimeState));
  Game().StepSeconds(2.2);  // It looks worried two seconds in.
  EXPECT_TRUE(runner->myAnimator->GetCurrentStateInfo(0).IsName("Worried"));
  const float idle = runner->animIdleState.position, hard = runner->animHardTimeState.position;
  EXPECT_FLOAT_EQ(runner->clonedAnimState.position, idle + 0.5f * (hard - idle));
  SetMovesLeft(5);
  Match3Logic::OnStableBoard();
  EXPECT_FLOAT_EQ(runner->clonedAnimState.position, hard);

  // Extra moves bring it back to its ease.
  SetMovesLeft(15);
  Match3Logic::OnStableBoard();
  EXPECT_TRUE(runner->IsIn(runner->idleState));

  // The win: its place, its cheer and the finish line.
  const auto finish = mover->GetMovingGroup("Finish");
  ASSERT_TRUE(finish);
  Match3Logic::OnWinGame();
  Game().Step(2);
  EXPECT_TRUE(runner->IsIn(runner->winState));
  EXPECT_FALSE(finish->InInitialPos());
  SetMovesLeft(3);
  Match3Logic::OnStableBoard();
  EXPECT_TRUE(runner->IsIn(runner->winState));
  StepUntil("the finish", [&] { return runner->myAnimator->GetCurrentStateInfo(0).IsName("Win"); });
}

TEST_F(LayoutScenesTest, TwoCratesBrokenInOneMoveWalkTheCrosserTwoSteps) {
  constexpr int kCrate = 9;
  StartLevel("dune-crossing");
  const auto desert = Find<DunmereCrossingDesertController>();
  ASSERT_TRUE(desert && desert->saelAnimator && desert->walkAnimation);
  const float step = desert->walkAnimation->length;
  std::vector<Ref<AbstractTile>> crates;
  for (const auto& tile : Manager()->gameBoard()->GetAllTilesInBoard())
    if (tile && tile->tileType == kCrate && crates.size() < 2) crates.push_back(tile);
  ASSERT_EQ(crates.size(), 2u);
  const float start = desert->saelAnimator->transform->Position().x;
  for (const auto& crate : crates) crate->Destroy();
  StepUntil("the first step", [&] { return desert->isWalking; }, 2);
  EXPECT_EQ(desert->queuedSteps, 1);
  Game().StepSeconds(step * 1.5);
  EXPECT_TRUE(desert->isWalking);  // The second step goes on from the first.
  EXPECT_EQ(desert->queuedSteps, 0);
  Game().StepSeconds(step);
  EXPECT_FALSE(desert->isWalking);
  EXPECT_GT(desert->saelAnimator->transform->Position().x, start);
}

TEST_F(LayoutScenesTest, AtNightAWormShowsAtMostOnceInTenSecondsAndNotWhileAClipRuns) {
  StartLevel("scene-night");
  const auto night = Find<KT5AndWormAtNightController>();
  ASSERT_TRUE(night && night->worm1Controller && night->worm2Controller && night->actorController);
  Game().StepSeconds(10.5 - Time::SinceSceneLoad());
  const auto line = Manager()->gameBoard()->GetAllTilesInBoard().front();
  line->tileType = 3;  // As a line piece would.
  night->HandleOnDirectionalDestroyed(line);
  const float shown = night->lastTimeWorm;
  EXPECT_GT(shown, 10);
  Game().Step();
  EXPECT_GT(night->wormOccupied, 0);  // The worm's clip says so.
  Game().StepSeconds(5);
  night->HandleOnDirectionalDestroyed(line);
  EXPECT_EQ(night->lastTimeWorm, shown);
  // Past the spacing but with a clip under way, nothing either.
  Game().StepSeconds(6);
  night->OnGizmetAnimationStarted();
  line->tileType = 1;
  night->HandleOnBombDestroyed(line);
  EXPECT_EQ(night->lastTimeWorm, shown);
  night->OnGizmetAnimationEnded();
  while (night->wormOccupied > 0) Game().Step();
  night->HandleOnBombDestroyed(line);
  EXPECT_GT(night->lastTimeWorm, shown);
  line->tileType = 0;
}

TEST_F(LayoutScenesTest, GuardsHandTheirPatrolOverUntilTheWin) {
  StartLevel("scene-patrol");
  const auto patrol = Find<ActorsPatrolingController>();
  ASSERT_TRUE(patrol && patrol->allLoaded);
  const auto second = patrol->actor2Controller->myAnimator;
  StepUntil("the first patrol's end",
            [&] { return second->GetCurrentStateInfo(0).IsName("Patrol"); });
  Match3Logic::OnWinGame();
  EXPECT_TRUE(patrol->haveWon);
  StepUntil("the second patrol's end",
            [&] { return !second->GetCurrentStateInfo(0).IsName("Patrol"); });
  Game().StepSeconds(1);
  EXPECT_FALSE(patrol->actor1Controller->myAnimator->GetCurrentStateInfo(0).IsName("Patrol"));
}

TEST_F(LayoutScenesTest, TheRobotWalksToItsPlaceAndChargesAtEachRaise) {
  StartLevel("robot-workshop");
  const auto robot = Find<BompoGizmetAnimationBehaviour>();
  ASSERT_TRUE(robot);
  StepUntil("its place", [&] { return robot->IsCloseToDestination(); }, 10);
  Game().Step();
  EXPECT_EQ(robot->fsm->GetCurrentState(), robot->idleState);
  EXPECT_FALSE(robot->myAnimator->GetBool("Walk"));

  // A raise: it charges where it stands, and stays, being at its place.
  TileValueIncrementerBehaviour::OnIncrementStart(nullptr);
  Game().Step();
  EXPECT_TRUE(robot->myAnimator->GetCurrentStateInfo(0).IsName("Electrify"));
  Game().StepSeconds(3);
  EXPECT_EQ(robot->fsm->GetCurrentState(), robot->idleState);
}

TEST_F(LayoutScenesTest, TheChaseShipSailsInBeforeTheGoalsAreShown) {
  Launch();
  std::vector<std::string> seen;  // The ship's clip each time the goals show.
  const auto onShown = Match3Logic::OnShowObjectivePanel.AddOwnerless([&] {
    const auto ship = Find<DunmereVantaroKestrixChaseBehaviour>();
    seen.push_back(!ship                                                     ? "no ship"
                   : ship->myAnimator->GetCurrentStateInfo(0).IsName("Idle") ? "Idle"
                                                                             : "not yet in");
  });
  StartLevel("intro-chase");
  Match3Logic::OnShowObjectivePanel.Remove(onShown);
  EXPECT_EQ(seen, std::vector<std::string>{"Idle"});
}

TEST_F(LayoutScenesTest, AMissingCharacterLeavesItsSceneUnstartedAndTheLevelPlayable) {
  StartLevel("scene-patrol");
  const auto stage = SceneObject::Create("BrokenPatrol");
  const auto first = SceneObject::Create("First");
  const auto second = SceneObject::Create("Second");
  first->transform->SetParent(stage->transform, false);
  second->transform->SetParent(stage->transform, false);
  first->AddComponent<ActorLoader>()->prefabName = "NoSuchCharacter";
  second->AddComponent<ActorLoader>()->prefabName = "Scene_Guard";
  // Loaders start on the next frame, after the scene has subscribed.
  stage->SetActive(false);
  const auto patrol = stage->AddComponent<ActorsPatrolingController>();
  patrol->actor1Loader = first->GetComponent<ActorLoader>();
  patrol->actor2Loader = second->GetComponent<ActorLoader>();
  stage->SetActive(true);
  Game().Step(3);
  EXPECT_TRUE(patrol->actor2Loader->Loaded());
  EXPECT_FALSE(patrol->actor1Loader->Loaded());
  EXPECT_FALSE(patrol->allLoaded);
  Level().MakeBestMove();
  Level().WaitForStableBoard();
  Destroy(stage);
}

TEST_F(LayoutScenesTest, ARobotLeftAloneNodsOffAndPiecesGoingWakeIt) {
  StartLevel("scene-peckers");
  const auto sleepy = Find<DunmereSleepyKT5Controller>();
  ASSERT_TRUE(sleepy && sleepy->actorController);
  StepUntil("a nap", [&] { return sleepy->currentState == 0; }, 5);
  bool woke = false;
  const auto onDestroyed = Match3TurnDirector::OnAnyTileDestroyed.AddOwnerless(
      [&](Ref<AbstractTile>) { woke |= sleepy->currentState == 1; });
  Level().MakeBestMove();
  Level().WaitForStableBoard();
  Match3TurnDirector::OnAnyTileDestroyed.Remove(onDestroyed);
  EXPECT_TRUE(woke);
  StepUntil("another nap", [&] { return sleepy->currentState == 0; }, 5);
}

}  // namespace
