#pragma once

namespace quillmoor {

/// What the mappers ask of the level before they make a sound.
class LevelAudioGate {
 public:
  /// There is a level manager.
  static bool HasLevel();
  static bool HasGameStarted();
  static bool IsSpawningBoosts();
  static bool IsLevelOver();
};

}  // namespace quillmoor
