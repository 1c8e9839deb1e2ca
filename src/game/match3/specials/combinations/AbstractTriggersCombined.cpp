/*
 * Holds what the combinations of power pieces share: the test of a pair's types, the effect's
 * template and its launch, and a gliding move. UseEffect names the effect, BuildEffectAhead may
 * ask for it early, and EffectTemplate fetches it on first need and keeps it for later launches.
 */
#include "game/match3/specials/combinations/AbstractTriggersCombined.h"

#include "engine/assets/BuildAhead.h"
#include "engine/reflect/Describe.h"
#include "game/match3/effects/DestroyEffect.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

namespace {

Routine Glide(Ref<Transform> target, Ref<Transform> destination, float duration) {
  const Vec3 start = target->Position();
  for (float fraction = 0; target;) {
    target->SetPosition(glm::mix(start, destination ? destination->Position() : Vec3(), fraction));
    if (fraction >= 1) break;
    // Each frame adds its share of the duration: with 0.5 seconds and frames of 0.1, the fraction
    // grows by 0.2. A duration of 0 or less reaches the end in the next frame.
    fraction = duration > 0 ? std::min(fraction + Time::DeltaTime() / duration, 1.f) : 1;
    co_await NextFrame();
  }
}

}  // namespace

ENGINE_DESCRIBE(AbstractTriggersCombined) { ENGINE_FIELDS(destroyEffectPrefab, destroyEffect); }

bool AbstractTriggersCombined::Accepts(Tile mainTile, Tile combinedTile) const {
  return std::ranges::count(mainTileType, mainTile->tileType) > 0 &&
         std::ranges::count(combinedTileType, combinedTile->tileType) > 0;
}

void AbstractTriggersCombined::MoveTargetTo(Ref<Transform> target, Ref<Transform> destination,
                                            float duration) {
  StartRoutine(Glide(target, destination, duration));
}

void AbstractTriggersCombined::UseEffect(AssetReference address) {
  destroyEffect = std::move(address);
  // Without this, EffectTemplate would go on returning the template built for the previous
  // address.
  destroyEffectPrefab = nullptr;
}

Ref<SceneObject> AbstractTriggersCombined::EffectTemplate() {
  if (!destroyEffectPrefab && destroyEffect)
    destroyEffectPrefab = Assets::Get<SceneObject>(destroyEffect.address);
  return destroyEffectPrefab;
}

void AbstractTriggersCombined::BuildEffectAhead() const {
  if (!destroyEffectPrefab && destroyEffect) BuildAhead::Ask(destroyEffect.address);
}

Ref<DestroyEffect> AbstractTriggersCombined::Launch(Tile owner, const ValueList& parameters) {
  return DestroyEffect::LaunchFrom(EffectTemplate(), owner, parameters);
}

}  // namespace quillmoor
