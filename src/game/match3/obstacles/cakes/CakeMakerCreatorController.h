#pragma once

#include "game/match3/board/AbstractBoardController.h"
#include "game/match3/obstacles/cakes/CakeMaker.h"

namespace quillmoor {

/// Puts a level's cake makers on its board.
class CakeMakerCreatorController : public AbstractBoardController {
  ENGINE_TYPE(CakeMakerCreatorController, AbstractBoardController)

 public:
  Ref<CakeMaker> cakeMakerPrefab;
  std::vector<CakeMakerConfiguration> cakeMakers;

  void InitComponent() override;
};

}  // namespace quillmoor
