#pragma once

#include "game/match3/board/AbstractBoardController.h"
#include "game/match3/levels/document/MechanicInfos.h"

namespace quillmoor {

/// The sound that a quilt makes as it reaches the goal panel.
struct QuiltsCollectAudioSerialization {
  ENGINE_STRUCT(QuiltsCollectAudioSerialization)

  std::string _fakeQuiltsObjectiveHitHUD;
};

/// The colour groups of a level's quilts, which kinds of quilt its goal collects, and the sounds of
/// their arrival at the goal.
class QuiltsController : public AbstractBoardController {
  ENGINE_TYPE(QuiltsController, AbstractBoardController)

 public:
  static constexpr const char* QUILTS_TILE_A_PREFAB_NAME = "NVTile_Quilts_A";
  static constexpr const char* QUILTS_TILE_B_PREFAB_NAME = "NVTile_Quilts_B";
  static constexpr const char* QUILTS_TILE_C_PREFAB_NAME = "NVTile_Quilts_C";
  static constexpr const char* QUILTS_CONTROLLER_NAME = "QuiltsController";

  void SetUpQuiltTilesColorGroup(const std::vector<QuiltsControllerInfo>& quilts);
  void InitComponent() override;
  int GetQuiltsPermanentColorGroup(int row, int col) const;
  /// The group of a cell whose quilt has not drawn its strings yet, or 0.
  int GetQuiltsNeighboringQuilts(int row, int col) const;
  void RemoveQuiltsColorGroup(int row, int col) { _neighboring.erase({row, col}); }
  /// The kind is 0, 1 or 2, for quilts A, B and C.
  bool IsQuiltTileTypeCollectable(int kind) const;
  bool collectAllQuiltTileTypes() const { return _collectAllQuiltTileTypes; }
  void PlayRandomQuiltsHUDAudio() const;

 private:
  using Cell = std::pair<int, int>;

  bool _collectAllQuiltTileTypes = true;
  bool _collectQuiltTileA = false, _collectQuiltTileB = false, _collectQuiltTileC = false;
  std::vector<QuiltsCollectAudioSerialization> _quiltsCollectAudioSerialization;
  std::map<Cell, int> _permanent, _neighboring;
  std::map<int, std::string> _quiltsAudioCollectDictionary;
};

}  // namespace quillmoor
