#pragma once

#include "game/startup/boot/Singleton.h"

namespace quillmoor {

/// The camera and canvas of the meta scene's interface, where the room's bubbles are drawn.
class MetaGameUiController : public DesignPatterns::Singleton<MetaGameUiController> {
  ENGINE_TYPE(MetaGameUiController, Component)

 public:
  Ref<Camera> uiCamera() const { return _camera; }
  Ref<Canvas> canvas() const { return _canvas; }

 private:
  Ref<Camera> _camera;
  Ref<Canvas> _canvas;
};

}  // namespace quillmoor
