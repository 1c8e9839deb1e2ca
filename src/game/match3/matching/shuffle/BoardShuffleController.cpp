/*
 * Watches for a stable board without a possible move and then rearranges its tiles until there is
 * one. A stable board event starts a polling check, which leads to ShuffleRequired, the actions to
 * finish beforehand, InitReshuffle and at last RaiseBoardShuffleFinishedEvent, which asks for a
 * new stability check. The same repair, EnsurePossibleMatch, also serves a freshly loaded board,
 * without animation. The cells being shuffled are kept in _piecesToReshuffle from start to finish,
 * and LoadBoard must have run before, because it creates the undoer that the repair uses.
 */
#include "game/match3/matching/shuffle/BoardShuffleController.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"
#include "engine/tween/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/match3/board/BoardColorIslandsSeparator.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/levels/flights/SendSpecificTileToUI.h"
#include "game/match3/levels/goals/AbstractWinCondition.h"
#include "game/match3/matching/moves/HintsController.h"
#include "game/match3/matching/moves/PossibleMatchesController.h"
#include "game/match3/matching/shuffle/MatchesUndoer.h"
#include "game/match3/matching/shuffle/PossibleMatchGenerator.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"
#include "game/ui/screens/dialog/TutorialDialogScreen.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/scrim/ScrimSystem.h"

