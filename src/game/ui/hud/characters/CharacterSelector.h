#pragma once

#include "engine/animation/Ease.h"
#include "game/Game.h"

namespace quillmoor {

/// The round portrait of one playable character.
class CharacterSelectionButton : public Component {
  ENGINE_TYPE(CharacterSelectionButton, Component)

 public:
  Event<Ref<CharacterSelectionButton>> CharacterSelected;
  Shared<CharacterConfigData> characterConfigData;
  Shared<LevelCharacterInfo> levelCharacterInfo;

  void Initialize(Shared<CharacterConfigData> config, Shared<LevelCharacterInfo> characterInfo,
                  bool isRecommended);
  void SelectCharacter();
  void DeselectCharacter() { Show(false); }

 private:
  void Show(bool selected);

  Ref<Image> _characterButtonImage;
  Ref<SceneObject> _characterSelectRing, _recommendedCharacterBanner;
  float _selectedScaleValue = 1.15f;
  float _selectedScaleDuration = 0.25f;
  Ease _selectedScaleEaseType = Ease::OutBack;
  float _unselectedAlphaValue = 0.65f;
  bool _isSelected = false;
};

/// The row of characters that the player can take into a level; one is always chosen.
class CharacterSelector : public Component {
  ENGINE_TYPE(CharacterSelector, Component)

 public:
  enum class DefaultSelectionType { Recommended, RetryScreen };

  Event<Ref<CharacterSelectionButton>> CharacterSelected;

  /// The buttons follow with the next update.
  void Initialize(Shared<LevelInfo> levelInfo, DefaultSelectionType defaultSelectionType);

 protected:
  void Update() override;

 private:
  void AddOrnament(size_t characterCount, float scale);
  void OnCharacterSelected(Ref<CharacterSelectionButton> picked);

  Ref<Transform> _characterSelectionButtonParent;
  Ref<CharacterSelectionButton> _characterSelectionButtonPrefab;
  Ref<SceneObject> _characterRosemalingPrefab, _characterRosemalingNoDotsPrefab;

  Shared<LevelInfo> _levelInfo;  ///< Until its buttons have been made.
  DefaultSelectionType _defaultSelectionType = DefaultSelectionType::Recommended;
  std::vector<Ref<CharacterSelectionButton>> _characterSelectionButtons;
};

}  // namespace quillmoor
