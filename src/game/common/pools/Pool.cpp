/*
 * Hands out instances of one template and reuses them once they report themselves available. Each
 * GetElement overload goes through the plain one, which chooses an instance, moves it to the back
 * of the list and activates it; placement follows. Init must come first, as it supplies the
 * template, the policy and the initializer that AddNewInstance relies on.
 */
#include "game/common/pools/Pool.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

using WhenEmpty = Poolable::ACTION_WHEN_EMPTY;

static void SetActiveFalse(Ref<Poolable> element) { element->sceneObject->SetActive(false); }

ENGINE_DESCRIBE(Pool) {}

void Pool::Init(Ref<SceneObject> prefab, int preloadCount, WhenEmpty whenEmpty, InitFunc init) {
  _prefab = prefab;
  actionWhenEmpty = whenEmpty;
  // A custom initializer replaces the deactivation, so an instance it leaves active is not
  // available by Poolable's own test.
  initMethod = init ? std::move(init) : SetActiveFalse;
  pooledElements.clear();
  for (int i = 0; i < preloadCount; ++i) AddNewInstance();
}

Ref<Poolable> Pool::AddNewInstance() {
  const auto element = Instantiate(_prefab, kZero)->GetOrAddComponent<Poolable>();
  pooledElements.push_back(element);
  element->transform->SetParent(transform);
  initMethod(element);
  return element;
}

Ref<Poolable> Pool::ChooseElement() {
  // An instance that was moved under another parent dies with it.
  pooledElements.remove_if([](Ref<Poolable> element) { return !element; });
  for (const Ref<Poolable>& element : pooledElements) {
    if (element->IsAvailable()) return element;
  }
  if (actionWhenEmpty == WhenEmpty::CREATE_NEW) return AddNewInstance();
  const bool takesOldest = actionWhenEmpty == WhenEmpty::RETURN_OLDEST && !pooledElements.empty();
  // The oldest instance is still in use here, so its present user loses it to the new request.
  return takesOldest ? pooledElements.front() : nullptr;
}

Ref<Poolable> Pool::GetElement() {
  const Ref<Poolable> element = ChooseElement();
  if (!element) return nullptr;
  // Moving the node keeps the list in order of use: from A, B, C, handing out A leaves B, C, A.
  // The element is sure to be found, because ChooseElement returns only members of the list.
  pooledElements.splice(pooledElements.end(), pooledElements,
                        std::find(pooledElements.begin(), pooledElements.end(), element));
  // Activation comes before the overloads set position, rotation or scale, so whatever Activate
  // runs at once still sees the earlier placement.
  element->Activate();
  return element;
}

Ref<Poolable> Pool::GetElement(Vec3 position) {
  const Ref<Poolable> element = GetElement();
  if (element) element->transform->SetPosition(position);
  return element;
}

Ref<Poolable> Pool::GetElement(Vec3 position, Quat rotation) {
  const Ref<Poolable> element = GetElement(position);
  if (element) element->transform->SetRotation(rotation);
  return element;
}

Ref<Poolable> Pool::GetElement(Vec3 position, Quat rotation, Vec3 scale) {
  const Ref<Poolable> element = GetElement(position, rotation);
  if (element) element->transform->SetLocalScale(scale);
  return element;
}

Ref<Poolable> Pool::GetElement(Vec3 position, Quat rotation, bool getEnabled) {
  const Ref<Poolable> element = GetElement(position, rotation);
  if (element) element->sceneObject->SetActive(getEnabled);
  return element;
}

void Pool::Initialize(const InitFunc& init) {
  for (const Ref<Poolable>& element : pooledElements) {
    // Destroyed instances stay in the list as null until the next ChooseElement removes them.
    if (element) init(element);
  }
}

void Pool::Terminate() {
  Initialize([](Ref<Poolable> element) { Destroy(element->sceneObject); });
  // The template and policy remain, so under CREATE_NEW a later request fills the list again.
  pooledElements.clear();
}

}  // namespace quillmoor
