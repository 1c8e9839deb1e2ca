/*
 * Moves and recycles the scenery of a scene: it cross-fades and scrolls background materials,
 * drifts objects along a line, and keeps a strip of two modules running. When a collider leaves a
 * module, the module records the side it left by and calls the generator, which moves the other
 * module to that side and has its slots draw new props. The moduleBehind links decide whether a
 * move is due, and the strip does nothing until Start has made both modules.
 */
#include "game/map/scenery/MapScenery.h"

#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/system/Random.h"

namespace quillmoor {

ENGINE_DESCRIBE(BlendingTextureState) { ENGINE_FIELDS(name, texture); }
ENGINE_DESCRIBE(BackgroundBlending) {
  ENGINE_FIELDS(backgroundRenderer, blendFactor, mainTexture, secondTexture, speed,
                currentStateIndex, autoBlend, timeBetweenBlends, states, currentBlend);
  ENGINE_METHODS(NextState);
}
ENGINE_DESCRIBE(BackgroundDisplacement) {
  ENGINE_FIELDS(backgroundRenderer, firstTextureChannel, hasSecondChannel, secondTextureChannel,
                speed);
}
ENGINE_DESCRIBE(BackgroundObjectsMover) {
  ENGINE_FIELDS(movingObject, originPos, direction, maxDistance, currentDistance, speed,
                limitedDistance);
}
ENGINE_DESCRIBE(ModuleItem) { ENGINE_FIELDS(prefabs, RandomMax); }
ENGINE_DESCRIBE(Module) { ENGINE_FIELDS(slots, myRenderer); }
ENGINE_DESCRIBE(ModuleGenerator) { ENGINE_FIELDS(modulePrefab, startPoint, OffsetMeters); }
ENGINE_DESCRIBE(LayoutLevel) {
  ENGINE_FIELDS(protagonist, background, coprotagonist, enemies, dependencies);
}

// --- Cross-fading background ---

void BackgroundBlending::Start() {
  if (!backgroundRenderer) backgroundRenderer = GetComponent<Renderer>();
  if (!backgroundRenderer || states.empty()) return;
  myMaterial = backgroundRenderer->OwnMaterial();
  myMaterial->SetFloat(blendFactor, currentBlend);
  // Both slots get the first picture, so the fade that EnterState(0) starts blends it into itself
  // and shows no change.
  if (const auto& first = states.front().texture) {
    myMaterial->SetSprite(mainTexture, *first);
    myMaterial->SetSprite(secondTexture, *first);
  }
  EnterState(0);
  StartRoutine(AutoCycle());
}

// The new picture goes into the slot that shows less: at -1 the second slot is filled and the
// blend runs up to 0, and from 0 the first is filled and it runs back to -1.
void BackgroundBlending::EnterState(int index) {
  if (states.empty()) return;
  currentStateIndex = index;
  const Shared<Sprite>& texture = states.at(index).texture;
  blendToSecond = currentBlend <= -0.5f;
  if (myMaterial && texture)
    myMaterial->SetSprite(blendToSecond ? secondTexture : mainTexture, *texture);
  blending = true;
}

void BackgroundBlending::NextState() {
  if (!states.empty()) EnterState((currentStateIndex + 1) % int(states.size()));
}

void BackgroundBlending::Update() {
  if (Input::WasKeyPressed(KeyOf('b'))) NextState();
  if (!blending) return;
  const float target = blendToSecond ? 0.f : -1.f;
  const float step = speed * Time::DeltaTime();
  currentBlend = blendToSecond ? currentBlend + step : currentBlend - step;
  if ((blendToSecond && currentBlend >= target) || (!blendToSecond && currentBlend <= target)) {
    currentBlend = target;
    blending = false;
  }
  if (myMaterial) myMaterial->SetFloat(blendFactor, currentBlend);
}

// With speed 1 and a pause of 2, pictures change about every 3 seconds. autoBlend is read only at
// the top of the loop, so clearing it during a wait still lets one more NextState through.
Routine BackgroundBlending::AutoCycle() {
  co_await NextFrame();
  while (autoBlend) {
    co_await Until([this] { return !blending; });
    co_await Seconds(timeBetweenBlends);
    NextState();
  }
}

// --- Scrolling background ---

void BackgroundDisplacement::Start() {
  if (!backgroundRenderer) backgroundRenderer = GetComponent<Renderer>();
  if (backgroundRenderer) myMaterial = backgroundRenderer->OwnMaterial();
  currentOffset = {0, 0};
}

void BackgroundDisplacement::Update() {
  currentOffset += speed * Time::DeltaTime();
  // Taking off a whole texture width keeps the offset small and looks the same on a repeating
  // texture: 1.02 becomes 0.02.
  for (float* part : {&currentOffset.x, &currentOffset.y}) {
    if (*part < -1) *part += 1;
    if (*part > 1) *part -= 1;
  }
  if (!myMaterial) return;
  myMaterial->SetTextureOffset(firstTextureChannel, currentOffset);
  if (hasSecondChannel) myMaterial->SetTextureOffset(secondTextureChannel, currentOffset);
}

// --- Drifting objects ---

void BackgroundObjectsMover::Update() {
  if (!movingObject) return;
  // The limit is tested before the step, so the jump back comes on the frame after the distance is
  // reached.
  if (limitedDistance && currentDistance >= maxDistance) {
    currentDistance = 0;
    if (originPos) movingObject->SetPosition(originPos->Position());
  }
  const float step = speed * Time::DeltaTime();
  currentDistance += step;
  if (Length(direction) > 1e-5f) movingObject->Translate(Normalized(direction) * step);
}

// --- The module strip ---

void ModuleItem::DestroyAsset() {
  if (instance) Destroy(instance);
  instance = nullptr;
}

// Each prefab gets an equal share of the range: with four and a RandomMax of 1000 the bounds are
// 250, 500, 750 and 1000, so a draw of 600 picks index 2. The last prefab is preset for a draw
// that falls under no bound.
void ModuleItem::Dress() {
  DestroyAsset();
  if (prefabs.empty()) return;
  const float width = RandomMax / float(prefabs.size());
  intervals.clear();
  for (size_t i = 1; i <= prefabs.size(); ++i) intervals.push_back(width * float(i));
  const float draw = Random::Cosmetic().Range(0.f, RandomMax);
  size_t chosen = prefabs.size() - 1;
  for (size_t i = 0; i < intervals.size(); ++i)
    if (draw < intervals[i]) {
      chosen = i;
      break;
    }
  intervals.clear();
  if (prefabs[chosen])
    instance =
        Instantiate(prefabs[chosen], transform->Position(), transform->Rotation(), transform);
}

void Module::Awake() {
  if (!myRenderer) myRenderer = GetComponent<Renderer>();
}

float Module::Depth() const { return myRenderer ? myRenderer->WorldBounds().size.z : 0; }

void Module::Dress() {
  for (const auto& slot : slots)
    if (slot) slot->Dress();
}

void Module::DestroyAssets() {
  for (const auto& slot : slots)
    if (slot) slot->DestroyAsset();
}

void Module::SetActiveChildren(bool active) {
  for (const auto& child : transform->Children()) child->sceneObject->SetActive(active);
}

void Module::enableCollisions(bool enable) {
  if (const auto collider = GetComponent<Collider>()) collider->SetEnabled(enable);
}

// An exit level with the collider's centre counts as forward. The direction is stored before the
// call because MoveOtherModule reads it.
void Module::OnTriggerExit(Ref<Collider> other) {
  const Vec3 centre = GetComponent<Collider>()->GetBounds().center;
  direction = centre.z <= other->transform->Position().z ? kForward : -kForward;
  if (myGenerator) myGenerator->MoveOtherModule(this);
}

Ref<ModuleGenerator> ModuleGenerator::Instance() {
  return FindComponent<ModuleGenerator>(Inactive::Include);
}

Ref<Module> ModuleGenerator::Other(const Ref<Module>& module) const {
  return modules.size() == 2 ? (modules[0] == module ? modules[1] : modules[0]) : nullptr;
}

// Both modules start on one spot, and PlaceInFront then moves the second a depth ahead. If the
// prefab has no Module the list stays short, and Other and Launch do nothing.
void ModuleGenerator::Start() {
  if (!modulePrefab || !startPoint) return;
  const Vec3 start{startPoint->Position().x, transform->Position().y, startPoint->Position().z};
  modules.clear();
  for (int i = 0; i < 2; ++i) {
    const Ref<SceneObject> object = Instantiate(modulePrefab, start, kNoRotation);
    object->transform->SetLocalScale(modulePrefab->transform->LocalScale());
    const Ref<Module> module = object->GetComponent<Module>();
    if (!module) return;
    module->myGenerator = this;
    modules.push_back(module);
  }
  modules[0]->direction = kForward;
  PlaceInFront(modules[0]);
  for (int i = 0; i < 2; ++i) {
    modules[i]->Dress();
    modules[i]->transform->SetParent(transform);
    modules[i]->sceneObject->SetName(fmt::format("Module{} -{}", i, modules[i]->Name()));
  }
}

// The directions compared are unit vectors, so a tiny tolerance tells them apart.
void ModuleGenerator::MoveOtherModule(Ref<Module> from) {
  const Vec3 d = from->direction - kForward;
  if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f) {
    PlaceInFront(from);
  } else {
    PlaceBehind(from);
  }
}

