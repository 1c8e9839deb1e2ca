#pragma once

#include "game/common/pools/Pool.h"
#include "game/startup/boot/Singleton.h"

namespace quillmoor {

/// One pool for each template, by the template's name.
class PoolManager : public Singleton<PoolManager> {
  ENGINE_TYPE(PoolManager, Singleton<PoolManager>)

 public:
  /// The template's pool; `init` only counts for the call that creates it.
  Ref<Pool> Register(Ref<SceneObject> prefab, Pool::InitFunc init = {});
  Ref<Pool> GetPool(Ref<SceneObject> prefab, bool registerIfNotYetRegistered = true);
  bool IsRegister(Ref<SceneObject> prefab) const { return pools.contains(prefab->Name()); }

  /// An instance from the template's pool, or none when the pool gives none.
  Ref<SceneObject> Instantiate(Ref<SceneObject> prefab, Vec3 position = kZero,
                               Quat rotation = kNoRotation);
  virtual Ref<SceneObject> Instantiate(Ref<SceneObject> prefab, Vec3 position, Quat rotation,
                                       Vec3 scale);
  Ref<SceneObject> Instantiate(Ref<SceneObject> prefab, Vec3 position, Quat rotation,
                               bool getEnabled);

  /// The same, giving the instance's component.
  template <class T, class... Placement>
  Ref<T> Instantiate(Ref<SceneObject> prefab, Placement... placement) {
    const Ref<SceneObject> object = Instantiate(prefab, placement...);
    return object ? object->GetComponent<T>() : nullptr;
  }

 private:
  OrderedMap<std::string, Ref<Pool>> pools;
};

/// Registers templates when it starts, so that their pools are filled in advance.
class PoolInitializer : public Component {
  ENGINE_TYPE(PoolInitializer, Component)

 public:
  virtual void RegisterPrefabs();

  std::vector<Ref<SceneObject>> prefabsToRegister;

 protected:
  void Start() override { RegisterPrefabs(); }
};

}  // namespace quillmoor
