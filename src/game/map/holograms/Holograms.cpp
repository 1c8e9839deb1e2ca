/*
 * Lights holograms for the colliders in a trigger volume, and fades an item in by camera distance.
 * A trigger stay claims a slot in holoHashCode, lights the hologram at the same position in
 * holoArray and reshapes its mesh; an exit gives the slot up. HologramStyle keeps the material's
 * colour so that a blanked hologram can be lit again. HoloMaterializationEffect works apart from
 * this pool, setting three materials each frame while its routines disturb the hologram's
 * amplitude.
 */
#include "game/map/holograms/Holograms.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/system/Random.h"

namespace quillmoor {

ENGINE_DESCRIBE(HologramStyle) { ENGINE_FIELDS(material, mesh, color); }
ENGINE_DESCRIBE(HologramCollisionPoints) {
  ENGINE_FIELDS(projector, holoMaterial, mesh, layerName, contacts, poolHologramSize);
}
ENGINE_DESCRIBE(HoloMaterializationEffect) {
  ENGINE_FIELDS(mapCamera, materializedItem, holoItem, holoOuterItem, threshold, hasInterferences);
  ENGINE_METHODS(Materialize);
}

// --- One hologram ---

void HologramStyle::Prepare() {
  // The colour is read once, before DisableHolo first overwrites it: a second read would store
  // transparent black, and EnableHolo could no longer light the hologram.
  if (_prepared) return;
  _prepared = true;
  if (const auto renderer = GetComponent<MeshRenderer>()) {
    if (!material) material = renderer->OwnMaterial();
    if (!mesh) mesh = renderer->mesh;
  }
  if (material) color = material->GetColor("_Color");
}

void HologramStyle::Awake() {
  Prepare();
  SetEnabled(false);
}

void HologramStyle::EnableHolo() {
  Prepare();
  if (material) material->SetColor("_Color", color);
}

void HologramStyle::DisableHolo() {
  Prepare();
  if (material) material->SetColor("_Color", {0, 0, 0, 0});
}

// --- The projector's pool ---

void HologramCollisionPoints::Awake() {
  if (!projector) projector = transform;
  for (int i = 0; i < poolHologramSize; ++i) {
    holoArray.push_back(CreateHologram(i));
    holoHashCode.push_back(-1);
  }
}

// All vertices start at the projector until Reshape spreads them. With 16 contacts there are 17
// vertices and 15 triangles, from (0, 1, 2) to (0, 15, 16).
Shared<Mesh> HologramCollisionPoints::BuildFan() const {
  const auto fan = MakeShared<Mesh>();
  fan->name = "Holo";
  const Vec3 apex = projector->Position();
  for (int i = 0; i <= contacts; ++i) {
    fan->vertices.push_back(apex);
    fan->uv.push_back({apex.x, apex.z});
  }
  for (int i = 1; i < contacts; ++i)
    fan->triangles.insert(fan->triangles.end(), {0, std::uint32_t(i), std::uint32_t(i + 1)});
  fan->RecalculateNormals();
  return fan;
}

Ref<HologramStyle> HologramCollisionPoints::CreateHologram(int index) {
  const Ref<SceneObject> object =
      SceneObject::Create(fmt::format("Holo {} - {}", Name(), index), projector);
  object->SetLayer(layerName);
  object->transform->SetPosition(projector->Position());
  const auto renderer = object->AddComponent<MeshRenderer>();
  // Reshape moves vertices in place, so each hologram needs its own copy; a shared mesh would give
  // them all the last shape.
  renderer->mesh = mesh ? MakeShared<Mesh>(*mesh) : BuildFan();
  renderer->sortingOrder = 10;
  renderer->sharedMaterial = holoMaterial;
  const auto style = object->AddComponent<HologramStyle>();
  style->DisableHolo();
  return style;
}

// Returns the top face of the overlap of the two bounding boxes, repeating the first corner to
// close the outline. Boxes spanning x 0 to 4 and 3 to 6 give points at x 3 and 4. Boxes apart on
// any axis give none.
std::vector<Vec3> HologramCollisionPoints::ContactPoints(Ref<Collider> other) {
  const auto own = GetComponent<Collider>();
  if (!own) return {};
  const Bounds a = own->GetBounds(), b = other->GetBounds();
  const Vec3 low = glm::max(a.Min(), b.Min()), high = glm::min(a.Max(), b.Max());
  if (low.x > high.x || low.y > high.y || low.z > high.z) return {};
  return {{low.x, high.y, low.z},
          {high.x, high.y, low.z},
          {high.x, high.y, high.z},
          {low.x, high.y, high.z},
          {low.x, high.y, low.z}};
}

// Vertex 0 is the projector; contact point k goes to vertex 2k + 1 and to the one before it (but
// the projector's), and the vertices beyond the points fold back onto the projector.
void HologramCollisionPoints::Reshape(const Ref<HologramStyle>& hologram,
                                      const std::vector<Vec3>& points) const {
  const auto renderer = hologram->GetComponent<MeshRenderer>();
  if (!renderer || !renderer->mesh) return;
  std::vector<Vec3>& vertices = renderer->mesh->vertices;
  std::fill(vertices.begin(), vertices.end(), Vec3(kZero));
  const Vec3 apex = projector->Position();
  // With five points, point 0 goes to vertex 1, point 1 to vertices 2 and 3, and point 4 to 8 and
  // 9. Triangle (0, 1, 2) then spans points 0 and 1, while (0, 2, 3) has no area.
  for (size_t k = 0; k < points.size() && 2 * k + 1 < vertices.size(); ++k) {
    vertices[2 * k + 1] = points[k] - apex;
    if (k > 0) vertices[2 * k] = points[k] - apex;
  }
  hologram->transform->SetPosition(apex);
}

// The light falls on solid things: another volume, such as a meadow's, only marks out a space.
void HologramCollisionPoints::OnTriggerStay(Ref<Collider> other) {
  if (other->isTrigger) return;
  const int id = int(other->sceneObject.InstanceId());
  auto found = std::find(holoHashCode.begin(), holoHashCode.end(), id);
  // A slot is claimed on first contact; later calls find the id and only reshape. When none is
  // free, both vectors grow together, because a position must mean the same hologram in each.
  if (found == holoHashCode.end()) {
    found = std::find(holoHashCode.begin(), holoHashCode.end(), -1);
    if (found == holoHashCode.end()) {
      holoArray.push_back(CreateHologram(int(holoArray.size())));
      holoHashCode.push_back(-1);
      found = holoHashCode.end() - 1;
    }
    *found = id;
    holoArray[found - holoHashCode.begin()]->EnableHolo();
  }
  Reshape(holoArray[found - holoHashCode.begin()], ContactPoints(other));
}

void HologramCollisionPoints::OnTriggerExit(Ref<Collider> other) {
  const int id = int(other->sceneObject.InstanceId());
  const auto found = std::find(holoHashCode.begin(), holoHashCode.end(), id);
  if (found == holoHashCode.end()) return;
  const auto index = found - holoHashCode.begin();
  if (index > poolHologramSize) {
    Destroy(holoArray[index]->sceneObject);
    holoArray.erase(holoArray.begin() + index);
    holoHashCode.erase(found);
    return;
  }
  *found = -1;
  holoArray[index]->DisableHolo();
}

// --- Materialising ---

Shared<Material> HoloMaterializationEffect::Own(const Ref<Renderer>& renderer) const {
  return renderer ? renderer->OwnMaterial() : nullptr;
}

void HoloMaterializationEffect::Awake() {
  if (materializedItem) _item = materializedItem->GetComponent<Renderer>();
  if (holoItem) _holo = holoItem->GetComponent<Renderer>();
  if (holoOuterItem) _outer = holoOuterItem->GetComponent<Renderer>();
}

void HoloMaterializationEffect::Start() {
  start = true;
  timePassed = 0;
  if (hasInterferences) StartRoutine(Flicker());
}

void HoloMaterializationEffect::Materialize() {
  start = true;
  timePassed = 0;
}

bool HoloMaterializationEffect::ThresholdReached() const {
  return mapCamera && materializedItem &&
         Length(mapCamera->Position() - materializedItem->transform->Position()) >= threshold;
}

// The fade spans one unit beyond the threshold. With a threshold of 5 and a distance of 5.25, t is
// 0.75: the alpha becomes 0.75, the cutoff 0.825 and the outer multiplier 0.105. From 6 outwards
// the alpha is 0.
void HoloMaterializationEffect::Update() {
  if (!start || finalized || !mapCamera || !materializedItem) return;
  const float d = Length(mapCamera->Position() - materializedItem->transform->Position());
  const float t = 1 - Clamp(d - threshold, 0, 1);
  const float c = Clamp(t, 0, 1);
  if (const auto item = Own(_item)) item->SetFloat("_Alpha", c);
  if (const auto holo = Own(_holo)) {
    holo->SetFloat("_Cutoff", 1.1f * c);
    holo->SetFloat("_Amplitude", t == 0 ? 0.004f : 0.f);
  }
  if (const auto outer = Own(_outer)) outer->SetFloat("_MMultiplier", 0.42f * (1 - c));
}

// Each burst is awaited before the next pause is drawn, so this loop never runs two bursts on the
// shared interferenceTime.
Routine HoloMaterializationEffect::Flicker() {
  for (;;) {
    co_await Seconds(Random::Cosmetic().Range(2.f, 10.f));
    co_await StartRoutine(Interference());
  }
}

Routine HoloMaterializationEffect::Interference() {
  const auto holo = Own(_holo);
  // At 60 frames a second the time gains 0.25 a frame, so the amplitude climbs through 0.028,
  // 0.052 and 0.076 to 0.1 in about four frames.
  while (interferenceTime < 1) {
    interferenceTime += 15 * Time::DeltaTime();
    if (holo) holo->SetFloat("_Amplitude", 0.004f + 0.096f * Clamp(interferenceTime, 0, 1));
    co_await NextFrame();
  }
  interferenceTime = 0;
  if (holo) holo->SetFloat("_Amplitude", 0.004f);
}

}  // namespace quillmoor
