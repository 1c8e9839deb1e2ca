// A level's tutorial as content describes it, run by the game's tutorial system on a level in
// play, as the tutorial loader runs one when its level first enters play: its board steps script
// the board, darken it but for given pieces, cells and fences, wait for a swap, a tap, a boost or
// the win, while the automatic player makes a move now and then. Whatever the steps say, the
// tutorial ends at most once, says so when it stops, and leaves the level taking input. The game is
// booted once for all inputs, so each run also finds the level taking input before its tutorial:
// a fault that shows only then names the input before, which left the game so.

#include "apps/shared/HeadlessGame.h"
#include "apps/shared/Onlooker.h"
#include "apps/shared/level/LevelDriver.h"
#include "engine/loop/FrameLoop.h"
#include "engine/system/Settings.h"
#include "fuzz/support/Fuzzing.h"
#include "fuzz/support/TutorialInput.h"
#include "game/debug/autoplayer/AutoPlayer.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/startup/boot/GameManager.h"
#include "game/ui/screens/loading/LoadingScreen.h"

namespace quillmoor {
namespace {

constexpr char kName[] = "Tutorial_FuzzedLevel";
/// Of the main map: its board has every kind of cell a lesson points at near its start.
constexpr char kLevel[] = "first-ripples";
/// How long a tutorial is given, and how often the automatic player moves meanwhile.
constexpr int kFrames = 240;
constexpr int kFramesBetweenMoves = 50;

/// The game, booted once with its own tutorials done, so that only the fuzzed one runs.
apps::HeadlessGame& Game() {
  static apps::HeadlessGame* const kGame = [] {
    engine::Settings::Set("tutorials.done", "true");
    engine::Settings::Set("seed", "1");
    return new apps::HeadlessGame();  // Lives as long as the fuzzer.
  }();
  return *kGame;
}

bool AwaitingMove() {
  return apps::LevelDriver::IsLevelLoaded() && AutoPlayer::IsLevelAwaitingMove();
}

bool TakesInput() { return AwaitingMove() || !apps::Onlooker::Controls().empty(); }

/// The level is won and plays out its end: the moves left, then its popup.
bool Ending() {
  return apps::LevelDriver::IsLevelLoaded() && Match3Manager::Instance()->logic->IsFreeFall();
}

/// The screen, for a fault.
std::string Scene() {
  return apps::LevelDriver::Describe() + "\n" + apps::Onlooker::DescribeScreen() +
         (LoadingScreen::GetActiveLoadingScreen() ? "\n  a loading screen covers it" : "");
}

/// The input before this one, for a fault that it left behind.
std::string& EarlierInput() {
  static std::string input;
  return input;
}

/// The level waits for a move: the same level again once a tutorial or the moves ended it. A won
/// level is first let play out its end, as a player would: a level started over its end has two
/// roads share the one loading screen.
void ReachTheBoard() {
  apps::HeadlessGame& game = Game();
  if (game.StepUntil(AwaitingMove, 10)) return;
  game.StepUntil([] { return !Ending() && !LoadingScreen::GetActiveLoadingScreen(); }, 60);
  apps::LevelDriver(game).Start(kLevel);
  if (!game.StepUntil(TakesInput, 10))
    fuzz::Fail("The level started again took no input, as the input before left the game:\n" +
               EarlierInput() + "\n" + Scene());
}

void RunLevelTutorial(std::string_view input) {
  const std::optional<Json> document = Json::TryParse(input);
  if (!document || !(document->IsArray() || document->IsObject())) return;
  ReachTheBoard();
  EarlierInput() = input;
  // A step whose data points at nothing on this board, or lacks what it needs, says so in an
  // error that names the tutorial, and stops it.
  const fuzz::LogWatch watch({kName, "utorial", "needs its configuration and a level"});
  const auto tutorial = fuzz::ReadTutorial(*document, kName);
  if (!tutorial) return;

  const auto dependencies = MakeShared<TutorialDependencies>();
  dependencies->scrimSystem = GameManager::Instance()->scrimSystem;
  fuzz::TutorialRun run(tutorial, dependencies);
  const Ref<TutorialSystem>& system = run.system;
  apps::HeadlessGame& game = Game();
  for (int frame = 1; frame <= kFrames && system && system->HasActiveTutorial(); ++frame) {
    // A scripted board may leave no move but its own, which the lesson waits for.
    if (frame % kFramesBetweenMoves == 0 && AwaitingMove() && AutoPlayer::GetBestPossibleMatch()) {
      apps::LevelDriver(game).MakeBestMove();
    } else {
      game.Step();
    }
  }
  fuzz::Require(run.ended <= 1, "A tutorial ended more than once");
  const bool running = system && system->HasActiveTutorial();
  fuzz::Require(running || run.ended == 1,
                "A tutorial stopped without being reported complete or aborted");
  if (running) system->TutorialSystemAbort();
  fuzz::Require(run.ended == 1, "An aborted tutorial was not reported as aborted, once");
  if (run.object) DestroyImmediate(run.object);
  // A player can go on: the board waits for a move, or a button takes a tap, once a won level has
  // played out its moves.
  game.StepUntil([] { return !Ending(); }, 60);
  if (!game.StepUntil(TakesInput, 10))
    fuzz::Fail("After a tutorial ended, nothing on the screen took input:\n" + Scene());
}

}  // namespace
}  // namespace quillmoor

QUILLMOOR_FUZZ_TARGET(LevelTutorial, quillmoor::RunLevelTutorial)
