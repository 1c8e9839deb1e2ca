#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Gives the renderer beside it the next of the numbered backdrops, each time a scene has one.
class BackgroundLoader final : public Component {
  ENGINE_TYPE(BackgroundLoader, Component)

 public:
  static inline Ref<BackgroundLoader> instance;
  static inline int levelBgIdx = 1;
  static inline bool defaultLevelLoaded = true;

  int maxBackgrounds = 8;

 protected:
  void Awake() override { instance = this; }
  void Start() override;
};

}  // namespace quillmoor
