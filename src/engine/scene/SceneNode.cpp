#include "engine/scene/SceneNode.h"

#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

/// Remembers, for each class test and concrete class met, where the class tested for lies in an
/// object of that class. A search of a large tree then pays for `dynamic_cast` once for each kind
/// of component instead of once for each component. The place depends on the concrete class alone,
/// since `Object` is never inherited twice or virtually.
class CastMemo {
 public:
  static void* Cast(detail::Caster cast, Object* object) {
    if (!object) return nullptr;
    const std::type_info* type = &typeid(*object);
    Entry& entry = TheEntries()[SlotOf(cast, type)];
    char* const start = reinterpret_cast<char*>(object);
    if (entry.cast == cast && entry.type == type) {
      return entry.offset == kNoMatch ? nullptr : start + entry.offset;
    }
    void* match = cast(object);
    entry = {cast, type, match ? static_cast<char*>(match) - start : kNoMatch};
    return match;
  }

 private:
  static constexpr std::ptrdiff_t kNoMatch = PTRDIFF_MIN;
  static constexpr int kSlotBits = 12;

  struct Entry {
    detail::Caster cast = nullptr;
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = kNoMatch;
  };

  static std::size_t SlotOf(detail::Caster cast, const std::type_info* type) {
    const auto mixed = (reinterpret_cast<std::uintptr_t>(cast) * 0x9E3779B97F4A7C15ull) ^
                       reinterpret_cast<std::uintptr_t>(type);
    return (mixed * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits);
  }

  /// Per thread, although searches run on the main thread, so that no entry is ever half written.
  static std::array<Entry, std::size_t{1} << kSlotBits>& TheEntries() {
    thread_local std::array<Entry, std::size_t{1} << kSlotBits> entries;
    return entries;
  }
};

/// One search by class.
struct Searcher {
  Inactive inactive;
  detail::Caster cast;
  void (*found)(void* list, void* match);
  void* list;

  void* OnObject(const SceneObject& object) const {
    for (const auto& component : object.Components()) {
      void* match = CastMemo::Cast(cast, component.get());
      if (!match) continue;
      if (!found) return match;
      found(list, match);
    }
    return nullptr;
  }

  void* InTrees(const std::vector<Transform*>& roots) const {
    for (const Transform* root : roots) {
      const SceneObject& object = *root->sceneObject;
      if (inactive == Inactive::Skip && !object.ActiveSelf()) continue;
      if (void* match = InTree(object)) return match;
    }
    return nullptr;
  }

  void* InTree(const SceneObject& object) const {
    void* match = OnObject(object);
    return match ? match : InTrees(object.transform->ChildPointers());
  }

  void* InParents(const SceneObject& object) const {
    for (Ref<Transform> at = object.transform; at.IsAssigned(); at = at->Parent()) {
      const bool counts =
          inactive == Inactive::Include || at == object.transform || at->sceneObject->ActiveSelf();
      if (void* match = counts ? OnObject(*at->sceneObject) : nullptr) return match;
    }
    return nullptr;
  }

  void* InScenes() const {
    for (const Ref<Scene>& scene : Scenes::All()) {
      if (void* match = InTrees(scene->RootPointers())) return match;
    }
    return nullptr;
  }
};

bool CallOnEach(const std::vector<Ref<Component>>& components, std::string_view name,
                const Value& argument) {
  bool called = false;
  for (const Ref<Component>& component : components) {
    const Method* method = component ? component->GetType().FindMethod(name) : nullptr;
    if (!method) continue;
    called = true;
    Guarded(name, [&] { method->Invoke(*component, {&argument, 1}); });
  }
  return called;
}

}  // namespace

ENGINE_DESCRIBE(SceneNode) {}

void* detail::Search(const SceneObject* from, Scope scope, Inactive inactive, Caster cast,
                     void (*found)(void*, void*), void* list) {
  const Searcher searcher{inactive, cast, found, list};
  switch (scope) {
    case Scope::Self:
      return searcher.OnObject(*from);
    case Scope::Children:
      return searcher.InTree(*from);
    case Scope::Parents:
      return searcher.InParents(*from);
    case Scope::Scenes:
      return searcher.InScenes();
  }
  return nullptr;
}

const std::string& SceneNode::Name() const { return sceneObject->_name; }
void SceneNode::SetName(std::string name) { sceneObject->_name = std::move(name); }

Ref<Component> SceneNode::GetComponent(const Type& type) const {
  for (const auto& component : sceneObject->_components) {
    if (component->GetType().IsA(type)) return component;
  }
  return nullptr;
}

SceneNode* SceneNode::Attach(const Type& type) {
  if (!sceneObject) {
    throw std::logic_error(fmt::format("Added {} to the destroyed \"{}\"", type.Name(), Name()));
  }
  const auto& components = sceneObject->_components;
  const size_t firstNew = components.size();
  Component& component = sceneObject->MakeComponentWithRequired(type);
  for (const auto& added : std::vector(components.begin() + firstNew, components.end())) {
    Lifecycle::Refresh(*added);
  }
  return &component;
}

Ref<Component> SceneNode::AddComponent(const Type& type) {
  return static_cast<Component*>(Attach(type));
}

Ref<Component> SceneNode::AddComponent(std::string_view className) {
  const Type* type = Type::Find(className);
  if (type && type->CanCreate() && type->IsA(Component::StaticType())) return AddComponent(*type);
  Log::Error("No component class is named \"{}\"", className);
  return nullptr;
}

bool SceneNode::SendMessage(std::string_view method, const Value& argument) const {
  return CallOnEach(GetComponents<Component>(), method, argument);
}

bool SceneNode::SendMessageUpwards(std::string_view method, const Value& argument) const {
  return CallOnEach(GetComponentsInParent<Component>(), method, argument);
}

bool SceneNode::BroadcastMessage(std::string_view method, const Value& argument) const {
  return CallOnEach(GetComponentsInChildren<Component>(), method, argument);
}

void Destroy(ObjectRef target, float delay) {
  if (!target) return;
  if (delay > 0) {
    CallAfter(target, Seconds(delay), [target] { Lifecycle::Doom(target); });
  } else {
    Lifecycle::Doom(target);
  }
}

void DestroyImmediate(ObjectRef target) {
  if (!target) return;
  if (auto* object = dynamic_cast<SceneObject*>(target.Peek())) {
    Lifecycle::DestroyNow({object});
  } else if (auto* component = dynamic_cast<Component*>(target.Peek())) {
    Lifecycle::DestroyNow(*component);
  }
}

}  // namespace engine
