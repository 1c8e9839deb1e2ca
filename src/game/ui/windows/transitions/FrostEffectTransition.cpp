#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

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
    _frost = Clone(_image->material);
    _frost->SetFloat("_BlendAmount", 0);
    _frost->blend = BlendMode::Opaque;  // It replaces the pixels of its picture that change.
    // The image shows the frost's picture as it stands; the frost is tinted as it is drawn.
    _image->material = nullptr;
    _tint = _image->color;
    _image->color = Color::White();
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

  /// The frost is drawn into a picture of the screen's size, which the image shows. Between one
  /// frame and the next it changes only where its edge passes, the band where it is neither
  /// none nor whole, so only that band is drawn again.
  Routine Sweep(float from, float to, FrostDirection direction) {
    Material& material = *_frost;
    if (!_still) {
      co_await EndOfFrame();
      _still = Graphics::CaptureScreen();
      material.SetFloat("_alphaModifier", 1);
    }
    if (!_frozen) {
      _frozen = std::make_shared<RenderTexture>(_still->Width(), _still->Height());
      _frozen->filterMode = FilterMode::Point;
    }
    const float fill = direction == FrostDirection::LeftToRight ? 1 : -1;
    const bool melts = to < from;
    _image->texture = _frozen;
    // Where frost has melted, the picture is clear, and the image leaves that part out.
    if (melts) {
      _image->mode = Image::Mode::Filled;
      _image->fillMethod = FillMethod::Horizontal;
      _image->fillReversed = fill < 0;
    }
    _image->SetEnabled(true);
    material.SetFloat("_fillDirection", fill);
    material.SetFloat("_hardCutOut", melts ? 1 : 0);
    material.SetColor("_MainColor", _tint);
    material.SetFloat("_EdgeSharpness", EdgeSharpness);
    material.SetFloat("_SeeThroughness", seethroughness);
    material.SetFloat("_Distortion", distortion);
    // Growing frost is opaque everywhere, so that the screen below it need not be drawn.
    _frozen->opaque = !melts;
    for (float elapsed = 0; elapsed < _transitionDuration;) {
      const float position = Lerp(from, to, elapsed / _transitionDuration);
      const float amount = Clamp01(Lerp(minFrost, maxFrost, position));
      material.SetFloat("_BlendAmount", amount);
      if (_drawn != amount || _drawnMelting != melts || _drawnFill != fill) {
        Graphics::Blit(*_still, *_frozen, &material, Changed(amount, melts, fill));
        _drawn = amount;
        _drawnMelting = melts;
        _drawnFill = fill;
      }
      // There is no frost from 1.5 times the amount across, and two pixels more.
      if (melts) _image->fillAmount = Clamp01(1.5f * amount + 2 / _frozen->Size().x);
      if (!_isPaused) elapsed += Time::UnscaledDeltaTime();
      co_await NextFrame();
    }
  }

  /// The pixels of the picture whose frost differs from what it holds: all of them where nothing
  /// was drawn before. Across the screen, the frost is none from 1.5 times the amount on, and
  /// whole up to that less the width of its edge and of its crystals; melting frost differs from
  /// growing frost, or frost from the other side, only where it is less than whole, which at the
  /// end of a sweep is nowhere.
  Rect Changed(float now, bool melts, float fill) const {
    const Vec2 size = _frozen->Size();
    const float sharpness = EdgeSharpness * 3;
    if (!_drawn || sharpness <= 0) return Rect::FromMinMax({0, 0}, size);
    constexpr float kCrystals = 0.12f;
    const float low = 1.5f * std::min(*_drawn, now) - kCrystals - 1 / sharpness;
    if (melts != _drawnMelting || fill != _drawnFill) {
      return low * size.x >= size.x + 2 ? Rect{} : Rect::FromMinMax({0, 0}, size);
    }
    const float high = 1.5f * std::max(*_drawn, now);
    // Two pixels either side, for the rounding of the shader's sums.
    float left = std::floor(low * size.x) - 2, right = std::ceil(high * size.x) + 2;
    if (fill < 0) std::tie(left, right) = std::pair(size.x - right, size.x - left);
    return Rect::FromMinMax({std::max(left, 0.f), 0}, {std::min(right, size.x), size.y});
  }

  Ref<Image> _image;
  Shared<Material> _frost;
  Color _tint;
  std::shared_ptr<Texture> _still;
  /// The frost over the still, as the image shows it, at that amount, melting or growing.
  std::shared_ptr<RenderTexture> _frozen;
  std::optional<float> _drawn;
  bool _drawnMelting = false;
  float _drawnFill = 1;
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
