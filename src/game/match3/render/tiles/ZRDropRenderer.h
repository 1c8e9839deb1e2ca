#pragma once

#include "game/match3/render/tiles/SimpleTileRenderers.h"

namespace quillmoor {

/// A drop item whose sparkles are templates named by address, shown once it has faded in.
class ZRDropRenderer : public DropRenderer {
  ENGINE_TYPE(ZRDropRenderer, DropRenderer)

 public:
  std::vector<std::string> particles;
  std::vector<Ref<SceneObject>> particleArray;  ///< As `particles`; empty where one did not load.

  void ExecuteAppearEffect() override;

 protected:
  void Awake() override;

 private:
  void ShowParticles();
};

}  // namespace quillmoor
