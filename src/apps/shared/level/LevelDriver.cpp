/*
 * Launches levels in a headless game and plays them, either move by move through simulated touches
 * or by handing the board to an AutoPlayer. Launching waits for start-up, configures the
 * blackboard with a mode fixed to the chosen level and then loads the game scene. Single moves
 * turn cells into screen points and go through _game; waits go through WaitUntil, which throws
 * with Describe's text when time runs out. In Play, a Referee listens to the player's events and
 * fills in the LevelResult.
 */
#include "apps/shared/level/LevelDriver.h"

#include "apps/shared/level/BoardInspector.h"
#include "apps/shared/level/ListedLevel.h"
#include "engine/assets/Assets.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"
#include "game/debug/autoplayer/AutoPlayerBoardOverlay.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/match3/matching/swap/BoardAnimations.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/meta/world/launch/Match3GameModeDefault.h"
#include "game/meta/world/launch/MetaMatch3Bridge.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"
#include "game/ui/screens/loading/LoadingScreen.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace apps {

using namespace engine;
using namespace quillmoor;

namespace {

using Outcome = LevelResult::Outcome;

constexpr double kPatience = 60;      ///< Seconds of game time without a move.
constexpr double kEndPatience = 600;  ///< The same for a free fall, which may be long.
constexpr int kMostMoves = 500;  ///< With unlimited moves, after which the level counts as lost.

/// The default rules on a level of choice.
class ChosenLevelMode : public Match3GameModeDefault {
 public:
  explicit ChosenLevelMode(const ListedLevel& level)
      : Match3GameModeDefault(Service::Get<MemoryCard>(), Service::Get<InventoryService>(),
                              level.map),
        _number(level.number) {}

  int nextLevelNumber() const override { return _number; }
  /// That rule goes by the player's progress, which this mode sets aside.
  bool hasReducedMovesAtEndGame() const override { return false; }

 private:
  int _number;
};

/// Follows the automatic player through a level.
class Referee : public Object {
 public:
  explicit Referee(Ref<AutoPlayer> player) {
    player->OnAboutToMove.Add(this, &Referee::Inspect);
    player->OnGameWon.Add(this, [this] { End(Outcome::won); });
    player->OnGameHadError.Add(this, [this] { End(Outcome::stuck); });
    player->OnGameLost.Add(this, [this] { End(Outcome::lost); });
    player->OnSoakTestFailed.Add(
        this, [](Shared<ISoakTest> test) { Log::ErrorOnce(test->GetFailedDescription()); });
    // A board that cannot be shuffled into a playable one ends the level as lost, even though the
    // player itself has not said so.
    BoardShuffleController::OnBoardShuffleFailed.Add(this, [this] { End(Outcome::lost); });
    // No move pushes the deadline on during a free fall, so its start grants the longer wait at
    // once.
    Match3Logic::OnFreeFallStarted.Add(
        this, [this] { _deadline = Time::PreciseUnscaledNow() + kEndPatience; });
  }

  // Running past the deadline sets no outcome, so the result keeps its default, stuck.
  bool IsOver() const { return _hasEnded || Time::PreciseUnscaledNow() > _deadline; }

  LevelResult result;

 private:
  void End(Outcome outcome) {
    // Only the first ending counts: a loss reported after a win, say, leaves the outcome at won.
    if (!std::exchange(_hasEnded, true)) result.outcome = outcome;
  }

  // Runs before each move of the player, so the digest takes in the board as it was when the move
  // was chosen. Faults are looked for only while the level awaits a move, since reserved cells and
  // held phases are normal in between.
  void Inspect(const AutoPlayerBoardMatch& move) {
    if (AutoPlayer::IsLevelAwaitingMove()) {
      for (const std::string& fault : BoardInspector::FindFaults())
        Log::Error("After {} moves, {}\n{}", result.moves, fault, LevelDriver::Describe());
    }
    for (const std::string& row : BoardInspector::Rows()) Digest(row);
    Digest(fmt::format("{} {}", move.nodeToMove.ToString(), EnumName(move.directionToMove)));
    _deadline = Time::PreciseUnscaledNow() + kPatience;
    // The count goes up before the move is carried out, so the 500th ends the level as it is
    // announced.
    if (++result.moves == kMostMoves) End(Outcome::lost);
  }

