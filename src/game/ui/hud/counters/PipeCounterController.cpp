/*
 * Counts the turns for which matched pipes hold back the walls. Each match adds to the count and
 * to the moves left, each later update of the lose condition takes one off, and at zero the turns
 * panel is unlocked.
 */
#include "game/ui/hud/counters/PipeCounterController.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Ui.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/legacy/compactor/TrashCompactorBoardController.h"
#include "game/match3/legacy/pipes/PipeEffect.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/ui/hud/controller/GameUiController.h"

namespace quillmoor {

ENGINE_DESCRIBE(GenericCounter) { ENGINE_FIELDS(uiText, lockedImage, iconImage); }

void GenericCounter::SetShown(bool shown) {
  if (lockedImage) lockedImage->sceneObject->SetActive(shown);
  sceneObject->SetActive(shown);
}

ENGINE_DESCRIBE(PipeCounterController) {
  // Before the counter beside it hides their object.
  type.Priority(-1);
}

void PipeCounterController::Awake() {
  instanced = true;
  genericCounter = GetComponent<GenericCounter>();
  // Read before any bounce, as ShowCount returns the text to this size.
  originalLocalScale = genericCounter->uiText->transform->LocalScale();
  PipeEffect::OnPipesMatch.Add(this, &Self::HandleOnPipesMatch);
  if (!Match3Manager::IsInstanceValid()) return;
  if (const auto limit = Match3Manager::Instance()->LoseCondition())
    limit->OnLoseConditionUpdated.Add(this, &Self::HandleOnLoseConditionUpdated);
}

void PipeCounterController::HandleOnPipesMatch(const TileList& tiles) {
  const auto moves = Match3Manager::Instance()->LoseCondition().As<LoseMoves>();
  if (!moves) return;
  const auto walls = FindComponent<TrashCompactorBoardController>();
  // Must be tested before the moves are added, since it compares the present number of moves left.
  if (walls && std::ranges::count(walls->doActionOnTurns, moves->remainingMoves()) > 0)
    walls->skipAction = true;
  const int pipes = std::ssize(tiles);
  ShowCount(wallsDelayed + pipes);
  // Raised before the moves are added, so that the next update is not taken for a turn. With 2
  // held and 3 pipes matched the count is 5, the next update leaves it, and the one after makes it
  // 4.
  ignoreNextUpdateOnMove = true;
  moves->AddRemainingMoves(pipes);
}

void PipeCounterController::HandleOnLoseConditionUpdated() {
  if (std::exchange(ignoreNextUpdateOnMove, false) || wallsDelayed <= 0) return;
  ShowCount(wallsDelayed - 1);
  if (wallsDelayed == 0) ZRGame::Instance()->UI()->turnsPanelIsLocked = false;
}

void PipeCounterController::ShowCount(int count) {
  constexpr float kBounceScale = 1.5f, kBounceTime = 0.2f;
  wallsDelayed = count;
  genericCounter->SetShown(count > 0);
  const Ref<Text> text = genericCounter->uiText;
  text->SetText(fmt::format("x{}", count));
  // Both scales are fixed values, not relative ones, so the size does not drift over many bounces.
  tween::Sequence(this)
      .Append(
          tween::Scale(text, originalLocalScale * kBounceScale, kBounceTime).SetEase(Ease::OutSine))
      .Append(tween::Scale(text, originalLocalScale, kBounceTime).SetEase(Ease::InSine));
}

}  // namespace quillmoor
