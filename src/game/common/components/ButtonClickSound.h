#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Plays a sound of its own when its object's button is clicked.
class ButtonClickSound : public Component {
  ENGINE_TYPE(ButtonClickSound, Component)

 public:
  void playClickSound();

  std::string soundEvent;
  bool markAsNotInteractableAfterFirstClick = false;

 protected:
  void Start() override;
};

}  // namespace quillmoor
