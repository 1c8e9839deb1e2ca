/*
 * Finds or creates the pool for a template and takes instances from it. Every Instantiate overload
 * here goes through GetPool, which registers an unknown template on first use, so registering in
 * advance only moves the cost of preloading to an earlier moment.
 */
#include "game/common/pools/PoolManager.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

static Ref<SceneObject> ObjectOf(Ref<Poolable> element) {
  return element ? element->sceneObject : nullptr;
}

ENGINE_DESCRIBE(PoolManager) { type.FullName("Core.Pools.PundlePool.PoolManager"); }

Ref<Pool> PoolManager::Register(Ref<SceneObject> prefab, Pool::InitFunc init) {
  // Templates with equal names share the pool of whichever was registered first, so different
  // templates need different names.
  if (IsRegister(prefab)) return pools[prefab->Name()];
  const auto pool = SceneObject::Create("Pool " + prefab->Name(), transform)->AddComponent<Pool>();
  // The pool is entered before Init fills it, so a request for the same template during preloading
  // finds this pool and makes no second one.
  pools[prefab->Name()] = pool;
  if (const auto settings = prefab->GetComponent<Poolable>()) {
    pool->Init(prefab, settings->poolSize, settings->actionWhenEmpty, std::move(init));
  } else {
    // A template without a Poolable starts with an empty pool that grows on demand; the pool adds
    // the component to each instance.
    pool->Init(prefab, 0, Poolable::ACTION_WHEN_EMPTY::CREATE_NEW, std::move(init));
  }
  return pool;
}

Ref<Pool> PoolManager::GetPool(Ref<SceneObject> prefab, bool registerIfNotYetRegistered) {
  // Passing false only looks the name up and creates nothing.
  return registerIfNotYetRegistered ? Register(prefab) : pools.GetOr(prefab->Name());
}

Ref<SceneObject> PoolManager::Instantiate(Ref<SceneObject> prefab, Vec3 position, Quat rotation) {
  return ObjectOf(GetPool(prefab)->GetElement(position, rotation));
}

Ref<SceneObject> PoolManager::Instantiate(Ref<SceneObject> prefab, Vec3 position, Quat rotation,
                                          Vec3 scale) {
  return ObjectOf(GetPool(prefab)->GetElement(position, rotation, scale));
}

Ref<SceneObject> PoolManager::Instantiate(Ref<SceneObject> prefab, Vec3 position, Quat rotation,
                                          bool getEnabled) {
  return ObjectOf(GetPool(prefab)->GetElement(position, rotation, getEnabled));
}

ENGINE_DESCRIBE(PoolInitializer) { ENGINE_FIELDS(prefabsToRegister); }

void PoolInitializer::RegisterPrefabs() {
  for (const Ref<SceneObject>& prefab : prefabsToRegister)
    PoolManager::Instance()->Register(prefab);
}

}  // namespace quillmoor
