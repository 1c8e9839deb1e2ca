/*
 * Checks the characters and scenery around the board and how they follow the game. Each test loads
 * a level, finds a scene controller, and drives it by playing moves, raising the game's events or
 * calling its handlers directly. State machines and counters are often read straight after an
 * event, while an animator's clip is usually read after at least one more frame. Several scenes
 * also limit how often they react, so the tests step simulated time to land on either side of such
 * a limit.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/loop/Time.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match3/actors/board/BompoGizmetAnimationBehaviour.h"
#include "game/match3/actors/board/ThrowingBehaviours.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/startup/states/FSM.h"
#include "game/ui/hud/layout/AbstractIdleActorController.h"
#include "game/ui/hud/layout/ActorLoader.h"
#include "game/ui/hud/layout/actors/ActorRunnerController.h"
#include "game/ui/hud/layout/scenery/SpeedChangerRunnerLevelsController.h"
#include "game/ui/hud/layout/scenery/TerrainMoverController.h"
#include "game/ui/hud/layout/scenes/DunmereLevel0FSM.h"
#include "game/ui/hud/layout/scenes/LayoutScenes.h"
#include "scenarios/actors/ActorLevelTest.h"

using namespace quillmoor;

namespace {

class LayoutScenesTest : public ActorLevelTest {
 protected:
  // Changes only the count. The tests follow it with OnStableBoard(), the event after which the
  // runner is expected to choose its state.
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

  // Eleven and ten stand on either side of the limit: at 11 the runner is still at ease, at 10 it
  // starts to fret.
  SetMovesLeft(11);
  Match3Logic::OnStableBoard();
  EXPECT_TRUE(runner->IsIn(runner->idleState));
  SetMovesLeft(10);
  Match3Logic::OnStableBoard();
  EXPECT_TRUE(runner->IsIn(runner->hardTimeState));
  Game().StepSeconds(2.2);  // It looks worried two seconds in.
  EXPECT_TRUE(runner->myAnimator->GetCurrentStateInfo(0).IsName("Worried"));
  // The blended state moves between the two poses as moves run out: half way at 10 moves, all the
  // way at 5. With idle at 2 and hard at 6, it would stand at 4 and then at 6.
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
  // Three moves would make it fret during play. Once the game is won, a stable board must no
  // longer pull it out of its win state.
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
  // The length of the walking clip is the time of one step, so the waits below follow the clip if
  // it changes.
  const float step = desert->walkAnimation->length;
  std::vector<Ref<AbstractTile>> crates;
  for (const auto& tile : Manager()->gameBoard()->GetAllTilesInBoard())
    if (tile && tile->tileType == kCrate && crates.size() < 2) crates.push_back(tile);
  ASSERT_EQ(crates.size(), 2u);
  const float start = desert->saelAnimator->transform->Position().x;
  // Both go in the same frame, before the scene can finish a step. One step starts and the other
  // has to wait in the queue, which is why one is left in it when walking begins.
  for (const auto& crate : crates) crate->Destroy();
  StepUntil("the first step", [&] { return desert->isWalking; }, 2);
  EXPECT_EQ(desert->queuedSteps, 1);
  // One and a half clips lands in the middle of the second step, with the queue already empty. One
  // more clip makes two and a half in all, past the end of both steps.
  Game().StepSeconds(step * 1.5);
  EXPECT_TRUE(desert->isWalking);  // The second step goes on from the first.
  EXPECT_EQ(desert->queuedSteps, 0);
  Game().StepSeconds(step);
  EXPECT_FALSE(desert->isWalking);
  EXPECT_GT(desert->saelAnimator->transform->Position().x, start);
}

TEST_F(LayoutScenesTest, BlockersRegrowingInOneFrameHitTheCrosserOnce) {
  StartLevel("dune-crossing");
  const auto desert = Find<DunmereCrossingDesertController>();
  ASSERT_TRUE(desert && desert->saelAnimator);
  Ref<BlockerTile> blocker;
  for (const auto& tile : Manager()->gameBoard()->GetAllTilesInBoard())
    if (!blocker && tile.Is<BlockerTile>()) blocker = tile.As<BlockerTile>();
  ASSERT_TRUE(blocker);
  // Other objects may listen to this event too, so the test compares against the count at the
  // start and not against a fixed number.
  const int listening = BlockerTile::OnHasBlockerRegenerated.Count();
  for (int regrown = 0; regrown < 3; ++regrown) BlockerTile::OnHasBlockerRegenerated(blocker);
  // The first of the frame hit it; the others found it deaf until the frame's end.
  EXPECT_EQ(BlockerTile::OnHasBlockerRegenerated.Count(), listening - 1);
  Game().Step();
  EXPECT_EQ(BlockerTile::OnHasBlockerRegenerated.Count(), listening);
  EXPECT_TRUE(desert->saelAnimator->GetCurrentStateInfo(0).IsName("Hit"));
}

TEST_F(LayoutScenesTest, TheIntroTellsItsStoryAnActABoardAndHandsTheLastBoardToPlay) {
  StartLevel("intro-chase");
  const auto intro = Find<DunmereLevel0FSM>();
  ASSERT_TRUE(intro);
  StepUntil("the story's cast", [&] { return intro->fsm != nullptr; });
  ASSERT_TRUE(intro->worm1Controller && intro->worm2Controller && intro->kt5ActorController);
  // First act: the robot and the fox set out, with the worms out of sight.
  EXPECT_EQ(intro->fsm->GetCurrentState(), intro->kezKT5State);
  EXPECT_FALSE(intro->worm1Controller->sceneObject->ActiveSelf());
  EXPECT_FALSE(intro->worm2Controller->sceneObject->ActiveSelf());
  // Plays up to 60 moves and reports whether the act was reached, so a story that gets stuck fails
  // the test instead of looping forever. If the act is already running, no move is made.
  const auto playUntil = [&](const Shared<FSMState>& act) {
    for (int move = 0; move < 60 && intro->fsm->GetCurrentState() != act; ++move) {
      PlayBestMove();
    }
    return intro->fsm->GetCurrentState() == act;
  };
  // Raises the destroyed event for a tile that stays on the board. Its type is changed only for
  // the length of the call and then put back, so the board plays on as before.
  const auto piece = [&](int kind) {
    const auto tile = Manager()->gameBoard()->GetAllTilesInBoard().front();
    const int was = tile->tileType;
    tile->tileType = kind;  // As a line piece or a bomb going would.
    Match3TurnDirector::OnAnyTileDestroyed(tile);
    tile->tileType = was;
  };
  // Waits until nothing but the kind of piece can keep a worm away. It steps whatever is missing
  // to 10.5 seconds since the last worm: 4 seconds after one, it steps 6.5 more; after 12, none.
  // Then it waits for running clips to end.
  const auto wormsFree = [&] {
    Game().StepSeconds(std::max(0.f, 10.5f - (Time::SinceSceneLoad() - intro->lastTimeWorm)));
    StepUntil("the worms at rest",
              [&] { return intro->wormOccupied <= 0 && intro->gizmetOccupied <= 0; });
  };
  const auto state = [](Ref<AbstractIdleActorController> actor) {
    return actor->myAnimator->GetCurrentStateInfo(0);
  };
  EXPECT_EQ(intro->lastTimeWorm, 0);  // No line piece of the first board called a worm.

  // Second act, when the first board ends: line pieces going call up a worm, bombs do not.
  ASSERT_TRUE(playUntil(intro->kt5WormScaresState));
  wormsFree();
  // In this act type 1 must leave the worms hidden and type 3 must bring them up. The next act
  // turns this round, so there type 3 leaves the time of the last worm unchanged and type 1 moves
  // it on.
  piece(1);
  EXPECT_FALSE(intro->worm1Controller->sceneObject->ActiveSelf());
  piece(3);
  const float shown = intro->lastTimeWorm;
  EXPECT_GT(shown, 0);
  EXPECT_TRUE(intro->worm1Controller->sceneObject->ActiveSelf());
  EXPECT_TRUE(intro->worm2Controller->sceneObject->ActiveSelf());
  // The event has only asked for the clip; the animator reports it after the next frame.
  Game().Step();
  EXPECT_TRUE(state(intro->kt5ActorController).IsName("ScareLeft"));

  // Third act, when the second board ends: a bomb going sends a worm at the robot.
  ASSERT_TRUE(playUntil(intro->kt5WormAttacksState));
  wormsFree();
  piece(3);
  EXPECT_EQ(intro->lastTimeWorm, shown);
  piece(1);
  EXPECT_GT(intro->lastTimeWorm, shown);
  Game().Step();
  EXPECT_TRUE(state(intro->worm2Controller).IsName("Attack"));
  EXPECT_TRUE(state(intro->kt5ActorController).IsName("Attack"));

  // The last board plays on to the win like any other.
  EXPECT_EQ(Level().Play().outcome, apps::LevelResult::Outcome::won);
}

TEST_F(LayoutScenesTest, AtNightAWormShowsAtMostOnceInTenSecondsAndNotWhileAClipRuns) {
  StartLevel("scene-night");
  const auto night = Find<KT5AndWormAtNightController>();
  ASSERT_TRUE(night && night->worm1Controller && night->worm2Controller && night->actorController);
  // Counts from the scene's load, not from now, so the first worm is due whatever time the level
  // took to start. The recorded time must then be above 10.
  Game().StepSeconds(10.5 - Time::SinceSceneLoad());
  const auto line = Manager()->gameBoard()->GetAllTilesInBoard().front();
  line->tileType = 3;  // As a line piece would.
  night->HandleOnDirectionalDestroyed(line);
  const float shown = night->lastTimeWorm;
  EXPECT_GT(shown, 10);
  Game().Step();
  EXPECT_GT(night->wormOccupied, 0);  // The worm's clip says so.
  // Only about five seconds after the last worm, so the spacing alone must refuse this piece and
  // leave the recorded time as it was.
  Game().StepSeconds(5);
  night->HandleOnDirectionalDestroyed(line);
  EXPECT_EQ(night->lastTimeWorm, shown);
  // Past the spacing but with a clip under way, nothing either.
  Game().StepSeconds(6);
  // Eleven seconds have passed by now, so the spacing no longer stands in the way and only the
  // clip started here can hold the worm back. Once it has ended and the worm is free, the same
  // call succeeds.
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
  // Won in the middle of the second guard's patrol. That patrol may run to its end, but it must
  // not hand over to the first guard again.
  Match3Logic::OnWinGame();
  EXPECT_TRUE(patrol->haveWon);
  StepUntil("the second patrol's end",
            [&] { return !second->GetCurrentStateInfo(0).IsName("Patrol"); });
  // Gives the first guard time to set out, so that finding it off patrol means the handover has
  // really stopped.
  Game().StepSeconds(1);
  EXPECT_FALSE(patrol->actor1Controller->myAnimator->GetCurrentStateInfo(0).IsName("Patrol"));
}

TEST_F(LayoutScenesTest, TheRobotWalksToItsPlaceAndChargesAtEachRaise) {
  StartLevel("robot-workshop");
  const auto robot = Find<BompoGizmetAnimationBehaviour>();
  ASSERT_TRUE(robot);
  StepUntil("its place", [&] { return robot->IsCloseToDestination(); }, 10);
  // Arriving and changing state are separate: the state machine gets one more frame to see that
  // the robot is at its place.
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
  // Added before the level starts, because the goals are shown while it is starting, and removed
  // before `seen` goes out of scope. One entry reading "Idle" means that they showed once, with
  // the ship already in.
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
  // The stage is inactive while the controller is added and given its loaders, so it does not
  // start with either of them unset.
  const auto patrol = stage->AddComponent<ActorsPatrolingController>();
  patrol->actor1Loader = first->GetComponent<ActorLoader>();
  patrol->actor2Loader = second->GetComponent<ActorLoader>();
  stage->SetActive(true);
  Game().Step(3);
  EXPECT_TRUE(patrol->actor2Loader->Loaded());
  EXPECT_FALSE(patrol->actor1Loader->Loaded());
  // One of two characters is there, which is not enough: the scene starts only with its full cast.
  // The move played next shows that the level itself goes on.
  EXPECT_FALSE(patrol->allLoaded);
  PlayBestMove();
  Destroy(stage);
}

TEST_F(LayoutScenesTest, ARobotLeftAloneNodsOffAndPiecesGoingWakeIt) {
  StartLevel("scene-peckers");
  const auto sleepy = Find<DunmereSleepyKT5Controller>();
  ASSERT_TRUE(sleepy && sleepy->actorController);
  StepUntil("a nap", [&] { return sleepy->currentState == 0; }, 5);
  bool woke = false;
  // The state is sampled as each piece goes, since the robot may nod off again before the move has
  // fully settled. One piece that finds it awake (state 1, where 0 is the nap) is enough.
  const auto onDestroyed = Match3TurnDirector::OnAnyTileDestroyed.AddOwnerless(
      [&](Ref<AbstractTile>) { woke |= sleepy->currentState == 1; });
  PlayBestMove();
  Match3TurnDirector::OnAnyTileDestroyed.Remove(onDestroyed);
  EXPECT_TRUE(woke);
  StepUntil("another nap", [&] { return sleepy->currentState == 0; }, 5);
}

}  // namespace
