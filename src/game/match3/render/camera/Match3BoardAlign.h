#pragma once

#include "game/Game.h"

namespace quillmoor {

enum class AlignType {
  None,
  Center,
  Top,
  Bottom,
  Left,
  Right,
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight,
};

/// Keeps its object against a side or corner of a screen of another shape than it was laid out for.
class Match3BoardAlign : public Component {
  ENGINE_TYPE(Match3BoardAlign, Component)

 public:
  Ref<Camera> renderCamera;
  float referenceAspectH = 4.f / 3;  ///< In landscape.
  float referenceAspectV = 3.f / 4;  ///< In portrait.
  AlignType alignH = AlignType::None;
  AlignType alignV = AlignType::None;

  void Realign();
  void Realign(float referenceAspect, AlignType align);

 protected:
  void Awake() override { _initialPos = transform->Position(); }
  void Start() override;

 private:
  Vec3 _initialPos{};
};

}  // namespace quillmoor
