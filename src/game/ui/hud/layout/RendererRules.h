#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Says where a renderer of an actor goes while a power-up is being aimed.
class RendererRules : public Component {
  ENGINE_TYPE(RendererRules, Component)

 public:
  bool keepInCurrentLayer = false;
  std::string customLayer;
};

}  // namespace quillmoor
