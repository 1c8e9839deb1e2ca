/*
 * Plays a level unattended: once the level has begun, it waits for a moment when a move can be
 * made, picks the candidate with the highest score and carries it out as a double tap or a swipe.
 * Events and the timer merely flag that a move is due, and the frame update spends that flag when
 * the board is ready. A failed move sets the flag again after a delay until the retries run out.
 * The soak tests are updated alongside, whether or not moves are being made.
 */
#include "game/debug/autoplayer/AutoPlayer.h"

#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"
#include "game/debug/autoplayer/AutoPlayerBoardOverlay.h"
#include "game/debug/autoplayer/TilesFreezingWhenUsingRainbowBomb.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/matching/moves/PossibleMatchesController.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"
#include "game/ui/screens/level/NivoraObjectivesPopup.h"

namespace quillmoor {

namespace {

bool IsInputOpen() {
  const Ref<Match3Manager> manager = Match3Manager::Instance();
  return manager->logic->IsPlaying() && manager->tileSwitchInput->IsInputEnabled();
}

}  // namespace

ENGINE_DESCRIBE(AutoPlayer) {
  type.FullName("Pelvar.Quillmoor.AutoPlayer.AutoPlayer");
  ENGINE_FIELDS(_boardOverlay);
}

void AutoPlayer::Init(const AutoPlayerConfig& config) {
  _config = config;
  Time::SetScale(config.timeScale);
  DisableVisualDebug();
  _soakTests.push_back(MakeShared<TilesFreezingWhenUsingRainbowBomb>());
  for (const Shared<ISoakTest>& test : _soakTests) test->Setup();

  // In a level already under way there is nothing to wait for, so neither event is subscribed to.
  if (Match3Manager::Instance()->logic->isMatch3EngineGameStarted) return StartPlaying();
  NivoraObjectivesPopup::OnObjectivePanelClosed.Add(this, &AutoPlayer::StartPlaying);
  Match3Logic::OnPlayingGame.Add(this, &AutoPlayer::StartPlaying);  // If the goals are not shown.
}

void AutoPlayer::OnDestroy() {
  for (const Shared<ISoakTest>& test : _soakTests) test->TearDown();
}

void AutoPlayer::StartPlaying() {
  // Either event may come first. Dropping both here keeps the other from starting play again,
  // which would subscribe the handlers in FollowLevel a second time.
  RemoveAll(this, NivoraObjectivesPopup::OnObjectivePanelClosed, Match3Logic::OnPlayingGame);
  _playerAllowedToMatch = true;
  if (_config.dynamicTimeScaleEnabled) StartRoutine(TimeScaleChangeUpdate());
  if (_config.aiType != AutoPlayerConfig::AIType::Auto) return;
  _isMoveDue = true;
  FollowLevel();
}

void AutoPlayer::FollowLevel() {
  const auto stop = [this] { _playerAllowedToMatch = false; };
  // In timer mode this leaves the flag as it was; otherwise a stable board makes a move due. The
  // `|=` keeps a move that is due already.
  Match3Logic::OnStableBoard.Add(this, [this] { _isMoveDue |= !MovesOnTimer(); });
  Match3Logic::OnEndBoard.Add(this, stop);
  Match3Logic::OnTryToWinGame.Add(this, stop);
  Match3Logic::OnStartGame.Add(this, [this] { _playerAllowedToMatch = true; });
  Match3Logic::OnLoseGame.Add(this, [this] { OnGameLost(); });
  Match3Logic::OnFreeFallFinished.Add(this, [this] {
    Time::SetScale(_config.timeScale);
    OnGameWon();
  });
  if (!_config.keepsWinPopup) Match3Logic::OnFreeFallFinished.RemoveAll(ZRGame::Instance()->UI());
}

void AutoPlayer::Update() {
  if (_playerAllowedToMatch) {
    if (MovesOnTimer()) UpdateMoveTimer();
    // The readiness check comes first because it also counts the time at rest, even when no move
    // is due. The flag is cleared only once the board is ready, so a due move waits rather than
    // being lost.
    if (IsReadyToMove() && std::exchange(_isMoveDue, false)) FindAndMakeNextMove();
  }
  for (const Shared<ISoakTest>& test : _soakTests) {
    test->Update(Time::DeltaTime());
    if (!test->IsValid()) OnSoakTestFailed(test);
  }
}

bool AutoPlayer::MovesOnTimer() const {
  return _config.matchingBehavior == AutoPlayerConfig::MatchingBehavior::MatchEveryXSeconds;
}

void AutoPlayer::UpdateMoveTimer() {
  _matchIntervalTimer += Time::DeltaTime();
  if (_matchIntervalTimer < _config.matchInterval) return;
  // Time beyond the interval is dropped: with an interval of 1 and frames of 0.4, the move falls
  // due at 1.2 and the next count starts from 0.
  _matchIntervalTimer = 0;
  _isMoveDue = true;
}

bool AutoPlayer::IsLevelAwaitingMove() {
  const Ref<Match3Manager> manager = Match3Manager::Instance();
  return IsInputOpen() && manager->logic->IsBoardStable() &&
         !manager->logic->IsRaisingStableBoard() && !manager->match3TurnDirector->HasMoves() &&
         !manager->boardShuffleController->isBoardReshuffling;
}

bool AutoPlayer::IsReadyToMove() {
  // On the timer, open input is enough; the board need not have settled.
  if (MovesOnTimer()) return IsInputOpen();
  if (!IsLevelAwaitingMove()) {
    _timeAtRest = 0;
    return false;
  }
  // A board without a move is given time to start its shuffle before that counts as a failure.
  _timeAtRest += Time::DeltaTime();
  return _timeAtRest >= FIND_MATCH_RETRY_DELAY ||
         Match3Manager::Instance()->matchesController->IsThereFirstPossibleMatch(true);
}

std::optional<AutoPlayerBoardMatch> AutoPlayer::GetBestPossibleMatch() {
  std::optional<MatchHeuristic> best;
  for (AutoPlayerBoardMatch& move : AutoPlayerBoardInterface::GetPossibleMatches()) {
    MatchHeuristic candidate(std::move(move));
    if (!best || candidate.score > best->score) best = std::move(candidate);
  }
  return best ? std::optional(best->match) : std::nullopt;
}

void AutoPlayer::FindAndMakeNextMove() {
  const std::optional<AutoPlayerBoardMatch> match = GetBestPossibleMatch();
  if (!match) Log::Error("AutoPlayer: Unable To Find Match");
  // Finding no move and failing to make one count alike; a success ends the row of failures.
  if (match && MakeMatch(*match)) {
    _moveRetryCount = 0;
  } else {
    RetryLater();
  }
}

bool AutoPlayer::MakeMatch(const AutoPlayerBoardMatch& match) {
  OnAboutToMove(match);
  if (_config.movesType == AutoPlayerConfig::MovesType::Unlimited)
    AutoPlayerBoardInterface::AccomodateUnlimitedMoves();
  if (match.directionToMove == DirectionToMoveTile::None) {
    AutoPlayerBoardInterface::DoubleTap(match.nodeToMove);
    return true;
  }
  if (AutoPlayerBoardInterface::Swipe(match.nodeToMove, match.directionToMove)) return true;
  Log::Error("AutoPlayer: Failed To Make Chosen Move (Tile At: [{0}, {1}] Direction: {2}",
             match.nodeToMove.row, match.nodeToMove.col, EnumName(match.directionToMove));
  return false;
}

void AutoPlayer::RetryLater() {
  // With a limit of 10, failures 1 to 9 each ask for another move after the delay, and the tenth
  // reports the error and then the loss.
  if (++_moveRetryCount < _config.numberOfMoveRetriesBeforeRest) {
    CallAfter(this, Seconds(FIND_MATCH_RETRY_DELAY), [this] { _isMoveDue = true; });
    return;
  }
  OnGameHadError();
  OnGameLost();
}

Routine AutoPlayer::TimeScaleChangeUpdate() {
  RandomStream& random = Random::Services();
  while (_playerAllowedToMatch) {
    // Rounded down to whole seconds, so a draw of 2.7 waits 2. Real time keeps the current game
    // speed from stretching or shortening the wait.
    co_await RealSeconds(std::floor(random.Range(_config.timeToWaitForNewTimeScaleSetMin,
                                                 _config.timeToWaitForNewTimeScaleSetMax)));
    Time::SetScale(random.Range(_config.timeScaleMin, _config.timeScaleMax));
  }
}

void AutoPlayer::EnableVisualDebug() {
  _boardOverlay->sceneObject->SetActive(true);
  UpdateVisualDebug();
}

void AutoPlayer::DisableVisualDebug() { _boardOverlay->sceneObject->SetActive(false); }

bool AutoPlayer::VisualDebugEnabled() const { return _boardOverlay->sceneObject->ActiveSelf(); }

// The markers show the board as it is at this call; Update does not move them along.
void AutoPlayer::UpdateVisualDebug() {
  _boardOverlay->HighlightObjectiveContributors(
      AutoPlayerBoardInterface::GetNodesContributingToObjective());
  _boardOverlay->HighlightPotentialMatch(GetBestPossibleMatch());
}

}  // namespace quillmoor
