/*
 * Plays small levels with one or two actors and checks when they act, what they do to the pieces
 * and what they give back afterwards. A test finds its actor, brings its action controller to ask
 * for a turn through moves, collected pieces or a direct ManageAction, and steps the game until
 * the Acts counters show the act begun or ended. The director runs the acts and keeps a pool of
 * turns that have to wait. A waiting turn can block shuffling and lock the lose condition, so many
 * tests finish by checking that counters and locks are back at rest.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Time.h"
#include "engine/ui/graphics/Image.h"
#include "game/match3/actors/AbstractBaseBehaviour.h"
#include "game/match3/actors/CharacterBehaviour.h"
#include "game/match3/actors/behaviours/CageDestroyer.h"
#include "game/match3/actors/behaviours/DropperDestroyer.h"
#include "game/match3/actors/behaviours/StealerBehaviour.h"
#include "game/match3/actors/board/BoardBehaviours.h"
#include "game/match3/actors/board/ThrowingBehaviours.h"
#include "game/match3/actors/controllers/CollectTilesActionController.h"
#include "game/match3/actors/controllers/TurnActionController.h"
#include "game/match3/actors/targets/AssetActionForWinCondition.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/characters/actions/tiles/IncrementValueTileAction.h"
#include "game/match3/characters/director/CharactersDirector.h"
#include "game/match3/characters/placement/ActorSpot.h"
#include "game/match3/flow/GameFlowLogic.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/flights/SendSpecificTileToUI.h"
#include "game/match3/levels/goals/collect/AbstractCollectGoal.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"
#include "game/match3/levels/lose/AbstractLoseCondition.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/match3/matching/moves/HintsController.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/obstacles/tray/AppleTray.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/ObjectiveTileData.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/ui/hud/counters/UICounterPanel.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"
#include "scenarios/actors/ActorLevelTest.h"

using namespace quillmoor;

namespace {

class BoardActorsTest : public ActorLevelTest {
 protected:
  static Ref<CharactersDirector> Director() { return CharactersDirector::OfLevel(); }
  /// Lands as many of its pieces as a collecting actor needs, as a match would.
  static void FillCounter(Ref<CollectTilesActionController> collect) {
    // A failed ASSERT leaves this helper only; the calling test carries on and fails at its own
    // later checks.
    ASSERT_TRUE(collect && collect->tilePair);
    ObjectiveTileIdentity identity;
    identity.tileColor = collect->tilePair->tileColor;
    // One piece is given the whole required value, so a single arrival fills the counter: where 5
    // are needed, it lands as a piece worth 5.
    identity.tileValue = collect->tilePair->numberRequired;
    // The launch is announced before the arrival because the collector keeps track of pieces in
    // flight and holds its request back while one is still on its way.
    SendSpecificTileToUI::OnSpecificTileLaunchedToUI(collect->collectSendSpecificTileToUI,
                                                     identity);
    SendSpecificTileToUI::OnSpecificTileReachedUI(collect->collectSendSpecificTileToUI, identity);
  }
};

TEST_F(BoardActorsTest, TheJackdawTakesAPieceEveryThreeMovesAndItsCellStaysEmptyForHalfASecond) {
  StartLevel("jackdaw");
  const auto jackdaw = Find<StealerBehaviour>();
  ASSERT_TRUE(jackdaw);
  EXPECT_TRUE(jackdaw->IsIdle());
  EXPECT_TRUE(jackdaw->characterBehaviour->IsEnabled());
  EXPECT_TRUE(jackdaw->uiCounterPanel) << "its counter panel";
  const auto turns = jackdaw->actionController.As<TurnActionController>();
  ASSERT_TRUE(turns);
  // Matched pieces wear the jackdaw down towards its death. A need of 999 is out of reach here, so
  // it lives through the moves of the test.
  jackdaw->characterBehaviour->destroyTilesCondition->tilePair->numberRequired = 999;
  Acts acts(jackdaw);
  PlayBestMove();
  PlayBestMove();
  EXPECT_EQ(acts.begun, 0);
  // Two of the three moves are made: 3 - 2 leaves 1, and the act must not have begun.
  EXPECT_EQ(turns->countUntilNextMove, 1);
  // The third move is followed by stepping rather than by a wait for the board, so that the test
  // can look at the cell as soon as the theft begins.
  Level().MakeBestMove();
  StepUntil("the theft", [&] { return acts.begun == 1; });
  const auto piece = jackdaw->currentBoardPiece;
  ASSERT_TRUE(piece);
  // The emptied cell has to refuse falling tiles, or the pieces above would fill it at once and
  // the gap would not be seen.
  EXPECT_FALSE(piece->allowTileFalling);
  const double start = Time::Now();
  StepUntil("the cell to reopen", [&] { return piece->allowTileFalling; });
  // The half second gets 0.05 s of slack for the length of a frame.
  EXPECT_LE(Time::Now() - start, 0.55);
  StepUntil("the end of the act", [&] { return acts.ended == 1; });
  Level().WaitForStableBoard();
  EXPECT_TRUE(piece->Tile()) << "the cell has filled again";
  EXPECT_EQ(Director()->actionsExecuting, 0);
  EXPECT_FALSE(Manager()->boardShuffleController->IsShufflingBlocked());
  // The act has started the countdown again from its full three moves.
  EXPECT_EQ(turns->countUntilNextMove, 3);
}

TEST_F(BoardActorsTest, EachActorIsHeardAtItsAct) {
  const std::pair<std::string_view, std::string_view> calls[] = {{"jackdaw", "Actor_Caw"},
                                                                 {"badger", "Actor_Drum"},
                                                                 {"otter", "Actor_Splash"},
                                                                 {"beaver", "Actor_Gnaw"},
                                                                 {"owl", "Actor_Hoot"}};
  for (const auto& [level, call] : calls) {
    StartLevel(level);
    const auto actor = Find<AbstractBaseBehaviour>();
    ASSERT_TRUE(actor && actor->actionController) << level;
    // Asking the controller directly spares the test the moves or pieces that this actor would
    // otherwise need.
    actor->actionController->ManageAction();
    // A key's takes are its name, or its name and a number.
    const auto sounding = [&] {
      // The scan covers the scene's audio sources and not just the actor's own, and skips those
      // without a clip before reading a name.
      for (const auto& source : FindComponents<AudioSource>()) {
        if (source->IsPlaying() && source->Clip() && source->Clip()->name.starts_with(call))
          return true;
      }
      return false;
    };
    // This call returns a bool, so an actor that stays silent is reported with its level's name
    // and the loop goes on to the next.
    EXPECT_TRUE(EngineTest::StepUntil(sounding, 8)) << level << " is silent";
  }
}

TEST_F(BoardActorsTest, ACollectorNeedingFiveActsOnTheThirdArrivalAndTheRestCarriesOver) {
  StartLevel("badger");
  const auto badger = Find<EarthquakeBehaviour>();
  ASSERT_TRUE(badger);
  const auto collect = badger->actionController.As<CollectTilesActionController>();
  ASSERT_TRUE(collect && collect->collectSendSpecificTileToUI);
  // The need and the count are set by hand, so the sums below do not depend on the level's record.
  collect->tilePair->numberRequired = 5;
  collect->tilePair->current = 0;
  Acts acts(badger);
  const auto flyer = collect->collectSendSpecificTileToUI;
  const auto arrive = [&](int value) {
    ObjectiveTileIdentity identity;
    identity.tileColor = collect->tilePair->tileColor;
    identity.tileValue = value;
    SendSpecificTileToUI::OnSpecificTileLaunchedToUI(flyer, identity);
    SendSpecificTileToUI::OnSpecificTileReachedUI(flyer, identity);
  };
  // Two arrivals of 2 make 4, one short of the five, so nothing may begin yet.
  arrive(2);
  arrive(2);
  Game().Step(2);
  EXPECT_EQ(acts.begun, 0);
  // A tile still in flight holds the request back until it has arrived.
  ObjectiveTileIdentity late;
  late.tileColor = collect->tilePair->tileColor;
  late.tileValue = 1;
  SendSpecificTileToUI::OnSpecificTileLaunchedToUI(flyer, late);
  // The count is now 4 + 3 = 7 and the need is met, but the piece worth 1 launched before it has
  // not landed.
  arrive(3);
  Game().Step(3);
  EXPECT_EQ(acts.begun, 0);
  // The lose condition is locked as soon as the turn is owed, before the act begins, so the level
  // cannot be lost in between.
  EXPECT_TRUE(Manager()->LoseCondition()->IsLocked());
  SendSpecificTileToUI::OnSpecificTileReachedUI(flyer, late);
  StepUntil("the quake", [&] { return acts.begun == 1; });
  EXPECT_EQ(collect->tilePair->current, 3);  // 2 + 2 + 3 + 1 - 5
  StepUntil("the end of the quake", [&] { return acts.ended == 1; }, 60);
  EXPECT_FALSE(collect->isDoingAction);
  EXPECT_EQ(Director()->actionsExecuting, 0);
  Level().WaitForStableBoard();
  // The lock is given back by the time the board has settled after the act; one left behind would
  // keep the level from ever being lost.
  EXPECT_FALSE(Manager()->LoseCondition()->IsLocked());
}

TEST_F(BoardActorsTest, TheBadgersTwoSweepsCrackTheCratesRowByRowATenthOfASecondApart) {
  StartLevel("badger");
  const auto badger = Find<EarthquakeBehaviour>();
  ASSERT_TRUE(badger);
  // Both the expected duration and the number of crates broken below rest on two sweeps, so
  // another strength stops the test here.
  ASSERT_EQ(badger->quakeStrength, 2);
  const double start = Time::Now();
  const auto crates = [&] {
    int count = 0;
    // Is gives a bool, which adds 1 for a crate and 0 for other tiles.
    for (const auto& tile : Manager()->gameBoard()->GetAllTilesInBoard())
      count += tile.Is<BlockerTile>();
    return count;
  };
  EXPECT_EQ(crates(), 6);
  Acts acts(badger);
  badger->actionController->ManageAction();
  StepUntil("the quake", [&] { return acts.begun == 1; });
  StepUntil("the end of the quake", [&] { return acts.ended == 1; }, 60);
  // Two layers each, one a sweep: the crates are gone, in 1 s plus two sweeps of 8 rows.
  EXPECT_NEAR(Time::Now() - start, 1 + 2 * 8 * 0.1, 0.2);
  Level().WaitForStableBoard();
  EXPECT_EQ(crates(), 0);
}

TEST_F(BoardActorsTest, TheWoodpeckerPecksAStoneEveryTwoMovesUntilNoneIsLeftAndLeavesWithItsPanel) {
  StartLevel("woodpecker");
  const auto pecker = Find<KlarbillBehaviour>();
  ASSERT_TRUE(pecker);
  // The panel is not there from the first frame, so both the reference and its initialisation are
  // awaited before it is used.
  StepUntil("the counter panel",
            [&] { return pecker->uiCounterPanel && pecker->uiCounterPanel->IsInit(); });
  // The panel is kept in a variable of its own because it is examined again after the woodpecker
  // has gone.
  const auto panel = pecker->uiCounterPanel;
  Game().StepSeconds(0.5);
  EXPECT_TRUE(panel->sceneObject->ActiveInHierarchy());
  // It stands beside the board, in the meadow, and flies out to each stone.
  EXPECT_FALSE(pecker->sceneObject->GetComponentInParent<Board>(Inactive::Include));
  EXPECT_EQ(pecker->inmortalBlockersCount, 3);
  Acts acts(pecker);
  // The name is a lookup key, so its spelling has to match the tile type asset.
  const int stone = TileTypeAsset::Current()->GetTileByName("InmortalBlocker");
  const auto stones = [&] {
    TileList found;
    Manager()->gameBoard()->GetAllTilesOfTypeInBoard(stone, found);
    return found.size();
  };
  // The plain pieces the moves match do not wear it down: its record makes it immortal, so it
  // leaves only once no stone is left.
  int moves = 0;
  // The limit of 16 moves ends the loop if the woodpecker stays; three stones at two moves each
  // need at least 6.
  while (!pecker->IsDead() && moves < 16) {
    PlayBestMove();
    ++moves;
    // The stones are counted straight after the move that ended it, so a departure with stones
    // still on the board is reported with the number of that move.
    if (pecker->IsDead()) EXPECT_EQ(stones(), 0u) << "gone after move " << moves;
  }
  EXPECT_TRUE(pecker->IsDead());
  EXPECT_EQ(acts.ended, 3);
  EXPECT_GE(moves, 6);  // A peck every two moves.
  EXPECT_EQ(Director()->actionsExecuting, 0);
  // Its counter goes with it, fading out, while the level plays on.
  EXPECT_TRUE(panel->isFinished);
  // Either state counts as gone: the object switched off, or its frame faded below an alpha of
  // 0.01.
  StepUntil("the panel faded out", [&] {
    return !panel->sceneObject->ActiveInHierarchy() || panel->frameBackground->color.a < 0.01f;
  });
  for (const auto& part : {panel->characterIcon, panel->bar}) EXPECT_LT(part->color.a, 0.01f);
  EXPECT_TRUE(Manager()->logic->IsPlaying());
}

TEST_F(BoardActorsTest, TheOtterWashesEveryYellowPieceGreen) {
  StartLevel("otter");
  const auto otter = Find<WaterSplashBehaviour>();
  ASSERT_TRUE(otter);
  // The colour is read from the otter itself, so the count follows whatever the level's record
  // sets.
  const auto yellow = [&] {
    return Manager()->gameBoard()->GetAllTilesOfColorInBoard(otter->colorToChange).size();
  };
  // Without such pieces at the start, the zero at the end would prove nothing.
  ASSERT_GT(yellow(), 0u);
  Acts acts(otter);
  otter->actionController->ManageAction();
  StepUntil("the splash", [&] { return acts.ended == 1; });
  EXPECT_EQ(yellow(), 0u);
}

TEST_F(BoardActorsTest, TheSquirrelThrowsTwoBombsOntoPlainPieces) {
  StartLevel("squirrel");
  const auto squirrel = Find<SpawnAndThrowTileBehaviour>();
  ASSERT_TRUE(squirrel);
  // Bombs are recognised by sharing the tile type of the piece the squirrel spawns.
  const auto bombs = [&] {
    int count = 0;
    for (const auto& tile : Manager()->gameBoard()->GetAllTilesInBoard())
      count += tile->tileType == squirrel->tileToSpawn->tileType;
    return count;
  };
  // Only the difference matters, so bombs that the level already holds do not disturb the check.
  const int before = bombs();
  Acts acts(squirrel);
  squirrel->actionController->ManageAction();
  StepUntil("the throws", [&] { return acts.ended == 1; });
  // The act may end while the bombs are still in the air, so their landing is awaited separately.
  StepUntil("the bombs to land", [&] { return bombs() == before + 2; });
  // The act gave back the hints it stopped.
  EXPECT_EQ(Manager()->hintsController->HintDisableLock, 0);
}

TEST_F(BoardActorsTest, TheOwlRaisesThreePiecesThatTheGoalStillNeeds) {
  StartLevel("owl");
  const auto owl = Find<TileValueIncrementerBehaviour>();
  ASSERT_TRUE(owl);
  Acts acts(owl);
  owl->actionController->ManageAction();
  StepUntil("the lantern", [&] { return acts.ended == 1; });
  int raised = 0;
  for (const auto& tile : Manager()->gameBoard()->GetAllTilesInBoard()) {
    // A raised piece is known by the TileIncremented component beneath it, which is also found
    // while inactive.
    if (tile->GetComponentInChildren<TileIncremented>(Inactive::Include)) {
      ++raised;
      EXPECT_EQ(tile->tileColor, 4) << "only the goal's yellow";
    }
  }
  EXPECT_EQ(raised, 3);
}

TEST_F(BoardActorsTest, AnActorDisabledOrKilledWhileItsTurnWaitsGivesTheTurnAndItsLocksBack) {
  for (const bool killed : {false, true}) {
    // Both passes run through the same lines, so the trace tells which of them a failure belongs
    // to.
    SCOPED_TRACE(killed ? "killed" : "disabled");
    StartLevel("badger");
    const auto badger = Find<EarthquakeBehaviour>();
    ASSERT_TRUE(badger);
    const auto collect = badger->actionController.As<CollectTilesActionController>();
    // Another act runs alone, so the badger's turn waits in the pool.
    Director()->actionBlocksFlow = true;
    FillCounter(collect);
    Game().Step(2);
    EXPECT_TRUE(collect->isDoingAction);
    EXPECT_TRUE(Manager()->LoseCondition()->IsLocked());
    // The pool must hold exactly this one turn, or its being empty later would not show that the
    // badger's turn was withdrawn.
    ASSERT_EQ(Director()->actionsReservedPool.size(), 1u);
    EXPECT_TRUE(Manager()->boardShuffleController->IsShufflingBlocked());
    if (killed) {
      badger->Die();
      EXPECT_TRUE(badger->IsDead());
    } else {
      // Switching the character off is the milder of the two ways out: it can be switched on
      // again, as the last part of the pass does.
      badger->characterBehaviour->UpdateState(false);
    }
    // No step is made between the call and these checks, so the turn and the locks have to come
    // back within the call itself.
    EXPECT_TRUE(Director()->actionsReservedPool.empty());
    EXPECT_FALSE(collect->isDoingAction);
    EXPECT_FALSE(Manager()->boardShuffleController->IsShufflingBlocked());
    EXPECT_FALSE(Manager()->LoseCondition()->IsLocked());
    // The director is freed only after the checks, so the pool cannot have emptied by letting the
    // badger act.
    Director()->actionBlocksFlow = false;
    // Counting starts here, which leaves out whatever happened while the turn was waiting.
    Acts acts(badger);
    if (killed) {
      // Nothing is left waiting for it: the board plays on and it never acts.
      PlayBestMove();
      PlayBestMove();
      EXPECT_EQ(acts.begun, 0);
      EXPECT_EQ(Director()->actionsExecuting, 0);
    } else {
      // Back on its board, it takes its subscriptions again and acts on its next turn.
      badger->characterBehaviour->UpdateState(true);
      // The direct request shows that the controller is working again after having been switched
      // off.
      collect->ManageAction();
      StepUntil("the quake", [&] { return acts.begun == 1; });
    }
  }
}

TEST_F(BoardActorsTest, TheLastMoveLosesOnlyOnceBothActorsItCalledHaveActed) {
  StartLevel("drum-and-splash");
  const auto badger = Find<EarthquakeBehaviour>();
  const auto otter = Find<WaterSplashBehaviour>();
  ASSERT_TRUE(badger && otter);
  Acts badgerActs(badger), otterActs(otter);
  std::vector<int> endedWhenLost;
  const auto lost = Match3Logic::OnLoseGame.AddOwnerless([&] {
    // Takes both counts at the moment of the first loss; the test for empty keeps a later event
    // from overwriting them.
    if (endedWhenLost.empty()) endedWhenLost = {badgerActs.ended, otterActs.ended};
  });
  // One move left makes the next move the last, so the loss has to wait for the two acts it brings
  // about.
  Manager()->LoseCondition().As<LoseMoves>()->SetRemainingMoves(1);
  Level().MakeBestMove();
  Game().Step(2);
  // Both have their pieces during the last move, and wait for the board to come to rest.
  for (const Ref<AbstractBaseBehaviour> actor :
       {Ref<AbstractBaseBehaviour>(badger), Ref<AbstractBaseBehaviour>(otter)})
    FillCounter(actor->actionController.As<CollectTilesActionController>());
  StepUntil("the loss", [&] { return !endedWhenLost.empty(); }, 60);
  // The handler refers to variables of this test, so it has to be removed before they go out of
  // scope.
  Match3Logic::OnLoseGame.Remove(lost);
  // A 0 in either place would mean that the level was lost before that actor had finished.
  EXPECT_EQ(endedWhenLost, (std::vector<int>{1, 1}));
}

TEST_F(BoardActorsTest, TheBeaverBreaksTheFirstCarrotBedLeftOnItsTurn) {
  StartLevel("beaver");
  const auto beaver = Find<CageDestroyer>();
  ASSERT_TRUE(beaver);
  EXPECT_FALSE(beaver->sceneObject->GetComponentInParent<Board>(Inactive::Include));
  // Lists the beds of the active board in the order of its hierarchy and drops references that are
  // no longer valid, so a broken bed disappears from the list.
  const auto beds = [&] {
    std::vector<Ref<AppleTray>> left;
    for (const auto& bed :
         Manager()->ActiveBoard()->sceneObject->GetComponentsInChildren<AppleTray>())
      if (bed) left.push_back(bed);
    return left;
  };
  const auto before = beds();
  // Two beds are the minimum, because the check at the end compares the new first bed with the old
  // second one.
  ASSERT_GE(before.size(), 2u);
  Acts acts(beaver);
  beaver->actionController->ManageAction();
  StepUntil("the beaver's act", [&] { return acts.ended == 1; });
  // The bed may outlast the act by some frames, so its removal is awaited as well.
  StepUntil("the bed to go", [&] { return beds().size() == before.size() - 1; });
  const auto after = beds();
  EXPECT_EQ(after.front(), before[1]);  // The first bed went.
  EXPECT_EQ(Director()->actionsExecuting, 0);
}

TEST_F(BoardActorsTest, ATurnControllerAllowedOneActNeverCountsAgain) {
  StartLevel("jackdaw");
  const auto jackdaw = Find<StealerBehaviour>();
  const auto turns = jackdaw->actionController.As<TurnActionController>();
  ASSERT_TRUE(turns);
  jackdaw->characterBehaviour->destroyTilesCondition->tilePair->numberRequired = 999;
  // Despite its name this holds the number of acts still allowed: it starts at 1 here and must be
  // 0 at the end.
  turns->actionsLaunched = 1;
  Acts acts(jackdaw);
  for (int move = 0; move < 3; ++move) PlayBestMove();
  StepUntil("the theft", [&] { return acts.ended == 1; });
  // Spending the last act drops the subscription to new moves, which is what freezes the
  // countdown.
  EXPECT_FALSE(turns->isSubscribedToNewMove);
  const int count = turns->countUntilNextMove;
  // Four moves are more than the three a turn takes, so a controller still counting would have
  // acted again.
  for (int move = 0; move < 4; ++move) PlayBestMove();
  EXPECT_EQ(acts.begun, 1);
  EXPECT_EQ(turns->countUntilNextMove, count);
  EXPECT_EQ(turns->actionsLaunched, 0);
}

TEST_F(BoardActorsTest, AGoalThatNoTargetServesIsLoggedAndTheActEnds) {
  StartLevel("jackdaw");
  const auto jackdaw = Find<StealerBehaviour>();
  // The empty set of actions replaces the level's own, so none of the goals finds a target.
  jackdaw->winConditionAction = MakeShared<AssetActionForWinCondition>();
  // The message has to be announced before the act that logs it.
  ExpectError("There are not Actions for these Win Conditions");
  Acts acts(jackdaw);
  jackdaw->actionController->ManageAction();
  StepUntil("the empty act", [&] { return acts.ended == 1; });
  EXPECT_EQ(Director()->actionsExecuting, 0);
  // One more move shows that the level can still be played after an act that did nothing.
  PlayBestMove();
}

TEST_F(BoardActorsTest, ALowerPriorityActsFirstOnTheSameStableBoard) {
  StartLevel("drum-and-splash");
  const auto badger = Find<EarthquakeBehaviour>();
  const auto otter = Find<WaterSplashBehaviour>();
  ASSERT_TRUE(badger && otter);
  ASSERT_EQ(badger->actionController->priority, 1);
  ASSERT_EQ(otter->actionController->priority, 0);
  std::vector<Ref<AbstractBaseBehaviour>> order;
  const auto started = AbstractBaseBehaviour::OnActionStarted.AddOwnerless(
      [&](Ref<AbstractBaseBehaviour> behaviour) { order.push_back(behaviour); });
  // Both ask during a move, and wait for the board to come to rest.
  Level().MakeBestMove();
  Game().Step(2);
  // The badger asks first although it has the higher number, so the expected order can come from
  // the priority alone and not from who asked earlier.
  badger->actionController->ManageAction();
  otter->actionController->ManageAction();
  StepUntil("both acts", [&] { return order.size() == 2; }, 60);
  AbstractBaseBehaviour::OnActionStarted.Remove(started);
  EXPECT_EQ(order, (std::vector<Ref<AbstractBaseBehaviour>>{otter, badger}));
  // Both acts have merely begun at this point, so the test waits for the director to run out of
  // them before it ends.
  StepUntil("the end of both", [&] { return Director()->actionsExecuting == 0; }, 60);
}

TEST_F(BoardActorsTest, AnActorOwedATurnActsTheMomentTheBoardComesToRest) {
  StartLevel("badger");
  const auto badger = Find<EarthquakeBehaviour>();
  // The test makes sense only for an actor that waits for the board, so this is made certain
  // first.
  ASSERT_TRUE(badger && badger->WaitForStableBoardToDoAction());
  Acts acts(badger);
  // A player who moves the instant the board rests would otherwise keep it from its turn.
  std::optional<int> begunAtRest;
  const auto atRest = Match3Logic::OnStableBoard.AddOwnerless([&] {
    // Keeps the count from the first rest alone. The optional tells "not at rest yet" apart from
    // "at rest with no act begun", which a plain 0 could not.
    if (!begunAtRest) begunAtRest = acts.begun;
  });
  Level().MakeBestMove();
  // The request must fall within the move; on a board still at rest the badger could act at once.
  StepUntil("the move", [&] { return !Manager()->logic->IsBoardStable(); });
  badger->actionController->ManageAction();
  Game().Step();
  EXPECT_EQ(acts.begun, 0) << "not while the board moves";
  StepUntil("the board at rest", [&] { return begunAtRest.has_value(); });
  Match3Logic::OnStableBoard.Remove(atRest);
  // A 1 means that the act had already begun when the handler ran, during the same event and not a
  // frame later.
  EXPECT_EQ(begunAtRest, 1);
  StepUntil("the end of the act", [&] { return acts.ended == 1; });
}

TEST_F(BoardActorsTest, AJackdawKilledDuringItsActDiesOnceTheActIsOver) {
  StartLevel("jackdaw");
  const auto jackdaw = Find<StealerBehaviour>();
  ASSERT_TRUE(jackdaw);
  Acts acts(jackdaw);
  jackdaw->actionController->ManageAction();
  StepUntil("the theft", [&] { return acts.begun == 1; });
  // Calls for the death directly, in place of matching the pieces that would bring it about.
  jackdaw->characterBehaviour->destroyTilesCondition->TriggerOnCharacterDeathNeeded();
  // During an act the death is only noted, which lets the act come to its end before the jackdaw
  // dies.
  EXPECT_TRUE(jackdaw->pendingDeath);
  EXPECT_FALSE(jackdaw->IsDead());
  StepUntil("the end of the act", [&] { return acts.ended == 1; });
  Game().Step(2);
  EXPECT_TRUE(jackdaw->IsDead());
  // Both have to be false: the controller is switched off and no death is left waiting.
  EXPECT_FALSE(jackdaw->actionController->isEnabled || jackdaw->pendingDeath);
  // A second request changes nothing.
  jackdaw->characterBehaviour->destroyTilesCondition->TriggerOnCharacterDeathNeeded();
  EXPECT_TRUE(jackdaw->IsDead());
  EXPECT_EQ(Director()->actionsExecuting, 0);
}

TEST_F(BoardActorsTest, ACollectorEnabledWithAFullCountAsksOnceAndLocksTheLevelOnce) {
  StartLevel("badger");
  const auto badger = Find<EarthquakeBehaviour>();
  const auto collect = badger->actionController.As<CollectTilesActionController>();
  ASSERT_TRUE(collect);
  Acts acts(badger);
  // The count is filled while the controller is off, so it is Enable that has to notice the full
  // count and ask for the turn.
  collect->Disable();
  collect->tilePair->current = collect->tilePair->numberRequired;
  collect->Enable();
  EXPECT_TRUE(collect->hasAskedForAction);
  // A tile that arrives within the second does not ask, nor lock, again.
  ObjectiveTileIdentity identity;
  identity.tileColor = collect->tilePair->tileColor;
  identity.tileValue = 1;
  SendSpecificTileToUI::OnSpecificTileLaunchedToUI(collect->collectSendSpecificTileToUI, identity);
  SendSpecificTileToUI::OnSpecificTileReachedUI(collect->collectSendSpecificTileToUI, identity);
  StepUntil("the quake", [&] { return acts.begun == 1; });
  StepUntil("its end", [&] { return acts.ended == 1; }, 60);
  Level().WaitForStableBoard();
  // A second lock would outlast the single act and still hold here.
  EXPECT_FALSE(Manager()->LoseCondition()->IsLocked());
  EXPECT_EQ(acts.begun, 1);
}

TEST_F(BoardActorsTest, OnTwoBoardsEachJackdawStandsAtItsSpotBesideTheBoardAndActsOnlyOnItsOwn) {
  StartLevel("jackdaws-beside");
  // The search includes inactive objects because the second jackdaw is hidden until its board
  // comes.
  const auto all = FindComponents<StealerBehaviour>(Inactive::Include);
  ASSERT_EQ(all.size(), 2u);
  const auto boardOf = [](Ref<StealerBehaviour> jackdaw) {
    return jackdaw->characterBehaviour->myBoard->levelPosition;
  };
  // The search promises no order, so the two are told apart by the level position of their boards.
  const auto first = boardOf(all[0]) == 0 ? all[0] : all[1];
  const auto second = first == all[0] ? all[1] : all[0];
  ASSERT_EQ(boardOf(second), 1);

  // Each stands in the layout at the spot its record's position names, not on a board.
  for (const auto& [jackdaw, spot] : {std::pair{first, 0}, std::pair{second, 1}}) {
    const auto root = jackdaw->characterBehaviour;
    const auto holder = root->transform->Parent()->GetComponent<ActorSpot>();
    ASSERT_TRUE(holder) << "jackdaw of board " << boardOf(jackdaw);
    EXPECT_EQ(holder->position, spot);
    EXPECT_FALSE(root->GetComponentInParent<Board>());
    // The actor must be on the layer of the spot that holds it, since it is placed under that
    // object and not under a board.
    EXPECT_EQ(root->sceneObject->Layer(), holder->sceneObject->Layer());
  }
  EXPECT_TRUE(first->characterBehaviour->IsEnabled());
  EXPECT_TRUE(first->sceneObject->ActiveInHierarchy());
  EXPECT_FALSE(second->characterBehaviour->IsEnabled());
  EXPECT_FALSE(second->sceneObject->ActiveInHierarchy()) << "hidden until its board comes";
  // The HUD counts for the jackdaw at the board only: one counter panel, its own.
  const auto shownPanels = [] {
    auto panels = FindComponents<UICounterPanel>();
    std::erase_if(panels, [](Ref<UICounterPanel> panel) { return panel->isFinished; });
    return panels;
  };
  ASSERT_EQ(shownPanels().size(), 1u);
  EXPECT_EQ(shownPanels()[0], first->uiCounterPanel);

  // Besides returning the turn controller, this puts the jackdaw's death out of reach, so matched
  // pieces do not end it during the moves.
  const auto turnsOf = [](Ref<StealerBehaviour> jackdaw) {
    jackdaw->characterBehaviour->destroyTilesCondition->tilePair->numberRequired = 999;
    return jackdaw->actionController.As<TurnActionController>();
  };
  Acts firstActs(first), secondActs(second);
  // With both countdowns at 1, a single move is enough for a jackdaw that hears it. The second
  // must stay still because the move is not on its board.
  turnsOf(first)->countUntilNextMove = 1;
  turnsOf(second)->countUntilNextMove = 1;
  Level().MakeBestMove();
  StepUntil("the first jackdaw's act", [&] { return firstActs.ended == 1; });
  Level().WaitForStableBoard();
  EXPECT_EQ(secondActs.begun, 0);

  // The first board's goal is met: the second board comes, and with it its jackdaw.
  const auto firstBoard = Manager()->ActiveBoard();
  for (const auto& goal : firstBoard->winCondition()->GetWinConditions()) {
    if (const auto collect = goal.As<AbstractCollectGoal>()) {
      // Raises the counts to what is needed without playing for them; the level takes notice
      // during the moves that follow.
      for (const auto& pair : collect->destroyTiles) pair->current = pair->numberRequired;
    }
  }
  // Stops as soon as the board changes, so no further move is spent on the second one, and gives
  // up after five.
  for (int move = 0; move < 5 && Manager()->ActiveBoard() == firstBoard; ++move) PlayBestMove();
  StepUntil("the second board", [&] { return Manager()->ActiveBoard() != firstBoard; });
  Level().WaitForStableBoard();
  EXPECT_TRUE(second->characterBehaviour->IsEnabled());
  EXPECT_TRUE(second->sceneObject->ActiveInHierarchy());
  EXPECT_FALSE(first->characterBehaviour->IsEnabled());
  EXPECT_FALSE(first->sceneObject->ActiveInHierarchy());
  // The change of panels takes a moment, so a second passes before they are counted.
  StepSeconds(1);
  ASSERT_EQ(shownPanels().size(), 1u);
  EXPECT_EQ(shownPanels()[0], second->uiCounterPanel);
  turnsOf(first)->countUntilNextMove = 1;
  turnsOf(second)->countUntilNextMove = 1;
  // The first jackdaw may have acted again during the moves that closed its board, so its count is
  // compared with this value and not with 1.
  const int firstBefore = firstActs.begun;
  Level().MakeBestMove();
  StepUntil("the second jackdaw's act", [&] { return secondActs.ended == 1; });
  Level().WaitForStableBoard();
  EXPECT_EQ(firstActs.begun, firstBefore);
  EXPECT_EQ(Director()->actionsExecuting, 0);
}

TEST_F(BoardActorsTest, ThePelicanCatchesTheCakesAndTheLevelIsWon) {
  StartLevel("pelican");
  const auto pelican = Find<DropperDestroyer>();
  ASSERT_TRUE(pelican);
  Acts acts(pelican);
  bool won = false;
  // Subscribed before the level is played, so that the win cannot slip by unnoticed.
  const auto onWin = Match3Logic::OnWinGame.AddOwnerless([&] { won = true; });
  Level().WinByHand();
  StepUntil("the win", [&] { return won; });
  Match3Logic::OnWinGame.Remove(onWin);
  // How many acts it takes depends on how the cakes come down, so at least one is asked for, and
  // each one begun must also have ended.
  EXPECT_GE(acts.begun, 1);
  EXPECT_EQ(acts.begun, acts.ended);
  // An empty list shows that no cake was picked out for the pelican and then left undestroyed.
  EXPECT_TRUE(pelican->currentTilesToDestroy.empty());
}

}  // namespace
