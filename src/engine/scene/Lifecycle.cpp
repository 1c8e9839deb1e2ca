/*
 * Takes components through their hooks and takes destroyed objects apart. Refresh works out
 * whether a component should run and calls Awake, OnEnable or OnDisable, while SetRunning enters
 * it in or removes it from the hook lists that Run goes through after the pending Starts. Doom
 * only queues; DestroyDoomed empties the queue, DestroyNow calls the last hooks, and Bury keeps
 * the memory readable until Collect frees it. One State holds lists, queues and remains. A hook
 * may call back into this code, so _awake, _running, _started and _dying are set before the hook
 * they guard.
 */
#include "engine/scene/Lifecycle.h"

#include <deque>

#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/reflect/Type.h"

namespace engine {
namespace {

// Counted in frames, so the time it lasts varies with the frame rate. A tree buried at frame 100
// comes due at 100 + 3600 = 3700.
constexpr int kFramesReadable = 60 * 60;

/// The components that have one frame hook. Leaving makes a hole, closed before the next run.
struct HookList {
  // A component's _hookPlaces entry for this hook is its index here, which lets SetRunning remove
  // it without a search. A hole is a null entry.
  std::vector<Component*> components;
  bool hasHoles = false;
  bool unsorted = false;
  // The highest priority appended so far. After joins at 0 and 5, one at 3 is below 5 and sets
  // `unsorted`.
  int lastPriority = std::numeric_limits<int>::min();
};

/// A destroyed tree or component. Its parts point at each other, so they are freed together.
struct Remains {
  std::vector<std::shared_ptr<SceneObject>> objects;
  std::shared_ptr<Component> component;
  int collectAt = 0;

