/*
 * Builds a row of character portraits for a level and keeps one of them selected. Initialize only
 * stores the level and removes the old row; the next Update makes the buttons, picks a default and
 * selects it. A selection travels from the button's event to the selector, which deselects the
 * others and then raises its own event.
 */
#include "game/ui/hud/characters/CharacterSelector.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/match3/specials/character/CharacterConfigData.h"
#include "game/match3/specials/character/CharacterSystem.h"

namespace quillmoor {

namespace {

struct Choice {
  Shared<CharacterConfigData> config;
  Shared<LevelCharacterInfo> entry;
};

// Entries whose name has no configuration are dropped, so there can be fewer choices than
// characters in the level. The sort is stable: characters of equal type keep the level's order.
std::vector<Choice> ChoicesOf(const LevelInfo& level) {
  std::vector<Choice> choices;
  for (const Shared<LevelCharacterInfo>& entry : level.levelCharacterInfos) {
    if (auto config =
            CharacterSystem::Current()->characterConfigDataListHolder()->FindConfigDataByName(
                entry->characterName))
      choices.push_back({std::move(config), entry});
  }
  std::ranges::stable_sort(choices, {},
                           [](const Choice& choice) { return choice.config->characterType; });
  return choices;
}

}  // namespace

ENGINE_DESCRIBE(CharacterSelectionButton) {
  ENGINE_FIELDS(_characterButtonImage, _characterSelectRing, _recommendedCharacterBanner,
                _selectedScaleValue, _selectedScaleDuration, _selectedScaleEaseType,
                _unselectedAlphaValue);
  ENGINE_METHODS(SelectCharacter);
}

// Sets the unselected look directly, without a tween, so a new button does not fade in from the
// selected one.
void CharacterSelectionButton::Initialize(Shared<CharacterConfigData> config,
                                          Shared<LevelCharacterInfo> characterInfo,
                                          bool isRecommended) {
  characterConfigData = std::move(config);
  levelCharacterInfo = std::move(characterInfo);
  SetName(characterConfigData->characterName);
  _characterButtonImage->sprite = characterConfigData->characterSelectionButtonSprite;
  _characterButtonImage->color.a = _unselectedAlphaValue;
  _characterSelectRing->SetActive(false);
  _recommendedCharacterBanner->SetActive(isRecommended);
}

// A second tap on the selected character neither deselects it nor raises the event again.
void CharacterSelectionButton::SelectCharacter() {
  if (_isSelected) return;
  Show(true);
  CharacterSelected(this);
}

void CharacterSelectionButton::Show(bool selected) {
  _isSelected = selected;
  _characterSelectRing->SetActive(selected);
  // A quick change of selection can catch the earlier tweens half way; they are killed so that
  // they do not pull against the new ones.
  tween::Kill(transform);
  tween::Kill(_characterButtonImage);
  tween::Scale(this, selected ? _selectedScaleValue : 1, _selectedScaleDuration)
      .SetEase(selected ? _selectedScaleEaseType : Ease::OutQuad);
  tween::Fade(_characterButtonImage, selected ? 1 : _unselectedAlphaValue, _selectedScaleDuration);
}

ENGINE_DESCRIBE(CharacterSelector) {
  ENGINE_FIELDS(_characterSelectionButtonParent, _characterSelectionButtonPrefab,
                _characterRosemalingPrefab, _characterRosemalingNoDotsPrefab);
}

// The parent's children are removed whatever they are, so ornaments of the earlier row go too.
void CharacterSelector::Initialize(Shared<LevelInfo> levelInfo,
                                   DefaultSelectionType defaultSelectionType) {
  _levelInfo = std::move(levelInfo);
  _defaultSelectionType = defaultSelectionType;
  _characterSelectionButtons.clear();
  for (const Ref<Transform>& old : _characterSelectionButtonParent->Children())
    DestroyImmediate(old->sceneObject);
}

void CharacterSelector::Update() {
  // Taking the level out of the field makes the row once for each Initialize; later updates return
  // at once.
  const Shared<LevelInfo> level = std::exchange(_levelInfo, nullptr);
  if (!level) return;
  const std::vector<Choice> choices = ChoicesOf(*level);
  const Shared<CharacterConfigData> lastPlayed = CharacterSystem::Current()->selectedCharacter;
  Ref<CharacterSelectionButton> chosen;

  AddOrnament(choices.size(), 1);
  for (const auto& [config, entry] : choices) {
    // Without the test for an empty name, a nameless entry would count as recommended in a level
    // that recommends no one.
    const bool isRecommended =
        !entry->displayName.empty() && entry->displayName == level->recommendedLevelCharacterName;
    const auto button = _characterSelectionButtons.emplace_back(
        Instantiate(_characterSelectionButtonPrefab, _characterSelectionButtonParent));
    button->Initialize(config, entry, isRecommended);
    button->CharacterSelected.Add(this, &Self::OnCharacterSelected);
    if (choices.size() == 1) button->GetComponentInChildren<Button>()->pressDepth = 0;
    const bool wasLastPlayed = lastPlayed && lastPlayed->displayName == config->displayName;
    // The first button is the fallback, and a later match replaces it. With three choices and the
    // second recommended, chosen goes from the first to the second and stays there.
    if (!chosen || (_defaultSelectionType == DefaultSelectionType::RetryScreen ? wasLastPlayed
                                                                               : isRecommended))
      chosen = button;
  }
  AddOrnament(choices.size(), -1);
  // Selecting waits until the whole row exists, so that the handler and its listeners find every
  // button in the list.
  if (chosen) chosen->SelectCharacter();
}

// Called before and after the buttons, so that the ornaments enclose them; the negative scale
// turns the second one round. Rows of three or more, and empty ones, get none.
void CharacterSelector::AddOrnament(size_t characterCount, float scale) {
  if (characterCount != 1 && characterCount != 2) return;
  Instantiate(characterCount == 1 ? _characterRosemalingPrefab : _characterRosemalingNoDotsPrefab,
              _characterSelectionButtonParent)
      ->transform->SetLocalScale(kOne * scale);
}

// The others are deselected before the event goes out, so listeners see a single selection.
// Deselecting raises no event, so this does not call itself.
void CharacterSelector::OnCharacterSelected(Ref<CharacterSelectionButton> picked) {
  for (const auto& button : _characterSelectionButtons) {
    if (button != picked) button->DeselectCharacter();
  }
  CharacterSelected(picked);
}

}  // namespace quillmoor
