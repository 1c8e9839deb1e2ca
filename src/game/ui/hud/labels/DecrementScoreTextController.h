#pragma once

#include "engine/animation/Gradient.h"
#include "game/Game.h"

namespace quillmoor {

/// The "-1" beside a counter. Its animation drives `time`, and ends it with `AutoDestroy`.
class DecrementScoreTextController : public Component {
  ENGINE_TYPE(DecrementScoreTextController, Component)

 public:
  Ref<Transform> id;  ///< The counter that it belongs to.

  void SetColorGradient(int color) { colorGradient = colorGradients.at(color); }
  void SetID(Ref<Transform> counter) { id = counter; }
  void SetText(const std::string& value);
  void UpdateText(const std::string& input) { SetText(input); }
  void DiscardThisController();
  void AutoDestroy();

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  std::vector<Gradient> colorGradients;
  Gradient colorGradient;
  float time = 0;
  Ref<Text> text;
  Ref<Animator> myAnimator;
  std::string startAnim;
};

}  // namespace quillmoor
