/*
 * Flies a trail to one target and hits it on arrival. The linear effect asks a crystal bomb for
 * its target, while the curved one receives it as the first launch parameter and moves its own
 * transform along the path. Both end in HitAndFinish, which also closes the effect when the target
 * has been lost.
 */
#include "game/match3/effects/classic/TrailEffects.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "game/match3/effects/common/EffectTargets.h"
#include "game/match3/effects/common/EffectVisuals.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/specials/crystal/CrystalBombTile.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {
namespace {

constexpr float kHitSeconds = 0.2f;

Ref<SceneObject> FindNamed(const std::string& name) {
  return name.empty() ? nullptr : SceneObject::Find(name);
}

}  // namespace

ENGINE_DESCRIBE(TrailDestroyEffect) { ENGINE_FIELDS(trailPrefab, effectTravelTime); }
ENGINE_DESCRIBE(TrailLinearDestroyEffect) {}
ENGINE_DESCRIBE(TrailBezierDestroyEffect) {
  ENGINE_FIELDS(middlePointName, ortographicCameraName, perspectiveCameraName);
}

Routine TrailDestroyEffect::HitAndFinish(Ref<AbstractTile> target) {
  // Triggers and normal tiles show a hit and go 0.2 seconds later, if they still exist; any other
  // tile only gets BreakGem, without a wait.
  if (target && (target->isTrigger || target->tileType == TileTypeAsset::NORMAL)) {
    target->tileGraphicController->SpawnHitByTriggerRenderer();
    co_await Seconds(kHitSeconds);
    if (target) target->Destroy();
  } else if (target) {
    target->BreakGem();
  }
  OnEffectFinished(this);
}

void TrailLinearDestroyEffect::InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList&) {
  AttachTo(owner);
  const auto crystalBomb = owner.As<CrystalBombTile>();
  // Chosen before FinishTrigger. An owner that is not a crystal bomb gives no target, and the
  // effect then ends without a flight.
  const auto target = crystalBomb ? crystalBomb->GetBestTarget().tile : nullptr;
  EffectTargets::FinishTrigger(owner);
  StartRoutine(Fly(target));
}

Routine TrailLinearDestroyEffect::Fly(Ref<AbstractTile> target) {
  if (target) co_await FlyTrail(trailPrefab, target, effectTravelTime);
  co_await HitAndFinish(target);
}

void TrailBezierDestroyEffect::InitAndLaunchEffect(Ref<AbstractTile> owner,
                                                   const ValueList& parameters) {
  AttachTo(owner);
  const auto target = parameters.empty() ? nullptr : parameters.front().As<Ref<AbstractTile>>();
  if (!target) return OnEffectFinished(this);
  EffectVisuals::Attach(trailPrefab, transform);
  StartRoutine(Fly(target));
}

Vec3 TrailBezierDestroyEffect::OrtographicToPerspective(Vec3 position) const {
  const auto from = FindNamed(ortographicCameraName), to = FindNamed(perspectiveCameraName);
  if (!from || !to) return position;
  // Goes through screen space, so the point keeps its place on screen when seen by the other
  // camera. If either camera object is not found, the position stays as it is.
  return to->GetComponent<Camera>()->ScreenToWorldPoint(
      from->GetComponent<Camera>()->WorldToScreenPoint(position));
}

Routine TrailBezierDestroyEffect::Fly(Ref<AbstractTile> target) {
  const Vec3 start = OrtographicToPerspective(transform->Position());
  const Vec3 end = OrtographicToPerspective(target->transform->Position());
  const auto waypoint = FindNamed(middlePointName);
  // Without a waypoint the curve becomes a straight line: from 0 to 10 the middle is 5, and t =
  // 0.25 gives 2.5.
  const Vec3 middle = waypoint ? waypoint->transform->Position() : (start + end) / 2.f;
  // The end point is fixed at the start, so a moving target is not followed. As t grows before it
  // is used, the last step of a full flight runs slightly past 1.
  for (float t = 0; t <= 1 && target;) {
    t += Time::DeltaTime() / effectTravelTime;
    transform->SetPosition(Lerp(Lerp(start, middle, t), Lerp(middle, end, t), t));
    co_await NextFrame();
  }
  co_await HitAndFinish(target);
}

}  // namespace quillmoor
