#include "game/store/Store.h"

#include "engine/reflect/Describe.h"
#include "game/economy/rewards/RewardData.h"

namespace quillmoor {

ENGINE_DESCRIBE(SKUConfig) {
  ENGINE_FIELDS(externalStoreIDGoogle, externalStoreIDApple, skuPricePoint, skuPricePointUSD);
}

ENGINE_DESCRIBE(ProductConfig) {
  ENGINE_FIELDS(skuConfig, productType, rewardToGrantAfterPurchase,
                productTileReferenceForStoreViewing, imageToDisplayWithinProductTile,
                headerLocalizationKey, productBundleId, bannerForProductTileDisplay,
                productTilePageView, productTileBackgroundImage, bannerForProductTileObject);
}

ENGINE_DESCRIBE(ProductManifest) {
  ENGINE_FIELDS(_productConfigs, _skuConfigs, _externalProductConfigs);
}

ENGINE_DESCRIBE(StoreConfig) {
  ENGINE_FIELDS(GoogleLicenseKey, GoogleMerchantID, autoConsumePurchases,
                autoConsumePendingPurchases);
}

Store::Store(Shared<StoreConfig> storeConfig, Shared<ProductManifest> productManifest,
             Shared<MemoryCard> memoryCard, Shared<PlayFabRequestService> playFabRequestService,
             Shared<TimeService> timeService, Shared<ILogReporter> logReporter)
    : _storeConfig(std::move(storeConfig)),
      _productManifest(std::move(productManifest)),
      _memoryCard(std::move(memoryCard)),
      _timeService(std::move(timeService)),
      _playFabRequestService(std::move(playFabRequestService)),
      _logReporter(std::move(logReporter)) {
  // The platform's store and the backend catalogue fill the product list when they answer.
  NotBuiltYet("store");
}

}  // namespace quillmoor
