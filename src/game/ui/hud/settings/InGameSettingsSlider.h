#pragma once

#include "engine/animation/Ease.h"
#include "engine/assets/Assets.h"
#include "game/ui/hud/settings/InGameSettingsButton.h"

namespace quillmoor {

class MaxSizeContentSizeFitter;

/// A caption that slides open beside a setting, closes again and destroys itself, in real time.
class InGameSettingsSlider : public Component {
  ENGINE_TYPE(InGameSettingsSlider, Component)

 public:
  static constexpr float SLIDER_WIDTH_OFFSET = 23;

  void Init(const std::string& text, float openTweenDuration, Ease openTweenEase, float idleDelay,
            float closeTweenDuration, Ease closeTweenEase);

 private:
  Ref<RectTransform> _sliderBackgroundTransform;
  Ref<Text> _sliderText;
  Ref<MaxSizeContentSizeFitter> _sizeFitter;
};

/// Words and places those captions.
class InGameSettingsSliderController : public Component {
  ENGINE_TYPE(InGameSettingsSliderController, Component)

 public:
  void SpawnSlider(InGameSettingsButton::InGameSettingsButtonType buttonType,
                   InGameSettingsButton::InGameSettingsButtonState buttonState);

 private:
  /// Captions of the settings' sliders, built when a setting is first turned.
  AssetReference _onInGameSettingsSlider, _offInGameSettingsSlider;
  Ref<Transform> _musicSliderParent, _soundSliderParent, _voiceSliderParent, _subtitlesSliderParent;
  float _openTweenDuration = 0.25f;
  Ease _openTweenEase = Ease::OutBack;
  float _idleTime = 1;
  float _closedTweenDuration = 0.15f;
  Ease _closedTweenEase = Ease::InQuad;
};

}  // namespace quillmoor
