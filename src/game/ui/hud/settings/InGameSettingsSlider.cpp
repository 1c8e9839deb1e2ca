/*
 * Shows a short caption beside a setting that was switched. The controller chooses the prefab for
 * on or off, creates it under that setting's parent and passes the words and timings to Init. The
 * caption then waits for its label to be fitted, opens, rests, closes and destroys its own object,
 * so each call makes a new one.
 */
#include "game/ui/hud/settings/InGameSettingsSlider.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Ui.h"
#include "game/ui/screens/layout/MaxSizeContentSizeFitter.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

ENGINE_DESCRIBE(InGameSettingsSlider) {
  ENGINE_FIELDS(_sliderBackgroundTransform, _sliderText, _sizeFitter);
}

void InGameSettingsSlider::Init(const std::string& text, float openTweenDuration,
                                Ease openTweenEase, float idleDelay, float closeTweenDuration,
                                Ease closeTweenEase) {
  _sliderText->SetText(text);
  // The label's width is known only once it has been fitted.
  _sizeFitter->OnRectTransformResized.Add(this, [=, this](int axis) {
    // The fitter reports each axis by itself, and only the width matters here.
    if (axis != MaxSizeContentSizeFitter::HORIZONTAL_AXIS) return;
    // Listens once: a later resize would otherwise start a second sequence on the same background.
    _sizeFitter->OnRectTransformResized.RemoveAll(this);
    // A label 100 wide opens the background to 123. The height stays as it was.
    const Vec2 open{RectOf(_sliderText)->Size().x + SLIDER_WIDTH_OFFSET,
                    _sliderBackgroundTransform->SizeDelta().y};
    // The steps follow one another, so the controller's default times of 0.25, 1 and 0.15 keep a
    // caption for 1.4 in all. Unscaled time lets it run on while game time is slowed or stopped.
    tween::Sequence(this)
        .Append(tween::SizeDelta(_sliderBackgroundTransform, open, openTweenDuration)
                    .SetEase(openTweenEase))
        .AppendInterval(idleDelay)
        .Append(tween::SizeDelta(_sliderBackgroundTransform, {0, open.y}, closeTweenDuration)
                    .SetEase(closeTweenEase))
        .Unscaled()
        .OnComplete([this] { Destroy(sceneObject); });
  });
}

ENGINE_DESCRIBE(InGameSettingsSliderController) {
  ENGINE_FIELDS(_onInGameSettingsSlider, _offInGameSettingsSlider, _musicSliderParent,
                _soundSliderParent, _voiceSliderParent, _subtitlesSliderParent, _openTweenDuration,
                _openTweenEase, _idleTime, _closedTweenDuration, _closedTweenEase);
}

void InGameSettingsSliderController::SpawnSlider(
    InGameSettingsButton::InGameSettingsButtonType buttonType,
    InGameSettingsButton::InGameSettingsButtonState buttonState) {
  const bool isOn = buttonState == InGameSettingsButton::InGameSettingsButtonState::On;
  // Joins the setting's name and its state with a space, such as "Subtitles" and the localized
  // word for "off".
  const auto spawn = [&](const std::string& name, Ref<Transform> place) {
    const AssetReference& caption = isOn ? _onInGameSettingsSlider : _offInGameSettingsSlider;
    Instantiate(Assets::Get<InGameSettingsSlider>(caption.address), place)
        ->Init(name + " " + Localized(isOn ? "on" : "off"), _openTweenDuration, _openTweenEase,
               _idleTime, _closedTweenDuration, _closedTweenEase);
  };
  switch (buttonType) {
    using enum InGameSettingsButton::InGameSettingsButtonType;
    case Music:
      return spawn(Localized("settings_music"), _musicSliderParent);
    case Sound:
      return spawn(Localized("settings_sound"), _soundSliderParent);
    case Voice:
      return spawn("Voice Over", _voiceSliderParent);
    case Subtitles:
      return spawn("Subtitles", _subtitlesSliderParent);
    // Types without a parent of their own, such as Quit and Notifications, show no caption.
    default:
      return;
  }
}

}  // namespace quillmoor
