#pragma once

#include "game/Game.h"

namespace quillmoor {

/// A character's name that can be chosen for the level.
class CharacterNameButton : public Component {
  ENGINE_TYPE(CharacterNameButton, Component)

 public:
  static inline Event<> OnCharacterSelectionReset;

  void SetCharacter(Shared<LevelCharacterInfo> levelCharacterInfo);
  void OnCharacterSelectionButtonPressed();

 protected:
  void OnEnable() override;
  void OnDisable() override { OnCharacterSelectionReset.RemoveAll(this); }

 private:
  void HideMark();

  Ref<Text> _characterNameText;
  Ref<Image> _characterSelectedImage;
  Shared<LevelCharacterInfo> _levelCharacterInfo;
};

/// Gives those buttons the level's characters, and chooses the first.
class CharacterSelectionUIConfigurator : public Component {
  ENGINE_TYPE(CharacterSelectionUIConfigurator, Component)

 public:
  static constexpr size_t MAX_CHARACTERS_NUMBER = 5;

  Task<> InitializeCharacterSelectionButton();
  Task<> LoadCharactersAllowed();

 private:
  std::vector<Ref<CharacterNameButton>> characterSelectionButtons;
  std::vector<Shared<LevelCharacterInfo>> _charactersAllowed;
};

}  // namespace quillmoor
