#pragma once

#include "game/Forward.h"

namespace quillmoor {

/// What a new player's save starts with.
class InitialDataLoader {
 public:
  /// Adds the initial power-ups that are missing and a track for every map, and saves.
  static void ReadInitialData(MemoryCard& memoryCard);
  /// Gives every map of the level list an unlocked track. On a first launch the list arrives after
  /// the save has been made, and the game manager calls this again.
  static void AddMapProgressions(MemoryCard& memoryCard);

 private:
  static void AddInitialPowerUps(MemoryCard& memoryCard);
};

}  // namespace quillmoor
