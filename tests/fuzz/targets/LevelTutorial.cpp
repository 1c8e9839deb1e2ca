// A level's tutorial as content describes it, run by the game's tutorial system on a level in
// play, as the tutorial loader runs one when its level first enters play: its board steps script
// the board, darken it but for given pieces, cells and fences, wait for a swap, a tap, a boost or
// the win, while the automatic player makes a move now and then. Whatever the steps say, the
// tutorial ends at most once, says so when it stops, and leaves the level taking input. Each input
// has a game of its own, in a process of its own, booted on a new save into the same level, so
// that no run finds what an earlier one left and every fault replays from its input alone.

#include "apps/shared/HeadlessGame.h"
#include "apps/shared/Onlooker.h"
#include "apps/shared/level/LevelDriver.h"
#include "engine/system/Settings.h"
#include "fuzz/support/Fuzzing.h"
#include "fuzz/support/TutorialInput.h"
#include "game/debug/autoplayer/AutoPlayer.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/startup/boot/GameManager.h"
#include "game/ui/screens/loading/LoadingScreen.h"
#include "platform/storage/Folders.h"

namespace quillmoor {
namespace {

constexpr char kName[] = "Tutorial_FuzzedLevel";
/// Of the main map: its board has every kind of cell a lesson points at near its start.
constexpr char kLevel[] = "first-ripples";
/// How long a tutorial is given, and how often the automatic player moves meanwhile.
constexpr int kFrames = 240;
constexpr int kFramesBetweenMoves = 50;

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

/// In a process of its own: the game booted on a new save, with its own tutorials done so that
/// only the fuzzed one runs, and the level started.
void PlayLevelTutorial(const Json& document, const std::string& save) {
  engine::Settings::Set("data.dir", save);
  engine::Settings::Set("tutorials.done", "true");
  engine::Settings::Set("seed", "1");
  apps::HeadlessGame game;
  {
    apps::LevelDriver level(game);
    level.WaitForStartUp();
    level.Start(kLevel);
  }
  if (!AwaitingMove()) fuzz::Fail("The level took no move before its tutorial:\n" + Scene());
  // A step whose data points at nothing on this board, or lacks what it needs, says so in an
  // error that names the tutorial, and stops it.
  const fuzz::LogWatch watch({kName, "utorial", "needs its configuration and a level"});
  const auto tutorial = fuzz::ReadTutorial(document, kName);
  if (!tutorial) return;

  const auto dependencies = MakeShared<TutorialDependencies>();
  dependencies->scrimSystem = GameManager::Instance()->scrimSystem;
  fuzz::TutorialRun run(tutorial, dependencies);
  const Ref<TutorialSystem>& system = run.system;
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

void RunLevelTutorial(std::string_view input) {
  const std::optional<Json> document = Json::TryParse(input);
  if (!document || !(document->IsArray() || document->IsObject())) return;
  const platform::TemporaryFolder save;
  fuzz::RunInOwnProcess([&] { PlayLevelTutorial(*document, save.Path()); });
}

}  // namespace
}  // namespace quillmoor

QUILLMOOR_FUZZ_TARGET(LevelTutorial, quillmoor::RunLevelTutorial)
