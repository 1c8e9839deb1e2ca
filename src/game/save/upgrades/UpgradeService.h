#pragma once

#include "game/save/upgrades/UpgradePackage.h"

namespace quillmoor {

/// Runs the upgrade packages that an older save still needs, behind a loading transition, before
/// the story world loads it.
class UpgradeService : public Object {
 public:
  static constexpr char TRANSITION_ID[] = "UpgradeTransition";

  UpgradeService(Shared<UpgradeManager> upgradeManager, Shared<MemoryCard> memoryCard)
      : _upgradeManager(std::move(upgradeManager)), _memoryCard(std::move(memoryCard)) {}

  /// A player who has finished no quest has nothing to upgrade: every package is then recorded
  /// as done.
  bool RequiresUpgrade();
  /// Returns at once; calls back when every package has run or failed, and the save is written.
  void ExecuteUpdates(Action<> onCompleteCallback = {});

 private:
  Task<> RunUpdates(Action<> onCompleteCallback);

  Shared<UpgradeManager> _upgradeManager;
  Shared<MemoryCard> _memoryCard;
};

}  // namespace quillmoor
