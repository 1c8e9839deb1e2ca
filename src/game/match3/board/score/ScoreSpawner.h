#pragma once

#include "game/Game.h"

namespace quillmoor {

class ZRFloatingLabelManager;

/// Shows points as a floating label in the colour of the tile that scored.
class ScoreSpawner : public Component {
  ENGINE_TYPE(ScoreSpawner, Component)

 public:
  Ref<ZRFloatingLabelManager> floatingLabelManager;

  void SpawnScore(Ref<Transform> target, int score, int tileColor);
  void HandleOnPointsObtained(Ref<Transform> target, int score, int tileColor) {
    SpawnScore(target, score, tileColor);
  }
};

}  // namespace quillmoor
