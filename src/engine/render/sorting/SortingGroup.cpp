/*
 * Keeps a table of the enabled groups, which the enable and disable hooks maintain, so that Around
 * finds the nearest one with a lookup for each ancestor. The revision number lets callers notice
 * that the table has changed.
 */
#include "engine/render/sorting/SortingGroup.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

int revision = 0;
/// The enabled groups, by the id of their transform.
std::unordered_map<uint32_t, Ref<SortingGroup>> groups;

}  // namespace

ENGINE_DESCRIBE(SortingGroup) { ENGINE_FIELDS(sortingLayer, sortingOrder); }

Ref<SortingGroup> SortingGroup::Around(Ref<Transform> start) {
  for (Ref<Transform> at = start; at && !groups.empty(); at = at->Parent()) {
    if (auto found = groups.find(at.InstanceId()); found != groups.end()) return found->second;
  }
  return nullptr;
}

int SortingGroup::Revision() { return revision; }

// Starts at the parent, since an enabled group would otherwise find itself.
Ref<SortingGroup> SortingGroup::Outer() const { return Around(transform->Parent()); }

void SortingGroup::OnEnable() {
  groups[transform.InstanceId()] = this;
  ++revision;
}

void SortingGroup::OnDisable() {
  groups.erase(transform.InstanceId());
  ++revision;
}

}  // namespace engine
