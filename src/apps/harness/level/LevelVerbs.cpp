// Levels in scripts, in the gallery and on the bench.

#include "apps/harness/commands/Exhibit.h"
#include "apps/harness/commands/Workload.h"
#include "apps/harness/script/Verb.h"
#include "apps/shared/level/BoardInspector.h"
#include "apps/shared/level/LevelDriver.h"
#include "apps/shared/level/ListedLevel.h"
#include "engine/reflect/Enum.h"
#include "engine/system/Settings.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/lose/LoseMoves.h"

namespace harness {
namespace {

using apps::LevelDriver;
using quillmoor::AutoPlayerConfig;

// The row is taken in a statement of its own because taking consumes the arguments in order, and
// ROW comes before COLUMN.
LevelDriver::Cell TakeCell(Arguments& arguments) {
  const int row = static_cast<int>(arguments.TakeNumber("ROW"));
  return {row, static_cast<int>(arguments.TakeNumber("COLUMN"))};
}

/// The driver, once the level waits for a move.
LevelDriver AtRest(ScriptRun& run) {
  LevelDriver driver(run.game);
  driver.WaitForStableBoard();
  return driver;
}

void StartLevel(ScriptRun& run, Arguments& arguments) {
  LevelDriver(run.game).Start(arguments.Take("the level"));
}

void Play(ScriptRun& run, Arguments& arguments) {
  // The flag is taken before the test for emptiness, so that what is left can only be the expected
  // outcome. Here that may be absent or "won", since WinByHand plays towards nothing else.
  if (arguments.TakeFlag("--by-hand")) {
    if (!arguments.IsEmpty() && arguments.Take("the outcome") != "won")
      throw std::runtime_error("By hand, the automatic player only plays to win");
    LevelDriver(run.game).WinByHand();
    return;
  }
  AutoPlayerConfig config;
  config.keepsWinPopup = true;
  if (arguments.TakeFlag("--unlimited-moves"))
    config.movesType = AutoPlayerConfig::MovesType::Unlimited;
  // An empty string stands for no expectation, which lets both a win and a loss pass.
  const std::string expected = arguments.IsEmpty() ? "" : arguments.Take("the outcome");
  const std::string outcome(engine::EnumName(LevelDriver(run.game).Play(config).outcome));
  // A stuck level fails the script whatever was expected. Otherwise only a mismatch does: `play
  // won` on a level that ends "lost" throws "The level was lost".
  if (outcome == "stuck" || (!expected.empty() && outcome != expected))
    throw std::runtime_error("The level was " + outcome);
}

// The number of arguments picks the move. None makes the best move, `move 2 3` double taps row 2,
// column 3, and `move 2 3 2 4` swaps that cell with the one in column 4. Each form waits for a
// stable board before it acts.
void Move(ScriptRun& run, Arguments& arguments) {
  if (arguments.IsEmpty()) return AtRest(run).MakeBestMove();
  const LevelDriver::Cell from = TakeCell(arguments);
  if (arguments.IsEmpty()) return AtRest(run).DoubleTap(from);
  AtRest(run).Swap(from, TakeCell(arguments));
}

/// A level that counts moves is left with that many, as if the player had made the others.
void MovesLeft(ScriptRun& run, Arguments& arguments) {
  const int moves = static_cast<int>(arguments.TakeNumber("MOVES"));
  // Called only for its wait; the driver it returns is not needed. The count is then changed while
  // no move is under way.
  AtRest(run);
  const auto manager = quillmoor::Match3Manager::Instance();
  // A missing manager and a lose condition that is not LoseMoves both end as null, so the one test
  // below covers them.
  const auto counted = manager ? manager->LoseCondition().As<quillmoor::LoseMoves>() : nullptr;
  if (!counted) throw std::runtime_error("The level on the screen does not count moves");
  counted->SetRemainingMoves(moves);
}

void PrintBoard(ScriptRun& run, Arguments&) {
  AtRest(run);
  for (const std::string& row : apps::BoardInspector::Rows()) fmt::print("{}\n", row);
}

const Registered<Verb> kVerbs[] = {
    {{"level", "NAME|NUMBER", "Goes straight into a level, as far as its first move.", StartLevel}},
    {{"play", "[won|lost] [--unlimited-moves] [--by-hand]",
      "The automatic player plays the current level to its end; by hand, it swipes through the "
      "real input until the level is won.",
      Play}},
    {{"move", "[ROW COLUMN [ROW COLUMN]]",
      "On the next stable board: the best move, a double tap or a swap.", Move}},
    {{"board", "", "Waits for a stable board and prints it.", PrintBoard}},
    {{"moves-left", "MOVES", "On the next stable board, leaves the level that many moves.",
      MovesLeft}},
};

const Registered<Exhibit> kLevels({
    .name = "level",
    .list =
        [] {
          std::vector<std::string> names;
          for (const apps::ListedLevel& level : apps::ListedLevel::All()) {
            // The same filter as for `level all` on the command line; the script verb `level` does
            // not apply it.
            if (level.map != "Tests") names.push_back(level.name);
          }
          return names;
        },
    .show =
        [](apps::HeadlessGame& game, const std::string& name) {
          LevelDriver(game).Start(name);
          game.StepSeconds(1);
        },
});

/// Loads the level, from a game that has started up, and lets the automatic player's choice of
/// move be made each time the board waits for one.
const Registered<Workload> kLevel({
    .name = "level",
    .reach =
        [](apps::HeadlessGame& game) {
          // The setting "bench.level" chooses the level to measure, with level 1 when it is not
          // set.
          LevelDriver(game).Start(engine::Settings::GetString("bench.level", "1"));
        },
    .play =
        [](apps::HeadlessGame& game) {
          // A board can wait for a move with no match to make.
          if (!quillmoor::AutoPlayer::IsLevelAwaitingMove() ||
              !quillmoor::AutoPlayer::GetBestPossibleMatch()) {
            // Game time has to move on even when no move is made, or a board still in motion would
            // never come to rest.
            return game.Step();
          }
          // Reached only when the board waits and a match exists, so the choice of a move is part
          // of what is measured.
          LevelDriver(game).MakeBestMove();
        },
    .setUp = [](apps::HeadlessGame& game) { LevelDriver(game).WaitForStartUp(); },
});

}  // namespace
}  // namespace harness
