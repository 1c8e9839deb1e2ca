#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

class TileGravityController;

/// Drives every tile's gravity once a frame, lowest first. Resting tiles are only looked at in
/// turn, each once in a period.
class GravityStepsController : public Component {
  ENGINE_TYPE(GravityStepsController, Component)

 public:
  /// For each board, as it is shown.
  void InitComponent();
  void GravitySteps();

 private:
  using GravityAction = void (*)(TileGravityController&, float deltaTime);
  using GravityList = std::vector<Ref<TileGravityController>>;

  void HandleOnSpawnedTile(Ref<AbstractTile> tile);
  void HandleOnTileChanged(Ref<Match3BoardPiece>, Ref<AbstractTile>, Ref<AbstractTile> oldTile);
  void UpdateAuxiliarGravitiesList();
  void UpdateMapActionToBoardAsync();
  void UpdateRestingCell(int index);
  void ApplyGravity(GravityAction action);
  void MapActionToGravityList(GravityAction action, float deltaTime);
  int CellCount() const;
  /// Cells are counted from the bottom right.
  Ref<TileGravityController> GravityOfCell(int index) const;

  Ref<GameBoard> _board;
  GravityList _justSpawnedGravities;
  GravityList _noPieceGravities;
  GravityList _auxiliaryGravities;  ///< Both of those: the tiles that no cell holds.
  std::vector<float> _lastUpdatedTimes;
  float _lastUpdatedAuxiliariesTime = 0;
  int _lastUpdatedIndex = 0;
  bool _isSubscribed = false;
  bool _isPaused = false;
};

}  // namespace quillmoor
