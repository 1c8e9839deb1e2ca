/*
 * Searches for components, attaches new ones, sends messages by method name and passes destruction
 * on to Lifecycle. A search carries its class as a Caster, a function that gives a pointer of that
 * class or null, so the walks are written once for all classes. A search of the loaded scenes asks
 * ComponentIndex first and walks the trees when that declines. The index holds plain pointers, so
 * a component must be listed once it is made and unlisted before it is freed, and its own
 * _classList and _classPlace must follow each move within a list.
 */
#include "engine/scene/SceneNode.h"

#include <optional>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/CastMemo.h"
#include "engine/core/LastingMemory.h"
#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

/// One search by class.
struct Searcher {
  Inactive inactive;
  // The result may differ from the component's own address when the class is a second base or an
  // interface, so a match may only be cast back to the class asked for.
  detail::Caster cast;
  // When null, the first match is returned and ends the walk at each level. Otherwise matches go
  // to `list` and the walks return null, which keeps them going.
  void (*found)(void* list, void* match);
  void* list;

  void* OnObject(const SceneObject& object) const {
    for (const auto& component : object.Components()) {
      void* match = detail::CastMemo::Cast(cast, component.get());
      if (!match) continue;
      if (!found) return match;
      found(list, match);
    }
    return nullptr;
  }

  // An inactive object takes its whole subtree out of the walk, so testing each object's own flag
  // on the way down is enough.
  void* InTrees(const std::vector<Transform*>& roots) const {
    for (const Transform* root : roots) {
      const SceneObject& object = *root->sceneObject;
      if (inactive == Inactive::Skip && !object.ActiveSelf()) continue;
      if (void* match = InTree(object)) return match;
    }
    return nullptr;
  }

  // Does not test the object it is given, which is how the starting object of a search counts even
  // when inactive. InTrees tests those below.
  void* InTree(const SceneObject& object) const {
    void* match = OnObject(object);
    return match ? match : InTrees(object.transform->ChildPointers());
  }

