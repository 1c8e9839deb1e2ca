#pragma once

#include "engine/time/DateTime.h"
#include "game/Game.h"

namespace quillmoor {

class GUIInput;

/// A feature's shortcut at the side of a main screen, with an optional countdown.
class IconButton : public Component {
  ENGINE_TYPE(IconButton, Component)

 public:
  Event<> OnButtonClicked;
  bool isHidden = false;

  void Init(std::string title, std::optional<DateTime> deadline = {});
  void Show();
  /// Hides the button; a feature's button that dresses itself undresses here too.
  virtual void Hide();
  void SetAlpha(float alpha);
  void OnButtonClick() { OnButtonClicked(); }
  void PlayImpactBurstParticleSystem();

 protected:
  void Awake() override;

  Ref<Text> _title;
  Ref<TimerWidget> _timer;
  Ref<Animator> _animator;
  Ref<GUIInput> _button;
  Ref<ParticleSystem> _particleSystemForImpaceBurst;
  bool _useShowHideAnimationSystem = false;

 private:
  void SetVisible(bool visible);
};

}  // namespace quillmoor
