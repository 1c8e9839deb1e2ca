/*
 * Picks the sprite for a snow blocker from its remaining layers. Init, a hit and a silent change
 * of layers all end in SetLayerSprite, which prefers the hidden tile's picture on the last layer
 * and otherwise takes the sprite for the depth.
 */
#include "game/match3/obstacles/snow/SnowBlockerRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match3/obstacles/snow/SnowTile.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {

namespace {

// An index outside the list gives null, so short or empty sprite lists are allowed.
Shared<Sprite> EntryOf(const std::vector<Shared<Sprite>>& sprites, int index) {
  return index >= 0 && index < std::ssize(sprites) ? sprites[index] : nullptr;
}

}  // namespace

ENGINE_DESCRIBE(SnowBlockerRenderer) {
  ENGINE_FIELDS(_defaultSprites, _normalTileSprites, _triggerTileSprites, _brokenTileSprites,
                _cherryTileSprite);
}

void SnowBlockerRenderer::Init(const ValueList& parameters) {
  Base::Init(parameters);
  // Must be set before SetLayerSprite, which does nothing without a tile.
  _snowTile = parameters.at(1).As<Ref<SnowTile>>();
  SetLayerSprite();
}

void SnowBlockerRenderer::HitBlocker() {
  Base::HitBlocker();
  SetLayerSprite();
}

void SnowBlockerRenderer::SilentChangeOfLayers(int layers) {
  _layers = layers;
  SetLayerSprite();
}

void SnowBlockerRenderer::SetLayerSprite() {
  if (!_snowTile || _layers < 1) return;
  const auto hidden = _layers == 1 && _snowTile->hasSpawnData ? HiddenTileSprite() : nullptr;
  // Drifts deeper than the list share its last sprite: with 3 sprites, 5 layers use entry 2. A
  // hidden tile with no picture of its own falls back to this sprite as well.
  const int depth = std::min<int>(_layers, std::ssize(_defaultSprites));
  spriteRenderer->sprite = hidden ? hidden : EntryOf(_defaultSprites, depth - 1);
}

Shared<Sprite> SnowBlockerRenderer::HiddenTileSprite() const {
  const auto [kind, color] = _snowTile->spawnData;
  // Looked up by name at run time, so it cannot be a case of the switch.
  if (kind == TileTypeAsset::Current()->GetTileByName("LingonBerry")) return _cherryTileSprite;
  switch (kind) {
    case TileTypeAsset::NORMAL:
    case TileTypeAsset::SUPER_CHARGER:
      return EntryOf(_normalTileSprites, color);
    case TileTypeAsset::BOMB:
      return EntryOf(_triggerTileSprites, 0);
    case TileTypeAsset::COLORBOMB:
      return EntryOf(_triggerTileSprites, 1);
    case TileTypeAsset::CRYSTALBOMB:
      return EntryOf(_triggerTileSprites, 2);
    case TileTypeAsset::DIRECTIONAL_HOR:
      return EntryOf(_triggerTileSprites, 3);
    case TileTypeAsset::DIRECTIONAL_VER:
      return EntryOf(_triggerTileSprites, 4);
    case TileTypeAsset::BROKEN_TILE_TILE_TYPE:
      return EntryOf(_brokenTileSprites, color);
    default:
      return nullptr;
  }
}

}  // namespace quillmoor
