#include "engine/reflect/Describe.h"
#include "game/Game.h"

namespace quillmoor {

/// Spins about the world's forward axis.
class RotateObject : public Component {
  ENGINE_TYPE(RotateObject, Component)

 protected:
  void Update() override {
    transform->RotateAround(transform->Position(), kForward, rotationSpeed * Time::DeltaTime());
  }

 private:
  float rotationSpeed = 1;  ///< Degrees a second.
};

ENGINE_DESCRIBE(RotateObject) { ENGINE_FIELDS(rotationSpeed); }

}  // namespace quillmoor
