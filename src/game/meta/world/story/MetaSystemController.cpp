/*
 * Keeps the map from source to manager through which story components reach a blackboard. The
 * component joins the meta-game service's controllers on waking and leaves them on destruction,
 * while the map itself exists only between Initialize and Release. Outside that span, registration
 * and removal do nothing and lookups give null or an empty list.
 */
#include "game/meta/world/story/MetaSystemController.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "game/meta/world/MetaGameService.h"

namespace quillmoor {

// Wakes before the managers of the scenes that it registers.
ENGINE_DESCRIBE(MetaSystemController) { type.Priority(-50); }

Ref<MetaSystemController> MetaSystemController::Find() {
  return MetaGameService::Controller<MetaSystemController>();
}

void MetaSystemController::Awake() { MetaGameService::Join<MetaSystemController>(this); }

void MetaSystemController::OnDestroy() { MetaGameService::Leave<MetaSystemController>(this); }

// Emplacing again replaces the map, so a repeated call forgets the managers registered so far.
void MetaSystemController::Initialize() { activeManagers.emplace(); }

void MetaSystemController::Release() { activeManagers.reset(); }

void MetaSystemController::RegisterManager(MetaSystemControllerSource source,
                                           Ref<MetaSystemManager> manager) {
  if (!activeManagers) return;
  (*activeManagers)[source] = manager;
}

void MetaSystemController::RemoveManager(Ref<MetaSystemManager> manager) {
  if (!activeManagers) return;
  // The key is noted in the loop and erased after it, so the map does not change while it is
  // iterated. Of several sources holding the same manager only the last one goes, and an entry
  // under None stays.
  std::optional<MetaSystemControllerSource> last;
  for (const auto& [source, registered] : *activeManagers)
    if (registered == manager && source != MetaSystemControllerSource::None) last = source;
  if (last) activeManagers->erase(*last);
}

Ref<MetaSystemManager> MetaSystemController::GetManager(MetaSystemControllerSource source) const {
  if (!activeManagers) return nullptr;
  const auto found = activeManagers->find(source);
  return found == activeManagers->end() ? nullptr : found->second;
}

Ref<MetaSystemManager> MetaSystemController::GetManager(Ref<Scene> scene) const {
  if (!activeManagers) return nullptr;
  // An entry may hold a null manager, so each is tested before its scene object is read.
  for (const auto& [source, manager] : *activeManagers)
    if (manager && manager->sceneObject->GetScene() == scene) return manager;
  return nullptr;
}

std::vector<Ref<MetaSystemManager>> MetaSystemController::Managers() const {
  std::vector<Ref<MetaSystemManager>> managers;
  if (!activeManagers) return managers;
  for (const auto& [source, manager] : *activeManagers)
    if (manager) managers.push_back(manager);
  return managers;
}

}  // namespace quillmoor
