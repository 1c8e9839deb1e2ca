#pragma once

#include <map>
#include <typeindex>

#include "game/Game.h"
#include "game/meta/world/IMetaController.h"

namespace quillmoor {

/// The registry of the story world's controllers. They live in scenes and come and go with them,
/// so each registers here under a type, and everyone else asks for the controller of a type.
class MetaGameService : public Object {
 public:
  MetaGameService();

  /// A new id for each service, so that what was cached for an earlier one reads as stale.
  const std::string instanceId;

  /// The first registration under `T` stays; a newcomer is neither stored nor initialized.
  template <class T>
  void RegisterController(Ref<T> controller) {
    Register(typeid(T), Ref<IMetaController>(controller));
  }
  /// None when nothing is registered under `T`: scenes register late, or not at all.
  template <class T>
  Ref<T> GetController() const {
    return Find(typeid(T)).template As<T>();
  }
  /// Refuses a controller that is not the one registered, so a stale one can't remove its
  /// successor. Releases the one removed.
  template <class T>
  bool UnRegisterController(Ref<T> targetController) {
    return Unregister(typeid(T), Ref<IMetaController>(targetController));
  }

  // The same through the game's registered service, for a controller that joins while its scene
  // lives and for those that look it up: each does nothing, or finds none, without the service.
  template <class T>
  static Ref<T> Controller() {
    const auto service = Registered();
    return service ? service->GetController<T>() : nullptr;
  }
  template <class T>
  static void Join(Ref<T> controller) {
    if (const auto service = Registered()) service->RegisterController<T>(controller);
  }
  template <class T>
  static void Leave(Ref<T> controller) {
    if (const auto service = Registered()) service->UnRegisterController<T>(controller);
  }

 private:
  static Shared<MetaGameService> Registered();

  void Register(std::type_index key, Ref<IMetaController> controller);
  Ref<IMetaController> Find(std::type_index key) const;
  bool Unregister(std::type_index key, Ref<IMetaController> controller);

  std::map<std::type_index, Ref<IMetaController>> _instantiatedControllers;
};

}  // namespace quillmoor
