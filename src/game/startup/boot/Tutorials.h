#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The tutorials as the rest of the game asks after them. Their loader, a component of the game
/// manager (`GameManager::tutorialLoader`), answers; a scene made without it has none.
class Tutorials : public Component {
  ENGINE_TYPE(Tutorials, Component)

 public:
  /// Whether tutorials start at all; off in builds and tests that run without them.
  virtual bool areActive() const = 0;
  virtual bool isRunningTutorial() const = 0;
  /// Whether the level opens with a tutorial that the player has not finished yet.
  virtual bool levelHasTutorialToCome(const std::string& levelFile) const = 0;
  /// Windows shown between these two calls start no tutorial.
  virtual void RemoveWindowShownSubscription() = 0;
  virtual void AddWindowShownSubscription() = 0;
};

}  // namespace quillmoor
