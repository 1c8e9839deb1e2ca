/*
 * Hands a plain tile and its super charger flag to the renderer at initialization; without
 * graphics or a renderer, the base setup stands alone.
 */
#include "game/match3/tiles/NormalTile.h"

#include "engine/reflect/Describe.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/render/tiles/TileSpriteRenderer.h"

namespace quillmoor {

ENGINE_DESCRIBE(NormalTile) { ENGINE_FIELDS(_isSuperCharger); }

void NormalTile::InitComponent() {
  Base::InitComponent();
  if (!tileGraphicController) return;
  if (const auto renderer = tileGraphicController->GetRendererComponent()) {
    renderer->Init({this, _isSuperCharger});
  }
}

}  // namespace quillmoor
