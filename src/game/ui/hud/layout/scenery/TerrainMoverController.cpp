/*
 * Makes a character that stays in place seem to travel. Each frame the layers' texture offsets
 * advance, while each crossing runs as its own routine that carries a group to one edge and parks
 * it at the other. Both multiply by environmentSpeed, which a further routine eases to a new
 * value. Other components read inInitialPos to learn when a group is at rest and isInTransition to
 * learn when the speed is changing.
 */
#include "game/ui/hud/layout/scenery/TerrainMoverController.h"

#include "engine/loop/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace quillmoor {

ENGINE_DESCRIBE(MovingGroup) {
  ENGINE_FIELDS(group, enabled, keyName, initialPos, amplitude, speed, waitTime, autoStart, loop,
                vertical);
}
ENGINE_DESCRIBE(TerrainMoverController) {
  ENGINE_FIELDS(layersRenderers, offsetSpeeds, textureProperty, environmentSpeed, movingGroups);
  ENGINE_METHODS(TriggerMovingGroup);
}
ENGINE_DESCRIBE(DunmereRunningKT5Controller) {}

namespace {

float AxisOf(const MovingGroup& moving) {
  const Vec3 local = moving.group->LocalPosition();
  return moving.vertical ? local.y : local.x;
}

void SetAxis(const MovingGroup& moving, float value) {
  Vec3 local = moving.group->LocalPosition();
  (moving.vertical ? local.y : local.x) = value;
  moving.group->SetLocalPosition(local);
}

}  // namespace

void TerrainMoverController::Start() {
  for (int i = 0; i < static_cast<int>(movingGroups.size()); ++i) {
    if (movingGroups[i].autoStart) StartRoutine(Cross(i));
  }
}

void TerrainMoverController::Update() {
  // Layers without a matching speed stand still.
  const size_t layers = std::min(layersRenderers.size(), offsetSpeeds.size());
  for (size_t i = 0; i < layers; ++i) {
    const auto& renderer = layersRenderers[i];
    if (!renderer) continue;
    const auto material = renderer->OwnMaterial();
    if (!material) continue;
    // The offset is brought back below a full texture width so it doesn't grow without end: 0.98
    // plus a step of 0.05 gives 1.03, then 0.03.
    float offset = material->GetTextureOffset(textureProperty).x +
                   offsetSpeeds[i] * Time::DeltaTime() * environmentSpeed;
    while (offset > 1) offset -= 1;
    currentOffset = offset;
    material->SetTextureOffset(textureProperty, {currentOffset, 0});
  }
}

// The pointer leads into the vector and holds only until the list grows, so look it up again after
// a suspension.
MovingGroup* TerrainMoverController::GetMovingGroup(const std::string& key) {
  const auto found = std::ranges::find(movingGroups, key, &MovingGroup::keyName);
  return found == movingGroups.end() ? nullptr : &*found;
}

void TerrainMoverController::TriggerMovingGroup(const std::string& key) {
  const auto found = std::ranges::find(movingGroups, key, &MovingGroup::keyName);
  if (found != movingGroups.end())
    StartRoutine(Cross(static_cast<int>(found - movingGroups.begin())));
}

Routine TerrainMoverController::Cross(int index) {
  // By index: the list may grow while a crossing runs.
  const auto group = [this, index]() -> MovingGroup& { return movingGroups.at(index); };
  // The enabled flag is read only here; clearing it later doesn't stop a loop under way.
  if (!group().group || !group().enabled) co_return;
  // Only the first leg starts here; later ones start from plus amplitude. With initialPos 0,
  // amplitude 10 and speed 4, the first takes 2.5 seconds at environment speed 1 and the next 5.
  SetAxis(group(), group().initialPos);
  while (true) {
    co_await Seconds(group().waitTime);
    if (!group().group) co_return;
    // Cleared after the wait, so a waiting group still counts as resting.
    group().inInitialPos = false;
    while (group().group && AxisOf(group()) > -group().amplitude) {
      SetAxis(group(), AxisOf(group()) - group().speed * Time::DeltaTime() * environmentSpeed);
      // No frame passes once the edge is crossed, so the jump to the other side follows at once.
      if (AxisOf(group()) > -group().amplitude) co_await NextFrame();
    }
    if (!group().group) co_return;
    SetAxis(group(), group().amplitude);
    group().inInitialPos = true;
    if (!group().loop) co_return;
  }
}

void TerrainMoverController::ChangeEnvironmentSpeed(float newSpeed, float changeTime,
                                                    std::optional<Curve> curve) {
  StartRoutine(ChangeSpeed(newSpeed, changeTime, std::move(curve)));
}

Routine TerrainMoverController::ChangeSpeed(float newSpeed, float changeTime,
                                            std::optional<Curve> curve) {
  isInTransition = true;
  const float start = environmentSpeed;
  float elapsed = 0;
  // A changeTime of 0 skips the loop, and with it the division, and the new speed applies at once.
  // Going from 1 to 3 over 2 seconds without a curve, the speed is 1.5 after half a second.
  while (elapsed < changeTime) {
    const float fraction = std::clamp(elapsed / changeTime, 0.f, 1.f);
    const float f = curve ? curve->Evaluate(fraction) : fraction;
    environmentSpeed = start + (newSpeed - start) * f;
    co_await NextFrame();
    elapsed += Time::DeltaTime();
  }
  // Set outright, since the last step stops short of the full time and a curve need not end at 1.
  environmentSpeed = newSpeed;
  isInTransition = false;
}

}  // namespace quillmoor
