/*
 * Implements an entry of a collect goal: copying, reading, the choice of its picture and the
 * counting of a require-all entry. For the latter, Initialize takes this board's stored number out
 * of the total, and HandleOnTileCreated then adds each matching tile to both numbers, first for
 * tiles already on the board and later for new ones.
 */
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/obstacles/colors/ColoredObstacleAssetFinder.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/ColorsAsset.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {

ENGINE_DESCRIBE(DestroyTilesPair) {
  ENGINE_FIELDS(tileType, isRequireAll, isByColor, tileColor, numberRequired, current, picture);
}

bool HasColoredObstacleArt(int tileType) {
  const auto finder = ColorsAsset::Current()->GetColoredObstacleAssetFinder();
  return finder && finder->DoesColoredObstacleAssetExist(tileType);
}

DestroyTilesPair::DestroyTilesPair(int type, bool requireAll, bool byColor, int color, int number,
                                   int collected)
    : tileType(type),
      isRequireAll(requireAll),
      isByColor(byColor),
      tileColor(color),
      numberRequired(number),
      current(collected) {}

// The set of counted tiles starts empty in the copy, just as the event starts without handlers.
DestroyTilesPair::DestroyTilesPair(const DestroyTilesPair& other)
    : DestroyTilesPair(other.tileType, other.isRequireAll, other.isByColor, other.tileColor,
                       other.numberRequired, other.current) {
  totalNumberRequired = other.totalNumberRequired;
  picture = other.picture;
}

Shared<DestroyTilesPair> DestroyTilesPair::Clone() const {
  auto clone = MakeShared<DestroyTilesPair>(tileType, isRequireAll, isByColor, tileColor,
                                            numberRequired, current);
  // The total stays 0 because goals add to it with += when they start; a total carried over would
  // be counted twice.
  clone->picture = picture;
  return clone;
}

void DestroyTilesPair::ReadFrom(const Json& json, ReadContext& context) {
  // Read before the described fields, so that numberRequired wins where both names are present.
  if (const Json* number = json.Find("number")) numberRequired = number->AsInt();
  Base::ReadFrom(json, context);
}

// The entry's own picture comes first, then the kind's sprite if colour does not matter. By
// colour, the kind's coloured art is used where it exists, and the plain colour sprite otherwise.
Shared<Sprite> DestroyTilesPair::uiSprite() const {
  if (picture) return picture;
  if (!isByColor) return TileTypeAsset::Current()->GetSpriteFromTile(tileType);
  const Shared<ColorsAsset> colors = ColorsAsset::Current();
  if (!HasColoredObstacleArt(tileType)) return colors->GetSpriteFromColor(tileColor);
  return colors->GetColoredObstacleAssetFinder()->GetAssetSprite(tileType, tileColor);
}

void DestroyTilesPair::Initialize() {
  if (!isRequireAll) return;
  // Must run before numberRequired is cleared. With a total of 30 and 10 stored for this board, 20
  // remain for the others; counting 12 tiles here then gives 12 and 32.
  totalNumberRequired = std::max(totalNumberRequired - numberRequired, 0);
  numberRequired = 0;
  Match3TurnDirector::OnTileCreated.Add(this, &Self::HandleOnTileCreated);
  // The board's first tiles were announced before anyone listened.
  for (const auto& piece : Match3Manager::Instance()->BoardRenderer()->pieces) {
    if (piece) HandleOnTileCreated(piece->Tile());
  }
}

void DestroyTilesPair::HandleOnTileCreated(Ref<AbstractTile> tile) {
  if (!tile || !tile->BoardPiece()) return;
  const auto blocker = tile.As<BlockerTile>();
  // A tile that cannot have a colour is tested with the entry's own colour, so its kind alone
  // decides.
  const bool isOne = Accepts(tile->tileType, tile->canHaveColor ? tile->tileColor : tileColor);
  const bool holdsOne = blocker && Accepts(blocker->_toSpawnTileType, blocker->_toSpawnTileColor);
  // The GUID is stored only for a match, and a second announcement of the same tile fails to
  // insert and adds nothing.
  if ((!isOne && !holdsOne) || !_countedTiles.insert(tile->GetTileGUID()).second) return;
  ++numberRequired;
  ++totalNumberRequired;
  OnRequirementChanged();
}

}  // namespace quillmoor