  void* InParents(const SceneObject& object) const {
    for (Ref<Transform> at = object.transform; at.IsAssigned(); at = at->Parent()) {
      // An inactive parent is passed over but does not end the climb, so active ones above it are
      // still searched.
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

/// The live components made on scene objects, in a list for each concrete class, so that a search
/// of every loaded scene for a class with few components alive looks at those alone. What is in the
/// scenes' trees, active and in what order, is read at the search, as the walk reads it.
class ComponentIndex {
 public:
  // Never deleted, so components freed during program exit can still be unlisted.
  static ComponentIndex& The() {
    static auto* index = new ComponentIndex;
    return *index;
  }

  /// The index lasts the run and its lists grow at any level, so they are made apart from the
  /// levels' blocks, where a list's new room would hold a page of them after they have gone.
  void List(Component& component, uint32_t& list, uint32_t& place) {
    const LastingMemory lasting;
    // Keyed by the concrete class, so the component must be fully constructed: inside a base
    // constructor typeid names the base. With three lists known, a new class gets number 3 and its
    // list is added at once to match.
    const auto [known, isNew] = _byClass.try_emplace(&typeid(component), _lists.size());
    if (isNew) _lists.emplace_back();
    list = known->second;
    place = static_cast<uint32_t>(_lists[list].size());
    _lists[list].push_back(&component);
  }

  /// Gives the component that moved into the place left.
  Component* Unlist(uint32_t list, uint32_t place) {
    std::vector<Component*>& components = _lists[list];
    // The last component fills the gap, which avoids shifting the rest. Taking place 0 from [A, B,
    // C] leaves [C, B] and gives C, whose stored place the caller must set to 0. Taking the last
    // one moves nothing and gives null.
    components[place] = components.back();
    components.pop_back();
    return place < components.size() ? components[place] : nullptr;
  }

  /// The components that the test accepts, or nothing when there are more than `most`.
  std::optional<std::vector<Component*>> Candidates(detail::Caster cast, size_t most) {
    // One verdict per list is remembered for each Caster. Resizing adds Unknown for classes that
    // appeared since the last search. The lambda limits the lasting memory to this table, so
    // `candidates` is allocated outside it.
    std::vector<Match>& matches = [&]() -> std::vector<Match>& {
      const LastingMemory lasting;
      std::vector<Match>& known = _matches[cast];
      known.resize(_lists.size(), Match::Unknown);
      return known;
    }();
    std::vector<Component*> candidates;
    for (size_t list = 0; list < _lists.size(); ++list) {
      const std::vector<Component*>& components = _lists[list];
      // An empty list has no component to try the cast on, so its verdict stays Unknown until one
      // is alive.
      if (components.empty()) continue;
      if (matches[list] == Match::Unknown) {
        // A list holds a single concrete class, so the first component answers for all of them,
        // now and later.
        matches[list] = detail::CastMemo::Cast(cast, components.front()) ? Match::Yes : Match::No;
      }
      if (matches[list] == Match::No) continue;
      // Tested before copying. With a limit of 64 and 60 gathered, a list of 4 still fits, but one
      // of 5 would make 65 and gives up.
      if (candidates.size() + components.size() > most) return std::nullopt;
      candidates.insert(candidates.end(), components.begin(), components.end());
    }
    return candidates;
  }

 private:
  enum class Match : signed char { Unknown, No, Yes };

  // Lists are emptied but not removed, since _byClass, _matches and the components' _classList
  // refer to them by number.
  std::vector<std::vector<Component*>> _lists;
  std::unordered_map<const std::type_info*, uint32_t> _byClass;
  std::unordered_map<detail::Caster, std::vector<Match>> _matches;
};

/// Where a component comes in a walk of every loaded scene: the scene's place, then each object's
/// among its siblings from the root down, then the component's on its object.
struct HierarchyPlace {
  // Scene 0, its root 2 and that root's child 1 give {0, 2, 1}. The root's own {0, 2} is a prefix
  // and sorts before it, just as the walk visits a parent before its children.
  std::vector<uint32_t> path;
  size_t component = 0;
  void* match = nullptr;

  bool operator<(const HierarchyPlace& other) const {
    return std::tie(path, component) < std::tie(other.path, other.component);
  }
};

// Gives the size of the list when the transform is not in it, which callers take as not found.
uint32_t PlaceIn(const std::vector<Transform*>& siblings, const Transform* transform) {
  return static_cast<uint32_t>(std::ranges::find(siblings, transform) - siblings.begin());
}

/// The component's place, when a walk of the scenes would meet it.
std::optional<HierarchyPlace> PlaceOf(Component& component, Inactive inactive,
                                      const std::vector<Ref<Scene>>& scenes) {
  const SceneObject* object = component.sceneObject.Get();
  if (!object) return std::nullopt;
  HierarchyPlace place;
  const auto& components = object->Components();
  place.component = static_cast<size_t>(
      std::ranges::find(components, &component, &std::shared_ptr<Component>::get) -
      components.begin());
  if (place.component == components.size()) return std::nullopt;
  for (const SceneObject* at = object;;) {
    // Applies to each object from the component's own up to the root, matching the walk, which
    // would not enter a tree below an inactive one.
    if (inactive == Inactive::Skip && !at->ActiveSelf()) return std::nullopt;
    const Transform* transform = at->transform.Get();
    const Ref<Transform> parent = transform ? transform->Parent() : nullptr;
    // A destroyed transform without a parent is not a scene root, although it looks like one from
    // below.
    if (!transform || (!parent && transform->IsDestroyed())) return std::nullopt;
    if (parent) {
      const uint32_t sibling = PlaceIn(parent->ChildPointers(), transform);
      // The walk comes from above through the child lists, so an object missing from its parent's
      // list would not be met.
      if (sibling == parent->ChildPointers().size()) return std::nullopt;
      place.path.push_back(sibling);
      at = parent->sceneObject.Get();
      if (!at) return std::nullopt;
      continue;
    }
    const Ref<Scene> scene = at->GetScene();
    const auto inScenes = std::ranges::find(scenes, scene);
    // Objects in no scene, or in one that is not among those searched, have no place in the walk.
    if (!scene || inScenes == scenes.end()) return std::nullopt;
    const uint32_t root = PlaceIn(scene->RootPointers(), transform);
    if (root == scene->RootPointers().size()) return std::nullopt;
    place.path.push_back(root);
    // The path is gathered from the object upwards, so the scene goes in last and the reversal
    // puts it first.
    place.path.push_back(static_cast<uint32_t>(inScenes - scenes.begin()));
    break;
  }
  std::ranges::reverse(place.path);
  return place;
}

/// The matches of a search of every loaded scene in the walk's order, from the index; nothing when
/// the class has too many components alive for that to beat the walk.
std::optional<std::vector<void*>> FromIndex(detail::Caster cast, Inactive inactive) {
  constexpr size_t kMostCandidates = 64;
  const auto candidates = ComponentIndex::The().Candidates(cast, kMostCandidates);
  // Nothing here means the index declined. An empty list of matches is a full answer: no such
  // component is in the scenes.
  if (!candidates) return std::nullopt;
  // One snapshot serves all candidates, so that their scene places can be compared.
  const std::vector<Ref<Scene>> scenes = Scenes::All();
  std::vector<HierarchyPlace> places;
  for (Component* component : *candidates) {
    std::optional<HierarchyPlace> place = PlaceOf(*component, inactive, scenes);
    if (!place) continue;
    place->match = detail::CastMemo::Cast(cast, component);
    places.push_back(std::move(*place));
  }
  // Needs no stable sort, as no two components share both a path and a position on their object.
  std::sort(places.begin(), places.end());
  std::vector<void*> matches;
  for (const HierarchyPlace& place : places) matches.push_back(place.match);
  return matches;
}

bool CallOnEach(const std::vector<Ref<Component>>& components, std::string_view name,
                const Value& argument) {
  bool called = false;
  for (const Ref<Component>& component : components) {
    // Tested again at its turn, since a method called earlier may have destroyed this component.
    const Method* method = component ? component->GetType().FindMethod(name) : nullptr;
    if (!method) continue;
    called = true;
    Guarded(name, [&] { method->Invoke(*component, {&argument, 1}); });
  }
  return called;
}

/// A search of every loaded scene: from the index when it can answer, else by the walk.
void* SearchScenes(const Searcher& searcher) {
  const std::optional<std::vector<void*>> matches = FromIndex(searcher.cast, searcher.inactive);
#ifndef NDEBUG
  // Debug builds also walk the scenes and log a difference in matches or order. The result still
  // comes from the index.
  if (matches) {
    std::vector<void*> walked;
    const auto add = [](void* list, void* match) {
      static_cast<std::vector<void*>*>(list)->push_back(match);
    };
    Searcher{searcher.inactive, searcher.cast, add, &walked}.InScenes();
    if (walked != *matches) {
      Log::Error(
          "The index of components found {} components where the walk found {}, or another order",
          matches->size(), walked.size());
    }
  }
#endif
  if (!matches) return searcher.InScenes();
  // The matches are already in hierarchy order, so the front one is what the walk would have met
  // first.
  if (!searcher.found) return matches->empty() ? nullptr : matches->front();
  for (void* match : *matches) searcher.found(searcher.list, match);
  return nullptr;
}

}  // namespace

// Must follow construction, and fills in both fields that UnlistComponent later relies on.
void detail::ListComponent(Component& component) {
  ComponentIndex::The().List(component, component._classList, component._classPlace);
}

void detail::UnlistComponent(Component& component) {
  // UINT32_MAX marks a component that is in no list, so unlisting twice does nothing.
  if (component._classList == UINT32_MAX) return;
  Component* moved = ComponentIndex::The().Unlist(component._classList, component._classPlace);
  // Without this the moved component would later take out whichever one stands at its old place.
  if (moved) moved->_classPlace = component._classPlace;
  component._classList = UINT32_MAX;
}

ENGINE_DESCRIBE(SceneNode) {}

// `from` is read in every scope but Scenes, where it may be null. The result means something only
// without `found`.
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
      return SearchScenes(searcher);
  }
  return nullptr;
}

