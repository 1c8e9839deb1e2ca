/*
 * Builds scene objects, links them into trees and scenes, finds them by path or tag, and copies
 * whole trees. Make and MakeComponent call no lifecycle hooks; Create, Reparent, SetActive and
 * InstantiateNode finish their changes first and then hand the object to Lifecycle, so hooks meet
 * a complete hierarchy. Link and Unlink keep the parent pointer, the scene and the sibling list in
 * step, and other code here changes a parent through them. An object owns itself through _self and
 * its components through _components until Lifecycle takes them over.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/CastMemo.h"
#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

/// Visits active objects in hierarchy order until `visit` returns true.
bool VisitActive(const std::vector<Transform*>& roots,
                 const std::function<bool(SceneObject&)>& visit) {
  // An inactive object hides its whole subtree. The first true from `visit` ends the search at
  // each level on the way back up.
  return std::ranges::any_of(roots, [&](Transform* root) {
    SceneObject& object = *root->sceneObject;
    return object.ActiveInHierarchy() &&
           (visit(object) || VisitActive(root->ChildPointers(), visit));
  });
}

void VisitActive(const std::function<bool(SceneObject&)>& visit) {
  for (const Ref<Scene>& scene : Scenes::All()) {
    // Returning here also leaves out the remaining scenes.
    if (VisitActive(scene->RootPointers(), visit)) return;
  }
}

}  // namespace

ENGINE_DESCRIBE(SceneObject) {
  type.Alias("active", &SceneObject::ActiveSelf, &SceneObject::SetActive);
  ENGINE_METHODS(SetActive);
}

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Make(std::string name, const Type& transformType, Transform* parent,
                               Ref<Scene> scene) {
  auto* object = new SceneObject(std::move(name));
  // The object holds a share of itself and so lives until Lifecycle moves that share away.
  object->_self.reset(object);
  // Pointing at itself lets the SceneNode methods work alike on objects and components.
  object->sceneObject = object;
  // Every object made asks this of the same few classes.
  auto* transform = static_cast<Transform*>(
      detail::CastMemo::Cast(&detail::CastTo<Transform>, &object->MakeComponent(transformType)));
  if (!transform) throw std::logic_error(fmt::format("{} is no transform", transformType.Name()));
  // MakeComponent ran while the object had no transform yet, so the transform's own reference is
  // set here as well. Components made later get it from MakeComponent.
  object->transform = transform->transform = transform;
  object->Link(parent, scene);
  return *object;
}

Component& SceneObject::MakeComponent(const Type& type) {
  if (!type.CanCreate() || !type.IsA(Component::StaticType())) {
    throw std::logic_error(fmt::format("{} is no component that can be created", type.Name()));
  }
  Component& component = *_components.emplace_back(static_cast<Component*>(type._create()));
  component.sceneObject = this;
  component.transform = transform;
  // Comes after creation, because the index files the component by its concrete class.
  detail::ListComponent(component);
  return component;
}

Component& SceneObject::MakeComponentWithRequired(const Type& type) {
  // Required components are made depth first: if A requires B and B requires C, the order is C, B,
  // A. One already present, a subclass included, is not made again, and a required transform is
  // skipped because each object has one.
  for (const auto requiredType : type.Traits().required) {
    const Type& required = requiredType();
    if (required.IsA(Transform::StaticType()) || GetComponent(required)) continue;
    MakeComponentWithRequired(required);
  }
  return MakeComponent(type);
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent,
                                     const Type& transformType) {
  // The active scene matters only without a parent, since Link prefers the parent's scene.
  SceneObject& object = Make(std::move(name), transformType, parent.Get(), Scenes::Active());
  // Set before Refresh, so that an Awake already sees the layer.
  if (parent) object._layer = parent->sceneObject->_layer;
  Lifecycle::Refresh({&object});
  Lifecycle::NotifyChildrenChanged(parent.Get());
  return &object;
}

// Expects an object that is in no sibling list. The parent and scene are set first, since they
// decide which list Siblings gives. With neither, the object stays outside every list, as a copy
// does while it is being built.
void SceneObject::Link(Transform* parent, Ref<Scene> scene) {
  _scene = parent ? parent->sceneObject->_scene : scene;
  transform->_parent = parent;
  if (parent || _scene) transform->Siblings().push_back(transform.Get());
}

void SceneObject::Unlink() {
  if (transform->_parent || _scene) {
    // From the back: the youngest objects are the ones that come and go.
    std::vector<Transform*>& siblings = transform->Siblings();
    const auto place = std::find(siblings.rbegin(), siblings.rend(), &*transform);
    // Stepping one further before base() turns the reverse iterator into a forward one to the same
    // element. For B in [A, B, C] that is begin + 1.
    if (place != siblings.rend()) siblings.erase(std::next(place).base());
  }
  // Cleared last, because Siblings still needed it. The scene stays until Link sets it.
  transform->_parent = nullptr;
}

void SceneObject::Reparent(Transform* parent, Ref<Scene> scene) {
  // A hook cannot pull an object out once its destruction has begun.
  if (_dying) return;
  // Both former values are saved before Unlink and Link overwrite them, for the comparisons and
  // the notice below.
  Transform* formerParent = transform->_parent;
  const Ref<Scene> formerScene = _scene;
  Unlink();
  Link(parent, scene);
  // Link sets the scene of this object alone, so a change is carried to all descendants, inactive
  // ones included, before a hook can look.
  if (_scene != formerScene) {
    for (const Ref<Transform>& each : GetComponentsInChildren<Transform>(Inactive::Include)) {
      each->sceneObject->_scene = _scene;
    }
  }
  transform->MarkMoved();
  // A root moved between scenes has no parent before or after, so no hook is called. Under the
  // same parent the object has only become the last sibling.
  if (parent == formerParent) return;
  Lifecycle::Refresh({this});
  Lifecycle::NotifyParentChanged(*this);
  Lifecycle::NotifyChildrenChanged(formerParent);
  Lifecycle::NotifyChildrenChanged(parent);
}

void SceneObject::SetActive(bool active) {
  // Setting the value it already has does nothing, so no hook is repeated.
  if (std::exchange(_activeSelf, active) != active) Lifecycle::Refresh({this});
}

void SceneObject::SetLayerRecursively(int layer) {
  _layer = layer;
  for (Transform* child : transform->ChildPointers())
    child->sceneObject->SetLayerRecursively(layer);
}

void SceneObject::KeepAcrossScenes() { MoveToScene(Scenes::Kept()); }

void SceneObject::MoveToScene(Ref<Scene> scene) {
  if (!scene || IsTemplate()) return;
  // A child takes its scene from its parent, so it is detached before it can go to another scene.
  transform->SetParent(nullptr);
  if (scene != _scene) Reparent(nullptr, scene);
}

std::string SceneObject::Path() const {
  const Transform* parent = transform->_parent;
  // Gives "House/Door" for Door under House. Siblings may share a name, so a path need not be
  // unique.
  return parent ? parent->sceneObject->Path() + "/" + _name : _name;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
  const size_t slash = path.find('/');
  Ref<Transform> found;
  VisitActive([&](SceneObject& object) {
    if (object._name != path.substr(0, slash)) return false;
    // For "House/Door" the first part may match an active object at any depth, and the rest is
    // looked up below it. If that fails, the visit goes on to the next object called House.
    // Without a slash the object itself is the result.
    found = slash == path.npos ? object.transform : object.transform->Find(path.substr(slash + 1));
    return static_cast<bool>(found);
  });
  return found ? found->sceneObject : nullptr;
}

Ref<SceneObject> SceneObject::FindWithTag(std::string_view tag) {
  Ref<SceneObject> found;
  VisitActive([&](SceneObject& object) {
    if (object._tag == tag) found = &object;
    return found.IsAssigned();
  });
  return found;
}

std::vector<Ref<SceneObject>> SceneObject::FindAllWithTag(std::string_view tag) {
  std::vector<Ref<SceneObject>> found;
  VisitActive([&](SceneObject& object) {
    if (object._tag == tag) found.push_back(&object);
    // Never stops the visit, so every active object is compared.
    return false;
  });
  return found;
}

Object* detail::InstantiateNode(ObjectRef original, const Placement& placement) {
  // Accepts an object or a component; either leads to the object whose tree is copied.
  const auto* node =
      static_cast<SceneNode*>(detail::CastMemo::Cast(&detail::CastTo<SceneNode>, original.Peek()));
  if (!node) throw EmptyReferenceError("Instantiate was given an empty reference");
  const SceneObject& source = *node->sceneObject;

  // First every object and component, so that references among them can be remapped.
  CloneContext context;
  std::vector<std::pair<const Component*, Component*>> components;
  const auto copyTree = [&](auto& self, const SceneObject& from,
                            Transform* parent) -> SceneObject& {
    // The root is made with neither parent nor scene, so searches of the scenes do not meet the
    // half-built copy.
    SceneObject& to = SceneObject::Make(from._name, from.transform->GetType(), parent, nullptr);
    to._tag = from._tag;
    to._layer = from._layer;
    to._activeSelf = from._activeSelf;
    context.Add(from, to);
    to._components.reserve(from._components.size());
    for (const auto& component : from._components) {
      // Make has already created the transform, so it is paired with the source's instead of being
      // made a second time.
      Component& copy = from.transform == component.get() ? *to.transform
                                                          : to.MakeComponent(component->GetType());
      context.Add(*component, copy);
      components.emplace_back(component.get(), &copy);
    }
    for (Transform* child : from.transform->ChildPointers()) {
      self(self, *child->sceneObject, to.transform.Get());
    }
    return to;
  };
  SceneObject& root = copyTree(copyTree, source, nullptr);
  root._name += "(Clone)";
  // Runs once the whole tree is paired, so a field may refer to an object that was copied later
  // than its owner.
  for (const auto& [from, to] : components) {
    context.CopyFields(static_cast<const Object*>(from), static_cast<Object*>(to), from->GetType());
  }

  root.Link(placement.parent.Get(), Scenes::Active());
  // Link gave the scene to the root only. Each object has at least its transform in this list, so
  // all of them are reached.
  for (const auto& [from, to] : components) to->sceneObject->_scene = root._scene;
  // Told only after all fields and scenes are in place, and before anything wakes.
  for (const auto& [from, to] : components) to->OnFieldsChanged();

  Transform& transform = *root.transform;
  if (placement.keepWorldPlacement) {
    transform.SetPosition(source.transform->Position());
    transform.SetRotation(source.transform->Rotation());
    transform.SetLocalScale(source.transform->LossyScale());
    if (placement.parent) {
      const Vec3 parentScale = placement.parent->LossyScale();
      if (parentScale.x * parentScale.y * parentScale.z != 0) {
        // Divides the parent's scale out: a world scale of 6 under a parent of 2 becomes 3. If the
        // parent's scale is zero on an axis, the division is left out and the world scale stays as
        // the local one.
        transform.SetLocalScale(transform.LocalScale() / parentScale);
      }
    }
  }
  // Applied last, so a given position or rotation wins over the one kept from the source.
  if (placement.position) transform.SetPosition(*placement.position);
  if (placement.rotation) transform.SetRotation(*placement.rotation);

  // When the original was a component, this is that component's copy and not the root.
  Object* copy = context.CopyOf(original);
  // Waking comes after placement, so an Awake sees the copy where it will stand.
  Lifecycle::Refresh({&root});
  Lifecycle::NotifyChildrenChanged(placement.parent.Get());
  return copy;
}

}  // namespace engine
