/*
 * Shows markers on the tiles of a hinted move, driven by two events of the hints controller: one
 * clears the old markers and places new ones, the other only clears. Clearing hides markers
 * instead of destroying them, so currentHints serves as a pool that grows when a hint needs more.
 */
#include "game/match3/effects/screen/ZRHintsRenderer.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/Board.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/moves/HintsController.h"
#include "game/match3/matching/moves/PossibleMatch.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(ZRHintsRenderer) { ENGINE_FIELDS(hintsController, hintPrefab); }

void ZRHintsRenderer::Awake() {
  hintsController->OnAnimHintTiles.Add(this, [this](const PossibleMatch& match) {
    ClearCurrentHints();
    for (const auto& tile : match.matcheableTiles) {
      if (tile) ActivateHintEffect(tile);
    }
  });
  hintsController->OnStopAnimHintTiles.Add(this, &Self::ClearCurrentHints);
}

void ZRHintsRenderer::OnDestroy() {
  for (const auto& marker : currentHints) {
    if (marker) Destroy(marker->sceneObject);
  }
}

void ZRHintsRenderer::ClearCurrentHints() {
  // Markers destroyed elsewhere are dropped first, so that hiding them here and the search in
  // ActivateHintEffect touch live ones.
  std::erase_if(currentHints, [](Ref<Transform> marker) { return !marker; });
  for (const auto& marker : currentHints) marker->sceneObject->SetActive(false);
}

void ZRHintsRenderer::ActivateHintEffect(Ref<AbstractTile> tile) {
  const auto hidden = std::ranges::find_if(
      currentHints, [](Ref<Transform> marker) { return !marker->sceneObject->ActiveSelf(); });
  // With three hidden markers and a hint of four tiles, three are reused and the fourth is
  // instantiated.
  const auto marker =
      hidden != currentHints.end() ? *hidden : currentHints.emplace_back(Instantiate(hintPrefab));
  marker->SetParent(Match3Manager::Instance()->ActiveBoard()->transform);
  marker->SetPosition(tile->transform->Position());
  marker->sceneObject->SetActive(true);
}

}  // namespace quillmoor
