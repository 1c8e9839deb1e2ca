/*
 * Answers what a store product is, costs and grants by combining two sources: the game's own
 * config, which holds ids, the reward and tile art, and the platform store's product, which holds
 * the price, currency, country and receipt. Either may be absent, and the plain getters then
 * return an empty value, null or zero instead of failing. The setters and the test override write
 * into the config, so later getters see the change. A receipt is handed out in a ProductReceipt,
 * which reads through to the store's receipt in the same tolerant way.
 */
#include "game/store/catalogue/Product.h"

#include <cmath>

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "game/economy/rewards/RewardData.h"
#include "game/economy/rewards/records/CurrencyRewards.h"
#include "game/economy/rewards/records/MultiPrizeRewardData.h"
#include "game/startup/boot/Service.h"
#include "game/store/offers/OffersService.h"
#include "sdk/purchase/models/PriceUtils.h"
#include "sdk/purchase/models/StorekitModels.h"

namespace quillmoor {

using sdk::storekit::AndroidStorekitReceipt;
using sdk::storekit::PriceUtils;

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
  // The products cache is not listed, as GetProductList derives it from _skuConfigs.
  ENGINE_FIELDS(_productConfigs, _skuConfigs, _externalProductConfigs);
}

ENGINE_DESCRIBE(StoreConfig) {
  ENGINE_FIELDS(GoogleLicenseKey, GoogleMerchantID, autoConsumePurchases,
                autoConsumePendingPurchases);
}

// The list is built on the first call and kept, so SKUs added to _skuConfigs afterwards do not
// show up in it. The reference points into this manifest and must not outlive it.
const OrderedMap<std::string, int>& ProductManifest::GetProductList() {
  if (!products) {
    // Creating the map before filling it marks the list as built even when there are no SKUs, so
    // an empty manifest is not scanned again on each call.
    products.emplace();
    // Null entries are skipped. Ids are map keys, so two SKUs with the same Google id give one
    // entry, and every value is 0.
    for (const auto& sku : _skuConfigs)
      if (sku) (*products)[sku->externalStoreIDGoogle] = 0;
  }
  return *products;
}

std::string ProductReceipt::GetStoreTransactionReceipt() const {
  return _storekitReceipt ? _storekitReceipt->receipt : std::string();
}

std::string ProductReceipt::GetStoreTransactionOrderId() const {
  return _storekitReceipt ? _storekitReceipt->orderId : std::string();
}

std::string ProductReceipt::GetStoreTransactionID() const {
  return _storekitReceipt ? _storekitReceipt->AnalyticsTransactionId : std::string();
}

std::string ProductReceipt::GetStoreTransactionSignature() const {
  if (!_storekitReceipt) return {};
  // Only the Android receipt type carries a signature. The cast gives null for another type or for
  // a missing receipt object, and both end as an empty string.
  const auto android =
      std::dynamic_pointer_cast<AndroidStorekitReceipt>(_storekitReceipt->ReceiptObject);
  return android ? android->signature : std::string();
}

// Null means there is no config or that it names no reward; the purchase reports take either as a
// product that grants nothing.
Shared<RewardData> Product::GetRewardData() const {
  return _productConfig ? _productConfig->rewardToGrantAfterPurchase : nullptr;
}

std::string Product::GetStoreTransactionInternalID() const {
  return _productConfig ? _productConfig->name : std::string();
}

// The Google id serves as the product's identity whatever the platform: SetPurchasedOffer matches
// offers by it, and GetProductList uses the same field for its keys.
std::string Product::GetExternalStoreUID() const {
  return _productConfig && _productConfig->skuConfig
             ? _productConfig->skuConfig->externalStoreIDGoogle
             : std::string();
}

Shared<SKUConfig> Product::GetSKUConfig() const {
  return _productConfig ? _productConfig->skuConfig : nullptr;
}

std::string Product::GetProductHeaderLocalizationKey() const {
  return _productConfig ? _productConfig->headerLocalizationKey : std::string();
}

std::string Product::GetProductBundleId() const {
  return _productConfig ? _productConfig->productBundleId : std::string();
}

ProductTilePageView Product::GetProductTilePageView() const {
  return _productConfig ? _productConfig->productTilePageView : ProductTilePageView::None;
}

AssetReferenceGameObjectQuillmoor Product::GetProductTilePrefabForStore() const {
  return _productConfig ? _productConfig->productTileReferenceForStoreViewing
                        : AssetReferenceGameObjectQuillmoor();
}

AssetReferenceQuillmoorSprite Product::GetTileBackgroundImage() const {
  return _productConfig ? _productConfig->productTileBackgroundImage
                        : AssetReferenceQuillmoorSprite();
}

// Hands out the reference without loading it; GetBannerImageForProductTileDisplay loads the same
// image.
AssetReferenceQuillmoorSprite Product::GetBannerImage() const {
  return _productConfig ? _productConfig->bannerForProductTileDisplay
                        : AssetReferenceQuillmoorSprite();
}

AssetReferenceGameObjectQuillmoor Product::GetBannerForProductTile() const {
  return _productConfig ? _productConfig->bannerForProductTileObject
                        : AssetReferenceGameObjectQuillmoor();
}

