/*
 * Shakes a transform with one routine per shake, each adding fading noise to the stored rest
 * position. The other overloads fill in their settings and end in the longest one, which drops,
 * replaces or stacks the request. The running count ties the routines together: the one that
 * brings it to zero puts the transform back. Stacked shakes each write a whole position, so their
 * offsets do not add up.
 */
#include "game/presentation/cameras/CameraShake.h"

#include "engine/animation/Noise.h"
#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/system/Random.h"
#include "game/match3/config/BoardAssets.h"

namespace quillmoor {

ENGINE_DESCRIBE(CameraShake) {
  ENGINE_FIELDS(camTransform, defaultMagnitude, defaultFalloff, defaultFrequencyScale);
}

void CameraShake::OnEnable() {
  if (!camTransform) camTransform = transform;
  _boardShakeSettings = Assets::Find<AssetBoardShake>(BOARD_SHAKE_SETTINGS_PATH);
  // Read only on enabling, so a shake pulls the transform back here even if other code has moved
  // it since.
  _originalPos = camTransform->LocalPosition();
}

void CameraShake::OnDisable() {
  StopAllRoutines();
  // Stopped routines do not reach their own decrement, so the count is cleared by hand.
  _shakeCoroutineCount = 0;
  if (camTransform) camTransform->SetLocalPosition(_originalPos);
}

void CameraShake::Shake(float duration, bool overrideExisting) {
  Shake(duration, defaultMagnitude, defaultFalloff, overrideExisting);
}

void CameraShake::Shake(float duration, float magnitude, Ease falloff, bool overrideExisting) {
  Shake(duration, magnitude, falloff, defaultFrequencyScale, overrideExisting);
}

void CameraShake::Shake(float duration, float magnitude, Ease falloff, float frequencyScale,
                        bool overrideExisting, float delay, bool stack) {
  if (_shakeCoroutineCount > 0 && !stack) {
    if (!overrideExisting) return;
    // A routine that is stopped cannot count itself out, so that is done for it.
    if (_shakeCoroutine) --_shakeCoroutineCount;
    _shakeCoroutine.Stop();
  }
  // Counted before the routine starts, so a shake still waiting out its delay already counts as
  // running.
  ++_shakeCoroutineCount;
  _shakeCoroutine = StartRoutine(RunShake(duration, magnitude, falloff, frequencyScale, delay));
}

void CameraShake::Shake(ShakeType shakeType) {
  if (!_boardShakeSettings || shakeType == ShakeType::NONE) return;
  const BoardShakeSettings* preset = _boardShakeSettings->GetSettings(shakeType);
  if (!preset) return;
  Shake(preset->Duration, preset->Magnitude, Ease::OutSine, preset->Frequency, false, preset->Delay,
        true);
}

// What a camera that moves by whole pixels shows is what it showed a moment before, moved, so the
// graphics device lays the pictures that it keeps of still calls, such as the board's tiles, there
// instead of drawing them again. A step of a pixel is too small to see in a shake.
Vec2 CameraShake::ToWholePixels(Vec2 offset) const {
  const Ref<Camera> camera = camTransform->GetComponent<Camera>();
  if (!camera || !camera->orthographic || camera->PixelHeight() <= 0) return offset;
  // An orthographic view is twice its size in height: size 5 over 1000 pixels gives 0.01 units a
  // pixel, and an offset of 0.034 becomes 0.03.
  const float pixel = 2 * camera->orthographicSize / camera->PixelHeight();
  return glm::round(offset / pixel) * pixel;
}

Routine CameraShake::RunShake(float duration, float magnitude, Ease falloff, float frequencyScale,
                              float delay) {
  co_await Seconds(delay);
  // The clock starts after the delay, so waiting does not use up the duration. The random phase
  // makes shakes with equal settings differ.
  const float start = Time::Now(), phase = Random::Cosmetic().Value();
  for (float elapsed = 0; elapsed < duration; elapsed = Time::Now() - start) {
    const float place = Time::Now() * frequencyScale + phase;
    // Scaling moves noise from 0..1 to -1..1, so the shake goes both ways about the rest position.
    const Vec2 noise = Vec2(PerlinNoise(place, 0), PerlinNoise(0, place)) * 2.f - 1.f;
    // The curve is read from 1 down towards 0, which makes the shake fade: halfway through,
    // OutQuad still gives 0.75 of the magnitude. A duration of zero never enters the loop, so it
    // is not divided by.
    const float amplitude = magnitude * Evaluate(falloff, 1 - elapsed / duration);
    camTransform->SetLocalPosition(_originalPos + Vec3(ToWholePixels(noise * amplitude), 0));
    co_await NextFrame();
  }
  if (--_shakeCoroutineCount == 0) camTransform->SetLocalPosition(_originalPos);
}

}  // namespace quillmoor
