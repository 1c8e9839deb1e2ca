/*
 * Turns points into a floating label at the target and, when the label carries a score text, tints
 * it with the gradient for the tile's colour; a score of zero shows nothing.
 */
#include "game/match3/board/score/ScoreSpawner.h"

#include "engine/reflect/Describe.h"
#include "game/match3/tiles/ColorsAsset.h"
#include "game/ui/hud/labels/FloatingScoreTextController.h"
#include "game/ui/hud/labels/ZRFloatingLabelManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(ScoreSpawner) { ENGINE_FIELDS(floatingLabelManager); }

void ScoreSpawner::SpawnScore(Ref<Transform> target, int score, int tileColor) {
  if (score == 0) return;
  const auto label = floatingLabelManager->ShowLabel(std::to_string(score), target, 1.f, nullptr,
                                                     ZRFloatingLabelManager::kScoreLabel);
  // The label may be null or lack the text controller; the tint is then left out.
  if (const auto text = label ? label->GetComponent<FloatingScoreTextController>() : nullptr) {
    text->SetColorGradient(ColorsAsset::Current()->GetScoreTextGradient(tileColor));
  }
}

}  // namespace quillmoor
