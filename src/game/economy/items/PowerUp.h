#pragma once

#include <string>

namespace quillmoor {

/// A power-up and how many of it the player has.
struct PowerUp {
  std::string name;
  int quantity = 0;
};

}  // namespace quillmoor
