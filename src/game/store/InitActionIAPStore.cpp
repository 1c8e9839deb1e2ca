/*
 * Builds the `Store` during start-up from two assets, its configuration and the product manifest.
 * When both have loaded, the store is registered as a service, initialised, and offered to the
 * popup queue as a provider. Images for its products are requested ahead of time without waiting
 * for them. The step reports completion in either case, so a failed load does not hold up the
 * start.
 */
#include "engine/render/Sprite.h"
#include "game/backend/client/PlayFabRequestService.h"
#include "game/debug/crash/ILogReporter.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/init/StartUpStep.h"
#include "game/startup/time/TimeService.h"
#include "game/store/Store.h"
#include "game/ui/screens/popups/PopupService.h"

namespace quillmoor {

namespace {

constexpr char IAP_STORE[] = "Assets/Data/Quillmoor/Store/IAPStore.asset";
constexpr char MANIFEST[] = "Assets/Data/Quillmoor/Store/ProductManifest.asset";

}  // namespace

/// Creates the in-app store.
QUILLMOOR_START_UP_STEP(InitActionIAPStore, "InitActionAssetLoader", "InitActionPopupService",
                        "InitActionMemoryCard", "InitActionPlayFabLoginSequence",
                        "InitActionLogReporter", "InitActionABTestService")

Routine InitActionIAPStore::Perform() {
  // Both loads run together.
  const auto configLoad = Assets::Load<StoreConfig>(IAP_STORE);
  const auto manifestLoad = Assets::Load<ProductManifest>(MANIFEST);
  // Both loads are already under way, so waiting for them one after the other takes only as long
  // as the slower one.
  const auto storeConfig = co_await configLoad;
  const auto productManifest = co_await manifestLoad;
  // If either asset is missing, no store is registered by this step.
  if (configLoad.Succeeded() && manifestLoad.Succeeded()) {
    const auto store = MakeShared<Store>(storeConfig, productManifest, Service::Get<MemoryCard>(),
                                         Service::Get<PlayFabRequestService>(),
                                         Service::Get<TimeService>(), Service::Get<ILogReporter>());
    // Registered before `Initialize`, so code that reacts to the initialisation can already find
    // the store.
    Service::Set<Store>(store);
    store->Initialize();
    // Brings the tiles into the cache before the store screen asks for them.
    for (const auto& product : store->GetAvailableProducts()) {
      if (const auto tile = product->GetProductTilePrefabForStore())
        Assets::Load<SceneObject>(tile.address);
      // Products with "coinpack" in their bundle id get no background requested.
      if (product->GetProductBundleId().find("coinpack") == std::string::npos)
        if (const auto background = product->GetTileBackgroundImage())
          Assets::Load<Sprite>(background.address);
    }
    // The popup queue may come up only with the first scene that has it.
    PopupService::WhenCreated(
        store.get(), [store](Ref<PopupService> popups) { popups->RegisterPopupProvider(store); });
  }
  OnComplete();
}

}  // namespace quillmoor