const std::string& SceneNode::Name() const { return sceneObject->_name; }
// Goes through sceneObject, so renaming a component renames the object it is on.
void SceneNode::SetName(std::string name) { sceneObject->_name = std::move(name); }

Ref<Component> SceneNode::GetComponent(const Type& type) const {
  for (const auto& component : sceneObject->_components) {
    // The class is known only at run time here, so the described type is compared instead of using
    // a Caster.
    if (component->GetType().IsA(type)) return component;
  }
  return nullptr;
}

SceneNode* SceneNode::Attach(const Type& type) {
  if (!sceneObject) {
    throw std::logic_error(fmt::format("Added {} to the destroyed \"{}\"", type.Name(), Name()));
  }
  const auto& components = sceneObject->_components;
  // Marks where the new components begin. If the object had 2 and the class requires one that is
  // missing, 2 and 3 are the new ones.
  const size_t firstNew = components.size();
  Component& component = sceneObject->MakeComponentWithRequired(type);
  // They are refreshed only after all have been made, so an Awake can find the components its
  // class requires. The copy keeps the loop valid when a hook adds or removes components.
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
  // A class that exists but cannot be created, or is no component, is reported like an unknown
  // name.
  if (type && type->CanCreate() && type->IsA(Component::StaticType())) return AddComponent(*type);
  Log::Error("No component class is named \"{}\"", className);
  return nullptr;
}

bool SceneNode::SendMessage(std::string_view method, const Value& argument) const {
  return CallOnEach(GetComponents<Component>(), method, argument);
}

bool SceneNode::SendMessageUpwards(std::string_view method, const Value& argument) const {
  // Inactive parents are left out by the default search, though not the object itself.
  return CallOnEach(GetComponentsInParent<Component>(), method, argument);
}

bool SceneNode::BroadcastMessage(std::string_view method, const Value& argument) const {
  // Receivers are gathered before the first call, so components added by a called method do not
  // get the message.
  return CallOnEach(GetComponentsInChildren<Component>(), method, argument);
}

void Destroy(ObjectRef target, float delay) {
  if (!target) return;
  if (delay > 0) {
    // The target is doomed only when the delay has passed, and destroyed when the queue is next
    // emptied.
    CallAfter(target, Seconds(delay), [target] { Lifecycle::Doom(target); });
  } else {
    Lifecycle::Doom(target);
  }
}

// The hooks run inside this call, and the references tell the target as destroyed once it returns.
void DestroyImmediate(ObjectRef target) {
  if (!target) return;
  if (auto* object = dynamic_cast<SceneObject*>(target.Peek())) {
    Lifecycle::DestroyNow({object});
  } else if (auto* component = dynamic_cast<Component*>(target.Peek())) {
    Lifecycle::DestroyNow(*component);
  }
}

}  // namespace engine
