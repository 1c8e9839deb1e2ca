#pragma once

#include "apps/shared/HeadlessGame.h"
#include "game/debug/autoplayer/AutoPlayer.h"

namespace apps {

/// How the automatic player got on.
struct LevelResult {
  enum class Outcome { won, lost, stuck };

  Outcome outcome = Outcome::stuck;
  int moves = 0;
  int frames = 0;
  std::uint64_t hash = 0;  ///< Of every board that it saw and every move that it made.
};

/// Starts and plays levels of a headless game. Whatever does not come about in time throws, with
/// the state of the level.
class LevelDriver {
 public:
  using Cell = quillmoor::BoardCoord;

  explicit LevelDriver(HeadlessGame& game) : _game(game) {}

  /// Until start-up has finished and the game has left its first scene.
  void WaitForStartUp();
  /// Waits for start-up, then leaves whatever is on the screen for the level's loading screen.
  void Launch(std::string_view nameOrNumber);
  /// The same, and on to the first move.
  void Start(std::string_view nameOrNumber);
  /// Until the level waits for a move.
  void WaitForStableBoard();

  // These go through the real input, and return while the move is still under way.
  void Swap(Cell from, Cell to);
  void Tap(Cell cell);
  void DoubleTap(Cell cell);
  /// The move that the automatic player would make.
  void MakeBestMove();
  /// On the next stable board, leaves the level one move and makes that move, so that a level
  /// that is not won by it is lost; throws if the level does not count moves.
  void SpendTheLastMove();
  /// Makes that move, one stable board after another, until the level is won; throws if it is not.
  /// Returns the moves made.
  int WinByHand();

  /// Lets the automatic player take over the level that is loading or under way. Whatever is wrong
  /// with a stable board on the way is logged as an error.
  LevelResult Play(const quillmoor::AutoPlayerConfig& config = {});

  /// Whether a level's board is on the screen, past its loading screen.
  static bool IsLevelLoaded();
  static engine::Ref<quillmoor::AbstractTile> TileAt(Cell cell);
  static engine::Vec2 ScreenPointOf(Cell cell);
  /// The engine's state, its locks and the board.
  static std::string Describe();

 private:
  void WaitUntil(std::string_view what, const std::function<bool()>& condition);

  HeadlessGame& _game;
};

}  // namespace apps
