/*
 * Turns cleared layers of board pieces into flights to the goal display. Each subscribed sender
 * hears the static clear events and keeps those that fit its `layerName` and `countBehavior`, then
 * picks a sprite, staggers the start and launches a copy. Launch and arrival are announced through
 * static events too, so listeners need no link to a particular sender.
 */
#include "game/match3/levels/flights/SendSpecificLayerPieceToUI.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match3/board/pieces/DynamicLayeredBoardPiece.h"
#include "game/match3/obstacles/layers/LayeredBoardPieceRenderer.h"

namespace quillmoor {
namespace {

constexpr float kProjectileLingers = 1;  ///< Seconds, for its trail to fade.

}  // namespace

ENGINE_DESCRIBE(SendSpecificLayerPieceToUI) {
  ENGINE_FIELDS(layerName, countBehavior, _maxBulkTime, _bulkStartDelay, _maxBulkCount);
}

void SendSpecificLayerPieceToUI::ShutDownSpecificTileSenderToUI(Shared<LayerClearPair> entry) {
  OnSpecificSenderToUINeedsToShutDown(nullptr, entry);
}

void SendSpecificLayerPieceToUI::Subscribe() {
  Base::Subscribe();
  DynamicLayeredBoardPiece::OnIndividualLayerCleared.Add(this, &Self::HandleIndividualLayerCleared);
  DynamicLayeredBoardPiece::OnFullLayerCleared.Add(this, &Self::HandleFullLayerCleared);
  OnSpecificSenderToUINeedsToShutDown.Add(this, &Self::HandleShutDown);
}

void SendSpecificLayerPieceToUI::Unsubscribe() {
  Base::Unsubscribe();
  RemoveAll(this, DynamicLayeredBoardPiece::OnIndividualLayerCleared,
            DynamicLayeredBoardPiece::OnFullLayerCleared);
  OnSpecificSenderToUINeedsToShutDown.RemoveAll(this);
}

void SendSpecificLayerPieceToUI::HandleShutDown(Ref<SendSpecificLayerPieceToUI>,
                                                Shared<LayerClearPair> entry) {
  if (entry->layerName == layerName) StartRoutine(DelayedDisable());
}

void SendSpecificLayerPieceToUI::HandleIndividualLayerCleared(Ref<Match3BoardPiece> piece,
                                                              const std::string& name,
                                                              int layerNumber) {
  if (countBehavior != CountBehavior::Individual || name != layerName) return;
  const auto renderer = piece->GetComponentInChildren<LayeredBoardPieceRenderer>();
  if (!renderer) return FakeTileAndSendToUI(piece, layerNumber);
  // The effect is read now and captured, as the renderer may be gone once the delay is over.
  CallAfter(this, Seconds(renderer->winCollectDelay),
            [this, piece, layerNumber, effect = renderer->arriveAtHUDEffect] {
              FakeTileAndSendToUI(piece, layerNumber, effect);
            });
}

void SendSpecificLayerPieceToUI::HandleFullLayerCleared(Ref<Match3BoardPiece> piece,
                                                        const std::string& name) {
  // The largest int is clamped to the last sprite, so with three sprites this picks index 2.
  if (countBehavior == CountBehavior::Combined && name == layerName)
    FakeTileAndSendToUI(piece, std::numeric_limits<int>::max());
}

void SendSpecificLayerPieceToUI::ManualSendToUI(Ref<Match3BoardPiece> piece) {
  // The enabled check sits here because `FakeTileAndSendToUI` makes none of its own.
  if (IsEnabled()) FakeTileAndSendToUI(piece, 0);
}

float SendSpecificLayerPieceToUI::NextStartDelay() {
  // Starts a new bulk when the old one has outlived `_maxBulkTime` or is full. With the defaults,
  // pieces cleared together wait 0, 0.07, 0.14 and so on, up to 0.49 seconds for the eighth. The
  // ninth finds the counter at 8, above 7, and starts again at 0.
  if (_bulkTimeStart < Time::Now() - _maxBulkTime || bulkCounter > _maxBulkCount) {
    _bulkTimeStart = Time::Now();
    bulkCounter = 0;
  }
  return _bulkStartDelay * static_cast<float>(bulkCounter++);
}

void SendSpecificLayerPieceToUI::FakeTileAndSendToUI(Ref<Match3BoardPiece> piece, int spriteIndex,
                                                     Ref<SceneObject> arriveEffect) {
  const LayeredItemInfo* kind = EditorLayeredItemInfo::GetLayeredInfoByName(layerName);
  // Leaves before `BeginFlight`, so an unknown layer name does not count in a flight that would
  // never end.
  if (!kind) return Log::Error("There is no kind of layer called \"{}\"", layerName);
  const auto& sprites = kind->EffectSprites;
  const Shared<Sprite> sprite =
      sprites.empty() ? kind->ObjectiveSprite
                      : sprites[Clamp(spriteIndex, 0, static_cast<int>(sprites.size()) - 1)];

  const auto onStart = Bind(
      this, [this, piece](Ref<SceneObject>) { OnSpecificBoardPieceLaunchedToUI(this, piece); });
  // Checks for the sender itself instead of being bound to it like `onStart`, so the projectile is
  // removed even if the sender is gone by then.
  const auto onFinish = [self = Ref(this), piece, arriveEffect](Ref<SceneObject> projectile) {
    if (const auto renderer = projectile ? projectile->GetComponent<SpriteRenderer>() : nullptr)
      renderer->SetEnabled(false);
    Destroy(projectile, kProjectileLingers);
    if (!self) return;
    // Has to precede `EndFlight`, which spawns this prefab. It stays set for later flights as
    // well.
    if (arriveEffect) self->arriveEffectPrefab = arriveEffect;
    self->EndFlight();
    OnSpecificBoardPieceReachedUI(self, piece);
  };
  const TweenMoveProperties flight = BeginFlight(animBulkDurations.at(0), NextStartDelay());
  TileFlights::CreateFakeBoardPieceAndMoveTo(piece, sprite, kind->FlyOutProjectilePrefab,
                                             Destination(), flight, onStart, onFinish);
}

}  // namespace quillmoor
