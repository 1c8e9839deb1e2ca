#pragma once

#include "engine/animation/Ease.h"
#include "game/Game.h"

namespace quillmoor {

class AssetBoardShake;
enum class ShakeType;

/// Shakes a transform about its rest position with noise that dies away. Several shakes may run at
/// once; it is put back when the last one ends.
class CameraShake final : public Component {
  ENGINE_TYPE(CameraShake, Component)

 public:
  static constexpr std::string_view BOARD_SHAKE_SETTINGS_PATH = "BoardShakeSettings";

  Ref<Transform> camTransform;  ///< Its own when not set.
  float defaultMagnitude = 0.1f;
  Ease defaultFalloff = Ease::OutQuad;
  float defaultFrequencyScale = 8;

  void Shake(float duration, bool overrideExisting = true);
  void Shake(float duration, float magnitude, Ease falloff, bool overrideExisting = true);
  /// While a shake runs, a new one joins it (`stack`), replaces it, or is dropped.
  void Shake(float duration, float magnitude, Ease falloff, float frequencyScale,
             bool overrideExisting = true, float delay = 0, bool stack = false);
  /// One of the board's presets, which always joins what runs.
  void Shake(ShakeType shakeType);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// The offset moved to the nearest whole pixels of the camera on the transform, if it has one.
  Vec2 ToWholePixels(Vec2 offset) const;
  Routine RunShake(float duration, float magnitude, Ease falloff, float frequencyScale,
                   float delay);

  Vec3 _originalPos{};
  RoutineHandle _shakeCoroutine;
  int _shakeCoroutineCount = 0;
  Shared<AssetBoardShake> _boardShakeSettings;
};

}  // namespace quillmoor
