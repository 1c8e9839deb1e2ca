#pragma once

#include "game/Game.h"

namespace quillmoor {

class InGameCharacterAnimator;

/// Shows the player's character on a screen away from the board.
class UICharacterModels : public Component {
  ENGINE_TYPE(UICharacterModels, Component)

 public:
  Ref<InGameCharacterAnimator> inGameCharacterAnimator;

  void SelectCharacter(const Shared<CharacterConfigData>& character);

 private:
  Ref<SceneObject> _orlithCharacterModel, _tumboCharacterModel, _ulvettaCharacterModel;
  Ref<SceneObject> _selectedCharacter, _guestModel;
};

/// Hides its character when the game is set to show none beside the board.
class DebugHideInGameCharacter : public Component {
  ENGINE_TYPE(DebugHideInGameCharacter, Component)

 protected:
  void Awake() override;
};

}  // namespace quillmoor
