#pragma once

#include "game/Game.h"
#include "game/startup/boot/Singleton.h"

namespace quillmoor {

/// An old table of named tuning values. Levels still look up their starting moves in it, under
/// "Level" + number + "Moves", though a level's own document has the last word.
class TweaksSystem : public DesignPatterns::Singleton<TweaksSystem> {
  ENGINE_TYPE(TweaksSystem, Component)

 public:
  /// The move limit of that level, when the table has one.
  std::optional<int> LevelMoves(int levelNumber) const;

  OrderedMap<std::string, int> intValues;
  OrderedMap<std::string, float> floatValues;
  OrderedMap<std::string, std::string> stringValues;
  float collectiblesSpawnProbability = 0;
  float marchCollectiblesSpawnProbability = 0;
  bool showDebugWarning = false;

  int OfferPrice() const { return 0; }

 protected:
  /// Fills the tables with their defaults, replacing what they held.
  void Awake() override;
};

}  // namespace quillmoor
