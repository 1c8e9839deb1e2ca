/*
 * Creates, places and animates the visual side of board effects. Copies made by Spawn and Burst go
 * under the level's pool, so they do not depend on the effect that asked for them, while Attach
 * ties a copy to a parent. Vibrate and Calm belong together: the first moves a tile's model away
 * from rest and loops, and the second brings it back. The remaining helpers turn objects within
 * the board's plane and translate board positions for the interface camera or the screen.
 */
#include "game/match3/effects/common/EffectVisuals.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/system/Random.h"
#include "engine/tween/Sequence.h"
#include "game/match3/effects/screen/FxManager.h"
#include "game/match3/effects/screen/ShockwavePostProcessor.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/ui/hud/controller/GameUiController.h"

namespace quillmoor {

Ref<Transform> EffectVisuals::Pool() {
  return Match3Manager::IsInstanceValid() ? Match3Manager::Instance()->fxPool : nullptr;
}

// The position is set after the parent, so that the new parent cannot shift the effect. Without a
// pool it keeps the parent it has.
void EffectVisuals::Place(Ref<SceneNode> effect, Vec3 position) {
  if (const auto pool = Pool()) effect->transform->SetParent(pool);
  effect->transform->SetPosition(position);
}

float EffectVisuals::Duration(Ref<SceneObject> prefab) {
  if (!prefab) return 0;
  const auto particles = prefab->GetComponentInChildren<ParticleSystem>(Inactive::Include);
  return particles ? particles->duration : 0;
}

Ref<SceneObject> EffectVisuals::Spawn(Ref<SceneObject> prefab, Vec3 position) {
  if (!prefab) return nullptr;
  return Instantiate(prefab, position, prefab->transform->LocalRotation(), Pool());
}

Ref<SceneObject> EffectVisuals::Spawn(Ref<SceneObject> prefab, Vec3 position, float lifetime) {
  const auto copy = Spawn(prefab, position);
  Destroy(copy, lifetime);
  return copy;
}

// Particles of 1.5 seconds give the copy 3 seconds. A template without a particle system gives a
// lifetime of 0.
Ref<SceneObject> EffectVisuals::Burst(Ref<SceneObject> prefab, Vec3 position) {
  return Spawn(prefab, position, 2 * Duration(prefab));
}

Ref<SceneObject> EffectVisuals::Attach(Ref<SceneObject> prefab, Ref<Transform> parent) {
  if (!prefab || !parent) return nullptr;
  return Instantiate(prefab, parent->Position(), prefab->transform->LocalRotation(), parent);
}

Ref<SceneObject> EffectVisuals::AttachToTile(Ref<SceneObject> prefab, Ref<AbstractTile> tile) {
  return tile ? Attach(prefab, tile->tileModelTransform) : nullptr;
}

// The four points are drawn once, and the endless loop repeats them. None of them is the rest
// position, so the model stays off centre unless Calm() ends the vibration.
tween::Tween EffectVisuals::Vibrate(Ref<AbstractTile> tile, float legSeconds, float radius) {
  if (!tile || !tile->tileModelTransform) return {};
  constexpr int kLegs = 4;
  const auto model = tile->tileModelTransform;
  const Vec3 rest = model->LocalPosition();
  const tween::Sequence vibration(model);
  for (int leg = 0; leg < kLegs; ++leg) {
    const float angle = Random::Cosmetic().Range(0.f, 2 * kPi);
    // The square root spreads the points evenly over the disc instead of crowding them at its
    // centre: a draw of 0.25 lands at half the radius, and that inner circle holds a quarter of
    // the area.
    const float distance = radius * std::sqrt(Random::Cosmetic().Value());
    const Vec3 offset = Vec3(std::cos(angle), std::sin(angle), 0) * distance;
    vibration.Append(tween::LocalMove(model, rest + offset, legSeconds));
  }
  return vibration.Loops(-1);
}

void EffectVisuals::Calm(const tween::Tween& vibration) {
  // Rewinding must come first, because a killed tween would leave the model wherever it was.
  vibration.Rewind();
  vibration.Kill();
}

void EffectVisuals::HideTile(Ref<AbstractTile> tile) {
  if (!tile || !tile->tileGraphicController) return;
  if (const auto picture = tile->tileGraphicController->tileRendererObject)
    picture->SetActive(false);
}

void EffectVisuals::StopParticles(Ref<SceneNode> root) {
  for (const auto& particles : root->GetComponentsInChildren<ParticleSystem>()) particles->Stop();
}

void EffectVisuals::Face(Ref<SceneNode> object, Vec3 target) {
  if (!object) return;
  const Vec3 way = target - object->transform->Position();
  // Up is angle 0. A target straight to the right gives atan2(-1, 0), or -90 degrees, which is a
  // clockwise turn. Rotation about x and y is reset to 0.
  object->transform->SetEulerAngles({0, 0, std::atan2(-way.x, way.y) * kRadToDeg});
}

void EffectVisuals::Aim(Ref<SceneNode> flier, Ref<SceneNode> curve, Vec3 target) {
  Face(flier, target);
  const float distance = Distance(Vec2(flier->transform->Position()), Vec2(target));
  // The stretch is added to the present scale: at a distance of 4, a y scale of 1 grows by 3 to 4.
  // Calling it again for the same curve would lengthen it further.
  curve->transform->SetLocalScale(curve->transform->LocalScale() + kUp * (distance - 1));
}

void EffectVisuals::TurnAboutX(Ref<SceneNode> object, float degrees) {
  const Vec3 angles = object->transform->EulerAngles();
  object->transform->SetEulerAngles({degrees, angles.y, angles.z});
}

// Goes from the board to screen coordinates and from there into the interface camera's world, with
// z flattened to 0. Without an interface camera the position comes back unchanged, z included.
Vec3 EffectVisuals::BoardToInterface(Vec3 position) {
  const auto ui = ZRGame::CurrentUI();
  if (!ui || !ui->uiCamera) return position;
  const Vec3 onScreen = Match3Manager::Instance()->gameCamera->WorldToScreenPoint(position);
  const Vec3 seen = ui->uiCamera->ScreenToWorldPoint(onScreen);
  return {seen.x, seen.y, 0};
}

void EffectVisuals::Shockwave(Vec3 position, float amplitude, float waves, float vibrato,
                              float duration, Ease ease) {
  const auto fx = FxManager::Current();
  if (!fx || !fx->shockwaveFx) return;
  const Vec2 onScreen(Match3Manager::Instance()->gameCamera->WorldToScreenPoint(position));
  fx->shockwaveFx->DoShockwave(onScreen, amplitude, waves, vibrato, duration, ease);
}

}  // namespace quillmoor
