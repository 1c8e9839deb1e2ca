#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/window/Screen.h"
#include "game/Game.h"

namespace quillmoor {

/// Moves in on a screen that is wider than the backdrop, so that the picture always fills it.
class BackdropCamera : public Component {
  ENGINE_TYPE(BackdropCamera, Component)

 protected:
  void LateUpdate() override {
    const float heightAtFullWidth = _backdropSize.x * Screen::Height() / Screen::Width();
    GetComponent<Camera>()->orthographicSize = std::min(_backdropSize.y, heightAtFullWidth) / 2;
  }

 private:
  Vec2 _backdropSize{19.2f, 10.8f};
};

ENGINE_DESCRIBE(BackdropCamera) { ENGINE_FIELDS(_backdropSize); }

}  // namespace quillmoor
