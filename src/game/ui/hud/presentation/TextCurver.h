#pragma once

#include "engine/animation/Curve.h"
#include "game/Game.h"

namespace quillmoor {

/// Sets the letters of the label beside it along a curve.
class TextCurver : public Component {
  ENGINE_TYPE(TextCurver, Component)

 protected:
  void LateUpdate() override;

 private:
  /// The baseline's height, across the text's width.
  Curve _vertexCurve{{0, 0}, {0.25f, 2}, {0.5f, 0}, {0.75f, 2}, {1, 0}};
  float _curveScale = 1;
};

}  // namespace quillmoor
