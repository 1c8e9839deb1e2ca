#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Marks a pooled object, and says how its pool is sized. There is no release call: the object is
/// back in its pool as soon as it is inactive.
class Poolable : public Component {
  ENGINE_TYPE(Poolable, Component)

 public:
  enum class ACTION_WHEN_EMPTY { RETURN_NULL, RETURN_OLDEST, CREATE_NEW };

  virtual bool IsAvailable() { return !sceneObject->ActiveSelf(); }
  virtual void Activate() { sceneObject->SetActive(true); }

  int poolSize = 0;  ///< How many are made in advance; no upper bound.
  ACTION_WHEN_EMPTY actionWhenEmpty = ACTION_WHEN_EMPTY::CREATE_NEW;
};

/// Deactivates its object some time after each activation, which returns it to its pool.
class DisableOnTime : public Component {
  ENGINE_TYPE(DisableOnTime, Component)

 public:
  float disableTime = 5;  ///< Seconds of game time.

 protected:
  void OnEnable() override;
};

}  // namespace quillmoor
