#include "game/match3/render/tiles/TileGraphicController.h"

#include <unordered_map>

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/pools/PoolManager.h"
#include "game/match3/board/covers/FogBoardPieceBehavior.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/obstacles/blockers/BlockBreakAnimation.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/render/tiles/MultiColorRendererController.h"
#include "game/match3/render/tiles/TileSpriteRenderer.h"
#include "game/match3/render/tiles/effects/ZRNormal_EffectsController.h"

namespace quillmoor {
namespace {

constexpr float kDestroyEffectSeconds = 5;

void DestroyAndForget(Ref<SceneObject>& object) { Destroy(std::exchange(object, nullptr)); }

/// Whether the template is made of particle systems alone, which, switched off and on again, play
/// as a new copy of it would.
bool IsOnlyParticles(const SceneObject& prefab) {
  for (const auto& part : prefab.GetComponentsInChildren<Component>(Inactive::Include)) {
    if (!part.Is<Transform>() && !part.Is<ParticleSystem>()) return false;
  }
  return true;
}

}  // namespace

/// The destroyed tiles' bursts that have played, kept switched off among the level's effects, by
/// template, so that the next tile of the same look shows one of them again instead of a new copy
/// of its template, made and later destroyed for every tile. Only a burst of particle systems
/// alone is kept: nothing else it could hold is known to start over as it is switched on. A burst
/// is put back five seconds after it was shown, as a copy was destroyed; one whose particles have
/// all died before then is taken again as soon as a tile asks for one, so that the first seconds
/// of a level's cascades make few copies too.
class SpentDestroyRenderers : public Component {
  ENGINE_TYPE(SpentDestroyRenderers, Component)

 public:
  bool Keeps(const Ref<SceneObject>& prefab) {
    Spent& spent = _byTemplate[prefab.InstanceId()];
    if (!spent.isKnown) spent = {.isKnown = true, .keeps = IsOnlyParticles(*prefab)};
    return spent.keeps;
  }

  Ref<SceneObject> Take(const Ref<SceneObject>& prefab) {
    Spent& spent = _byTemplate[prefab.InstanceId()];
    while (!spent.idle.empty()) {
      const Ref<SceneObject> burst = spent.idle.back();
      spent.idle.pop_back();
      if (burst && !burst->ActiveSelf()) return burst;
    }
    // Shown in turn, bursts of one look die in turn: if the oldest lives, so do the others.
    std::erase_if(spent.showing, [](const Showing& shown) { return !shown.burst; });
    if (spent.showing.empty() || HasLiveParticles(*spent.showing.front().burst)) return nullptr;
    const Ref<SceneObject> burst = spent.showing.front().burst;
    spent.showing.erase(spent.showing.begin());
    burst->SetActive(false);  // Switched on again, its systems start over.
    return burst;
  }

  /// A number for this showing of the burst, which `PutBack` is given.
  int Shows(const Ref<SceneObject>& prefab, const Ref<SceneObject>& burst) {
    _byTemplate[prefab.InstanceId()].showing.push_back({burst, ++_shows});
    return _shows;
  }

  /// Unless the burst was taken again since that showing.
  void PutBack(const Ref<SceneObject>& prefab, const Ref<SceneObject>& burst, int show) {
    Spent& spent = _byTemplate[prefab.InstanceId()];
    const auto shown = std::ranges::find(spent.showing, show, &Showing::show);
    if (shown == spent.showing.end()) return;
    spent.showing.erase(shown);
    burst->SetActive(false);
    spent.idle.push_back(burst);
  }

 private:
  struct Showing {
    Ref<SceneObject> burst;
    int show = 0;
  };
  struct Spent {
    bool isKnown = false;
    bool keeps = false;
    std::vector<Ref<SceneObject>> idle;
    std::vector<Showing> showing;  ///< Oldest first.
  };

  static bool HasLiveParticles(const SceneObject& burst) {
    if (!burst.ActiveSelf()) return true;  // Switched off by someone else: not ours to take.
    for (const auto& system : burst.GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
      if (system->IsAlive(ParticleSystem::Children::Skip)) return true;
    }
    return false;
  }

