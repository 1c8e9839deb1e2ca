/*
 * Decides whether a tile on the board fits a description, and reads such descriptions from JSON.
 * IsSameTile first has IsOfKind compare family, colour or kind, then applies the exclusions
 * through the tile's board piece. The constructors set which of these comparisons is used.
 */
#include "game/match3/levels/actions/TileSpawnInfo.h"

#include "engine/reflect/Describe.h"
#include "game/common/json/TypedReads.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {
namespace {

bool IsOfKind(const TileSpawnInfo& wanted, Ref<AbstractTile> tile) {
  // A tile that can't have a colour never matches by colour, even if its tileColor happens to
  // equal the wanted one.
  const bool hasColor = tile->canHaveColor && tile->tileColor == wanted.tileColor;
  // Family takes precedence over colour and kind. With an empty familyType the test falls through
  // to those two.
  if (wanted.isByFamily && !wanted.familyType.empty()) {
    return TileTypeAsset::Current()->GetTileFamily(tile->tileType) == wanted.familyType &&
           (hasColor || !wanted.isByColor);
  }
  if (wanted.isByColor)
    return hasColor && (wanted.findTriggersIfColor || tile->tileType == wanted.tileType);
  const auto blocker = tile.As<BlockerTile>();
  // A blocker also counts as the kind it holds in _toSpawnTileType. This applies only to the
  // search by kind, not by colour.
  return tile->tileType == wanted.tileType ||
         (blocker && blocker->_toSpawnTileType == wanted.tileType);
}

}  // namespace

ENGINE_DESCRIBE(TileSpawnData) { ENGINE_FIELDS(toSpawnType, toSpawnColor); }

ENGINE_DESCRIBE(TileSpawnInfo) {
  ENGINE_FIELDS(tileType, isByColor, tileColor, excludeBlocked, excludeEmpty, findTriggersIfColor,
                isByFamily, familyType, excludeTileTargets);
}

TileSpawnInfo::TileSpawnInfo(std::string family, bool noBlocked, bool noEmpty, bool noTargets)
    : TileSpawnInfo(std::move(family), false, 0, noBlocked, noEmpty, noTargets) {}

TileSpawnInfo::TileSpawnInfo(std::string family, bool byColor, int color, bool noBlocked,
                             bool noEmpty, bool noTargets)
    : isByColor(byColor),
      tileColor(color),
      excludeBlocked(noBlocked),
      excludeEmpty(noEmpty),
      excludeTileTargets(noTargets),
      isByFamily(true),
      familyType(std::move(family)) {}

TileSpawnInfo::TileSpawnInfo(int type, bool byColor, int color, bool noBlocked, bool noEmpty,
                             bool triggersIfColor)
    : tileType(type),
      isByColor(byColor),
      tileColor(color),
      excludeBlocked(noBlocked),
      excludeEmpty(noEmpty),
      findTriggersIfColor(triggersIfColor) {}

// A colour of -1 switches to a search by kind: type 7 with colour -1 finds kind 7. Type 7 with
// colour 2 finds tiles of colour 2, which must also be kind 7 unless triggersIfColor is set.
TileSpawnInfo::TileSpawnInfo(const TileSpawnData& spawnData, bool triggersIfColor)
    : TileSpawnInfo(spawnData.toSpawnType, spawnData.toSpawnColor != -1, spawnData.toSpawnColor,
                    true, true, triggersIfColor) {}

bool TileSpawnInfo::IsSameTile(Ref<AbstractTile> tile) const {
  if (!tile || !IsOfKind(*this, tile)) return false;
  const Ref<Match3BoardPiece> piece = tile->BoardPiece();
  // The exclusions are all questions about the piece, so a tile without one passes on its kind
  // alone.
  if (!piece) return true;
  if (excludeBlocked && piece->IsBlocked()) return false;
  if (excludeEmpty && piece->IsEmpty()) return false;
  return !(excludeTileTargets && piece->Tile() && piece->Tile()->cantBeTarget());
}

Json TileSpawnInfo::Serialize() const { return ToJson(*this); }

// Replaces the whole description, so no earlier setting survives.
void TileSpawnInfo::Deserialize(const Json& jsonData) { *this = FromJson<TileSpawnInfo>(jsonData); }

TileSpawnInfo TileSpawnInfo::Required(const Json& record, std::string_view key,
                                      std::string_view what) {
  const Json* description = record.Find(key);
  if (!description) throw std::runtime_error(fmt::format("{} needs \"{}\"", what, key));
  if (!description->IsObject()) {
    throw std::runtime_error(fmt::format("\"{}\" is no tile description", key));
  }
  return FromJson<TileSpawnInfo>(*description);
}

// Appends without clearing, so several lists can be gathered into one. Each entry is rebuilt
// through a constructor, and what isn't passed on takes that constructor's value.
void TileSpawnInfo::DeserializeToList(const Json& record, std::string_view memberName,
                                      std::vector<TileSpawnInfo>& list) {
  for (const Json& stored : record[memberName].Items()) {
    const auto read = FromJson<TileSpawnInfo>(stored);
    if (read.isByFamily) {
      list.emplace_back(read.familyType, read.excludeBlocked, read.excludeEmpty,
                        read.excludeTileTargets);
    } else {
      // Kind and colour are read again from the raw entry, so that a missing one becomes -1
      // instead of the struct's default 0, which could match a real tile.
      list.emplace_back(TypedReads::TryGetValue(stored, "tileType", -1), read.isByColor,
                        TypedReads::TryGetValue(stored, "tileColor", -1), read.excludeBlocked,
                        read.excludeEmpty, read.findTriggersIfColor);
    }
  }
}

}  // namespace quillmoor
