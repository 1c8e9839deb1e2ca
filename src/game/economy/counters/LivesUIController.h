#pragma once

#include "game/ui/windows/tophud/TopHudInventoryButton.h"

namespace quillmoor {

/// The lives of the top HUD: their count with the wait for the next, or the unlimited time left.
class LivesUIController : public TopHudInventoryButton {
  ENGINE_TYPE(LivesUIController, TopHudInventoryButton)

 public:
  void InitUi() override;
  void RefreshUi() override;
  void EnableUpdate() override;
  void DisableUpdate() override;

 protected:
  void OnApplicationPause(bool paused) override;

 private:
  enum class LifeTextStatus { None, Full, UnlimitedLives, AwaitingLives };

  static constexpr float UNLIMITED_LIVES_PROCESS_DELAY = 1;

  void OnLivesChanged(int lives);
  void OnUnlimitedLivesChanged(bool unlimited);
  void Punch(Ref<SceneNode> target) const;
  void EvaluateStatus();
  void ShowStatus();
  Routine CountDown();

  Ref<Text> livesTimer;           ///< Says that the lives are full.
  Ref<Text> unlimitedLivesTimer;  ///< Shows both countdowns.
  Ref<SceneObject> livesTransform;
  Ref<SceneObject> unlimitedLivesTransform;
  float _punchScale = 0.25f;
  float _punchTime = 0.25f;
  int _punchVibrato = 5;
  float _punchElasticity = 1;

  float _unlimitedLivesCachedTime = 0;
  LifeTextStatus _lifeTextStatus = LifeTextStatus::None;
  RoutineHandle _countdown;
};

}  // namespace quillmoor
