/*
 * Fills a summary entry with an icon, a count and a completed or not completed mark, skipping
 * whichever parts are not assigned.
 */
#include "game/ui/hud/legacy/GoalUIItem.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"

namespace quillmoor {

ENGINE_DESCRIBE(GoalUIItem) {
  ENGINE_FIELDS(image, countRichText, completedImage, notCompletedImage);
}

Ref<GoalUIItem> GoalUIItem::Create(Ref<SceneObject> itemTemplate, Ref<Transform> parent) {
  const auto original = itemTemplate && parent ? itemTemplate->GetComponent<GoalUIItem>() : nullptr;
  return original ? Instantiate(original, parent) : nullptr;
}

void GoalUIItem::Configure(Shared<Sprite> sprite, int current, int target, bool showRemaining) {
  // With `showRemaining`, the number shown is the target less `current`: 4 of 10 reads "6/10".
  // Completion tests the number shown, so in that mode the entry is completed once `current` falls
  // to 0.
  const int shown = showRemaining ? target - current : current;
  Configure(std::move(sprite), fmt::format("{}/{}", shown, target), shown >= target);
}

void GoalUIItem::Configure(Shared<Sprite> sprite, const std::string& text, bool completed) {
  if (image) image->sprite = std::move(sprite);
  if (countRichText) countRichText->SetText(text);
  if (completedImage) completedImage->SetActive(completed);
  if (notCompletedImage) notCompletedImage->SetActive(!completed);
}

}  // namespace quillmoor
