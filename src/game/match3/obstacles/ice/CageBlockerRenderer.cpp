#include "game/match3/obstacles/ice/CageBlockerRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/match3/obstacles/ice/IceBlockerTile.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {

ENGINE_DESCRIBE(CageBlockerRendererLayerData) {
  ENGINE_FIELDS(foregroundRenderersArray, backgroundRenderersArray);
}

ENGINE_DESCRIBE(CageBlockerRenderer) {
  ENGINE_FIELDS(genericPiecesCageLayerData, triggerPiecesCageLayerData,
                cherryTilePiecesCageLayerData, swapsRenderers, _layerHitParticleSystems,
                _hitBounceDownIntensity, _hitBounceDownDuration, _shakeAmount, _shakeVibrato,
                _shakeDuration, _shakeRandomness);
}

void CageBlockerRenderer::Awake() {
  if (!hasAppearEffect) return;
  for (const auto& sprite : GetComponentsInChildren<SpriteRenderer>(Inactive::Include))
    sprite->color.a = 0;
}

void CageBlockerRenderer::ExecuteAppearEffect() {
  for (const auto& sprite : GetComponentsInChildren<SpriteRenderer>(Inactive::Include))
    tween::Fade(sprite, 1, appearTime);
}

void CageBlockerRenderer::Init(const ValueList& parameters) {
  Base::Init(parameters);
  ownerTile = parameters.at(1).As<Ref<AbstractTile>>();
  const auto blocker = ownerTile.As<BlockerTile>();
  _activeCageLayerData = LookFor(blocker ? std::max(blocker->_toSpawnTileType, 0) : 0);
  SetGraphicToShow();
}

Ref<CageBlockerRendererLayerData> CageBlockerRenderer::LookFor(int heldKind) const {
  const auto kinds = TileTypeAsset::Current();
  if (triggerPiecesCageLayerData && kinds->GetTileFamily(heldKind) == TileTypeAsset::FAMILY_TRIGGER)
    return triggerPiecesCageLayerData;
  if (cherryTilePiecesCageLayerData && heldKind == kinds->GetTileByName("LingonBerry"))
    return cherryTilePiecesCageLayerData;
  return genericPiecesCageLayerData;
}

void CageBlockerRenderer::SilentChangeOfLayers(int layers) {
  _layers = layers;
  SetGraphicToShow();
}

void CageBlockerRenderer::SetGraphicToShow() {
  if (!_activeCageLayerData) return;
  const auto show = [this](const std::vector<Ref<SceneObject>>& objects) {
    for (int i = 0; i < std::ssize(objects); ++i) {
      if (objects[i]) objects[i]->SetActive(swapsRenderers ? i == _layers - 1 : i < _layers);
    }
  };
  show(_activeCageLayerData->foregroundRenderersArray);
  show(_activeCageLayerData->backgroundRenderersArray);
}

Ref<TileSpriteRenderer> CageBlockerRenderer::GetInnerTileRenderer() const {
  const auto ice = ownerTile.As<IceBlockerTile>();
  const auto held = ice ? ice->GetInnerTileInCage() : nullptr;
  return held && held->tileGraphicController ? held->tileGraphicController->GetRendererComponent()
                                             : nullptr;
}

void CageBlockerRenderer::DoLoseLayerEffect() {
  SetGraphicToShow();
  LaunchParticleAt(_layerHitParticleSystems, _layers - 1);
  if (_layers > 2) return;
  const auto held = GetInnerTileRenderer();
  const auto moveHeldTo = [held](Vec3 offset) {
    if (held) held->transform->SetLocalPosition(offset);
  };
  const auto motion = _layers == 2
                          ? tween::ShakePosition(transform, _shakeDuration, _shakeAmount,
                                                 _shakeVibrato, _shakeRandomness)
                          : tween::PunchPosition(transform, {0, _hitBounceDownIntensity, 0},
                                                 _hitBounceDownDuration);
  motion.OnUpdate([this, moveHeldTo] { moveHeldTo(transform->LocalPosition()); });
  motion.OnComplete([this] { transform->SetLocalPosition(kZero); });
  // Also when the cage breaks in mid-motion, and its tile lives on.
  motion.OnKill([moveHeldTo] { moveHeldTo(kZero); });
}

}  // namespace quillmoor
