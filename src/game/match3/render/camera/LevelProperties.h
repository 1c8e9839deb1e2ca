#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Which scene a level is played in.
enum class TargetGameScene { Default = 0, Game = 1, GameSummer = 2 };

/// What a level's scene object says of the level: its conditions, and the scene it belongs to.
class LevelProperties : public Component {
  ENGINE_TYPE(LevelProperties, Component)

 public:
  Ref<AbstractWinCondition> winConditions;
  Ref<AbstractLoseCondition> loseConditions;
  TargetGameScene targetGameScene = TargetGameScene::Default;

  /// Takes the first win condition on the object or under it; false when there is none.
  bool TryWinConditionsSetup();
  /// Takes the first lose condition on the object or under it; false when there is none.
  bool TryLoseConditionsSetup();
};

}  // namespace quillmoor
