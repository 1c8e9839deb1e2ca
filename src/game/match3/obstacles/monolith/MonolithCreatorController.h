#pragma once

#include "game/match3/board/AbstractBoardController.h"
#include "game/match3/obstacles/monolith/Monolith.h"

namespace quillmoor {

/// Raises a level's monoliths on its board.
class MonolithCreatorController : public AbstractBoardController {
  ENGINE_TYPE(MonolithCreatorController, AbstractBoardController)

 public:
  Ref<Monolith> monolithPrefab;
  std::vector<MonolithConfiguration> monoliths;

  void InitComponent() override;
};

}  // namespace quillmoor
