/*
 * Builds small records about goal tiles by copying values out of a tile or the tile type table.
 */
#include "game/match3/tiles/ObjectiveTileData.h"

#include "engine/reflect/Describe.h"
#include "game/audio/mappers/TileAudioEvents.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {

ENGINE_DESCRIBE(ObjectiveHelper) {}

// The family lookup throws std::out_of_range for a type without a row, so the -1 of a
// default-constructed record must not be passed here.
ObjectiveTileData::ObjectiveTileData(int tileType, int tileColor, int priority)
    : tileType(tileType),
      tileColor(tileColor),
      tileFamily(TileTypeAsset::Current()->GetTileFamily(tileType)),
      priority(priority) {}

ObjectiveTileIdentity::ObjectiveTileIdentity(Ref<AbstractTile> tile)
    : tileType(tile->tileType), tileColor(tile->tileColor), tileValue(tile->TileValue) {
  if (const auto audio = tile->GetComponent<TileAudioEvents>()) {
    pieceCollectedAudio = audio->pieceCollectedAudio();
  }
}

}  // namespace quillmoor
