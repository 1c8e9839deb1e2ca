/*
 * Places a symbol under the layered cells it spans, waits until they are cleared, and flies it to
 * the goal panel. InitComponent finds the picture and starts listening to layer hits; the hit that
 * leaves no pending piece calls Release. From there RiseFromTheBoard, FlyAwayToUI and
 * EndFlyAwayAndResumeGame run in turn, and the last reports the arrival.
 */
#include "game/match3/obstacles/symbols/BuriedSymbol.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/LayeredBoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/flights/TileFlights.h"
#include "game/match3/levels/queries/CameraHelpers.h"
#include "game/match3/obstacles/GoalPicture.h"
#include "game/match3/obstacles/symbols/WinFindSymbols.h"

namespace quillmoor {
namespace {

constexpr float SYMBOL_RELEASE_PUNCH_SCALE_TARGET = 1.2f;
constexpr float kScaleOnArrival = 0.5f;
constexpr Vec3 kUpright{0, 0, 90};

}  // namespace

ENGINE_DESCRIBE(RendererRatio) { ENGINE_FIELDS(ratio, hiddenObjectSprite, rotated); }
ENGINE_DESCRIBE(AnimationSymbol) { ENGINE_FIELDS(delay, time, curve); }
ENGINE_DESCRIBE(BuriedSymbol) {
  ENGINE_FIELDS(rendererRatios, pivot, spriteRenderer, _rotateToVertical, _moveToUI,
                _punchAnimationCurve, _shakeStrength, _shakeVibro, _arcOffset, _rotationAmount,
                _flyingEffectPrefab, _reachHUDEffectPrefab, _collectAudio);
}

void BuriedSymbol::InitComponent(const SymbolCreation& symbolData) {
  _symbolCreationData = symbolData;
  // Columns come first, as in RendererRatio: a symbol of 2 rows and 3 columns looks for {3, 2}.
  // With no match the method returns before it places anything or subscribes.
  const Vec2 size{symbolData.colSize, symbolData.rowSize};
  const auto entry = std::ranges::find(rendererRatios, size, &RendererRatio::ratio);
  if (entry == rendererRatios.end()) return;

  SetPosition();
  if (entry->rotated) transform->SetLocalEulerAngles(kUpright);
  spriteRenderer->sprite = entry->hiddenObjectSprite;
  LayeredBoardPiece::OnLayeredBoardPieceHit.Add(this, &Self::HandleLayeredPieceHit);
  Match3Logic::OnEndBoard.Add(this, &Self::StopListening);
  Match3Logic::OnFreeFallStateEnter.Add(this, &Self::StopListening);
}

void BuriedSymbol::SetPosition() {
  const auto board = Match3Manager::Instance()->gameBoard();
  const SymbolCreation& area = _symbolCreationData;
  const BoardCoord first{area.row, area.col};
  for (int row = 0; row < area.rowSize; ++row) {
    for (int col = 0; col < area.colSize; ++col) {
      const auto piece = board->Item(first + BoardCoord{row, col});
      // Cells without layers are left out, as they have nothing to clear.
      if (piece.Is<LayeredBoardPiece>()) _piecesCoveredBy.push_back(piece);
    }
  }
  // Moves from the middle of the top left cell to the middle of the area, taking cells as one unit
  // apart and rows as going down. For 2 rows and 3 columns the vector is {2, -1}, halved to {1,
  // -0.5}.
  const Vec3 toCenter{area.colSize - 1, 1 - area.rowSize, 0};
  transform->SetPosition(board->Item(first)->transform->Position() + toCenter * 0.5f);
}

PieceList BuriedSymbol::pendingPieces() const {
  PieceList pending = _piecesCoveredBy;
  // Works on a copy, so coveredPieces keeps the full list after cells are cleared.
  std::erase_if(pending, [](Ref<Match3BoardPiece> piece) { return piece->GetLayersLeft() <= 0; });
  return pending;
}

void BuriedSymbol::HandleLayeredPieceHit(Ref<Match3BoardPiece> piece) {
  // The event is shared by all layered pieces, so hits on cells outside this symbol are passed
  // over first.
  if (std::ranges::count(_piecesCoveredBy, piece) > 0 && pendingPieces().empty()) Release();
}

void BuriedSymbol::StopListening() { LayeredBoardPiece::OnLayeredBoardPieceHit.RemoveAll(this); }

void BuriedSymbol::Release() {
  // Stops first, so that later hits on its cells cannot release the symbol again.
  StopListening();
  OnBuriedSymbolFound();
  StartRoutine(RiseFromTheBoard());
}

Routine BuriedSymbol::RiseFromTheBoard() {
  co_await Seconds(_rotateToVertical.delay);
  CameraHelpers::ChangeLayerToChildren(transform, Layers::Index("FirstLayer"));
  spriteRenderer->sortingLayer = "LayoutFront";
  // From here the symbol is drawn in front of the layout, so its position is converted from board
  // to UI space.
  transform->SetPosition(TileFlights::GamePointToUIPoint(transform->Position()));

  const float seconds = _rotateToVertical.time;
  // A square symbol shakes in place, while an oblong one turns upright. Either runs alongside the
  // scaling below, which has the same length and is the only one awaited.
  if (_symbolCreationData.rowSize == _symbolCreationData.colSize) {
    tween::ShakeRotation(pivot, seconds, {0, 0, _shakeStrength}, _shakeVibro);
  } else {
    tween::Rotate(this, kUpright, seconds).SetEase(_rotateToVertical.curve);
  }
  co_await tween::Scale(this, SYMBOL_RELEASE_PUNCH_SCALE_TARGET, seconds)
      .SetEase(_punchAnimationCurve);
  co_await FlyAwayToUI();
}

Routine BuriedSymbol::FlyAwayToUI() {
  const auto trail = _flyingEffectPrefab ? Instantiate(_flyingEffectPrefab, pivot) : nullptr;
  co_await Seconds(_moveToUI.delay);

  const float seconds = _moveToUI.time;
  // Read after the delay, so the arc starts where the symbol is at that moment.
  const Vec3 start = transform->Position();
  const Vec3 finish = GoalPicturePosition(WinFindSymbols::StaticType(), start);
  tween::Scale(this, kScaleOnArrival, seconds).SetEase(_moveToUI.curve);
  tween::LocalRotate(pivot, {0, 0, _rotationAmount}, seconds).SetEase(_moveToUI.curve);
  // Shrinking and turning share the arc's time and curve, so waiting for the arc covers all three.
  co_await TileFlights::DOMoveArc(transform, start, finish, 0, _arcOffset, seconds)
      .SetEase(_moveToUI.curve);
  if (trail) Destroy(trail->sceneObject);
  EndFlyAwayAndResumeGame();
}

void BuriedSymbol::EndFlyAwayAndResumeGame() {
  // The picture is hidden rather than the object destroyed, because the symbol is still passed to
  // the listeners below.
  spriteRenderer->SetEnabled(false);
  const auto level = Match3Manager::Instance();
  if (_reachHUDEffectPrefab) {
    Instantiate(_reachHUDEffectPrefab, level->fxPool)->SetPosition(transform->Position());
  }
  if (!level->gameOver) AudioManager::Play(_collectAudio);
  OnBuriedSymbolReleased(this);
}

}  // namespace quillmoor
