/*
 * Decides whether a save needs upgrades and runs the outstanding ones in the manager's order.
 * RequiresUpgrade has to come first, because RunUpdates uses the manager and the save without
 * testing them. A package's uid goes into metaGame after its upgrade returns, and the card is
 * written once at the end with the records of the packages that finished.
 */
#include "game/save/upgrades/UpgradeService.h"

#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/transitions/ScreenTransition.h"
#include "game/ui/windows/transitions/TransitionManager.h"

namespace quillmoor {

bool UpgradeService::RequiresUpgrade() {
  if (!_upgradeManager || !_memoryCard || !_memoryCard->metaGame) return false;
  const auto& packages = _upgradeManager->upgradePackages();
  if (_memoryCard->metaGame->GetLastCompletedQuestId().empty()) {
    // Nothing of the old story to carry over; the record reaches the file with the next save.
    for (const auto& package : packages) {
      if (package) _memoryCard->metaGame->CompleteUpgradePackage(package->uid());
    }
    return false;
  }
  // Stops at the first package whose uid is not recorded; the handler is built just to be asked.
  return std::ranges::any_of(packages, [&](const Shared<UpgradePackage>& package) {
    return package && !package->GetUpgradePackageHandler(_memoryCard)->IsUpdateComplete();
  });
}

void UpgradeService::ExecuteUpdates(Action<> onCompleteCallback) {
  RunUpdates(std::move(onCompleteCallback));
}

Task<> UpgradeService::RunUpdates(Action<> onCompleteCallback) {
  const auto transitions = Service::Get<TransitionManager>();
  const Ref<LoadingScreenTransition> transition =
      transitions ? transitions->PushTransition<LoadingScreenTransition>(TRANSITION_ID) : nullptr;
  // A transition already past NotStarted is not waited for.
  if (transition && transition->loadingStage() == LoadingStage::NotStarted) {
    co_await transition->IntroCompleted();
  }

  const auto& packages = _upgradeManager->upgradePackages();
  const size_t count = packages.size();
  for (size_t index = 0; index < count; ++index) {
    // The copy keeps the package alive while the loop is suspended in its handler.
    const Shared<UpgradePackage> package = packages[index];
    if (package) {
      const auto handler = package->GetUpgradePackageHandler(_memoryCard);
      if (!handler->IsUpdateComplete()) {
        try {
          co_await handler->ImplementUpgrade();
        } catch (const std::exception& error) {
          // Neither it nor the later ones are recorded, so the next run tries them again; the
          // player goes on into a working game meanwhile.
          Log::Error("Upgrade {} - {} failed: {}", package->uid(), package->name, error.what());
          break;
        }
        Log::Info("Completed Upgrade: {} - {}", package->uid(), package->name);
        _memoryCard->metaGame->CompleteUpgradePackage(package->uid());
      }
    }
    // Empty slots and packages already done count too: after the second of four the bar stands at
    // 0.5.
    if (transition) transition->UpdateLoadingProgress(float(index + 1) / float(count));
  }

  // Written after a failure as well, so the packages completed before it are not run again.
  _memoryCard->SaveGame(true);
  if (transition && transitions) {
    transitions->PopTransition();
    co_await transition->OutroCompleted();
  }
  if (onCompleteCallback) onCompleteCallback();
}

}  // namespace quillmoor
