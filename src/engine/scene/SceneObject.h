#pragma once

#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

/// A named node of a scene with a transform and an ordered list of components.
class SceneObject final : public SceneNode {
  ENGINE_TYPE(SceneObject, SceneNode)

 public:
  /// An empty, active object under `parent`, or at the root of the active scene.
  static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = nullptr,
                                 const Type& transformType = Transform::StaticType());

  /// Searches of the active objects of every loaded scene, in hierarchy order. `path` is a name,
  /// which may go on into descendants: "Canvas/Title".
  static Ref<SceneObject> Find(std::string_view path);
  static Ref<SceneObject> FindWithTag(std::string_view tag);
  static std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

  ~SceneObject() override;

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }
  void SetLayer(std::string_view name) { _layer = Layers::Index(name); }
  void SetLayerRecursively(int layer);

  /// Templates are objects too, outside every scene. They never wake, and can be written to.
  bool IsTemplate() const { return !_scene.IsAssigned(); }
  Ref<Scene> GetScene() const { return _scene; }
  /// Moves the object, as a root, to the scene that is never unloaded.
  void KeepAcrossScenes();
  void MoveToScene(Ref<Scene> scene);

  /// The names from the root down, "Canvas/Panel/Title".
  std::string Path() const;

  /// In order; the transform comes first.
  const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

 private:
  friend class Lifecycle;
  friend class SceneNode;
  friend class TemplateBuilder;
  friend class Transform;
  friend Object* detail::InstantiateNode(ObjectRef, const detail::Placement&);

  explicit SceneObject(std::string name);

  /// These three build without waking anything.
  static SceneObject& Make(std::string name, const Type& transformType, Transform* parent,
                           Ref<Scene> scene);
  Component& MakeComponent(const Type& type);
  Component& MakeComponentWithRequired(const Type& type);

  void Link(Transform* parent, Ref<Scene> scene);
  void Unlink();
  void Reparent(Transform* parent, Ref<Scene> scene);

  std::shared_ptr<SceneObject> _self;  ///< Held until the object is destroyed.
  std::vector<std::shared_ptr<Component>> _components;
  std::string _name, _tag;
  Ref<Scene> _scene;
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _doomed = false;
  bool _dying = false;
};

}  // namespace engine