// The id is stored in the config, with no copy in the product, so without a config the call does
// nothing and GetProductBundleId stays empty.
void Product::SetProductBundleId(const std::string& bundleId) {
  if (_productConfig) _productConfig->productBundleId = bundleId;
}

void Product::SetProductTilePageView(ProductTilePageView pageView) {
  if (_productConfig) _productConfig->productTilePageView = pageView;
}

// The store's own price text wins because it is what the player's region is charged. The
// configured price point stands in until a store product is present.
std::string Product::GetPriceOfProductInRegion() const {
  if (_storeKitProduct) return _storeKitProduct->Price;
  const auto sku = GetSKUConfig();
  return sku ? sku->skuPricePoint : std::string();
}

std::string Product::GetStoreKitPriceValue() const {
  return _storeKitProduct ? _storeKitProduct->PriceValue : std::string();
}

std::string Product::GetStoreTransactionCurrencyType() const {
  return _storeKitProduct ? _storeKitProduct->Currency : std::string();
}

std::string Product::GetCountryCode() const {
  return _storeKitProduct ? _storeKitProduct->Country : std::string();
}

// Zero also stands for "no store product yet", so callers cannot tell that case from a price of
// zero.
double Product::GetPriceDouble() const {
  return _storeKitProduct ? PriceUtils::GetFinalDoublePrice(*_storeKitProduct) : 0.0;
}

// A price such as 19.99 has no exact binary form, so its product with 100 lies just under 1999;
// truncating it would lose a cent.
int Product::GetPriceInCentesimalUnits() const {
  return static_cast<int>(std::lround(GetPriceDouble() * 100.0));
}

int Product::GetPriceInThousandUnits() const {
  // Rounded for the same reason as the centesimal price: 19.99 has to come out as 19990 even if
  // the binary product falls slightly short of it.
  return static_cast<int>(std::lround(GetPriceDouble() * 1000.0));
}

// Taken from the SKU config as a ready integer, so it needs no rounding and does not depend on the
// store product or its currency.
int Product::GetPriceInUSDCentesimalUnits() const {
  const auto sku = GetSKUConfig();
  return sku ? sku->skuPricePointUSD : 0;
}

// Each call wraps the store's current receipt in a new object, so compare receipts by content, not
// by pointer. Null tells the caller that there is no store product or that it has no receipt yet.
Shared<ProductReceipt> Product::GetProductReceipt() const {
  if (!_storeKitProduct || !_storeKitProduct->hasReceipt()) return nullptr;
  return MakeShared<ProductReceipt>(_storeKitProduct->Receipt);
}

// A reward that is itself coins is returned directly; otherwise the first coin prize of a bundle
// is. Amounts are not added up: a bundle with coin prizes of 500 and 200 returns the one of 500.
// The search goes one level deep, so a bundle inside a bundle is not opened.
Shared<CoinRewardData> Product::GetCoinRewardDataIncludedInBundle() const {
  const Shared<RewardData> reward = GetRewardData();
  if (const auto coins = reward.As<CoinRewardData>()) return coins;
  if (const auto bundle = reward.As<MultiPrizeRewardData>())
    for (const auto& prize : bundle->prizeRewardDatas)
      if (const auto coins = prize.As<CoinRewardData>()) return coins;
  return nullptr;
}

// Const because it is the matching offer that changes, not this product.
void Product::SetPurchasedOffer() const {
  const auto offers = Service::Get<OffersService>();
  if (!offers) return;
  const std::string id = GetExternalStoreUID();
  for (const auto& offer : offers->GetValidOffers()) {
    // Offers are matched by store id rather than by object, so an offer holding another Product
    // instance for the same SKU still counts. The search stops at the first match, so one purchase
    // marks at most one offer.
    if (offer && offer->GetProduct() && offer->GetProduct()->GetExternalStoreUID() == id) {
      offer->Purchased();
      return;
    }
  }
}

ENGINE_DESCRIBE(Product) {}

// The two overrides are independent, and a null argument keeps the current value. Replacing the
// SKU also changes what GetExternalStoreUID returns and the fallback price, so apply overrides
// before those are read.
void Product::ProcessABTestOverrideData(Shared<RewardData> reward, Shared<SKUConfig> sku) {
  if (!_productConfig) return;
  if (reward) _productConfig->rewardToGrantAfterPurchase = std::move(reward);
  if (sku) _productConfig->skuConfig = std::move(sku);
}

// The three sprite loaders and the banner call below read the config directly, so they are meant
// for products that have one. The sprite arrives through the task rather than on return.
Task<Shared<Sprite>> Product::GetProductTileSpriteForStore() const {
  return _productConfig->imageToDisplayWithinProductTile.LoadAssetAsync().AsTask();
}

Task<Shared<Sprite>> Product::GetBannerImageForProductTileDisplay() const {
  return _productConfig->bannerForProductTileDisplay.LoadAssetAsync().AsTask();
}

Task<Shared<Sprite>> Product::GetProductTileBackgroundImage() const {
  return _productConfig->productTileBackgroundImage.LoadAssetAsync().AsTask();
}

// Unlike the sprites, the banner is instantiated under the given parent and not just loaded, so
// each call asks for another instance.
Task<Ref<SceneObject>> Product::GetBannerForProductTileDisplay(Ref<Transform> parent) const {
  return _productConfig->bannerForProductTileObject.InstantiateAsync(parent);
}

}  // namespace quillmoor
