#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// One kind of tile.
struct TileTypeClass {
  ENGINE_STRUCT(TileTypeClass)

  std::string tileName;
  std::string localizedName;
  std::string family = "Basic";
  Shared<Sprite> uiSprite = nullptr;
};

/// The table of tile kinds; a tile's `tileType` is the number of its row.
class TileTypeAsset : public Asset {
  ENGINE_TYPE(TileTypeAsset, Asset)

 public:
  static constexpr int NORMAL = 0;
  static constexpr int BOMB = 1;
  static constexpr int COLORBOMB = 2;
  static constexpr int DIRECTIONAL_HOR = 3;
  static constexpr int DIRECTIONAL_VER = 4;
  static constexpr int CRYSTALBOMB = 5;
  static constexpr int TIMEBOMB = 6;
  static constexpr int AUXILIAR_PANEL_TILE_TYPE = 19;
  static constexpr int SUPER_CHARGER = 37;
  static constexpr int PINECONE_TILE_TYPE = 38;
  static constexpr int WALL_TILE_TYPE = 39;
  static constexpr int LANTERN_TILE_TYPE = 40;
  static constexpr int SPLITTER_TILE_TYPE = 43;
  static constexpr int TROLL_BALL_TILE_TYPE = 44;
  static constexpr int SNOW_CONE_TILE_TYPE = 45;
  static constexpr int BROKEN_TILE_TILE_TYPE = 47;
  static constexpr int TREE_MECHANIC_TILE = 49;
  static constexpr int SURPRISE_BOX_TILE = 50;
  static constexpr const char* FAMILY_BASIC = "Basic";
  static constexpr const char* FAMILY_TRIGGER = "Trigger";

  /// Starts with the plain tile and the six power pieces.
  TileTypeAsset();

  /// The table of the running game.
  static Shared<TileTypeAsset> Current();

  std::vector<TileTypeClass> tileNames;
  std::vector<std::string> blockTileNames;  ///< Left out of `GetLocalizedNames`.
  std::vector<std::string> dropWinNames;
  std::vector<std::string> families{FAMILY_BASIC, FAMILY_TRIGGER};

  /// -1 when no row has the name.
  int GetTileByName(std::string_view tileName) const;
  int GetTileByLocalizedName(std::string_view localizedName) const;
  /// These throw std::out_of_range for a number without a row.
  const std::string& GetNameByIndex(int index) const;
  const std::string& GetLocalizedNameByIndex(int index) const;
  const std::string& GetTileFamily(int index) const;
  /// Empty when no row has the name.
  std::string GetTileFamily(std::string_view tileName) const;
  Shared<Sprite> GetSpriteFromTile(int index) const;

  std::vector<std::string> GetNames() const;
  std::vector<std::string> GetLocalizedNames() const;
  std::vector<std::string> GetDropWinLocalizedName() const { return dropWinNames; }
  std::vector<std::string> GetFamilyNames() const { return families; }

  static bool IsDirectional(int tileType);
  static bool IsDirectional(Ref<AbstractTile> tile);
  static bool IsNotNormalNorTrigger(Ref<AbstractTile> tile);
};

}  // namespace quillmoor
