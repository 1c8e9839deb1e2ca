#pragma once

#include "game/match3/levels/goals/collect/WinCollectTiles.h"

namespace quillmoor {

/// A collect goal whose entries are drop items.
class AbstractDropGoal : public WinCollectTiles {
  ENGINE_TYPE(AbstractDropGoal, WinCollectTiles)

 public:
  bool CheckErrors() override;
  std::string messageError() const override { return "ERROR: Every tile must be a DropTile"; }

 protected:
  static int DropTileType();
};

/// The drop goal of a board whose items come from a `BasicSpawnerController`.
class DropWinCondition : public AbstractDropGoal {
  ENGINE_TYPE(DropWinCondition, AbstractDropGoal)

 public:
  Event<int, int> OnGoalValueChanged;  ///< The tile type, and how many are needed after this one.

  void InitComponent() override;

 private:
  void HandleOnTargetTileDestroyed(int tileType);
};

/// The drop goal of level documents. It marks the board's exits, and its progress includes how far
/// the items have fallen.
class ZRDropWinCondition : public AbstractDropGoal {
  ENGINE_TYPE(ZRDropWinCondition, AbstractDropGoal)

 public:
  static constexpr const char* kExitGraphicPath = "Game/BoardElements/DropExitGraphic";

  void InitComponent() override;
  float CalculateObjectiveProgress() const override;
  PieceList GetExitBoardPieces() const;
  void PlaceExitGraphicsOnExitPieces();

 private:
  void AddUpDropGoals();
  Routine MarkExitsOnceStable();
  static Ref<SceneObject> SpawnExitGraphic(Ref<Match3BoardPiece> piece);

  std::vector<Ref<SceneObject>> _exitGraphics;
};

}  // namespace quillmoor
