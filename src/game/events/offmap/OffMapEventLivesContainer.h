#pragma once

#include "game/Game.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace quillmoor {

/// The row of a journey's hearts.
class OffMapEventLivesContainer : public Component {
  ENGINE_TYPE(OffMapEventLivesContainer, Component)

 public:
  void Initialize(int /*maxLives*/, int /*currentLives*/, Shared<Sprite> /*brokenHeart*/,
                  Shared<Sprite> /*healthyHeart*/, bool /*animate*/) {
    NotBuiltYet("events");
  }
};

}  // namespace quillmoor
