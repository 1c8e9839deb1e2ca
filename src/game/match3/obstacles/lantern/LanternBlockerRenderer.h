#pragma once

#include "game/match3/obstacles/blockers/AbstractBlockerRenderer.h"

namespace quillmoor {

class LanternTile;

/// Draws a lantern dark or lit; a lit one has a flame and a warm glow, and sends a flame to the
/// lantern goal.
class LanternBlockerRenderer : public AbstractBlockerRenderer {
  ENGINE_TYPE(LanternBlockerRenderer, AbstractBlockerRenderer)

 public:
  static constexpr const char* LANTERN_GOAL_SPRITE = "NVTile_Lantern";

  void Init(const ValueList& parameters) override;
  void HitBlocker() override;
  void SilentChangeOfLayers(int layers) override;

  bool IsLanternOn() const { return _isLanternOn; }
  void SetIsLanternOn(bool on);
  void SetGraphicToShow();
  /// Whether the goal panel shows the lantern goal.
  bool HasLanternGoal() const;
  void SendFlameToObjective();
  void DestroyLanternLightingEffects();

 private:
  void TurnOnLantern();
  void TurnOffLantern();
  void ToggleLanternIdleParticles(bool play);

  Ref<LanternTile> _lanternTile;
  Shared<Sprite> _lanternOffSprite, _lanternOnSprite;
  Ref<SceneObject> _idleLanternParticlePrefab;
  Ref<SceneObject> _shadowLanternParticlePrefab;
  Ref<SceneObject> _fakeLanternPrefab;
  Ref<SceneObject> _currentlyRunningIdleParticle;
  Ref<SceneObject> _shadowParticle;
  bool _areLanternAnimationsPlaying = false;
  bool _isLanternOn = false;
};

}  // namespace quillmoor
