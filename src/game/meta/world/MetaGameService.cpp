/*
 * Keeps one controller per type key in a map and runs its lifecycle: `Register` initializes what
 * it stores, `Unregister` releases what it takes out.
 */
#include "game/meta/world/MetaGameService.h"

#include "engine/system/Guid.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

MetaGameService::MetaGameService() : instanceId(Guid::NewGuid().ToString()) {}

Shared<MetaGameService> MetaGameService::Registered() { return Service::Get<MetaGameService>(); }

void MetaGameService::Register(std::type_index key, Ref<IMetaController> controller) {
  if (!controller) return;
  // A key whose stored reference is empty counts as free and is overwritten.
  if (const auto found = _instantiatedControllers.find(key);
      found != _instantiatedControllers.end() && found->second) {
    return;
  }
  // Stored before `Initialize`, so a lookup of this key from inside that call already finds the
  // controller.
  _instantiatedControllers[key] = controller;
  controller->Initialize();
}

Ref<IMetaController> MetaGameService::Find(std::type_index key) const {
  const auto found = _instantiatedControllers.find(key);
  return found == _instantiatedControllers.end() ? nullptr : found->second;
}

bool MetaGameService::Unregister(std::type_index key, Ref<IMetaController> controller) {
  const auto found = _instantiatedControllers.find(key);
  if (found == _instantiatedControllers.end() || found->second != controller) return false;
  // Copied first because `erase` destroys the map's own reference, which `Release` still needs.
  const Ref<IMetaController> removed = found->second;
  _instantiatedControllers.erase(found);
  if (removed) removed->Release();
  return true;
}

}  // namespace quillmoor
