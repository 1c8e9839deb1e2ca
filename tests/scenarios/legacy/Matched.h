#pragma once

#include "apps/shared/level/LevelDriver.h"
#include "game/match3/matching/Match.h"
#include "game/match3/tiles/AbstractTile.h"

namespace legacy_tests {

/// Makes the tiles of those cells one match of the first one's colour, as the matcher would, so
/// that a listener beside them can be told of it.
inline engine::Shared<quillmoor::Match> Matched(const std::vector<quillmoor::BoardCoord>& cells) {
  quillmoor::TileList tiles;
  for (const auto cell : cells) tiles.push_back(apps::LevelDriver::TileAt(cell));
  const auto match = engine::MakeShared<quillmoor::Match>(tiles);
  for (const auto& tile : tiles) {
    tile->tileColor = tiles.front()->tileColor;
    tile->SetIsMatched(true);
    *tile->matchedWithTiles = tiles;
    tile->AddMatch(match);
  }
  return match;
}

}  // namespace legacy_tests
