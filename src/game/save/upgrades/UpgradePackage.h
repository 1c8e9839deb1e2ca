#pragma once

#include "engine/assets/Asset.h"
#include "game/Game.h"

namespace quillmoor {

/// Brings one change of the story content or the save layout into an older save.
class IUpgradePackageHandler {
 public:
  virtual ~IUpgradePackageHandler() = default;
  virtual bool IsUpdateComplete() = 0;
  virtual Task<> ImplementUpgrade() = 0;
};

/// One upgrade of old saves, run at most once for each save: its uid is recorded when it is done.
class UpgradePackage : public Asset {
  ENGINE_TYPE(UpgradePackage, Asset)

 public:
  const std::string& uid() const { return _uid; }
  /// A new handler for this package and the save, at each call.
  virtual Shared<IUpgradePackageHandler> GetUpgradePackageHandler(
      Shared<MemoryCard> memoryCard) = 0;

 protected:
  std::string _uid;
};

/// The base of the handlers of one package kind.
template <class Package>
class UpgradePackageHandler : public IUpgradePackageHandler {
 public:
  UpgradePackageHandler(Shared<Package> upgradePackage, Shared<MemoryCard> memoryCard)
      : _upgradePackage(std::move(upgradePackage)), _memoryCard(std::move(memoryCard)) {}

  bool IsUpdateComplete() override {
    return IsPackageComplete(_memoryCard, _upgradePackage->uid());
  }

 protected:
  Shared<Package> _upgradePackage;
  Shared<MemoryCard> _memoryCard;
};

/// Whether the save records the package as done; never without a save.
bool IsPackageComplete(const Shared<MemoryCard>& memoryCard, const std::string& uid);

/// The packages, in the order in which they run.
class UpgradeManager : public Asset {
  ENGINE_TYPE(UpgradeManager, Asset)

 public:
  UpgradeManager() = default;
  explicit UpgradeManager(std::vector<Shared<UpgradePackage>> packages)
      : _upgradePackages(std::move(packages)) {}

  const std::vector<Shared<UpgradePackage>>& upgradePackages() const { return _upgradePackages; }

 private:
  std::vector<Shared<UpgradePackage>> _upgradePackages;
};

}  // namespace quillmoor
