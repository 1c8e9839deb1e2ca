#pragma once

#include <vector>

#include "game/Game.h"

namespace quillmoor {

/// One prize of a bundle: its picture and quantity, with the sparkles its owner plays.
class RewardElementInStarterBundleUI : public Component {
  ENGINE_TYPE(RewardElementInStarterBundleUI, Component)

 public:
  void Init(const Shared<RewardData>& rewardData);
  const std::vector<Ref<ParticleSystem>>& GetParticleSystems() const { return _particleSystems; }

 private:
  Ref<Image> _rewardImage;
  Ref<Text> _numberOfRewardGivenTextComponent;
  std::vector<Ref<ParticleSystem>> _particleSystems;
};

/// The chest side of a bundle's panel, which shows the coins the bundle holds.
class ChestPanelStarterBundleUI : public Component {
  ENGINE_TYPE(ChestPanelStarterBundleUI, Component)

 public:
  void Init(const Shared<RewardData>& coinRewardData);

 private:
  Ref<Text> _chestPanelCoinCountTextComponent;
};

}  // namespace quillmoor
