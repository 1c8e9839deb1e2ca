#pragma once

#include "game/match3/board/AbstractBoardController.h"
#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

struct CellGrid;

/// Darkens every playable cell of a board; only lanterns light them again.
class LanternDarknessController : public AbstractBoardController {
  ENGINE_TYPE(LanternDarknessController, AbstractBoardController)

 public:
  static constexpr const char* LANTERN_TILE_PREFAB_NAME = "NVTile_Lantern";
  static constexpr const char* LANTERN_DARKNESS_CONTROLLER_NAME = "LanternDarknessController";

  static bool GetDoesBoardHaveDarkness() { return _doesBoardHaveDarkness; }
  /// From the moment the board is shown until it ends: a lantern made now finds its cell dark.
  static bool GetHasDarknessBeenInstantiated() { return _hasDarknessBeenInstantiated; }

  /// Puts darkness on every cell of the grid that is no tunnel and not empty.
  void SetUpBoardPiecesForDarkness(const CellGrid& grid);
  void InitComponent() override;

 protected:
  void OnDestroy() override;

 private:
  static inline bool _doesBoardHaveDarkness = false;
  static inline bool _hasDarknessBeenInstantiated = false;
};

}  // namespace quillmoor
