#include "engine/reflect/Describe.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Image.h"
#include "game/ui/windows/tophud/TopHudController.h"
#include "game/ui/windows/transitions/ScreenTransition.h"

namespace quillmoor {

/// Frost that sweeps over a still of the screen, and melts off the next one.
class FrostEffectTransition : public ScreenTransition {
  ENGINE_TYPE(FrostEffectTransition, ScreenTransition)

 public:
  enum class FrostDirection { LeftToRight, RightToLeft };

 protected:
  void Awake() override {
    _image->SetEnabled(false);
    _image->material = Clone(_image->material);
    _image->material->SetFloat("_BlendAmount", 0);
  }

  void ExecuteIntro() override {
    _activeAnimation.Stop();
    TopHudController::instance()->ForceUnapplyAllHudElements();
    _activeAnimation = StartRoutine(Intro());
  }

  void ExecuteOutro() override {
    _activeAnimation.Stop();
    _isPaused = false;
    if (isPlayingIntro) CompleteIntro();  // Whoever awaits it must go on.
    _activeAnimation = StartRoutine(Outro());
  }

  void ExecuteIntroPause() override { _isPaused = true; }
  void ExecuteIntroResume() override { _isPaused = false; }

 private:
  Routine Intro() {
    co_await RealSeconds(_transitionInitDelay);
    co_await Sweep(0, 1, _introDirection);
    CompleteIntro();
  }

  Routine Outro() {
    co_await Sweep(1, 0, _outroDirection);
    CompleteOutro();
  }

  Routine Sweep(float from, float to, FrostDirection direction) {
    Material& material = *_image->material;
    if (!_image->texture) {
      co_await EndOfFrame();
      _image->texture = Graphics::CaptureScreen();
      material.SetFloat("_alphaModifier", 1);
    }
    _image->SetEnabled(true);
    material.SetFloat("_fillDirection", direction == FrostDirection::LeftToRight ? 1 : -1);
    material.SetFloat("_hardCutOut", to < from ? 1 : 0);
    material.SetColor("_MainColor", _image->color);
    material.SetFloat("_EdgeSharpness", EdgeSharpness);
    material.SetFloat("_SeeThroughness", seethroughness);
    material.SetFloat("_Distortion", distortion);
    for (float elapsed = 0; elapsed < _transitionDuration;) {
      const float position = Lerp(from, to, elapsed / _transitionDuration);
      material.SetFloat("_BlendAmount", Clamp01(Lerp(minFrost, maxFrost, position)));
      if (!_isPaused) elapsed += Time::UnscaledDeltaTime();
      co_await NextFrame();
    }
  }

  Ref<Image> _image;
  float _transitionDuration = 0.5f;
  float _transitionInitDelay = 0.025f;
  FrostDirection _introDirection = FrostDirection::LeftToRight;
  FrostDirection _outroDirection = FrostDirection::RightToLeft;
  float EdgeSharpness = 1;
  float minFrost = 0, maxFrost = 1;
  float seethroughness = 0.2f;
  float distortion = 0.1f;
  RoutineHandle _activeAnimation;
  bool _isPaused = false;
};

ENGINE_DESCRIBE(FrostEffectTransition) {
  ENGINE_FIELDS(_image, _transitionDuration, _transitionInitDelay, _introDirection, _outroDirection,
                EdgeSharpness, minFrost, maxFrost, seethroughness, distortion);
}

}  // namespace quillmoor
