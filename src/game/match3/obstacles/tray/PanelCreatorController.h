#pragma once

#include "game/match3/board/AbstractBoardController.h"
#include "game/match3/obstacles/tray/AppleTray.h"

namespace quillmoor {

/// Puts a level's apple trays on its board.
class PanelCreatorController : public AbstractBoardController {
  ENGINE_TYPE(PanelCreatorController, AbstractBoardController)

 public:
  Ref<AppleTray> appleTrayPrefab;
  std::vector<AppleTrayConfiguration> appleTrays;

  void InitComponent() override;

 private:
  void CreateAppleTraysFromData();
};

}  // namespace quillmoor
