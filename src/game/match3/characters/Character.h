#pragma once

#include "engine/reflect/Value.h"
#include "game/Game.h"

namespace quillmoor {

class CharacterActions;
class CharacterAnimator;
struct CharacterTemplate;

/// A character that acts on the board through the scripted actions below it: an animator that
/// wears its model, and a runner that plays its actions one after another, in a cycle.
class Character : public Component {
  ENGINE_TYPE(Character, Component)

 public:
  std::string characterName;       ///< How other characters' scripts address it.
  std::string animatorPrefabName;  ///< Also names the objects it makes.
  std::string removeMe_Json;
  bool inited = false;
  ValueMap LogicData;  ///< The blackboard that its actions share.

  /// Sets the character up from a template: its model as animator, its entries as script.
  void InitComponent(CharacterTemplate characterTemplate);
  /// Once: finds or makes the animator and the runner and starts both.
  void InitComponent(const std::string& animatorPrefabName, const std::string& actionsJson);

  Ref<CharacterAnimator> Animator();
  Ref<CharacterActions> Actions();
  void ForceDestruction();
  /// Calls `action` once the first layer of the model's animator is in that state.
  void DoWhenAnimatorState(std::string animatorState, Action<> action);

 protected:
  void OnDestroy() override;

 private:
  Routine WaitForAnimatorState(std::string animatorState, Action<> action);

  Ref<CharacterAnimator> animController;
  Ref<CharacterActions> actionsController;
};

}  // namespace quillmoor
