/*
 * Sets up the look of a line clear: InitComponent settles the direction, colours the trails to
 * match the tile, then calls LaunchTriggers to turn them and start the animation. The direction
 * must be known before that last call.
 */
#include "game/match3/render/tiles/effects/ZRDirectional_EffectsController.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Enum.h"
#include "engine/render/Material.h"
#include "engine/render/lines/TrailRenderer.h"
#include "game/match3/specials/pieces/DirectionalDestroyTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(ZRDirectional_EffectsController) {
  ENGINE_FIELDS(rendererAnimator, trailsParent, materials);
}

void ZRDirectional_EffectsController::InitComponent(Ref<AbstractTile> owner, bool overrideDir,
                                                    Direction newDir) {
  ownerTile = owner;
  const auto line = owner.As<DirectionalDestroyTile>();
  // The tile's own direction counts only when it is a directional tile and the caller does not
  // override it.
  effectDir = overrideDir || !line ? newDir : line->direction;

  // Colour 1 uses materials[0]; a colour outside the list leaves the trails alone.
  if (owner->tileColor >= 1 && owner->tileColor <= std::ssize(materials)) {
    for (const auto& trail : GetComponentsInChildren<TrailRenderer>()) {
      trail->sharedMaterial = materials[owner->tileColor - 1];
    }
  }
  if (trailsParent) trailsParent->SetLocalPosition(kZero);
  LaunchTriggers();
}

void ZRDirectional_EffectsController::LaunchTriggers() {
  if (trailsParent && effectDir == Direction::Vertical)
    trailsParent->SetLocalEulerAngles({90, 0, 0});
  // The enumerator's name is the trigger's name, so renaming one means renaming the other.
  if (rendererAnimator) rendererAnimator->SetTrigger(EnumName(effectDir));
}

}  // namespace quillmoor
