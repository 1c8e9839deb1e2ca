/*
 * Runs two delayed hints on a board at rest: one animates the tiles of a possible move, the other
 * sends a wave along the paths from the spawners when gravity is not normal. Board and input
 * events drive it: a stable board restarts both timers, while movement, a switch, a win or a loss
 * rewinds the hinted tiles and stops the routines. Move hints animate a tile's model and are
 * recorded so that they can be undone one tile at a time. Forced stops count up a lock that forced
 * shows count down.
 */
#include "game/match3/matching/moves/HintsController.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/Sequence.h"
#include "game/audio/AudioManager.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/Match.h"
#include "game/match3/matching/moves/PossibleMatchesController.h"
#include "game/match3/matching/spawning/TileSpawnerBehavior.h"
#include "game/match3/matching/swap/BoardAnimations.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/render/tiles/TileSpriteRenderer.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/ui/screens/level/NivoraObjectivesPopup.h"

namespace quillmoor {
namespace {

constexpr float kNudge = 0.1f;
constexpr float kWaveStepSeconds = 0.07f;
constexpr float kWaveMoveSeconds = 0.3f;

bool IsBoardStable() { return Match3Manager::Instance()->logic->IsBoardStable(); }
bool HasNormalGravity() { return Match3Manager::Instance()->gameBoard()->BoardHasNormalGravity(); }

tween::Tween Nudge(Ref<Transform> model, DirectionToMoveTile direction) {
  // The entries follow the order of DirectionToMoveTile, with None as no offset. For Right, the
  // model goes to 0.1, back to 0.075, to 0.1 again and then to rest; with the pause, a loop takes
  // 1.1 s.
  const std::array towards{kZero, kUp, kRight, -kUp, -kRight};
  const Vec3 offset = towards.at(static_cast<int>(direction)) * kNudge;
  const Vec3 rest = model->LocalPosition();
  const tween::Sequence nudge(model);
  nudge.Append(tween::LocalMove(model, rest + offset, 0.3f))
      .Append(tween::LocalMove(model, rest + offset * 0.75f, 0.1f))
      .Append(tween::LocalMove(model, rest + offset, 0.1f))
      .Append(tween::LocalMove(model, rest, 0.3f))
      .AppendInterval(0.3f);
  // A piece that is used where it stands has no way to lean.
  if (direction == DirectionToMoveTile::None) {
    nudge.Insert(0, tween::Scale(model, model->LocalScale() * 1.12f, 0.4f).Yoyo());
  }
  return nudge.Loops(-1);
}

tween::Tween Wiggle(Ref<Transform> model) {
  // The angles end at zero and the last entry only holds it, so each 0.9 s loop starts from the
  // resting pose with a short pause.
  constexpr std::pair<float, float> kDegreesAndSeconds[] = {{3, 0.1f},  {-3, 0.2f}, {3, 0.2f},
                                                            {-3, 0.2f}, {0, 0.1f},  {0, 0.1f}};
  const tween::Sequence wiggle(model);
  for (const auto [degrees, seconds] : kDegreesAndSeconds) {
    wiggle.Append(tween::LocalRotate(model, {0, 0, degrees}, seconds));
  }
  wiggle.Insert(0, tween::Scale(model, model->LocalScale() + 0.03f, 0.2f).Yoyo());
  return wiggle.Loops(-1);
}

/// The cells that a spawner feeds, in the order its tiles pass them.
PieceList FlowFrom(Ref<Match3BoardPiece> spawner) {
  PieceList flow;
  // The links may form a ring, so the walk ends at the first cell already seen: A, B, C with C
  // leading back to B gives just those three.
  for (auto piece = spawner; piece && std::ranges::count(flow, piece) == 0;
       piece = piece->BottomLink()) {
    flow.push_back(piece);
  }
  return flow;
}

void InsertWaveStep(const tween::Sequence& wave, float time, Ref<Match3BoardPiece> piece) {
  const auto tile = piece->Tile();
  // A skipped tile leaves its time slot empty, so the wave passes over it without changing pace.
  if (!tile || tile->IsCovered() || !tile->tileGraphicController) return;
  const auto stopper = tile.As<IGravityHintStopper>();
  const auto renderer = tile->tileGraphicController->GetRendererComponent();
  if (!renderer || (stopper && stopper->WillStopGravityHint())) return;

  // A renderer rests at its model's origin, even if an earlier wave is still moving it.
  const Vec3 offset = FallDirection(piece->gravityDirection) * kNudge;
  // The renderer moves, not the model that Nudge and Wiggle animate, so a wave and a move hint
  // don't fight over one transform. A step leans for 0.3 s and returns for 0.3 s.
  wave.Insert(time, tween::LocalMove(renderer, offset, kWaveMoveSeconds))
      .Insert(time + kWaveMoveSeconds, tween::LocalMove(renderer, kZero, kWaveMoveSeconds));
}

}  // namespace

ENGINE_DESCRIBE(HintsController) {
  ENGINE_FIELDS(showNextHintDelay, gravityHintDelay, firstTimeGravityHintDelay, _gravityTransition,
                _windBlowsAudioKey);
}

void HintsController::OnEnable() {
  const auto stop = [this] { StopHintTiles(); };
  NivoraObjectivesPopup::OnObjectivePanelClosed.Add(this, &Self::ShowFirstHint);
  // The lambda supplies ShowHint's default arguments, so this path never touches the lock.
  Match3Logic::OnStableBoard.Add(this, [this] { ShowHint(); });
  Match3Logic::OnUnstableBoard.Add(this, stop);
  Match3Logic::OnWinGame.Add(this, stop);
  Match3Logic::OnLoseGame.Add(this, stop);
  BoardAnimations::OnUserStartedTilesSwitch.Add(this, stop);
  AbstractTile::OnTileGameObjectDeactivated.Add(this, &Self::CleanTweenFromTile);
  Match3Logic::OnDestroyMatch.Add(this, [this](Shared<Match> match) {
    for (const auto& tile : *match) CleanTweenFromTile(tile);
  });
}

// Must name every event that OnEnable subscribes to; one left out would go on calling a disabled
// controller.
void HintsController::OnDisable() {
  for (EventBase* event : std::initializer_list<EventBase*>{
           &NivoraObjectivesPopup::OnObjectivePanelClosed, &Match3Logic::OnStableBoard,
           &Match3Logic::OnUnstableBoard, &Match3Logic::OnWinGame, &Match3Logic::OnLoseGame,
           &BoardAnimations::OnUserStartedTilesSwitch, &AbstractTile::OnTileGameObjectDeactivated,
           &Match3Logic::OnDestroyMatch}) {
    event->RemoveAll(this);
  }
}

void HintsController::ShowHint(ObjectRef, bool force) {
  // The lock never drops below zero, so a surplus forced show does not cancel a later forced stop.
  if (force) HintDisableLock = std::max(HintDisableLock - 1, 0);
  if (HintDisableLock > 0 && !Match3Manager::Instance()->logic->isMatch3EngineGameStarted) return;
  // The earlier wait is stopped first, so repeated calls push the hint back instead of queuing
  // several.
  _lastHintCall.Stop();
  _lastHintCall = StartRoutine(ShowMoveHintLater());
  restartHintTimer();
}

void HintsController::restartHintTimer() {
  _lastGravityHintCall.Stop();
  _lastGravityHintCall = StartRoutine(ShowGravityHintLater(gravityHintDelay, true));
}

void HintsController::StopHintTiles(ObjectRef, bool force) {
  // Locks add up: after two forced stops, it takes two forced shows before ShowSpecificHint works
  // again.
  if (force) ++HintDisableLock;
  RewindHintedTiles();
  StopAllRoutines();
  OnStopAnimHintTiles();
}

// This skips the delay and leaves both timers running.
void HintsController::ShowSpecificHint(const PossibleMatch& move) {
  if (IsBoardStable() && HintDisableLock == 0) AnimHintTiles(move);
}

Routine HintsController::ShowMoveHintLater() {
  co_await Seconds(showNextHintDelay);
  // Checked after the wait, because the board may have started moving meanwhile.
  if (!IsBoardStable()) co_return;
  AnimHintTiles(Match3Manager::Instance()->matchesController->FindOneRandomPossibleMatch(false));
}

void HintsController::AnimHintTiles(const std::optional<PossibleMatch>& move) {
  if (!move || move->matcheableTiles.empty()) {
    Log::Warning(
        "AnimHintTiles has received a null PossibleMatch or unvalid, hint launching is stoped for "
        "now, reshuffle expected");
    const auto logic = Match3Manager::Instance()->logic;
    // With no move to show, the board is marked unstable and the stability check is asked to run
    // again.
    logic->SetIsBoardStable(false);
    logic->TryCheckStableBoard();
    return;
  }

  // Nudge and Wiggle take the current pose as the resting one, so a model still leaning from an
  // older hint would drift if it were not rewound first.
  RewindHintedTiles();
  for (const auto& tile : move->matcheableTiles) {
    if (!tile || !tile->tileModelTransform) break;
    const auto model = tile->tileModelTransform;
    _hintedTiles.push_back(
        {tile, tile == move->toMoveTile ? Nudge(model, move->directionToMove) : Wiggle(model)});
  }
  OnAnimHintTiles(*move);
}

// Each pass removes one entry, which is what ends the loop.
void HintsController::RewindHintedTiles() {
  while (!_hintedTiles.empty()) CleanTweenFromTile(_hintedTiles.back().tile);
}

// Rewinding comes before killing, since a killed tween would leave the model wherever it was. A
// tile that is not hinted is ignored, so the events can pass in whatever tile they concern.
void HintsController::CleanTweenFromTile(Ref<AbstractTile> tile) {
  const auto hinted = std::ranges::find(_hintedTiles, tile, &HintedTile::tile);
  if (hinted == _hintedTiles.end()) return;
  hinted->sequence.Rewind();
  hinted->sequence.Kill();
  _hintedTiles.erase(hinted);
}

void HintsController::ShowFirstHint() {
  if (HasNormalGravity()) return;
  if (_gravityTransition) {
    // The gust blows to the right in its template.
    const auto pieces = Match3Manager::Instance()->gameBoard()->GetAllPiecesInBoard();
    const auto turned = std::ranges::find_if(
        pieces, [](auto piece) { return piece->gravityDirection != TileGravityDirection::Bottom; });
    const Vec3 fall = FallDirection((*turned)->gravityDirection);
    // The midpoint between the first and last cell of the list serves as the centre.
    const Vec3 center =
        (pieces.front()->transform->Position() + pieces.back()->transform->Position()) / 2.f;
    // The angle turns the rightward gust to the fall: a fall of (0, 1) gives 90 degrees and one of
    // (-1, 0) gives 180.
    Instantiate(_gravityTransition, center, Euler(0, 0, std::atan2(fall.y, fall.x) * kRadToDeg),
                transform);
  }
  // This first wave does not wait for a stable board. Its handle is not kept, so restartHintTimer
  // leaves it running, while StopHintTiles ends it during its delay.
  StartRoutine(ShowGravityHintLater(firstTimeGravityHintDelay, false));
  AudioManager::Play(_windBlowsAudioKey);
}

Routine HintsController::ShowGravityHintLater(float delay, bool onlyWhenStable) {
  co_await Seconds(delay);
  if ((IsBoardStable() || !onlyWhenStable) && !HasNormalGravity()) AnimateGravityHints();
}

void HintsController::AnimateGravityHints() {
  std::vector<PieceList> flows;
  std::size_t longest = 0;
  const auto board = Match3Manager::Instance()->gameBoard();
  for (const auto& spawner : board->GetComponentsInChildren<TileSpawnerBehavior>()) {
    // Spawners without a cell are skipped, so each flow has at least one cell and the division by
    // its size below is sound.
    if (!spawner->BoardPiece) continue;
    longest = std::max(longest, flows.emplace_back(FlowFrom(spawner->BoardPiece)).size());
  }

  std::set<Ref<Match3BoardPiece>> animated;
  tween::Sequence wave;
  for (const PieceList& flow : flows) {
    wave = tween::Sequence(this);
    // Short flows step more slowly, so that all the waves arrive together.
    const float step = kWaveStepSeconds * longest / flow.size();
    // Where flows merge, the later one stops at the first shared cell, so no renderer gets two
    // tweens in one round.
    for (std::size_t i = 0; i < flow.size() && animated.insert(flow[i]).second; ++i) {
      InsertWaveStep(wave, step * i, flow[i]);
    }
  }
  // Completion starts the timer again, which repeats the hint if the board is stable once the
  // delay is over.
  wave.OnComplete(this, &Self::restartHintTimer);
}

}  // namespace quillmoor
