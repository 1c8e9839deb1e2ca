#pragma once

#include <functional>
#include <string_view>

#include "apps/shared/level/BoardInspector.h"
#include "apps/shared/level/LevelDriver.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "scenarios/ScenarioTest.h"

/// The fixture for tests that play a level of the real game. Cells are `{row, column}`.
class LevelTest : public ScenarioTest {
 protected:
  using Cell = quillmoor::BoardCoord;

  /// Starts the game, unless it runs, and plays on to the first move of that level.
  void StartLevel(std::string_view nameOrNumber) {
    if (!IsLaunched()) Launch();
    Level().Start(nameOrNumber);
  }

  /// These two return when the level waits for the next move; those of `Level()` return at once.
  void Swap(Cell from, Cell to) {
    Level().Swap(from, to);
    Level().WaitForStableBoard();
  }
  void DoubleTap(Cell cell) {
    Level().DoubleTap(cell);
    Level().WaitForStableBoard();
  }
  /// The automatic player's move.
  void PlayBestMove() {
    Level().MakeBestMove();
    Level().WaitForStableBoard();
  }

  using ScenarioTest::StepUntil;
  /// Plays on, frame by frame, until the condition holds; after that much game time the test
  /// fails, naming what it waited for.
  void StepUntil(std::string_view what, const std::function<bool()>& condition,
                 double seconds = 30) {
    if (!Game().StepUntil(condition, seconds)) FAIL() << "Timed out waiting for " << what;
  }

  apps::LevelDriver Level() { return apps::LevelDriver(Game()); }
  static std::vector<std::string> Rows() { return apps::BoardInspector::Rows(); }
  static engine::Ref<quillmoor::AbstractTile> TileAt(Cell cell) {
    return apps::LevelDriver::TileAt(cell);
  }
  static engine::Ref<quillmoor::Match3Manager> Manager() {
    return quillmoor::Match3Manager::Instance();
  }
};
