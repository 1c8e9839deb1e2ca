/*
 * Answers questions about tile types from one table in which a row's position is the type number.
 * Lookups by name scan a column and give -1 on a miss, while the name and family lookups by number
 * share a range check that throws. The sprite lookup does its own check and gives null instead.
 */
#include "game/match3/tiles/TileTypeAsset.h"

#include <stdexcept>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {
namespace {

// The member pointer selects the column to compare. The match is exact, and the first of several
// equal rows wins: in the starting table "Bomb" gives 1 and "bomb" gives -1.
int FindRow(const std::vector<TileTypeClass>& rows, std::string TileTypeClass::* column,
            std::string_view text) {
  const auto row = std::ranges::find(rows, text, column);
  return row == rows.end() ? -1 : static_cast<int>(row - rows.begin());
}

/// The row of a tile type; a number that names none, as a level or a script may give, is refused
/// with its number.
const TileTypeClass& Row(const std::vector<TileTypeClass>& rows, int index) {
  // The size is cast to int to keep the comparison signed, so -1, the miss value of the name
  // lookups, is refused as well.
  if (index < 0 || index >= static_cast<int>(rows.size()))
    throw std::out_of_range("There is no tile type " + std::to_string(index));
  return rows[static_cast<std::size_t>(index)];
}

}  // namespace

ENGINE_DESCRIBE(TileTypeClass) { ENGINE_FIELDS(tileName, localizedName, family, uiSprite); }
ENGINE_DESCRIBE(TileTypeAsset) { ENGINE_FIELDS(tileNames, blockTileNames, dropWinNames, families); }

// The order must agree with the constants NORMAL to TIMEBOMB, because position is the type number:
// "Directional_ver" is the fifth row and so type 4.
TileTypeAsset::TileTypeAsset()
    : tileNames{{"Normal", "Normal", FAMILY_BASIC},
                {"Bomb", "Bomb", FAMILY_TRIGGER},
                {"ColorBomb", "Color Bomb", FAMILY_TRIGGER},
                {"Directional_hor", "Directional horizontal", FAMILY_TRIGGER},
                {"Directional_ver", "Directional vertial", FAMILY_TRIGGER},
                {"CrystalBomb", "Crystal Bomb", FAMILY_TRIGGER},
                {"TimeBomb", "Time Bomb", FAMILY_TRIGGER}} {}

Shared<TileTypeAsset> TileTypeAsset::Current() {
  return Assets::Get<TileTypeAsset>("TileTypeAsset");
}

int TileTypeAsset::GetTileByName(std::string_view tileName) const {
  return FindRow(tileNames, &TileTypeClass::tileName, tileName);
}

int TileTypeAsset::GetTileByLocalizedName(std::string_view localizedName) const {
  return FindRow(tileNames, &TileTypeClass::localizedName, localizedName);
}

const std::string& TileTypeAsset::GetNameByIndex(int index) const {
  return Row(tileNames, index).tileName;
}

const std::string& TileTypeAsset::GetLocalizedNameByIndex(int index) const {
  return Row(tileNames, index).localizedName;
}

const std::string& TileTypeAsset::GetTileFamily(int index) const {
  return Row(tileNames, index).family;
}

std::string TileTypeAsset::GetTileFamily(std::string_view tileName) const {
  const int index = GetTileByName(tileName);
  // The miss is caught here because the overload that takes a number would throw for -1.
  return index < 0 ? "" : GetTileFamily(index);
}

Shared<Sprite> TileTypeAsset::GetSpriteFromTile(int index) const {
  return index >= 0 && index < std::ssize(tileNames) ? tileNames[index].uiSprite : nullptr;
}

std::vector<std::string> TileTypeAsset::GetNames() const {
  std::vector<std::string> names;
  for (const TileTypeClass& row : tileNames) names.push_back(row.tileName);
  return names;
}

std::vector<std::string> TileTypeAsset::GetLocalizedNames() const {
  std::vector<std::string> names;
  for (const TileTypeClass& row : tileNames) {
    // The block list is compared with localizedName, not tileName. Each row left out shifts the
    // later ones, so a position in the result is not a tile type.
    if (std::ranges::count(blockTileNames, row.localizedName) == 0) {
      names.push_back(row.localizedName);
    }
  }
  return names;
}

bool TileTypeAsset::IsDirectional(int tileType) {
  return tileType == DIRECTIONAL_HOR || tileType == DIRECTIONAL_VER;
}

bool TileTypeAsset::IsDirectional(Ref<AbstractTile> tile) { return IsDirectional(tile->tileType); }

bool TileTypeAsset::IsNotNormalNorTrigger(Ref<AbstractTile> tile) {
  // Reads the tile's own isTrigger flag, which TriggerTile sets in its constructor, and not the
  // family in the table.
  return tile->tileType != NORMAL && !tile->isTrigger;
}

}  // namespace quillmoor