  // A use count above 1 means that someone besides this record holds a share. The empty
  // `component` of a buried tree counts 0 and pins nothing.
  bool IsPinned() const {
    const auto pinned = [](const auto& pointer) { return pointer.use_count() > 1; };
    return pinned(component) || std::ranges::any_of(objects, [&](const auto& object) {
             return pinned(object) || std::ranges::any_of(object->Components(), pinned);
           });
  }
};

struct State {
  // Indexed by Lifecycle::Hook, an order that hasHook in SetRunning and the two tables in Run must
  // share.
  HookList hooks[3];
  // References rather than pointers, since a component may be destroyed while it waits for its
  // Start.
  std::vector<Ref<Component>> unstarted;
  std::vector<ObjectRef> doomed;
  // Bury appends with a fixed delay, so the earliest due is at the front and Collect need not look
  // further.
  std::deque<Remains> remains;
};

// Never deleted, so code that runs while statics are being torn down can still use it.
State& TheState() {
  static auto* state = new State;
  return *state;
}

int PriorityOf(const Component* component) { return component->GetType().Traits().priority; }

// Puts a parent before its children, which DestroyNow needs to pass _dying down in one sweep.
void Flatten(SceneObject& object, std::vector<SceneObject*>& all) {
  all.push_back(&object);
  for (Transform* child : object.transform->ChildPointers()) Flatten(*child->sceneObject, all);
}

void Bury(Remains remains) {
  remains.collectAt = Time::FrameCount() + kFramesReadable;
  TheState().remains.push_back(std::move(remains));
}

}  // namespace

// An exception ends here as a log entry such as `Door::Update of "House/Door"`, so one failing
// hook does not keep the next component from its turn.
template <class Function>
void Lifecycle::Call(Component& component, const char* hook, Function function) {
  try {
    function(component);
  } catch (...) {
    Log::Exception(std::current_exception(),
                   fmt::format("{}::{} of \"{}\"", component.GetType().Name(), hook,
                               component.sceneObject->Path()));
  }
}

// The default search leaves out inactive objects, but a disabled component on an active object is
// still told. The list is made before the first call, so each reference is tested again in case an
// earlier hook destroyed its component.
template <class Function>
void Lifecycle::Broadcast(const char* hook, Function function) {
  for (const Ref<Component>& component : FindComponents<Component>()) {
    if (component && component->_awake) Call(*component, hook, function);
  }
}

// Lower priorities come first and equal ones keep their order. The check spares lists already in
// order the sort and the buffer it may allocate.
void Lifecycle::SortByPriority(std::vector<Component*>& components) {
  if (!std::ranges::is_sorted(components, {}, PriorityOf)) {
    std::ranges::stable_sort(components, {}, PriorityOf);
  }
}

// Collects the components of objects whose state flipped and calls no hook, so the trees are
// settled before the first hook sees them.
void Lifecycle::UpdateActiveState(SceneObject& object, std::vector<Component*>& affected) {
  const Transform* parent = object.transform->_parent;
  const bool active = object._activeSelf && !object._dying && !object.IsTemplate() &&
                      (!parent || parent->sceneObject->_activeInHierarchy);
  // Below an unchanged object nothing changes either, as a child depends only on its own flags and
  // its parent's state. Activating a child under an inactive parent gives false again and stops
  // here.
  if (std::exchange(object._activeInHierarchy, active) == active) return;
  for (const auto& component : object._components) affected.push_back(component.get());
  for (Transform* child : object.transform->_children) {
    UpdateActiveState(*child->sceneObject, affected);
  }
}

// Components of all the trees are sorted together, so priority outranks position in the hierarchy.
// The plain pointers outlast hooks that destroy things, because burial delays the freeing.
void Lifecycle::Refresh(const std::vector<SceneObject*>& roots) {
  std::vector<Component*> affected;
  for (SceneObject* root : roots) UpdateActiveState(*root, affected);
  SortByPriority(affected);
  for (Component* component : affected) {
    // Coroutines stop when the object goes inactive. A component that is merely disabled goes
    // through the other Refresh alone and keeps them.
    if (!component->sceneObject->_activeInHierarchy) component->StopAllRoutines();
    Refresh(*component);
  }
}

void Lifecycle::Refresh(Component& component) {
  // A hook may change the state again, so it is read anew after each one.
  const auto isActive = [&] {
    return !component._dying && component.sceneObject->_activeInHierarchy;
  };
  // Awake does not wait for _enabled: a disabled component on an active object wakes too, once in
  // its life.
  if (isActive() && !std::exchange(component._awake, true)) {
    Call(component, "Awake", [](Component& c) { c.Awake(); });
  }
  const bool running = isActive() && component._enabled;
  if (running == component._running) return;
  // Recorded before the hook, so that a Refresh from inside OnEnable or OnDisable compares against
  // the new state and does not repeat the call.
  SetRunning(component, running);
  if (running) {
    Call(component, "OnEnable", [](Component& c) { c.OnEnable(); });
  } else {
    Call(component, "OnDisable", [](Component& c) { c.OnDisable(); });
  }
}

void Lifecycle::SetRunning(Component& component, bool running) {
  State& state = TheState();
  component._running = running;
  // Disabling and enabling again before the first Start queues the component twice; RunStarts
  // drops the second entry through _started.
  if (running && !component._started) state.unstarted.push_back(&component);

  const Type::ComponentTraits& traits = component.GetType().Traits();
  const bool hasHook[] = {traits.update, traits.lateUpdate, traits.fixedUpdate};
  for (int hook = 0; hook < 3; ++hook) {
    if (!hasHook[hook]) continue;
    HookList& list = state.hooks[hook];
    if (running) {
      component._hookPlaces[hook] = static_cast<int>(list.components.size());
      list.components.push_back(&component);
      list.unsorted |= traits.priority < list.lastPriority;
      list.lastPriority = std::max(list.lastPriority, traits.priority);
    } else {
      // Erasing would shift the places of those behind it and upset a Run in progress, so a null
      // stays until Compact.
      list.components[component._hookPlaces[hook]] = nullptr;
      list.hasHoles = true;
    }
  }
}

void Lifecycle::RunStarts() {
  // A Start may create or enable components, which join a fresh list and are started in the next
  // round of this same call.
  while (!TheState().unstarted.empty()) {
    std::vector<Component*> components;
    for (const Ref<Component>& component : std::exchange(TheState().unstarted, {})) {
      if (component) components.push_back(component.Get());
    }
    SortByPriority(components);
    // A component skipped because it is disabled keeps _started false, so SetRunning queues it
    // again when it is enabled.
    for (Component* component : components) {
      // One that was destroyed before its first frame never starts.
      if (!component->_running || component->_doomed || component->sceneObject->_doomed) continue;
      if (std::exchange(component->_started, true)) continue;
      Call(*component, "Start", [](Component& c) { c.Start(); });
    }
  }
}

// Moves entries, so it must not happen while the same list is being run. From [A, null, B] it
// makes [A, B], and B's place goes from 2 to 1.
void Lifecycle::Compact(int hook) {
  HookList& list = TheState().hooks[hook];
  if (!list.hasHoles && !list.unsorted) return;
  // Holes go first because PriorityOf reads through each pointer.
  std::erase(list.components, nullptr);
  if (list.unsorted) SortByPriority(list.components);
  list.hasHoles = list.unsorted = false;
  int place = 0;
  for (Component* component : list.components) component->_hookPlaces[hook] = place++;
}

void Lifecycle::Run(Hook hook) {
  RunStarts();
  const int index = static_cast<int>(hook);
  // Comes after the starts, so holes and late joins that they caused are settled before the loop.
  Compact(index);
  constexpr const char* kNames[] = {"Update", "LateUpdate", "FixedUpdate"};
  constexpr void (Component::* kMethods[])() = {&Component::Update, &Component::LateUpdate,
                                                &Component::FixedUpdate};
  const auto call = [method = kMethods[index]](Component& c) { (c.*method)(); };
  const std::vector<Component*>& components = TheState().hooks[index].components;
  // The count is fixed at the start: a component that joins during the run lands beyond it and
  // waits for the next run. Indexing stays valid when such a join reallocates the list.
  for (size_t place = 0, count = components.size(); place < count; ++place) {
    Component* component = components[place];
    // One doomed before its Start is still listed but never started, so it gets no frame hook.
    if (component && component->_started) Call(*component, kNames[index], call);
  }
}

void Lifecycle::NotifyParentChanged(SceneObject& object) {
  for (const Ref<Component>& component :
       object.GetComponentsInChildren<Component>(Inactive::Include)) {
    if (component && component->_awake) {
      Call(*component, "OnParentChanged", [](Component& c) { c.OnParentChanged(); });
    }
  }
}

void Lifecycle::NotifyChildrenChanged(Transform* parent) {
  // A root has no parent to tell, and a parent that is being destroyed is not told.
  if (!parent || parent->sceneObject->_dying) return;
  const auto& components = parent->sceneObject->_components;
  // Indexes the live list and reads its size each time, since a hook may add components and move
  // the storage.
  for (size_t index = 0; index < components.size(); ++index) {
    if (!components[index]->_awake) continue;
    Call(*components[index], "OnChildrenChanged", [](Component& c) { c.OnChildrenChanged(); });
  }
}

void Lifecycle::DeliverPause(bool paused) {
  Broadcast("OnApplicationPause", [=](Component& c) { c.OnApplicationPause(paused); });
}

void Lifecycle::DeliverFocus(bool focused) {
  Broadcast("OnApplicationFocus", [=](Component& c) { c.OnApplicationFocus(focused); });
}

void Lifecycle::DeliverQuit() {
  Broadcast("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
}

// The flag keeps a target from being queued twice and also makes RunStarts pass over it.
void Lifecycle::Doom(ObjectRef target) {
  if (auto* object = dynamic_cast<SceneObject*>(target.Peek())) {
    if (std::exchange(object->_doomed, true)) return;
  } else if (auto* component = dynamic_cast<Component*>(target.Peek())) {
    if (std::exchange(component->_doomed, true)) return;
  }
  TheState().doomed.push_back(target);
}

void Lifecycle::DestroyDoomed() {
  std::vector<ObjectRef>& doomed = TheState().doomed;
  // Hooks may doom more while this runs; those are appended and destroyed in the same pass. A
  // target already gone with its parent is ignored by DestroyImmediate.
  for (size_t index = 0; index < doomed.size(); ++index) DestroyImmediate(doomed[index]);
  doomed.clear();
}

// With _dying set, Refresh finds the component inactive and calls OnDisable if it was running.
// OnDestroy goes only to one that woke. Coroutines are stopped last, which catches any that those
// hooks started.
void Lifecycle::Finish(Component& component) {
  if (std::exchange(component._dying, true)) return;
  Refresh(component);
  if (component._awake) Call(component, "OnDestroy", [](Component& c) { c.OnDestroy(); });
  component.StopAllRoutines();
}

void Lifecycle::DestroyNow(Component& component) {
  if (component._dying) return;
  if (component.transform == &component) {
    return Log::Error("The transform of \"{}\" cannot be destroyed without it", component.Name());
  }
  Finish(component);
  component.MarkDestroyed();
  auto& components = component.sceneObject->_components;
  // Searched for after Finish, because its hooks may have changed the list. The share moves to the
  // remains before the entry is erased, so the component is not freed here.
  const auto place = std::ranges::find(components, &component, &std::shared_ptr<Component>::get);
  Bury({.component = std::move(*place)});
  components.erase(place);
}

void Lifecycle::DestroyNow(std::vector<SceneObject*> roots) {
  // Dropping roots already dying makes a second destroy from within a hook harmless.
  std::erase_if(roots, [](SceneObject* root) { return root->_dying || root->IsTemplate(); });
  for (SceneObject* root : roots) root->_dying = true;
  Refresh(roots);

  // Hooks may add, rescue or destroy descendants, so the trees are walked until nothing is left.
  for (bool found = true; found;) {
    found = false;
    std::vector<SceneObject*> objects;
    for (SceneObject* root : roots) Flatten(*root, objects);
    for (SceneObject* object : objects) {
      const Transform* parent = object->transform->_parent;
      // Parents come first, so dying spreads downwards. An object that a hook moved elsewhere
      // since Flatten has no dying parent and is spared.
      if (!object->_dying && !(parent && parent->sceneObject->_dying)) continue;
      object->_dying = true;
      // Iterates a copy, as hooks may add components; those are found in the next round, which
      // ends the loop once it meets none left to finish.
      for (const auto& component : std::vector(object->_components)) {
        found |= !component->_dying;
        Finish(*component);
      }
    }
  }

  for (SceneObject* root : roots) {
    if (root->IsDestroyed()) continue;  // A hook destroyed one of its ancestors.
    // Read before Unlink clears it.
    Transform* parent = root->transform->_parent;
    root->transform->LocalToWorld();  // Keeps answering where it last was.
    root->Unlink();
    BuryTree(*root);
    NotifyChildrenChanged(parent);
  }
}

void Lifecycle::DestroyTemplate(SceneObject& root) {
  // Only a template's root is accepted; its children go with it.
  if (!root.IsTemplate() || root.IsDestroyed() || root.transform->_parent) return;
  BuryTree(root);
}

void Lifecycle::BuryTree(SceneObject& root) {
  std::vector<SceneObject*> objects;
  Flatten(root, objects);
  Remains remains;
  for (SceneObject* object : objects) {
    object->MarkDestroyed();
    for (const auto& component : object->_components) component->MarkDestroyed();
    // An object keeps itself alive through _self. Moving that share out makes the remains its
    // owner.
    remains.objects.push_back(std::move(object->_self));
  }
  Bury(std::move(remains));
}

void Lifecycle::Collect() {
  std::deque<Remains>& all = TheState().remains;
  // A pinned tree is buried anew for 3600 more frames, so it is not due again in this loop. Each
  // record leaves the queue before its objects are freed.
  while (!all.empty() && all.front().collectAt <= Time::FrameCount()) {
    Remains remains = std::move(all.front());
    all.pop_front();
    if (remains.IsPinned()) Bury(std::move(remains));
  }
}

void Lifecycle::CollectSoon() {
  // Equal due times leave the queue in order. Nothing is freed until the next Collect.
  for (Remains& remains : TheState().remains) remains.collectAt = 0;
}

}  // namespace engine
