/*
 * Ties an obstacle to a layer goal: it listens to the shared completion event from InitBehavior
 * until OnDestroy, and when the completed pair names layerToClear it takes that layer off its cell
 * and has the base clear the obstacle if no layers are left.
 */
#include "game/match3/obstacles/stationary/ClearableObstacleBehavior.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/DynamicLayeredBoardPiece.h"
#include "game/match3/levels/goals/layers/LayerClearPair.h"
#include "game/match3/levels/goals/layers/WinClearLayers.h"

namespace quillmoor {

ENGINE_DESCRIBE(ClearableObstacleBehavior) { ENGINE_FIELDS(layerToClear); }

void ClearableObstacleBehavior::InitBehavior() {
  Base::InitBehavior();
  WinClearLayers::OnLayerObjectiveComplete.Add(this, &Self::HandleOnLayerObjectiveComplete);
}

void ClearableObstacleBehavior::OnDestroy() {
  WinClearLayers::OnLayerObjectiveComplete.RemoveAll(this);
  Base::OnDestroy();
}

void ClearableObstacleBehavior::HandleOnLayerObjectiveComplete(Shared<LayerClearPair> pair) {
  if (!pair || pair->layerName != layerToClear) return;
  // The first matching pair ends the listening, even if the cell turns out not to be layered.
  WinClearLayers::OnLayerObjectiveComplete.RemoveAll(this);
  const auto layered = BoardPiece.As<DynamicLayeredBoardPiece>();
  if (!layered) return;
  layered->RemoveCompletedLayer(layerToClear);
  CheckForRemainingLayers();
}

}  // namespace quillmoor
