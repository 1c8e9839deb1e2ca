#pragma once

#include "game/Game.h"

namespace quillmoor {

class LevelModifiersWrapper;

/// The oldest app versions that may be played, and that are not reminded to update.
struct GameVersions {
  std::string minRequiredVersion;
  std::string minRecommendedVersion;
};

/// The settings that can be changed remotely for every player. Content writes it as the remote
/// document does.
class GlobalConfig : public Object {
  ENGINE_TYPE(GlobalConfig, Object)

 public:
  /// Reads the remote document; what it lacks keeps its default.
  void Read(const Json& json);
  void ReadFrom(const Json& json, ReadContext& context) override { Read(json); }

  int maxLevels = 1000;  ///< How many levels of the main map are released.
  int lastRoom = 0;      ///< The last chapter open to players; 0 or less for no limit.
  Shared<LevelModifiersWrapper> levelModifiers;
  std::optional<quillmoor::GameVersions> gameVersions;
  /// Releases levels by a schedule instead of `maxLevels`.
  bool enableAutomaticWorldUnlock = false;
  bool sunsetPopupEnabled = false;
};

}  // namespace quillmoor
