/*
 * Narrows a blocker that reacts to matches down to one colour and paints its layers to suit. Both
 * ways a neighbour can hit it pass through IsOfBoxColor, which lets every existing tile through
 * when boxColor is below 1. Painting runs in a routine, since the graphics may load later than the
 * component starts.
 */
#include "game/match3/legacy/surprise/SurpriseBlockerTile.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match3/obstacles/colors/ColoredObstacleAssetFinder.h"
#include "game/match3/obstacles/metal/MetalBlockerRenderer.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/tiles/ColorsAsset.h"

namespace quillmoor {

ENGINE_DESCRIBE(SurpriseBlockerTile) { ENGINE_FIELDS(boxColor); }

void SurpriseBlockerTile::InitComponent() {
  MatchAwareBlockerTile::InitComponent();
  // Set before the routine starts, which picks the sprites by tileColor.
  tileColor = boxColor;
  StartRoutine(PaintCrate());
}

Routine SurpriseBlockerTile::PaintCrate() {
  while (!tileGraphicController || !tileGraphicController->areGraphicsLoaded) co_await NextFrame();
  const auto colors = ColorsAsset::Current();
  const auto finder = colors ? colors->GetColoredObstacleAssetFinder() : nullptr;
  const auto object = tileGraphicController ? tileGraphicController->tileRendererObject : nullptr;
  const auto renderer = object ? object->GetComponent<MetalBlockerRenderer>() : nullptr;
  // A finder exists only if the colour table does, so colors can be used below without a test of
  // its own.
  if (!finder || !renderer) co_return;
  const std::string color = colors->GetName(tileColor);
  for (std::size_t i = 0; i < renderer->texLayerGraphics.size(); ++i) {
    const auto layer = renderer->texLayerGraphics[i];
    const auto sprite = layer ? layer->GetComponent<SpriteRenderer>() : nullptr;
    if (!sprite) continue;
    // The index of the layer selects its crate picture; a layer for which none is found keeps the
    // sprite it has.
    if (const auto painted = finder->GetColoredObstacleAsset("Crate", color, static_cast<int>(i)))
      sprite->sprite = painted;
  }
}

void SurpriseBlockerTile::HandleOnNeighborTileMatched(Listener listener,
                                                      Ref<Match3BoardPiece> piece,
                                                      Ref<AbstractTile> neighbor) {
  if (IsOfBoxColor(neighbor))
    MatchAwareBlockerTile::HandleOnNeighborTileMatched(listener, piece, neighbor);
}

void SurpriseBlockerTile::CollateralHitIfCorrectColor(Ref<AbstractTile> tile) {
  if (IsOfBoxColor(tile)) TileDestroy(true, true, true, true);
}

}  // namespace quillmoor
