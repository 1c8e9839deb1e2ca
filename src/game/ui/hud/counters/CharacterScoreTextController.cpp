/*
 * Shows a number that stays over a point of the scenery. UpdateCounter sets a target and enables
 * the component, Update moves the shown number towards it and disables the component on arrival,
 * and a separate routine keeps the position.
 */
#include "game/ui/hud/counters/CharacterScoreTextController.h"

#include "engine/loop/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"
#include "game/match3/flow/ZRGame.h"
#include "game/ui/hud/controller/GameUiController.h"

namespace quillmoor {

ENGINE_DESCRIBE(CharacterScoreTextController) {
  ENGINE_FIELDS(colorGradients, colorSprites, colorGradient, time, text, image, lerpSpeed,
                positionReference);
}

// A routine, because it goes on while the component is disabled.
Routine CharacterScoreTextController::FollowReference() {
  for (;; co_await NextFrame()) {
    // Continuing still waits for the next frame, because the wait is the loop's step expression.
    if (!positionReference) continue;
    const Ref<ZRGame> level = ZRGame::Instance();
    // Goes through screen space, as the scenery and the HUD are seen by different cameras.
    transform->SetPosition(level->UI()->uiCamera->ScreenToWorldPoint(
        level->worldMiddleGroundCamera->WorldToScreenPoint(positionReference->Position())));
  }
}

void CharacterScoreTextController::Update() {
  text->color = colorGradient.Evaluate(time);
  currentValue = FloorToInt(Lerp<double>(currentValue, targetValue, Time::DeltaTime() * lerpSpeed));
  SetText(std::to_string(currentValue));
  if (currentValue == targetValue) SetEnabled(false);
}

// Negative counts become 0. An immediate change needs no Update to show it.
void CharacterScoreTextController::UpdateCounter(int count, bool inmediate) {
  targetValue = std::max(count, 0);
  if (!inmediate) return SetEnabled(true);
  currentValue = targetValue;
  SetText(std::to_string(currentValue));
}

// The index must be valid in both lists; at() throws otherwise.
void CharacterScoreTextController::SetColorGradient(int color) {
  colorGradient = colorGradients.at(color);
  image->sprite = colorSprites.at(color);
}

void CharacterScoreTextController::SetText(const std::string& value) { text->SetText(value); }

ENGINE_DESCRIBE(CharacterTurnCounterTextController) { ENGINE_FIELDS(counts); }

ENGINE_DESCRIBE(GameUIScoreGamoObject) {
  ENGINE_FIELDS(ScoreGO);
  ENGINE_METHODS(SetScoreGOVisible);
}

void GameUIScoreGamoObject::SetScoreGOVisible(bool visible) {
  for (const Ref<SceneObject>& object : ScoreGO) object->SetActive(visible);
}

}  // namespace quillmoor