  std::unordered_map<uint32_t, Spent> _byTemplate;
  int _shows = 0;
};

ENGINE_DESCRIBE(SpentDestroyRenderers) {}

ENGINE_DESCRIBE(TileGraphicController) {
  ENGINE_FIELDS(tileRendererPrefab, tileLook, tileIdleFXPrefab, tileHitByTriggerRendererPrefab,
                tileDestroyRendererPrefab, rendererController, modelObject,
                shouldRenderGraphicsWhenCovered, targetThumbnail);
}

void TileGraphicController::Awake() { tile = GetComponent<AbstractTile>(); }

void TileGraphicController::UpdateGraphics(int tileColor) {
  if (std::exchange(areGraphicsLoaded, true)) return;
  if (tile->canHaveColor) tile->tileColor = tileColor;
  if (rendererController) {
    const TileLook look = rendererController->ChangeColor(tileColor);
    if (look.tileRenderer) tileRendererPrefab = look.tileRenderer;
    if (look.hitByTriggerRenderer) tileHitByTriggerRendererPrefab = look.hitByTriggerRenderer;
    if (look.tileDestroyRenderer) tileDestroyRendererPrefab = look.tileDestroyRenderer;
  }
  SpawnTileRenderer();
  FindTileParticlesAndScale();
}

void TileGraphicController::ForceUpdateGraphics(int tileColor) {
  areGraphicsLoaded = false;
  UpdateGraphics(tileColor);
}

Ref<SceneObject> TileGraphicController::SpawnUnderModel(Ref<SceneObject> prefab) {
  if (!prefab) return nullptr;
  const auto object =
      Instantiate(prefab, tile->tileModelTransform ? tile->tileModelTransform : transform);
  object->SetName(prefab->Name());
  return object;
}

void TileGraphicController::SpawnTileRenderer() {
  if (!tileRendererPrefab && tileLook)
    tileRendererPrefab = Assets::Get<SceneObject>(tileLook.address);
  Destroy(std::exchange(tileRendererObject, SpawnUnderModel(tileRendererPrefab)));
  Destroy(std::exchange(tileIdleFX, SpawnUnderModel(tileIdleFXPrefab)));
  for (const auto& object : {tileRendererObject, tileIdleFX}) {
    if (object) object->transform->SetLocalPosition(kZero);
  }
  SetThumbnail();
}

void TileGraphicController::SetThumbnail() {
  const auto sprite =
      tileRendererObject ? tileRendererObject->GetComponent<SpriteRenderer>() : nullptr;
  if (sprite) targetThumbnail = sprite->sprite;
}

void TileGraphicController::FindTileParticlesAndScale() {
  tileParticlesAndScales.clear();
  for (const auto& particle : GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
    tileParticlesAndScales.push_back({particle, particle->transform->LocalScale()});
  }
}

Ref<TileSpriteRenderer> TileGraphicController::GetRendererComponent() const {
  return tileRendererObject ? tileRendererObject->GetComponent<TileSpriteRenderer>() : nullptr;
}

void TileGraphicController::SetVisible(bool visible) {
  if (tileRendererObject) tileRendererObject->SetActive(visible);
}

void TileGraphicController::ToggleTileRenderGraphics(bool showSprite, bool showParticles) {
  SetVisible(showSprite || shouldRenderGraphicsWhenCovered);
  if (tileIdleFX) tileIdleFX->SetActive(showParticles || shouldRenderGraphicsWhenCovered);
}

void TileGraphicController::DestroyTileRenderer() { Destroy(tileRendererObject); }

void TileGraphicController::TryDestroyCurrentRenderer(bool findIt) {
  const auto found = findIt ? GetComponentInChildren<AbstractTileRenderer>() : nullptr;
  if (found) tileRendererObject = found->sceneObject;
  DestroyAndForget(tileRendererObject);
}

bool TileGraphicController::CanShowHitEffect() const {
  if (!tileHitByTriggerRendererPrefab || !tile->BoardPiece()) return false;
  const auto fog = tile->BoardPiece()->GetComponent<FogBoardPieceBehavior>();
  return !fog || !fog->IsFogActive();
}

void TileGraphicController::SpawnHitByTriggerRenderer() {
  if (tileHitByTriggerRenderer || !CanShowHitEffect()) return;
  tileHitByTriggerRenderer = SpawnUnderModel(tileHitByTriggerRendererPrefab);
}

void TileGraphicController::SpawnSpecialExtraHitByTriggerRenderer() {
  if (!CanShowHitEffect()) return;
  DestroyAndForget(secondTileHitByTriggerRenderer);
  secondTileHitByTriggerRenderer = SpawnUnderModel(tileHitByTriggerRendererPrefab);
}

void TileGraphicController::DestroyHitByTriggerRenderer() {
  if (tileHitByTriggerRenderer) {
    DestroyAndForget(tileHitByTriggerRenderer);
  } else if (tile.Is<BlockerTile>()) {
    DestroyAndForget(secondTileHitByTriggerRenderer);
  }
}

void TileGraphicController::DestroyAndRestoreTriggerRenderer() {
  DestroyAndForget(tileHitByTriggerRenderer);
}

void TileGraphicController::SpawnDestroyRenderer() {
  DestroyAndForget(tileIdleFX);
  if (!tileDestroyRendererPrefab || tileDestroyRenderer || SpawnPooledDestroyRenderer()) return;
  const Ref<SceneObject> prefab = tileDestroyRendererPrefab;
  const Ref<Transform> effects = Match3Manager::Instance()->fxPool;
  const Ref<SpentDestroyRenderers> spent =
      effects ? effects->GetOrAddComponent<SpentDestroyRenderers>() : nullptr;
  if (!spent || !spent->Keeps(prefab)) {
    tileDestroyRenderer =
        Instantiate(prefab, transform->Position(), prefab->transform->LocalRotation(), effects);
    Destroy(tileDestroyRenderer, kDestroyEffectSeconds);
    return;
  }
  const Ref<SceneObject> burst = spent->Take(prefab);
  if (burst) {
    burst->transform->SetPosition(transform->Position());
    burst->transform->SetRotation(prefab->transform->LocalRotation());
    burst->SetActive(true);
  }
  tileDestroyRenderer = burst ? burst
                              : Instantiate(prefab, transform->Position(),
                                            prefab->transform->LocalRotation(), effects);
  // When a new copy would have been destroyed, this one is put back.
  const int show = spent->Shows(prefab, tileDestroyRenderer);
  CallAfter(
      tileDestroyRenderer, Seconds(kDestroyEffectSeconds),
      [spent, prefab, show, burst = tileDestroyRenderer, owner = Ref<TileGraphicController>(this)] {
        if (owner && owner->tileDestroyRenderer == burst) owner->tileDestroyRenderer = nullptr;
        if (spent && prefab) {
          spent->PutBack(prefab, burst, show);
        } else {
          Destroy(burst);
        }
      });
}

bool TileGraphicController::SpawnPooledDestroyRenderer() {
  const auto prefab = tileDestroyRendererPrefab;
  if (!PoolManager::IsInstanceValid() || !PoolManager::Instance()->IsRegister(prefab)) return false;
  const auto effect = PoolManager::Instance()->Instantiate(prefab, transform->Position(),
                                                           prefab->transform->LocalRotation(),
                                                           prefab->transform->LocalScale());
  const auto animation = effect ? effect->GetComponent<BlockBreakAnimation>() : nullptr;
  if (animation) animation->StartAnimation();
  return true;
}

void TileGraphicController::DestroyDestroyRenderer() { DestroyAndForget(tileDestroyRenderer); }

void TileGraphicController::AddExplosionForce(Vec3 center, float intensity, float radius,
                                              float duration) {
  const auto effects =
      tileRendererObject ? tileRendererObject->GetComponent<ZRNormal_EffectsController>() : nullptr;
  const auto body = modelObject ? modelObject->GetComponent<PhysicsBody>() : nullptr;
  if (!body || (effects && effects->isNivora)) return;

  body->isKinematic = false;
  body->AddExplosionForce(intensity, center, radius);
  CallAfter(body, RealSeconds(duration), [body] {
    body->isKinematic = true;
    body->velocity = kZero;
    body->transform->SetLocalPosition(kZero);
  });
}

}  // namespace quillmoor
