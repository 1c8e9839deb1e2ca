#pragma once

#include "game/Game.h"

namespace quillmoor {

class BoostConfigList;
class BoostUI;

/// The row of boosts that the player may take into a level.
class BoostSelector : public Component {
  ENGINE_TYPE(BoostSelector, Component)

 public:
  using Boosts = std::vector<Shared<InGameBoostConfig>>;

  Event<Shared<BoostConfig>> OnLockedBoostUIClicked;
  Boosts unlimitedBoosts;

  void Initialize(Shared<LevelInfo> levelInfo, Shared<InventoryService> inventory);
  const Boosts& inGameBoostConfigs() const { return _inGameBoostConfigs; }
  /// The level context's own list, so that a choice lands there at once.
  Boosts& selectedBoosts() const;

 protected:
  void Update() override;

 private:
  void CreateButton(Shared<BoostConfig> config, int index);
  bool IsHeldBackByTutorial() const;
  void HandleOnBoostUIClicked(Ref<BoostUI> button, Shared<InGameBoostConfig> config);
  void HandleOnUnlimitedBoostTriggered(bool active, Shared<InGameBoostConfig> config);

  Ref<Transform> _boostUIParent;
  Ref<BoostUI> _boostUIPrefab;
  Boosts _inGameBoostConfigs;
  Shared<LevelInfo> _levelInfo;
  Shared<InventoryService> _inventoryService;
  Shared<BoostConfigList> _preLevelBoostConfigs;  ///< Until their buttons have been made.
  std::vector<Ref<BoostUI>> _boostUIs;
};

}  // namespace quillmoor
