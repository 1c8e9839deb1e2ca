#pragma once

#include <vector>

#include "engine/containers/OrderedMap.h"
#include "game/Game.h"
#include "game/meta/world/IMetaController.h"
#include "game/meta/world/story/MetaSystemManager.h"

namespace quillmoor {

/// The meta scene's registry of the managers that own a story blackboard, one per source. It
/// must wake before any chapter or location scene loads.
class MetaSystemController : public Component, public IMetaController {
  ENGINE_TYPE(MetaSystemController, Component)

 public:
  void Initialize() override;
  void Release() override;

  /// Replaces the manager under that source.
  void RegisterManager(MetaSystemControllerSource source, Ref<MetaSystemManager> manager);
  void RemoveManager(Ref<MetaSystemManager> manager);
  Ref<MetaSystemManager> GetManager(MetaSystemControllerSource source) const;
  /// The first living manager in that scene.
  Ref<MetaSystemManager> GetManager(Ref<Scene> scene) const;
  std::vector<Ref<MetaSystemManager>> Managers() const;

  /// The controller of the meta scene, or none.
  static Ref<MetaSystemController> Find();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::optional<OrderedMap<MetaSystemControllerSource, Ref<MetaSystemManager>>> activeManagers;
};

}  // namespace quillmoor
