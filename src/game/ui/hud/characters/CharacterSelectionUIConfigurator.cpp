/*
 * Fills a fixed set of name buttons with the characters of the level and records the chosen one on
 * the BlackBoard. The configurator loads the level, hands out its characters and presses the first
 * button; a press clears the marks through a static event that enabled buttons share.
 */
#include "game/ui/hud/characters/CharacterSelectionUIConfigurator.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/levels/LevelsJson.h"
#include "game/match3/levels/building/Utils.h"
#include "game/match3/levels/document/LevelInfo.h"

namespace quillmoor {

ENGINE_DESCRIBE(CharacterNameButton) {
  ENGINE_FIELDS(_characterNameText, _characterSelectedImage);
  ENGINE_METHODS(OnCharacterSelectionButtonPressed);
}

void CharacterNameButton::OnEnable() {
  OnCharacterSelectionReset.Add(this, &Self::HideMark);
  HideMark();
}

void CharacterNameButton::HideMark() { _characterSelectedImage->sceneObject->SetActive(false); }

void CharacterNameButton::SetCharacter(Shared<LevelCharacterInfo> levelCharacterInfo) {
  _levelCharacterInfo = std::move(levelCharacterInfo);
  _characterNameText->SetText(_levelCharacterInfo->displayName);
}

void CharacterNameButton::OnCharacterSelectionButtonPressed() {
  // The reset hides this button's mark too, so it has to come before the mark is shown.
  OnCharacterSelectionReset();
  _characterSelectedImage->sceneObject->SetActive(true);
  BlackBoard::Instance()->selectedLevelCharacterInfo = _levelCharacterInfo;
}

ENGINE_DESCRIBE(CharacterSelectionUIConfigurator) { ENGINE_FIELDS(characterSelectionButtons); }

Task<> CharacterSelectionUIConfigurator::LoadCharactersAllowed() {
  const Ref<BlackBoard> context = BlackBoard::Instance();
  const Shared<LevelInfo> level =
      co_await Utils::LoadLevelFile(context->levelNodeInfo ? context->levelNodeInfo->filename : "");
  _charactersAllowed = level->levelCharacterInfos;
  context->SetLevelInfo(level);
}

// With 7 characters and 4 buttons, 4 are filled; buttons past the count are left as they are.
// Activation comes before the press below, since OnEnable hides the mark.
Task<> CharacterSelectionUIConfigurator::InitializeCharacterSelectionButton() {
  co_await LoadCharactersAllowed();
  const size_t count = std::min(
      {_charactersAllowed.size(), characterSelectionButtons.size(), MAX_CHARACTERS_NUMBER});
  for (size_t i = 0; i < count; ++i) {
    characterSelectionButtons[i]->sceneObject->SetActive(true);
    characterSelectionButtons[i]->SetCharacter(_charactersAllowed[i]);
  }
  if (!characterSelectionButtons.empty())
    characterSelectionButtons.front()->OnCharacterSelectionButtonPressed();
}

}  // namespace quillmoor
