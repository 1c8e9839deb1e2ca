#pragma once

#include "game/match3/board/AbstractBoardController.h"
#include "game/match3/obstacles/troll/TrollBallStructure.h"

namespace quillmoor {

class TrollPathBoardPieceRenderer;

/// Raises a level's troll cairns, keeps the paths that the balls follow to them, and draws the
/// paths.
class TrollBallStructureController : public AbstractBoardController {
  ENGINE_TYPE(TrollBallStructureController, AbstractBoardController)

 public:
  static constexpr const char* TROLL_BALL_STRUCTURE_TOKEN = "TrollBallStructureController";
  static constexpr const char* TROLL_BALL_TILE = "NVTile_TrollBall";
  static constexpr const char* TROLL_PATH_BOARDPIECE = "TrollPathBoardPiece";
  static constexpr const char* TROLL_PATH = "TrollPath";

  /// The structures exist; balls already on the board set up their paths.
  static inline Event<> OnSetUpTrollBallTargetStructures;

  Ref<TrollBallStructure> trollBallStructurePrefab;

  static Ref<TrollBallStructureController> Create(Ref<Transform> parent);
  /// The active board's, if it has one.
  static Ref<TrollBallStructureController> Find();

  void InitComponent() override;
  void AddTrollBallStructureConfiguration(const TrollBallStructureConfiguration& configuration);
  /// The path that starts at that cell; empty for none.
  std::vector<CellPos> GetTrollBallTilePathWay(int row, int column) const;
  /// The place of the cell on the path that starts at `start`, less one; -1 for the first cell and
  /// for a cell not on that path.
  int GetPreviousTrollPathIndex(BoardCoord start, BoardCoord cell) const;
  Ref<TrollBallStructure> GetTrollBallStructure(int row, int column) const;
  /// Takes turns through the launch sounds.
  std::string GetAlternatingTrollBallStructureAudio();
  /// Shapes each cell's piece of a path, up to the structure's cell.
  void SetUpIndividualTrollPaths(const std::vector<Ref<TrollPathBoardPieceRenderer>>& renderers,
                                 BoardCoord structureCell);
  bool GetHasTrollBallStructuresBeenInstantiated() const { return _hasTrollBallStructuresSetUp; }

  const std::vector<Ref<TrollBallStructure>>& trollBallStructureInstances() const {
    return _trollBallStructureInstances;
  }

  /// The path renderer on a cell, if the cell is on a path.
  static Ref<TrollPathBoardPieceRenderer> PathRendererAt(BoardCoord cell);

 protected:
  void OnDestroy() override { _hasTrollBallStructuresSetUp = false; }

 private:
  void PrepareHiddenPaths();

  std::vector<std::string> _trollBallsLauchedAudios;
  std::vector<TrollBallStructureConfiguration> _trollBallStructureConfigurations;
  std::vector<Ref<TrollBallStructure>> _trollBallStructureInstances;
  std::map<BoardCoord, std::vector<CellPos>> _trollBallTrollPaths;
  int _currentTrollBallAudioIndex = 0;
  bool _hasTrollBallStructuresSetUp = false;
};

}  // namespace quillmoor
