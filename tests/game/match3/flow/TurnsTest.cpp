/*
 * Drives the turn controller, a bare action queue and the stable-board handlers frame by frame,
 * and checks what ran mostly by comparing a log of names with the expected order. The controller
 * tests first queue their actions, then start the move as a routine, then step the engine so that
 * the routine can advance. The routine's handle tests true while the move is still going, so it
 * doubles as the check for a move that is held or has ended.
 */
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/game/ActionQueue.h"
#include "game/match3/flow/stable/StableBoardPrioritySystem.h"
#include "game/match3/flow/turns/MovesController.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

using testing::ElementsAre;

class TurnsTest : public EngineTest {
 protected:
  /// Queues an action that notes its name and releases its lock.
  void Queue(TurnStates phase, int priority, std::string name, Action<> also = {}) {
    // The lambda copies its captures because it runs long after Queue has returned. The unlock
    // comes last, so whatever `also` queues is registered while this action still holds its phase.
    moves->LockMoveTurn({phase, priority, moves, [=, this] {
                           log.push_back(name);
                           if (also) also();
                           moves->UnlockMoveTurn(moves, phase);
                         }});
  }
  RoutineHandle PlayMove() { return moves->StartRoutine(moves->StartMovesController()); }

  Ref<MovesController> moves = Make<MovesController>();
  std::vector<std::string> log;
};

TEST_F(TurnsTest, ActionsRunByPhaseThenPriorityThenArrival) {
  Queue(TurnStates::Lose, 0, "count");
  Queue(TurnStates::Basic, 2, "late");
  Queue(TurnStates::Basic, 0, "first");
  Queue(TurnStates::Basic, 0, "second");
  // Queued last but expected first: the phase outranks the priority, so PreBasic at 9 goes before
  // Basic at 0. Inside Basic the lower number goes first, and the two actions at 0 keep their
  // order of arrival.
  Queue(TurnStates::PreBasic, 9, "regrow");
  const RoutineHandle move = PlayMove();
  // Five actions are queued; the move must still be going after four frames and be over after the
  // fifth.
  Step(4);
  EXPECT_TRUE(move);
  Step();
  EXPECT_FALSE(move);
  EXPECT_THAT(log, ElementsAre("regrow", "first", "second", "late", "count"));
}

TEST_F(TurnsTest, AnActionQueuedDuringTheMoveSparesThoseThatWait) {
  Queue(TurnStates::Lose, 0, "count");
  // "spawn" joins Basic while PreBasic is running, so it still has to come before "count", which
  // has been waiting in Lose from the start.
  Queue(TurnStates::PreBasic, 0, "regrow", [this] { Queue(TurnStates::Basic, 0, "spawn"); });
  const RoutineHandle move = PlayMove();
  EXPECT_TRUE(StepUntil([&] { return !move; }, 1));
  EXPECT_THAT(log, ElementsAre("regrow", "spawn", "count"));
}

TEST_F(TurnsTest, ALockHoldsItsPhaseUnlessItsSenderIsGone) {
  const Ref<SceneObject> gone = SceneObject::Create("Gone");
  // An unlock without a lock must not be saved up: the lock taken next still holds the move for
  // all 30 frames.
  moves->UnlockMoveTurn(moves, TurnStates::Basic);
  moves->LockMoveTurn({TurnStates::Basic, 0, moves, {}});
  // The sender is destroyed before the move starts, so this action must not run and its lock must
  // not hold PosBasic. Nobody ever unlocks it, yet the move has to end.
  moves->LockMoveTurn({TurnStates::PosBasic, 0, gone, [] { FAIL(); }});
  DestroyImmediate(gone);
  const RoutineHandle move = PlayMove();
  Step(30);
  EXPECT_TRUE(move);
  moves->UnlockMoveTurn(moves, TurnStates::Basic);
  EXPECT_TRUE(StepUntil([&] { return !move; }, 1));
}

TEST_F(TurnsTest, TheFlowGoesOnOnceWhenEveryActionOfAMomentHasFinished) {
  ActionQueue queue;
  int continued = 0;
  queue.Add({moves, [] { return true; }});
  // The two actions return different values, but each still needs its own FinishOne before the
  // flow continues.
  queue.Add({moves, [] { return false; }});
  queue.Run([&] { ++continued; });
  EXPECT_EQ(continued, 0);
  queue.FinishOne();
  queue.FinishOne();
  EXPECT_EQ(continued, 1);

  // With nothing to wait for, an empty queue continues at once, inside Run.
  ActionQueue().Run([&] { ++continued; });
  EXPECT_EQ(continued, 2);
}

TEST_F(TurnsTest, StableBoardHandlersRunInGroupsAndSurviveAFailure) {
  using enum EventMoment;
  using enum EventPriorityType;
  const Ref<Match3Logic> logic = Make<Match3Logic>();
  Action<> finishSlow;
  const auto add = [&](EventPriority priority, std::string name) {
    logic->AddToPrioritizedStableBoard(priority, {logic, [&, name](Action<> finish) {
                                                    log.push_back(name);
                                                    if (name == "broken")
                                                      throw std::runtime_error("a broken mechanic");
                                                    // "slow" hands its finish callback out instead of
                                                    // calling it, which keeps its group open until the
                                                    // test decides otherwise.
                                                    name == "slow" ? void(finishSlow = finish)
                                                                   : finish();
                                                  }});
  };
  add({}, "after");
  add({Pre, Normal, -3}, "broken");
  // "slow" and "beside" share one priority and so form a group: both start, and "broken" at Normal
  // waits until both have finished.
  add({Pre, High, 5}, "slow");
  add({Pre, High, 5}, "beside");
  Match3Logic::OnStableBoard.Add(logic, [&] { log.push_back("plain"); });

  logic->SetIsBoardStable(true);
  Step(5);
  EXPECT_THAT(log, ElementsAre("slow", "beside"));
  // "broken" throws before it reaches its finish call, and the handlers behind it must run all the
  // same. The error is announced before finishSlow, which is what lets that group start.
  ExpectError("a broken mechanic");
  finishSlow();
  Step();
  EXPECT_THAT(log, ElementsAre("slow", "beside", "broken", "plain", "after"));
  EXPECT_FALSE(logic->IsRaisingStableBoard());
}

TEST_F(TurnsTest, AMechanicThatIsNotListedGetsTheDefaultPriority) {
  const auto priorities = Assets::Get<StableBoardPrioritySystem>("StableBoardPriorities");
  EXPECT_LT(priorities->GetPriority("ConveyorBeltController"),
            priorities->GetPriority("MurkelTile"));
  // The result is dropped on purpose; the lookup is made for the log line it leaves, which spells
  // out the default.
  priorities->GetPriority("Newcomer");
  EXPECT_TRUE(Logged("PRIORITYSYSTEM - Newcomer (NOT FOUND) -> Post - Normal - 0"));
}

}  // namespace
}  // namespace quillmoor
