#pragma once

#include "game/common/pools/Poolable.h"

namespace quillmoor {

/// The instances of one template.
class Pool : public Component {
  ENGINE_TYPE(Pool, Component)

 public:
  /// Prepares a new instance. Without one, new instances are deactivated.
  using InitFunc = Action<Ref<Poolable>>;

  void Init(Ref<SceneObject> prefab, int preloadCount, Poolable::ACTION_WHEN_EMPTY whenEmpty,
            InitFunc init = {});

  /// A free instance, activated; when none is free, what the pool's policy gives, which may be
  /// none.
  Ref<Poolable> GetElement();
  Ref<Poolable> GetElement(Vec3 position);
  Ref<Poolable> GetElement(Vec3 position, Quat rotation);
  Ref<Poolable> GetElement(Vec3 position, Quat rotation, Vec3 scale);
  /// An instance handed out inactive is still free for the next request.
  Ref<Poolable> GetElement(Vec3 position, Quat rotation, bool getEnabled);

  /// Calls `init` on every instance.
  void Initialize(const InitFunc& init);
  /// Destroys every instance. The pool stays registered.
  void Terminate();

 private:
  Ref<Poolable> AddNewInstance();
  Ref<Poolable> ChooseElement();

  std::list<Ref<Poolable>> pooledElements;  ///< The least recently handed out first.
  Ref<SceneObject> _prefab;
  Poolable::ACTION_WHEN_EMPTY actionWhenEmpty = Poolable::ACTION_WHEN_EMPTY::CREATE_NEW;
  InitFunc initMethod;
};

}  // namespace quillmoor
