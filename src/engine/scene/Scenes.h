#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// A loaded scene: a named list of root objects.
class Scene final : public Object {
 public:
  explicit Scene(std::string name) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }
  std::vector<Ref<SceneObject>> Roots() const;
  /// For the engine's own walks, during which nothing changes.
  const std::vector<Transform*>& RootPointers() const { return _roots; }

 private:
  friend class SceneObject;
  friend class Scenes;
  friend class Transform;

  std::string _name;
  std::vector<Transform*> _roots;
};

enum class SceneMode { Replace, Additive };

/// A scene on its way in. Awaiting it gives the scene, or nothing when the load failed.
class SceneLoad {
 public:
  SceneLoad() = default;

  bool IsValid() const { return _state != nullptr; }
  bool IsDone() const { return AsTask().IsDone(); }
  /// 0.9 while it is held, 1 when done.
  float Progress() const;
  /// A load that is held changes nothing until it is allowed again.
  void SetAllowActivation(bool allowed) const;
  Task<Ref<Scene>> AsTask() const;

 private:
  friend class Scenes;
  struct State;
  std::shared_ptr<State> _state;
};

/// The loaded scenes. Loads and unloads happen at the start of the next frame.
class Scenes {
 public:
  /// Raised after the scene's objects woke and before they start.
  static Event<Ref<Scene>, SceneMode> OnLoaded;
  static Event<Ref<Scene>> OnUnloaded;
  /// The former and the new active scene.
  static Event<Ref<Scene>, Ref<Scene>> OnActiveChanged;

  /// By name or address. A missing scene is logged and changes nothing.
  static SceneLoad Load(std::string_view name, SceneMode mode = SceneMode::Replace);
  static Task<> Unload(Ref<Scene> scene);
  static Task<> Unload(std::string_view name) { return Unload(Find(name)); }

  /// Where new root objects go.
  static Ref<Scene> Active();
  static void SetActive(Ref<Scene> scene);
  /// The scene of the objects that are kept across loads.
  static Ref<Scene> Kept();
  static Ref<Scene> Find(std::string_view name);
  /// In order of loading; `Kept` comes last.
  static std::vector<Ref<Scene>> All();

 private:
  friend class FrameLoop;

  static void FinishLoads();
  /// At the end of the frame of a change of scene, once what the scene before the former one left
  /// has been collected: lets go of what that scene's loads kept and hands freed memory back.
  static void AfterCollection();
  static Ref<Scene> Open(std::string_view name, SceneMode mode);
  static void Close(Ref<Scene> scene);
  static void CloseAll();
};

}  // namespace engine
