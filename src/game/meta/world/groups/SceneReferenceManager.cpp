/*
 * Maps fixed ids to scene objects. A component with a non-empty id enters its object in Awake and
 * takes it out in OnDestroy, and Find returns null for an unknown id.
 */
#include "game/meta/world/groups/SceneReferenceManager.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(SceneReferenceObject) { ENGINE_FIELDS(_guid); }
ENGINE_DESCRIBE(SceneReferenceManager) {}

void SceneReferenceObject::Awake() {
  if (IsGuidValid()) SceneReferenceManager::Instance()->RegisterObject(this);
}

void SceneReferenceObject::OnDestroy() {
  // The manager may already be gone at teardown, so it is tested before Instance() is called.
  if (IsGuidValid() && SceneReferenceManager::isInstanceValid())
    SceneReferenceManager::Instance()->DeregisterObject(this);
}

Ref<SceneObject> SceneReferenceManager::Find(const std::string& guid) const {
  const auto found = _lookupTable.find(guid);
  return found == _lookupTable.end() ? nullptr : found->second;
}

void SceneReferenceManager::RegisterObject(Ref<SceneReferenceObject> obj) {
  _lookupTable[obj->guid()] = obj->sceneObject;
}

bool SceneReferenceManager::DeregisterObject(Ref<SceneReferenceObject> obj) {
  const auto found = _lookupTable.find(obj->guid());
  // If a second object has taken over the id before the first is destroyed, the first must leave
  // the newer entry in place.
  if (found == _lookupTable.end() || found->second != obj->sceneObject) return false;
  _lookupTable.erase(found);
  return true;
}

}  // namespace quillmoor
