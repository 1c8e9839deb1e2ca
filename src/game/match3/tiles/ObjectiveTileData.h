#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// A kind of tile that a goal asks for.
struct ObjectiveTileData {
  ObjectiveTileData() = default;
  ObjectiveTileData(int tileType, int tileColor, int priority);

  int tileType = -1;
  int tileColor = 0;
  std::string tileFamily;
  int priority = -1;
};

/// Where a goal or a board action keeps the tiles it asks for.
class ObjectiveHelper : public Component {
  ENGINE_TYPE(ObjectiveHelper, Component)

 public:
  void SetObjetive(std::vector<ObjectiveTileData> data) { _data = std::move(data); }
  std::vector<ObjectiveTileData>& GetObjetive() { return _data; }

 private:
  std::vector<ObjectiveTileData> _data;
};

/// What a goal tile was, for its flight to the goal panel, which the tile does not outlive.
struct ObjectiveTileIdentity {
  ObjectiveTileIdentity() = default;
  explicit ObjectiveTileIdentity(Ref<AbstractTile> tile);

  int tileType = 0;
  int tileColor = 0;
  int tileValue = 0;
  std::string pieceCollectedAudio;
};

}  // namespace quillmoor