namespace quillmoor {
namespace {

constexpr int kMaxShuffleRetries = 20;
constexpr float kPollSeconds = 0.5f;
constexpr float kStabilityCooldown = 1.5f;
constexpr float kEffectSeconds = 4;
constexpr float kVanishedScale = 0.01f;
constexpr int kMinNumParticles = 5;
constexpr int kMaxNumParticles = 10;

bool HasPossibleMove() {
  // Asking for lines first changes only the order of the search, not the answer.
  return Match3Manager::Instance()->matchesController->IsThereFirstPossibleMatch(true);
}

bool IsAnyTileSwapping() {
  return std::ranges::any_of(Match3Manager::Instance()->gameBoard()->GetAllTilesInBoard(),
                             [](auto tile) { return tile->isTileSwitching; });
}

bool TakesPartInShuffle(Ref<Match3BoardPiece> piece) {
  const auto tile = piece->Tile();
  return tile && !piece->IsEmpty() && !piece->IsBlocked() && tile->canBeShuffled &&
         tile->CanBeMatched() && tile->IsUserMoveable() && tile->sceneObject->ActiveInHierarchy();
}

void Mix(const PieceList& pieces) {
  for (const auto& piece : pieces) {
    // A cell may draw itself, in which case its tile stays for that step. Tiles only trade places,
    // so the set of tiles remains the same. Each cell passed in must hold a tile.
    const auto other = Random::Pick(pieces);
    if (other != piece) piece->Board->SwitchTiles(piece->Tile(), other->Tile());
  }
}

}  // namespace

ENGINE_DESCRIBE(BoardShuffleController) {
  ENGINE_FIELDS(prefabEffectReshuffle, tweensDuration, maxConsecutiveShuffles,
                _shufflingDialogPrefab, _shufflingDialogDismissDelay, _boardShuffleAudioKey);
}

void BoardShuffleController::InitComponent() {
  checkDirtyBoardOnStart = false;
  Match3Logic::OnStableBoard.Add(this, &Self::HandleOnStableBoardEvent);
  Match3Logic::OnUnstableBoard.Add(this, [this] { _possibleMatchesCheck.Stop(); });
  Match3TurnDirector::OnNewMove.Add(this, [this] { _consecutiveShuffles = 0; });
  // Launches and arrivals have to pair up, since DoPossibleMatchesCheck waits until the count is
  // back at zero.
  SendSpecificTileToUI::OnSpecificTileLaunchedToUI.Add(this, [this] { ++_flierCount; });
  SendSpecificTileToUI::OnSpecificTileReachedUI.Add(this, [this] { --_flierCount; });
  AddActionBeforeReshuffle([this] { return ShowShufflingDialog(); });
}

void BoardShuffleController::LoadBoard() {
  _matchesUndoer = MakeShared<MatchesUndoer>();
  BoardColorIslandsSeparator::Instance()->isDirty = true;
  // The flag is false after InitComponent, so a plain load leaves the board as it is unless the
  // flag was set in between.
  if (checkDirtyBoardOnStart) StartRoutine(TryUndoMatchesAndEnsurePossibleMatch());
}

void BoardShuffleController::ResetShuffle() {
  checkDirtyBoardOnStart = true;
  LoadBoard();
}

// Locks are counted for each sender: one that blocks twice must unblock twice.
void BoardShuffleController::BlockShuffle(ObjectRef sender) { ++_shuffleLocks[sender]; }

void BoardShuffleController::UnblockShuffle(ObjectRef sender) {
  const auto lock = _shuffleLocks.find(sender);
  // The entry has to go at zero, because IsShufflingBlocked looks at the senders and not at their
  // counts.
  if (lock != _shuffleLocks.end() && --lock->second == 0) _shuffleLocks.erase(lock);
}

bool BoardShuffleController::IsShufflingBlocked() const {
  // A lock whose sender was assigned but no longer tests as valid is ignored, so it cannot hold up
  // shuffling for good.
  return std::ranges::any_of(
      _shuffleLocks, [](const auto& lock) { return lock.first || !lock.first.IsAssigned(); });
}

Routine BoardShuffleController::TryUndoMatchesAndEnsurePossibleMatch() {
  co_await NextFrame();
  auto* islands = BoardColorIslandsSeparator::Instance();
  if (islands->isDirty) {
    islands->ResetColorIslandsConfiguration(Match3Manager::Instance()->gameBoard(), true);
  }
  EnsurePossibleMatch(true);
  OnInitialLoadShuffleComplete();
}

void BoardShuffleController::EnsurePossibleMatch(bool isBoardSetup) {
  PossibleMatchGenerator generator(Match3Manager::Instance()->gameBoard());
  _possibleMatchExists = false;
  isBoardPostShuffleStabilizing = true;
  // A pass that undoes matches ends there, as the board has just changed. A generated move does
  // not end the loop either; the next pass confirms it. For example, pass 1 undoes matches, pass 2
  // generates a move, and pass 3 finds nothing to undo and a move, and stops. Only on pass 20 does
  // the generator's own answer stand.
  for (int pass = 1; pass <= kMaxShuffleRetries; ++pass) {
    if (_matchesUndoer->FindMatchesAndUndo(isBoardSetup)) continue;
    _possibleMatchExists = HasPossibleMove();
    if (_possibleMatchExists) break;
    const bool isLastPass = pass == kMaxShuffleRetries;
    _possibleMatchExists = generator.GenerateMatch(isBoardSetup, isLastPass,
                                                   isBoardSetup ? nullptr : &_piecesToReshuffle);
  }
  isBoardPostShuffleStabilizing = false;
  OnBoardPreparedToWork();
}

void BoardShuffleController::HandleOnStableBoardEvent() {
  // Lifts the lock that RaiseBoardShuffleFinishedEvent placed after too many shuffles, once the
  // board offers a move again.
  if (_shuffleHasFailed && HasPossibleMove()) {
    UnblockShuffle(this);
    _shuffleHasFailed = false;
  }
  if (!_possibleMatchesCheck) _possibleMatchesCheck = StartRoutine(DoPossibleMatchesCheck());
}

bool BoardShuffleController::MustWaitToCheck() const {
  const auto logic = Match3Manager::Instance()->logic;
  // The tile scan comes last, so it runs only when no cheaper condition already asks for a wait.
  return !IsEnabled() || !logic->isMatch3EngineGameStarted || logic->isCheckingStableBoard ||
         !logic->IsBoardStable() || isBoardReshuffling || IsShufflingBlocked() ||
         IsAnyTileSwapping();
}

Routine BoardShuffleController::DoPossibleMatchesCheck() {
  co_await NextFrame();
  while (MustWaitToCheck()) co_await Seconds(kPollSeconds);
  // The pieces that are still flying may yet win the level.
  while (_flierCount > 0) co_await NextFrame();

  const auto goals = Match3Manager::Instance()->WinConditions();
  // Without goals the level counts as not yet won, so a missing move alone is enough for a
  // shuffle.
  if (!HasPossibleMove() && !(goals && goals->Check())) ShuffleRequired();
}

void BoardShuffleController::ShuffleRequired() {
  // Set before anything else, so that a second request during the shuffle returns at once.
  if (std::exchange(isBoardReshuffling, true)) return;
  const auto manager = Match3Manager::Instance();
  manager->logic->SetStabilityCooldownTimer(kStabilityCooldown);
  manager->tileSwitchInput->DisableInput(this);
  manager->hintsController->StopHintTiles(this, false);
  OnBoardShuffleRequired();

  // One more than there are actions, so that the shuffle cannot start before all have been run.
  _pendingActions = static_cast<int>(_actionsBeforeShuffle.size()) + 1;
  // An action returns true when it is done at once. With just the dialog the count starts at 2:
  // the dialog returns false, the closing call below leaves 1, and the dialog's exit brings it to
  // 0.
  for (const ShuffleAction& action : _actionsBeforeShuffle) {
    if (action()) FinishOneActionBeforeReshuffle();
  }
  FinishOneActionBeforeReshuffle();
}

// An action that returns false must later cause one call of FinishOneActionBeforeReshuffle.
// Otherwise the shuffle never starts and input stays disabled.
void BoardShuffleController::AddActionBeforeReshuffle(ShuffleAction action) {
  _actionsBeforeShuffle.push_back(std::move(action));
}

void BoardShuffleController::FinishOneActionBeforeReshuffle() {
  // The test for a positive count keeps a surplus call from starting a second shuffle.
  if (_pendingActions > 0 && --_pendingActions == 0) InitReshuffle();
}

bool BoardShuffleController::ShowShufflingDialog() {
  if (!_shufflingDialogPrefab) return true;
  const auto scrim = GameManager::Instance()->scrimSystem;
  scrim->CreateScrim();

  const auto localization = Service::Get<LocalizationService>();
  const auto dialog = Instantiate(_shufflingDialogPrefab);
  dialog->SetLayout(TutorialDialogScreen::Layout::Basic);
  dialog->SetOrientation(TutorialDialogScreen::Orientation::Center);
  dialog->SetText(localization ? localization->Localize("no_more_moves_reshuffling") : "");
  // Runs after the delayed exit animation below has ended, and only then reports the action as
  // finished.
  dialog->ExitAnimationComplete.Add(this, [this, dialog, scrim] {
    Destroy(dialog->sceneObject);
    scrim->RemoveScrim();
    FinishOneActionBeforeReshuffle();
  });
  CallAfter(dialog, Seconds(_shufflingDialogDismissDelay),
            [dialog] { dialog->PlayExitAnimation(); });
  return false;
}

void BoardShuffleController::InitReshuffle() {
  // Counted before the test for an empty list, so a board with nothing to shuffle also reaches the
  // limit instead of trying forever.
  ++_consecutiveShuffles;
  _piecesToReshuffle = Match3Manager::Instance()->gameBoard()->GetAllPiecesInBoard();
  std::erase_if(_piecesToReshuffle, std::not_fn(TakesPartInShuffle));
  if (_piecesToReshuffle.empty()) {
    _possibleMatchExists = false;
    return RaiseBoardShuffleFinishedEvent();
  }

  for (const auto& piece : _piecesToReshuffle) piece->Tile()->SetEnabled(false);
  StartReshuffleTilesAnim();
  // The tiles trade places only after they have shrunk, so the jump is not seen. Shrinking and
  // growing take tweensDuration each, and the finish comes after both.
  tween::DelayedCall(this, tweensDuration, [this] {
    SwitchTilesRandomly();
    EnsurePossibleMatch(false);
    ShowHiddenTiles();
    tween::DelayedCall(this, tweensDuration, [this] { RaiseBoardShuffleFinishedEvent(); });
  });
}

void BoardShuffleController::StartReshuffleTilesAnim() {
  Ref<ParticleSystem> sparks;
  if (prefabEffectReshuffle) {
    const auto effect =
        Instantiate(prefabEffectReshuffle, Match3Manager::Instance()->boardVisualContainer);
    sparks = effect->GetComponent<ParticleSystem>();
    Destroy(effect, kEffectSeconds);
  }
  AudioManager::Play(_boardShuffleAudioKey);

  for (const auto& piece : _piecesToReshuffle) {
    const auto tile = piece->Tile();
    for (const auto& [particle, scale] : tile->tileGraphicController->tileParticlesAndScales) {
      if (particle) tween::Scale(particle, kVanishedScale, tweensDuration);
    }
    tween::Scale(tile->tileModelTransform, kVanishedScale, tweensDuration);
    if (!sparks) continue;
    sparks->transform->SetPosition(tile->transform->Position() - kForward);
    sparks->Emit(Random::Cosmetic().Range(kMinNumParticles, kMaxNumParticles));
  }
}

void BoardShuffleController::SwitchTilesRandomly() {
  // A tile may have gone while the animation ran, and Mix needs one on each cell.
  std::erase_if(_piecesToReshuffle, [](auto piece) { return !piece->Tile(); });
  PieceList withoutIsland = _piecesToReshuffle;
  for (const auto& [island, pieces] :
       BoardColorIslandsSeparator::Instance()->GetBoardPiecesToReshuffleByColorIsland(
           _piecesToReshuffle, Match3Manager::Instance()->gameBoard())) {
    // Each island is mixed within itself, so its tiles stay inside it. With ten cells and one
    // island of four, the other six are mixed among themselves afterwards.
    Mix(pieces);
    for (const auto& piece : pieces) std::erase(withoutIsland, piece);
  }
  Mix(withoutIsland);
}

void BoardShuffleController::ShowHiddenTiles() {
  // Making a move may have carried a hidden tile to a cell that took no part.
  for (const auto& tile : Match3Manager::Instance()->gameBoard()->GetAllTilesInBoard()) {
    const bool tookPart = std::ranges::count(_piecesToReshuffle, tile->BoardPiece()) > 0;
    // A disabled tile outside the list was hidden by this shuffle. Adding its cell gets it both
    // grown back here and enabled again at the end.
    if (!tookPart && !tile->IsEnabled()) _piecesToReshuffle.push_back(tile->BoardPiece());
  }

  for (const auto& piece : _piecesToReshuffle) {
    piece->ResetTilePosition();
    const auto tile = piece->Tile();
    if (!tile) continue;
    for (const auto& [particle, scale] : tile->tileGraphicController->tileParticlesAndScales) {
      // Particles return to their own recorded scale, while the model grows to kOne.
      if (particle) tween::Scale(particle, scale, tweensDuration);
    }
    tile->tileModelTransform->SetLocalScale(Vec3(kVanishedScale));
    tween::Scale(tile->tileModelTransform, kOne, tweensDuration);
  }
}

void BoardShuffleController::RaiseBoardShuffleFinishedEvent() {
  // Listeners are called while isBoardReshuffling is still true and the tiles are still disabled.
  OnBoardShuffleFinished();
  OnBoardShuffleWithMatch(_possibleMatchExists);
  for (const auto& piece : std::exchange(_piecesToReshuffle, {})) {
    if (piece->Tile()) piece->Tile()->SetEnabled(true);
  }
  // The count falls back to zero only on a new move. With a limit of 3, the third shuffle in a row
  // locks further ones until a stable board has a move.
  if (_consecutiveShuffles >= maxConsecutiveShuffles) {
    _shuffleHasFailed = true;
    BlockShuffle(this);
    OnBoardShuffleFailed();
  }

  // Has to be cleared before the stability check, as MustWaitToCheck holds back while it is set.
  isBoardReshuffling = false;
  const auto manager = Match3Manager::Instance();
  manager->tileSwitchInput->EnableInput(this);
  manager->logic->SetIsBoardStable(false);
  manager->logic->TryCheckStableBoard();
}

}  // namespace quillmoor
