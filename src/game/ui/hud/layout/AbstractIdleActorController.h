#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Drives a layout character's animator from the level: its win trigger once the level is won, a
/// trigger once the loading screen has gone, and the operations its clips call by name.
class AbstractIdleActorController : public Component {
  ENGINE_TYPE(AbstractIdleActorController, Component)

 public:
  std::string onWinTrigger = "Win";  ///< Empty for none.
  std::string onEndedLoadingScreenTrigger;
  Ref<Animator> myAnimator;  ///< The one on the same object when empty.
  Ref<ParticleSystem> myParticle;

  virtual void Configure(const std::vector<std::string>& configuration) {}
  virtual void InitComponent() { Subscribe(); }
  virtual void Handle_OnWinGame();
  virtual void LaunchTriggerEvent(int trigger) {}
  void PlayParticle();
  void StopParticle();
  static bool CheckConfigurationValid(const std::vector<std::string>& configuration) {
    return !configuration.empty();
  }
  void Subscribe();
  void Unsubscribe();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void PlayTrigger(const std::string& trigger);

 private:
  void HandleOnLevelLoaded();
  void HandleOnLoadingOutroComplete();
};

}  // namespace quillmoor
