#pragma once

#include "game/Game.h"

namespace sdk::storekit {
enum class StorekitFailureReason;
struct StorekitFailure;
}  // namespace sdk::storekit

namespace quillmoor {

enum class PlayFabErrorCode;

/// Why the store failed. The platform's reasons keep their numbers; the rest are the backend's
/// answers to a receipt.
enum class StoreFailureReason {
  Unknown = 0,
  PurchasingUnavailable = 1,
  ExistingPurchasePending = 2,
  ProductUnavailable = 3,
  SignatureInvalid = 4,
  UserCancelled = 5,
  PaymentDeclined = 6,
  NetworkError = 7,
  LoginError = 8,
  DownstreamServiceUnavailable = 9,
  InvalidBundleID = 10,
  InvalidCurrencyCode = 11,
  InvalidEnvironmentForReceipt = 12,
  InvalidProductForSubscription = 13,
  InvalidReceipt = 14,
  InvalidVirtualCurrency = 15,
  NoMatchingCatalogItemForReceipt = 16,
  ReceiptAlreadyUsed = 17,
  ReceiptContainsMultipleInAppItems = 18,
  ReceiptDoesNotContainInAppItems = 19,
  SubscriptionAlreadyTaken = 20,
};

/// What every failure of the store travels as, to its listeners and on to the dialog they show:
/// the store never throws.
class StoreFailure : public Object {
 public:
  StoreFailure(std::string message, StoreFailureReason reason)
      : Message(std::move(message)), Reason(reason) {}
  explicit StoreFailure(const sdk::storekit::StorekitFailure& failure);
  /// From the backend's answer to a receipt.
  StoreFailure(PlayFabErrorCode errorCode, std::string errorMessage)
      : Message(std::move(errorMessage)), Reason(MapAndSetStoreFailureReason(errorCode)) {}

  /// The platform's reasons 1 to 8 keep their number; any other is unknown.
  static StoreFailureReason MapAndSetStoreFailureReason(
      sdk::storekit::StorekitFailureReason reason);
  static StoreFailureReason MapAndSetStoreFailureReason(PlayFabErrorCode errorCode);

  /// Localized; empty without the localization service.
  std::string GetConfirmationScreenHeader() const;
  std::string GetConfirmationScreenDescription() const;
  std::string GetConfirmationScreenHeaderKey() const;
  std::string GetConfirmationScreenDescriptionKey() const;
  std::string ToString() const;

  std::string Message;
  StoreFailureReason Reason = StoreFailureReason::Unknown;
};

}  // namespace quillmoor
