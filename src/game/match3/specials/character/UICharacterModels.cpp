/*
 * Picks the model for a chosen character and gives it a fresh animator. SelectCharacter turns on
 * the scene's model for the character's type, replaces it with an instance of the character's own
 * model when the names differ, and last binds an animator to whichever was selected. A separate
 * component switches off objects that carry renderers when characters are not to be shown.
 */
#include "game/match3/specials/character/UICharacterModels.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Renderer.h"
#include "game/match3/specials/character/CharacterConfigData.h"
#include "game/match3/specials/character/InGameCharacterAnimator.h"
#include "game/startup/boot/GameManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(UICharacterModels) {
  ENGINE_FIELDS(_orlithCharacterModel, _tumboCharacterModel, _ulvettaCharacterModel);
}

ENGINE_DESCRIBE(DebugHideInGameCharacter) {}

void UICharacterModels::SelectCharacter(const Shared<CharacterConfigData>& character) {
  // The order must follow the values of characterType, which serves as the index; a negative value
  // turns into a huge one and fails the size check below.
  const std::array models{_orlithCharacterModel, _tumboCharacterModel, _ulvettaCharacterModel};
  const auto chosen = static_cast<std::size_t>(character->characterType);
  if (chosen < models.size()) {
    _selectedCharacter = models[chosen];
    for (const auto& model : models) model->SetActive(model == _selectedCharacter);
  }
  if (!_selectedCharacter) return;
  // There are more characters than types; one that only borrows a type brings its own model.
  Destroy(_guestModel);
  const Ref<SceneObject> ownModel = character->nivoraCharacter->model;
  if (ownModel && ownModel->Name() != _selectedCharacter->Name()) {
    _selectedCharacter->SetActive(false);
    _selectedCharacter = _guestModel = Instantiate(ownModel, transform);
    _guestModel->SetLayerRecursively(sceneObject->Layer());
  }
  // The earlier animator was set up for the earlier model, so each selection gets a new one.
  Destroy(inGameCharacterAnimator);
  inGameCharacterAnimator = AddComponent<InGameCharacterAnimator>();
  inGameCharacterAnimator->Init(_selectedCharacter->GetComponent<Animator>(),
                                character->nivoraCharacter);
}

void DebugHideInGameCharacter::Awake() {
  if (GameManager::ShowMatch3Characters) return;
  for (const auto& renderer : GetComponentsInChildren<Renderer>()) {
    renderer->sceneObject->SetActive(false);
  }
}

}  // namespace quillmoor
