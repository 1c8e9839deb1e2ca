#pragma once

#include "engine/assets/Asset.h"
#include "game/Game.h"

namespace quillmoor {

/// One table of challenges.
class ChallengeTableConfig : public Asset {
  ENGINE_TYPE(ChallengeTableConfig, Asset)
};

/// The tables a challenge event draws its missions from; only the first is drawn from.
class ChallengeQueueConfig : public Asset {
  ENGINE_TYPE(ChallengeQueueConfig, Asset)

 public:
  const std::vector<Shared<ChallengeTableConfig>>& GetChallengeTableConfigs() const {
    return _tableConfigs;
  }
  void SetChallengeTableConfigs(std::vector<Shared<ChallengeTableConfig>> configs) {
    _tableConfigs = std::move(configs);
  }

 private:
  std::vector<Shared<ChallengeTableConfig>> _tableConfigs;
};

}  // namespace quillmoor