  void Digest(std::string_view text) {
    constexpr std::uint64_t kFnvPrime = 0x100000001b3;
    // The FNV-1a step, begun from 0. Each byte is mixed in before the multiplication, so the order
    // of rows and moves matters: two runs with equal hashes very likely saw the same boards and
    // made the same moves.
    for (const unsigned char letter : text) result.hash = (result.hash ^ letter) * kFnvPrime;
  }

  double _deadline = Time::PreciseUnscaledNow() + kPatience;
  bool _hasEnded = false;
};

}  // namespace

void LevelDriver::WaitForStartUp() {
  WaitUntil("start-up", [] {
    // The instance is tested first, because the lines below use the window manager directly.
    if (!GameManager::isReady || !WindowManager::IsInstanceValid()) return false;
    const Ref<WindowManager> windows = WindowManager::Instance();
    return windows->Initialized && windows->isReady() &&
           Scenes::Active()->Name() != GameHost::kFirstScene;
  });
}

void LevelDriver::Launch(std::string_view nameOrNumber) {
  // Looked up before the wait, so that an unknown level throws at once and not after the whole
  // start-up.
  const ListedLevel level = ListedLevel::Find(nameOrNumber);
  WaitForStartUp();
  const Task<> configured =
      MetaMatch3Bridge::ConfigureBlackboard(MakeShared<ChosenLevelMode>(level));
  // The game scene may load only once the blackboard is configured. The task outlives this wait,
  // so the condition can hold it by reference.
  WaitUntil("the level's document", [&] { return configured.IsDone(); });
  LoadingScreen::PushLoadingScreen()->LoadScene(QuillmoorConstants::GAME_SCENE, true);
}

void LevelDriver::Start(std::string_view nameOrNumber) {
  Launch(nameOrNumber);
  // A level whose goals are met from the start is won before it ever waits for a move.
  WaitUntil("a stable board", [] {
    // IsLevelLoaded must come first: it makes sure that there is a Match3Manager before its logic
    // is read.
    return IsLevelLoaded() && (AutoPlayer::IsLevelAwaitingMove() ||
                               Match3Manager::Instance()->logic->hasEnteredWinGameState);
  });
}

void LevelDriver::WaitForStableBoard() {
  WaitUntil("a stable board", [] { return IsLevelLoaded() && AutoPlayer::IsLevelAwaitingMove(); });
}

void LevelDriver::Swap(Cell from, Cell to) {
  _game.Swipe(ScreenPointOf(from), ScreenPointOf(to), 0.1);
}

void LevelDriver::Tap(Cell cell) { _game.Tap(ScreenPointOf(cell)); }

void LevelDriver::DoubleTap(Cell cell) {
  Tap(cell);
  Tap(cell);
}

void LevelDriver::MakeBestMove() {
  const std::optional<AutoPlayerBoardMatch> best = AutoPlayer::GetBestPossibleMatch();
  if (!best) throw std::runtime_error("There is no move to make on this board.\n" + Describe());
  const AutoPlayerBoardMatch move = *best;
  // A move without a direction sets off the tile where it stands, by two taps, instead of swapping
  // it.
  if (move.directionToMove == DirectionToMoveTile::None) return DoubleTap(move.nodeToMove);
  // The direction is turned into an offset between cells, and adding that to the start cell gives
  // the cell to swipe to.
  Swap(move.nodeToMove, move.nodeToMove + BoardAnimations::tilesMoveDirections.at(
                                              int(ToTileMoveDirection(move.directionToMove))));
}

void LevelDriver::SpendTheLastMove() {
  WaitForStableBoard();
  const auto manager = Match3Manager::Instance();
  const auto moves = manager ? manager->LoseCondition().As<LoseMoves>() : nullptr;
  if (!moves)
    throw std::runtime_error("The level on the screen does not count moves.\n" + Describe());
  // Set only once the board is stable and right before the move, so that this very move uses up
  // the count.
  moves->SetRemainingMoves(1);
  MakeBestMove();
}

