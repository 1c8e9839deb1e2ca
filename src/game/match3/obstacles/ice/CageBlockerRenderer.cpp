/*
 * Shows the layers of a cage around a held tile and moves cage and tile together when a layer
 * goes. Init picks one of three looks by the kind of tile held, and SetGraphicToShow switches that
 * look's front and back objects by _layers. The effects ask the ice tile for the held tile's
 * renderer each time, because that tile has a transform of its own that must be moved along with
 * the cage. With hasAppearEffect set, the sprites stay transparent from Awake until
 * ExecuteAppearEffect fades them in.
 */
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
                _hitBounceDownIntensity, _hitBounceDownDuration, _hitBounceUpIntensity,
                _hitBounceUpDuration, _shakeAmount, _shakeVibrato, _shakeDuration, _shakeRandomness,
                _willSpawnTile);
}

void CageBlockerRenderer::Awake() {
  if (!hasAppearEffect) return;
  for (const auto& sprite : GetComponentsInChildren<SpriteRenderer>(Inactive::Include))
    sprite->color.a = 0;
}

void CageBlockerRenderer::ExecuteAppearEffect() {
  // Inactive sprites are included because Awake cleared their alpha too; a layer switched on later
  // would otherwise stay invisible.
  for (const auto& sprite : GetComponentsInChildren<SpriteRenderer>(Inactive::Include))
    tween::Fade(sprite, 1, appearTime);
}

void CageBlockerRenderer::Init(const ValueList& parameters) {
  Base::Init(parameters);
  ownerTile = parameters.at(1).As<Ref<AbstractTile>>();
  const auto blocker = ownerTile.As<BlockerTile>();
  if (const auto holder = ownerTile.As<MatchAwareBlockerTile>())
    _willSpawnTile = holder->hasSpawnData;
  // A negative spawn type, or an owner that is no BlockerTile, is looked up as kind 0.
  _activeCageLayerData = LookFor(blocker ? std::max(blocker->_toSpawnTileType, 0) : 0);
  SetGraphicToShow();
}

Ref<CageBlockerRendererLayerData> CageBlockerRenderer::LookFor(int heldKind) const {
  const auto kinds = TileTypeAsset::Current();
  // A special look is used only if it has been assigned; otherwise its kind falls through to the
  // generic look.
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
  const auto show = [this](const std::vector<Ref<SceneObject>>& objects, bool keepFirst) {
    for (int i = keepFirst ? 1 : 0; i < std::ssize(objects); ++i) {
      // With _layers at 2 and three objects, swapping shows index 1 alone, while stacking shows 0
      // and 1.
      if (objects[i]) objects[i]->SetActive(swapsRenderers ? i == _layers - 1 : i < _layers);
    }
  };
  show(_activeCageLayerData->foregroundRenderersArray, !_willSpawnTile);
  show(_activeCageLayerData->backgroundRenderersArray, false);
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
  const auto held = GetInnerTileRenderer();
  if (_layers == 2) {
    const auto shake = tween::ShakePosition(transform, _shakeDuration, _shakeAmount, _shakeVibrato,
                                            _shakeRandomness);
    // The held tile copies the cage's local position at each step, so the two shake as one.
    shake.OnUpdate([this, held] {
      if (held) held->transform->SetLocalPosition(transform->LocalPosition());
    });
    shake.OnComplete([this] { transform->SetLocalPosition(kZero); });
    // The tile is put back when the shake is killed rather than when it completes, which also
    // covers a shake that ends early.
    if (held) shake.OnKill(held, [held] { held->transform->SetLocalPosition(kZero); });
  } else if (_layers == 1 && held) {
    // Alone, a cage of one layer keeps still.
    BounceWithHeldTile(held, _hitBounceDownIntensity, _hitBounceDownDuration);
  }
}

void CageBlockerRenderer::DoDestroyEffect() {
  BounceWithHeldTile(GetInnerTileRenderer(), _hitBounceUpIntensity, _hitBounceUpDuration);
  Base::DoDestroyEffect();
}

void CageBlockerRenderer::BounceWithHeldTile(Ref<TileSpriteRenderer> held, float height,
                                             float seconds) {
  // Each bounces on its own, so that the tile comes down also when the cage is gone.
  for (const auto& mover : {Ref<Transform>(transform), held ? held->transform : nullptr}) {
    // The held tile is null for an empty cage or an owner that is no IceBlockerTile; then the cage
    // bounces alone.
    if (!mover) continue;
    // The callback captures mover and not this, so putting the tile back does not depend on this
    // renderer.
    tween::PunchPosition(mover, {0, height, 0}, seconds).OnComplete([mover] {
      mover->SetLocalPosition(kZero);
    });
  }
}

}  // namespace quillmoor
