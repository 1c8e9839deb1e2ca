#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/common/json/JsonTable.h"

/// The records that the stores, their analytics and the game exchange about products and purchases.
namespace sdk::storekit {

/// Which app store a purchase runs on.
enum class StorekitStore {
  Google = 0,
  Amazon = 1,
  iOS = 2,
  FacebookCloud = 3,
  Flexion = 4,
  Fake = 100
};
enum class StorekitProductType { Consumable = 0, NonConsumable = 1, Subscription = 2, Unknown = 3 };
enum class StorekitPurchaseStatus { UnspecifiedState = 0, Purchased = 1, Pending = 2 };
enum class StorekitFailureReason {
  Unknown = 0,
  PurchasingUnavailable = 1,
  ExistingPurchasePending = 2,
  ProductUnavailable = 3,
  SignatureInvalid = 4,
  UserCancelled = 5,
  PaymentDeclined = 6,
  NetworkError = 7,
  LoginError = 8,
  AlreadyAcknowledged = 9,
  PaymentPending = 10,
  NotInitialized = 11,
};

/// Why a purchase, consumption or catalogue request failed.
struct StorekitFailure {
  StorekitFailure() = default;
  StorekitFailure(std::string message, StorekitFailureReason reason)
      : Message(std::move(message)), Reason(reason) {}

  std::string Message;
  StorekitFailureReason Reason = StorekitFailureReason::Unknown;
};

/// The store's own details of a purchase; derived records add each store's fields.
struct StorekitReceiptObject {
  virtual ~StorekitReceiptObject() = default;

  /// A `StorekitPurchaseStatus` number.
  std::int32_t purchaseState = 0;

  virtual void DescribeJson(JsonTable& table);
};

struct AndroidStorekitReceipt : StorekitReceiptObject {
  std::string signature;
  std::string packageName;
  std::int64_t purchaseTime = 0;
  std::string purchaseToken;
  bool autoRenewing = false;
  bool acknowledged = false;
  std::int64_t subscriptionExpirationDate = 0;           ///< Unix seconds.
  std::int64_t subscriptionFreeTrialExpirationDate = 0;  ///< Unix seconds.

  void DescribeJson(JsonTable& table) override;
};

struct AppleStorekitReceipt : StorekitReceiptObject {
  std::string originalTransactionIdentifier;
  std::int64_t purchaseDate = 0;
  std::int64_t originalPurchaseDate = 0;
  std::int64_t subscriptionExpirationDate = 0;
  std::int64_t cancellationDate = 0;

  void DescribeJson(JsonTable& table) override;
};

struct FacebookStorekitReceipt : StorekitReceiptObject {
  std::string signedRequest;

  void DescribeJson(JsonTable& table) override;
};

/// One purchase of a product.
struct StorekitReceipt {
  StorekitReceipt() = default;
  explicit StorekitReceipt(std::string analyticsTransactionId)
      : AnalyticsTransactionId(std::move(analyticsTransactionId)) {}

  std::string productId;
  std::string orderId;
  /// What the store needs to consume the purchase.
  std::string consumeToken;
  std::int32_t quantity = 1;
  /// The store's receipt text, which the backend validates.
  std::string receipt;
  std::string AnalyticsTransactionId;
  bool shouldTrack = false;
  std::string receiptObjectJson;
  std::shared_ptr<StorekitReceiptObject> ReceiptObject;

  StorekitPurchaseStatus PurchaseStatus() const;
  /// Only Android receipts are ever acknowledged.
  bool WasAcknowledged() const;

  void DescribeJson(JsonTable& table);
};

/// A product of the store's catalogue. The catalogue owns it and replaces its receipt as the
/// purchase goes on; the game keeps the same objects.
struct StorekitProduct {
  StorekitProduct() = default;
  explicit StorekitProduct(std::string productId);
  StorekitProduct(std::string productId, std::shared_ptr<StorekitReceipt> receipt,
                  StorekitProductType type);
  StorekitProduct(std::string productId, std::string transactionId);
  /// Derives the country, the numeric price and the currency symbol from the texts.
  StorekitProduct(std::string title, std::string description, std::string currency,
                  std::string price, std::string productId,
                  std::shared_ptr<StorekitReceipt> receipt, StorekitProductType type);

  std::string Title;
  std::string Description;
  std::string Currency;
  std::string CurrencySymbol;
  std::string Country;
  std::string Price;
  /// `Price` without its currency characters.
  std::string PriceValue;
  double PriceDouble = 0;
  std::string ProductId;
  std::string IntroductoryPrice;
  std::string IntroductoryPriceValue;
  double IntroductoryPriceDouble = 0;
  std::int64_t IntroductoryPricePeriod = 0;
  std::int32_t IntroductoryPriceCycles = 0;
  std::string UserId;
  bool IsFreeTrial = false;
  std::shared_ptr<StorekitReceipt> Receipt;
  StorekitProductType Type = StorekitProductType::Consumable;

  /// It has a receipt with text: it has been bought and not consumed.
  bool hasReceipt() const;
  StorekitPurchaseStatus PurchaseStatus() const;
  void SetReceipt(std::shared_ptr<StorekitReceipt> receipt) { Receipt = std::move(receipt); }

  void DescribeJson(JsonTable& table);
};

using StorekitProductPtr = std::shared_ptr<StorekitProduct>;

/// The body of every store event that the billing plug-in sends.
struct NativeMessage {
  StorekitProductPtr StorekitProduct;
  std::vector<StorekitProductPtr> StorekitProducts;
  std::int32_t FailureReason = 0;
  bool SubscriptionActive = false;

  /// Fills in the transaction ids and reads the store's receipt details.
  void CastReceiptData(StorekitStore store);

  void DescribeJson(JsonTable& table);
};

}  // namespace sdk::storekit
