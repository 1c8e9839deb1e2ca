#pragma once

namespace quillmoor {

/// How hard a level was designed to be.
enum class InternalDifficultyCategory {
  None,
  AutoWin,
  Easy,
  Medium,
  Medium2,
  Hard,
  Hard2,
  Extreme,
  Extreme2,
};

/// How hard the player is told a level is.
enum class MessagedDifficultyCategory { None, Normal, Hard, SuperHard };

/// The difficulty at which a level of the map is replayed.
enum class DifficultyEnum { Normal, Expert, Master, Min };

}  // namespace quillmoor
