#pragma once

#include "engine/render/Sprite.h"
#include "game/Game.h"
#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// One entry of a collect goal: so many tiles of a kind, or of a kind and colour.
class DestroyTilesPair : public Object {
  ENGINE_TYPE(DestroyTilesPair, Object)

 public:
  DestroyTilesPair() = default;
  DestroyTilesPair(int type, bool requireAll, bool byColor, int color, int number,
                   int collected = 0);
  /// Copies everything but the event's handlers.
  DestroyTilesPair(const DestroyTilesPair& other);

  int tileType = 0;
  bool isRequireAll = false;  ///< The number is that of the matching tiles that appear.
  bool isByColor = false;
  int tileColor = 0;
  int numberRequired = 5;  ///< On this board.
  int current = 0;
  int totalNumberRequired = 0;  ///< On this board and the later ones.
  /// Shown instead of the kind's picture, for tiles of a shared kind that look their own.
  Shared<Sprite> picture = nullptr;
  Event<> OnRequirementChanged;

  int Pending() const { return numberRequired - current; }
  Shared<Sprite> uiSprite() const;
  /// Whether tiles of that kind and colour count.
  bool Accepts(int type, int color) const {
    return type == tileType && (!isByColor || color == tileColor);
  }
  /// A copy without the total.
  Shared<DestroyTilesPair> Clone() const;
  /// Lets a require-all entry count the tiles on the board and those yet to come.
  void Initialize();

  /// Also reads "number", the older name of "numberRequired".
  void ReadFrom(const Json& json, ReadContext& context) override;

 private:
  void HandleOnTileCreated(Ref<AbstractTile> tile);

  std::set<int> _countedTiles;
};

using DestroyTilesList = std::vector<Shared<DestroyTilesPair>>;

/// Whether tiles of the kind have a picture of their own for each colour.
bool HasColoredObstacleArt(int tileType);

}  // namespace quillmoor
