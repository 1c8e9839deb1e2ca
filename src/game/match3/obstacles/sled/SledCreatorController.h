#pragma once

#include "game/match3/board/AbstractBoardController.h"
#include "game/match3/obstacles/sled/Sled.h"

namespace quillmoor {

/// Freezes a level's sleds into its board.
class SledCreatorController : public AbstractBoardController {
  ENGINE_TYPE(SledCreatorController, AbstractBoardController)

 public:
  Ref<Sled> sledPrefab;
  std::vector<SledConfiguration> sleds;

  void InitComponent() override;
};

}  // namespace quillmoor
