/*
 * Provides a component whose hook overrides pass through Note, which appends to a shared trace and
 * then calls the shared callback. Tests read and empty that trace with TakeTrace.
 */
#pragma once

#include "engine/scene/CallList.h"
#include "support/EngineTest.h"

namespace engine::test {

/// Records its hooks as "name.Hook", and lets a test act inside them.
class Probe : public Component {
  ENGINE_TYPE(Probe, Component)

 public:
  // Shared by the instances, so the order of hooks across several objects can be checked.
  static inline std::vector<std::string> trace;
  static inline std::function<void(Probe&, std::string_view hook)> onHook;

  Ref<Probe> partner;
  Ref<SceneObject> spawn;
  std::vector<Ref<Transform>> spots;
  CallList<> onPoke;
  int count = 0;

  void Add(int amount) { count += amount; }

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  // The flag is dropped, so pausing and resuming leave the same entry.
  void OnApplicationPause(bool) override { Note("Pause"); }
  void OnApplicationQuit() override { Note("Quit"); }

 private:
  void Note(std::string_view hook);
};

/// The hooks since the last call.
inline std::vector<std::string> TakeTrace() { return std::exchange(Probe::trace, {}); }

}  // namespace engine::test
