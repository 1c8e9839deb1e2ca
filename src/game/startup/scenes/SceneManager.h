#pragma once

#include "engine/scene/Scenes.h"
#include "game/Game.h"

namespace quillmoor {

/// Tells which kind of scene is active, and which kind is loaded beside it.
class SceneManager : public Component {
  ENGINE_TYPE(SceneManager, Component)

 public:
  enum class SceneEnum { None, Splash, Main, GizmetBay, Game, Map, GameUi, Meta, Empty };

  void InitComponent();
  /// A scene that it does not know counts as a map.
  void UpdateActiveScene(std::string_view name);
  void UpdateSecondScene(std::string_view name, bool unload);

  bool IsMapLoaded() const {
    return ActiveScene == SceneEnum::Map || SecondScene == SceneEnum::Map;
  }
  bool IsGameLoaded() const { return ActiveScene == SceneEnum::Game; }
  bool IsGizmetBayLoaded() const { return ActiveScene == SceneEnum::GizmetBay; }

  SceneEnum ActiveScene = SceneEnum::None;
  SceneEnum SecondScene = SceneEnum::None;
};

}  // namespace quillmoor
