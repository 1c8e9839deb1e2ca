#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Shows its object while the requests to show it outnumber those to hide it.
class GameObjectActiveStateTracker : public Component {
  ENGINE_TYPE(GameObjectActiveStateTracker, Component)

 public:
  bool isStateLocked = false;  ///< A tutorial holds the state that it forced.

  void SetActive(bool isActive);
  /// Forgets the count and the lock.
  void ForceState(bool isActive);
  void UpdateActiveStatus();

 private:
  int _maxStateCount = -1;  ///< Negative for no limit.
  int _activeState = 1;
};

}  // namespace quillmoor
