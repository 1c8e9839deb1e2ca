#pragma once

#include "game/Game.h"

namespace quillmoor {

class BoardAnimationsData;
class Match3Configuration;

/// The engine tunings and swap timings that a round can use, by their asset names.
class RoundConfiguration : public Asset {
  ENGINE_TYPE(RoundConfiguration, Asset)

 public:
  static constexpr const char* DEFAULT_MATCH_CONFIG = "RegularRound";
  static constexpr const char* DEFAULT_MATCH_ANIMATION_CONFIG = "RegularRoundAnimationData";

  std::vector<Shared<Match3Configuration>> roundConfigs;
  std::vector<Shared<BoardAnimationsData>> animationRoundConfigs;

  Shared<Match3Configuration> GetRoundConfiguration(std::string_view configName) const;
  Shared<BoardAnimationsData> GetAnimationConfiguration(std::string_view configName) const;
};

}  // namespace quillmoor