// moduleBehind points to the neighbour further along +z, and at most one of the two modules holds
// it. With depth 100, A at 0 and B at 100, leaving A forward changes nothing because A has the
// link; leaving B forward moves A to 200 and gives B the link.
void ModuleGenerator::PlaceInFront(Ref<Module> from) {
  if (from->moduleBehind) return;
  otherModule = Other(from);
  if (!otherModule) return;
  otherModule->moduleBehind = nullptr;
  from->moduleBehind = otherModule;
  Reload(otherModule, from->transform->Position() + Vec3{0, 0, from->Depth()});
}

// The link on from means the other module is still ahead: with A at 0 and B at 100, leaving A
// backward puts B at -100, now linked to A.
void ModuleGenerator::PlaceBehind(Ref<Module> from) {
  if (!from->moduleBehind) return;
  otherModule = Other(from);
  if (!otherModule) return;
  from->moduleBehind = nullptr;
  otherModule->moduleBehind = from;
  Reload(otherModule, from->transform->Position() - Vec3{0, 0, from->Depth()});
}

void ModuleGenerator::Reload(Ref<Module> module, Vec3 position) {
  module->transform->SetPosition(position);
  if (const auto collider = module->GetComponent<Collider>()) collider->SkipSweep();
  module->Dress();
}

// Module 1 takes the start, up to 50 units back along z, and module 0 goes ahead of it, the
// reverse of Start. An old link left on module 0 would block its next PlaceInFront, so both are
// cleared first.
void ModuleGenerator::Launch() {
  if (modules.size() != 2 || !startPoint) return;
  modules[0]->moduleBehind = modules[1]->moduleBehind = nullptr;
  const Vec3 start{startPoint->Position().x, transform->Position().y,
                   startPoint->Position().z + Random::Cosmetic().Range(-50.f, 0.f)};
  modules[1]->transform->SetPosition(start);
  modules[1]->moduleBehind = modules[0];
  Reload(modules[0], start + Vec3{0, 0, modules[1]->Depth()});
}

void ModuleGenerator::SetActiveRendering(bool active) {
  for (const auto& module : modules)
    if (module) module->SetActiveChildren(active);
}

}  // namespace quillmoor
