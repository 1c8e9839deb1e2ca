#pragma once

#include "engine/assets/Assets.h"
#include "game/Game.h"
#include "game/economy/rewards/TransactionType.h"
#include "game/ui/screens/popups/IPopupProvider.h"

namespace quillmoor {

class ILogReporter;
class MemoryCard;
class PlayFabRequestService;
class RewardData;
class TimeService;

/// One product of the platform's store, by its id there.
class SKUConfig : public Asset {
  ENGINE_TYPE(SKUConfig, Asset)

 public:
  std::string externalStoreIDGoogle = "com.orvane.quillmoor.coinpack1";
  std::string externalStoreIDApple = "com.orvane.quillmoor.coinpack1";
  /// Shown when the platform's store has no price for it.
  std::string skuPricePoint;
  int skuPricePointUSD = 0;  ///< In cents.
};

enum class ProductType { Consumable, NonConsumable, Subscription, Unknown };
/// On which pages of the store a product's tile is shown.
enum class ProductTilePageView { All, Single, Scroll, None };

/// What one sellable product is, grants and looks like. Its name is the product's own id.
class ProductConfig : public Asset {
  ENGINE_TYPE(ProductConfig, Asset)

 public:
  Shared<SKUConfig> skuConfig;
  ProductType productType = ProductType::Consumable;
  Shared<RewardData> rewardToGrantAfterPurchase;
  AssetReference productTileReferenceForStoreViewing;
  AssetReference imageToDisplayWithinProductTile;
  std::string headerLocalizationKey;
  /// Coin packs carry "coinpack" in it.
  std::string productBundleId;
  AssetReference bannerForProductTileDisplay;
  ProductTilePageView productTilePageView = ProductTilePageView::All;
  AssetReference productTileBackgroundImage;
  AssetReference bannerForProductTileObject;
};

/// Everything the store sells or must recognise.
class ProductManifest : public Asset {
  ENGINE_TYPE(ProductManifest, Asset)

 public:
  /// The store's own products, in the order of its screen.
  std::vector<Shared<ProductConfig>> _productConfigs;
  /// Every product registered with the platform's store, each once.
  std::vector<Shared<SKUConfig>> _skuConfigs;
  /// Sold elsewhere (offers, the piggy bank), and still recognised when the platform reports them.
  std::vector<Shared<ProductConfig>> _externalProductConfigs;
};

/// The settings handed to the platform's store.
class StoreConfig : public Asset {
  ENGINE_TYPE(StoreConfig, Asset)

 public:
  std::string GoogleLicenseKey;
  std::string GoogleMerchantID;
  bool autoConsumePurchases = false;
  bool autoConsumePendingPurchases = false;
};

/// Something that is sold for money: a product's configuration with the platform's record of it.
class Product : public Object, public ITransaction {
 public:
  Product() = default;
  explicit Product(Shared<ProductConfig> productConfig)
      : _productConfig(std::move(productConfig)) {}

  TransactionType GetTransactionType() const override { return TransactionType::Product; }
  Shared<RewardData> GetRewardData() const {
    return _productConfig ? _productConfig->rewardToGrantAfterPurchase : nullptr;
  }
  std::string GetProductBundleId() const {
    return _productConfig ? _productConfig->productBundleId : std::string();
  }
  AssetReference GetProductTilePrefabForStore() const {
    return _productConfig ? _productConfig->productTileReferenceForStoreViewing : AssetReference();
  }
  AssetReference GetTileBackgroundImage() const {
    return _productConfig ? _productConfig->productTileBackgroundImage : AssetReference();
  }

 private:
  Shared<ProductConfig> _productConfig;
};

/// The in-app store.
class Store : public Object, public IPopupProvider {
 public:
  Store() = default;
  /// Brings up the platform's store with the manifest's products when the device is online.
  Store(Shared<StoreConfig> storeConfig, Shared<ProductManifest> productManifest,
        Shared<MemoryCard> memoryCard, Shared<PlayFabRequestService> playFabRequestService,
        Shared<TimeService> timeService, Shared<ILogReporter> logReporter);

  /// With the product and how the player came to buy it.
  Event<Shared<Product>, const std::string&> OnIAPPurchaseStarted;
  /// With the product and what went wrong.
  Event<Shared<Product>, const std::string&> OnIAPPurchaseFailed, OnIAPConsumeFailed;
  Event<Shared<Product>> OnIAPConsumeSuccessful;

  const Shared<StoreConfig>& GetStoreConfig() const { return _storeConfig; }
  const Shared<ProductManifest>& GetProductManifest() const { return _productManifest; }
  /// The store's own products that the platform offers; empty until it has answered.
  const std::vector<Shared<Product>>& GetAvailableProducts() const { return _products; }

  /// Tells the platform's store that the purchase was delivered.
  Task<bool> ConsumeProduct(Shared<Product> product) {
    NotBuiltYet("store");
    return CompletedTask(false);
  }

  // Offers the purchases that were paid for and not yet granted.
  bool HasPopupForLocation(PopupLocation) override {
    NotBuiltYet("store");
    return false;
  }
  Shared<PopupInfoConfig> GetPopupInfoConfig() override {
    NotBuiltYet("store");
    return nullptr;
  }
  void DisplayPopup(Action<bool> onDisplayCompleted) override {
    NotBuiltYet("store");
    onDisplayCompleted(false);
  }

 private:
  Shared<StoreConfig> _storeConfig;
  Shared<ProductManifest> _productManifest;
  std::vector<Shared<Product>> _products;
  Shared<MemoryCard> _memoryCard;
  Shared<TimeService> _timeService;
  Shared<PlayFabRequestService> _playFabRequestService;
  Shared<ILogReporter> _logReporter;
};

}  // namespace quillmoor