int LevelDriver::WinByHand() {
  WaitUntil("the level", IsLevelLoaded);
  const Ref<Match3Logic> logic = Match3Manager::Instance()->logic;
  for (int moves = 0; moves < kMostMoves; ++moves) {
    // The win has to end this wait as well, since a won level may never ask for another move.
    WaitUntil("a stable board or the win",
              [&] { return logic->hasEnteredWinGameState || AutoPlayer::IsLevelAwaitingMove(); });
    // Checked before a move is made, so a level that is won from the start gives 0.
    if (logic->hasEnteredWinGameState) return moves;
    MakeBestMove();
  }
  throw std::runtime_error(fmt::format("No win after {} moves. {}", kMostMoves, Describe()));
}

LevelResult LevelDriver::Play(const AutoPlayerConfig& config) {
  const int firstFrame = Time::FrameCount();
  WaitUntil("the level", IsLevelLoaded);
  const Ref<AutoPlayer> player = Instantiate(Assets::Get<AutoPlayer>("AutoPlayer"));
  // Listens before Init sets the player going, so that no event is missed. Its first deadline runs
  // from here.
  Referee referee(player);
  player->Init(config);
  // The game sets no limit here; the Referee's deadline, which each move pushes on, is what ends a
  // level that hangs.
  _game.StepUntilWithoutLimit([&referee] { return referee.IsOver(); });
  // The player may already be gone by now, hence the test.
  if (player) Destroy(player->sceneObject);

  // Reached both after an error of the player and after a missed deadline. The board is still
  // there to be described.
  if (referee.result.outcome == Outcome::stuck) Log::Warning("The level is stuck.\n{}", Describe());
  referee.result.frames = Time::FrameCount() - firstFrame;
  return referee.result;
}

bool LevelDriver::IsLevelLoaded() {
  // The instance test guards the read of its logic on the next line.
  return !LoadingScreen::GetActiveLoadingScreen() && Match3Manager::IsInstanceValid() &&
         Match3Manager::Instance()->logic->isMatch3EngineInitialized;
}

Ref<AbstractTile> LevelDriver::TileAt(Cell cell) {
  return Match3Manager::Instance()->gameBoard()->FindTile(cell);
}

Vec2 LevelDriver::ScreenPointOf(Cell cell) {
  return AutoPlayerBoardOverlay::GetBoardPositionForUIObject(cell);
}

std::string LevelDriver::Describe() {
  // WaitUntil calls this when a wait fails, at whatever stage the game has reached, so it stops
  // early where there is no manager or board to read.
  if (!Match3Manager::IsInstanceValid()) return "No level is running.";
  const Ref<Match3Manager> manager = Match3Manager::Instance();
  const Ref<Match3Logic> logic = manager->logic;
  if (!logic->isMatch3EngineInitialized) return "The level has not loaded.";
  std::string text = fmt::format(
      "State: {}. Board: {}. Input locks: {}. Move under way: {}. Shuffling: {}.",
      logic->fsm->CurrentState->GetType().Name(), logic->IsBoardStable() ? "stable" : "unstable",
      manager->tileSwitchInput->inputDisableLock, manager->match3TurnDirector->HasMoves(),
      manager->boardShuffleController->isBoardReshuffling);
  for (const std::string& row : BoardInspector::Rows()) text += "\n  " + row;
  for (const Ref<AbstractTile>& tile : AbstractTile::allInstantiatedTiles) {
    // Lists just the active tiles that are unstable or have an action pending, as these can keep
    // the board from settling.
    if (tile && tile->sceneObject->ActiveInHierarchy() &&
        (!tile->IsStable() || tile->HasDelayedAction()))
      text += fmt::format(
          "\nBusy: {}. Moving: {}. Swapping: {}. Destroying: {}. Hit: {}. On its cell: {}.",
          tile->Name(), tile->IsMoving(), tile->isTileSwitching, tile->isDestroying,
          tile->isBroken(), tile->IsOnItsPiece());
  }
  return text;
}

void LevelDriver::WaitUntil(std::string_view what, const std::function<bool()>& condition) {
  // The condition gets kPatience, 60 seconds of game time, before the wait is given up.
  if (!_game.StepUntil(condition, kPatience))
    throw std::runtime_error(fmt::format("Waited in vain for {}. {}", what, Describe()));
}

}  // namespace apps
