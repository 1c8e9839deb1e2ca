#pragma once

#include "engine/animation/Gradient.h"
#include "game/Game.h"

namespace quillmoor {

/// A text that slides up through a gradient of colours, and then hides for reuse.
class FloatingScoreTextController : public Component {
  ENGINE_TYPE(FloatingScoreTextController, Component)

 public:
  virtual void SetColorGradient(const Gradient& gradient) { colorGradient = gradient; }

 protected:
  void OnEnable() override;
  void Update() override;
  virtual Routine AnimateGradient();
  virtual Routine AutoDestroy();

  Gradient colorGradient;
  Ref<Text> text;
  float timeDisplayed = 1;
  float timeFading = 2;
  Color gradientValue;
  float animValue = 0;  ///< From 0 to 1 over the label's life.

 private:
  Routine SlideUp();
};

/// The variant over the board, whose digits take the gradient's colour.
class ZRFloatingScoreTextController : public FloatingScoreTextController {
  ENGINE_TYPE(ZRFloatingScoreTextController, FloatingScoreTextController)

 protected:
  void Update() override;
  Routine AnimateGradient() override { return {}; }

 private:
  std::vector<Ref<Graphic>> _tinted;
};

}  // namespace quillmoor
