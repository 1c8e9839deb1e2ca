#pragma once

#include "game/meta/poi/IPoiBubble.h"

namespace quillmoor {

/// The marker of an automatic quest: it selects itself when activated and has nothing to show.
class PoiBubbleAutomatic : public Object, public IPoiBubble {
 public:
  bool isActive = false;

  void Init() override { isActive = false; }
  Task<bool> SetupWithConfigurator(Shared<PoiBubbleConfigurator> configurator) override;
  void ExecuteCinematicTransitionAnimation(Action<> onTransitionCompleted) override;
  void ExecutePoiBubbleAction(std::string action) override;
  void ChangeGroupsEnabledStatus(bool) override {}
  void SetActiveState(bool activeState) override;
  bool IsActive() const override { return isActive; }
  void Release() override {}
  bool HasAlternateUI() const override { return false; }
  void SwitchToAlternateUI() override {}
  void SwitchToStandardUI() override {}
  void ExecuteUIOutro() override;
  bool ShouldFocusCamera() const override { return false; }
  float GetTransitionOutroDuration() const override { return 0; }

 private:
  bool HasTrigger() const;
};

/// The marker of a quest whose trigger is not in a loaded room yet. One is shared by all.
class PoiBubbleNullObject : public Object, public IPoiBubble {
 public:
  void Init() override {}
  Task<bool> SetupWithConfigurator(Shared<PoiBubbleConfigurator> configurator) override;
  void ExecuteCinematicTransitionAnimation(Action<> onTransitionCompleted) override {
    if (onTransitionCompleted) onTransitionCompleted();
  }
  void ExecutePoiBubbleAction(std::string) override {}
  void ChangeGroupsEnabledStatus(bool) override {}
  void SetActiveState(bool) override {}
  bool IsActive() const override { return true; }
  void Release() override {}
  bool HasAlternateUI() const override { return false; }
  void SwitchToAlternateUI() override {}
  void SwitchToStandardUI() override {}
  void ExecuteUIOutro() override {}
  bool ShouldFocusCamera() const override { return false; }
  float GetTransitionOutroDuration() const override { return 0; }
};

}  // namespace quillmoor
