#pragma once

#include "engine/assets/Assets.h"
#include "game/Game.h"
#include "game/economy/rewards/TransactionType.h"
#include "game/startup/assets/AssetReferences.h"

namespace sdk::storekit {
struct StorekitProduct;
struct StorekitReceipt;
}  // namespace sdk::storekit

namespace quillmoor {

class CoinRewardData;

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
  AssetReferenceGameObjectQuillmoor productTileReferenceForStoreViewing;
  AssetReferenceQuillmoorSprite imageToDisplayWithinProductTile;
  std::string headerLocalizationKey;
  /// Coin packs carry "coinpack" in it.
  std::string productBundleId;
  AssetReferenceQuillmoorSprite bannerForProductTileDisplay;
  ProductTilePageView productTilePageView = ProductTilePageView::All;
  AssetReferenceQuillmoorSprite productTileBackgroundImage;
  AssetReferenceGameObjectQuillmoor bannerForProductTileObject;
};

/// Everything the store sells or must recognise.
class ProductManifest : public Asset {
  ENGINE_TYPE(ProductManifest, Asset)

 public:
  const std::vector<Shared<ProductConfig>>& GetProductConfigs() const { return _productConfigs; }
  const std::vector<Shared<ProductConfig>>& GetExternalProductConfigs() const {
    return _externalProductConfigs;
  }
  /// Every product's id with the platform's number for a consumable, built on the first call.
  const OrderedMap<std::string, int>& GetProductList();

  /// The store's own products, in the order of its screen.
  std::vector<Shared<ProductConfig>> _productConfigs;
  /// Every product registered with the platform's store, each once.
  std::vector<Shared<SKUConfig>> _skuConfigs;
  /// Sold elsewhere (offers, the piggy bank), and still recognised when the platform reports them.
  std::vector<Shared<ProductConfig>> _externalProductConfigs;

 private:
  std::optional<OrderedMap<std::string, int>> products;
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

/// A read-only view of the platform's receipt of a product.
class ProductReceipt : public Object {
 public:
  explicit ProductReceipt(std::shared_ptr<sdk::storekit::StorekitReceipt> storekitReceipt)
      : _storekitReceipt(std::move(storekitReceipt)) {}

  std::string GetStoreTransactionReceipt() const;
  std::string GetStoreTransactionOrderId() const;
  std::string GetStoreTransactionID() const;
  /// Empty unless the platform's store is the one whose receipts are signed.
  std::string GetStoreTransactionSignature() const;

 private:
  std::shared_ptr<sdk::storekit::StorekitReceipt> _storekitReceipt;
};

/// Something that is sold for money: a product's configuration with the platform's record of it,
/// read live, so that a receipt that the platform replaces shows at once. Without that record (an
/// offline product) it shows the configured price and has no numbers and no receipt.
class Product : public Object, public ITransaction {
  ENGINE_TYPE(Product, Object)

 public:
  Product() = default;
  explicit Product(Shared<ProductConfig> productConfig,
                   std::shared_ptr<sdk::storekit::StorekitProduct> storeKitProduct = nullptr)
      : _productConfig(std::move(productConfig)), _storeKitProduct(std::move(storeKitProduct)) {}

  TransactionType GetTransactionType() const override { return TransactionType::Product; }
  Shared<RewardData> GetRewardData() const;
  std::string GetRewardUID() const { return GetStoreTransactionInternalID(); }
  std::string GetStoreTransactionInternalID() const;
  /// The product's one key everywhere: its id in the platform's store.
  std::string GetExternalStoreUID() const;

  const Shared<ProductConfig>& GetProductConfig() const { return _productConfig; }
  Shared<SKUConfig> GetSKUConfig() const;
  std::string GetProductHeaderLocalizationKey() const;
  std::string GetProductBundleId() const;
  ProductTilePageView GetProductTilePageView() const;
  AssetReferenceGameObjectQuillmoor GetProductTilePrefabForStore() const;
  AssetReferenceQuillmoorSprite GetTileBackgroundImage() const;
  AssetReferenceQuillmoorSprite GetBannerImage() const;
  AssetReferenceGameObjectQuillmoor GetBannerForProductTile() const;
  /// These write the shared configuration: every product of the same asset sees them.
  void SetProductBundleId(const std::string& bundleId);
  void SetProductTilePageView(ProductTilePageView pageView);

  const std::shared_ptr<sdk::storekit::StorekitProduct>& GetStoreKitProduct() const {
    return _storeKitProduct;
  }
  std::string GetPriceOfProductInRegion() const;
  std::string GetStoreKitPriceValue() const;
  std::string GetStoreTransactionCurrencyType() const;
  std::string GetCountryCode() const;
  double GetPriceDouble() const;
  /// Rounded to the nearest: 19.99 is 1999.
  int GetPriceInCentesimalUnits() const;
  int GetPriceInThousandUnits() const;
  int GetPriceInUSDCentesimalUnits() const;
  /// None without a receipt.
  Shared<ProductReceipt> GetProductReceipt() const;
  /// The reward when it is coins, or the first coins of a bundle.
  Shared<CoinRewardData> GetCoinRewardDataIncludedInBundle() const;

  /// Marks the live offer that sells this product as bought.
  void SetPurchasedOffer() const;
  /// Replaces the reward and the platform's product of the shared configuration where given.
  void ProcessABTestOverrideData(Shared<RewardData> reward, Shared<SKUConfig> sku);

  Task<Shared<Sprite>> GetProductTileSpriteForStore() const;
  Task<Shared<Sprite>> GetBannerImageForProductTileDisplay() const;
  Task<Shared<Sprite>> GetProductTileBackgroundImage() const;
  Task<Ref<SceneObject>> GetBannerForProductTileDisplay(Ref<Transform> parent) const;

 private:
  Shared<ProductConfig> _productConfig;
  std::shared_ptr<sdk::storekit::StorekitProduct> _storeKitProduct;
};

}  // namespace quillmoor
