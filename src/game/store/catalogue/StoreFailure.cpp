/*
 * Turns a failure of the platform's store or of the backend into one StoreFailureReason, and that
 * reason into the texts of a dialog. The number is translated once, at construction, by the
 * overload of MapAndSetStoreFailureReason that fits its source. From then on the key methods look
 * at Reason alone, and the two methods without Key in their name localize what the key methods
 * return.
 */
#include "game/store/catalogue/StoreFailure.h"

#include "game/backend/api/PlayFabModels.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "sdk/purchase/models/StorekitModels.h"

namespace quillmoor {

namespace {

/// The backend's published numbers for what it finds wrong with a receipt.
constexpr std::pair<int, StoreFailureReason> kBackendReasons[] = {
    {1021, StoreFailureReason::InvalidReceipt},
    {1022, StoreFailureReason::ReceiptAlreadyUsed},
    {1051, StoreFailureReason::InvalidVirtualCurrency},
    {1096, StoreFailureReason::ReceiptDoesNotContainInAppItems},
    {1097, StoreFailureReason::ReceiptContainsMultipleInAppItems},
    {1098, StoreFailureReason::InvalidBundleID},
    {1127, StoreFailureReason::DownstreamServiceUnavailable},
    {1178, StoreFailureReason::NoMatchingCatalogItemForReceipt},
    {1179, StoreFailureReason::InvalidCurrencyCode},
    {1300, StoreFailureReason::InvalidEnvironmentForReceipt},
    {1338, StoreFailureReason::InvalidProductForSubscription},
    {1340, StoreFailureReason::SubscriptionAlreadyTaken},
};

// Localized is asked only once its service is set, so a failure that comes earlier has empty
// texts.
std::string LocalizedOrNothing(const std::string& key) {
  if (!Service::IsSet<LocalizationService>()) return {};
  return Localized(key);
}

}  // namespace

StoreFailure::StoreFailure(const sdk::storekit::StorekitFailure& failure)
    : Message(failure.Message), Reason(MapAndSetStoreFailureReason(failure.Reason)) {}

StoreFailureReason StoreFailure::MapAndSetStoreFailureReason(
    sdk::storekit::StorekitFailureReason reason) {
  // The numbers 1 to 8 mean the same in both enums, so a cast is enough: 7 becomes NetworkError.
  // The bound matters, as a platform reason 9 would otherwise pass for
  // DownstreamServiceUnavailable, which belongs to the backend.
  const int number = static_cast<int>(reason);
  return number >= 1 && number <= 8 ? static_cast<StoreFailureReason>(number)
                                    : StoreFailureReason::Unknown;
}

StoreFailureReason StoreFailure::MapAndSetStoreFailureReason(PlayFabErrorCode errorCode) {
  // Code 1022 gives ReceiptAlreadyUsed; a code that is not in the table falls through to Unknown.
  for (const auto& [code, reason] : kBackendReasons)
    if (code == static_cast<int>(errorCode)) return reason;
  return StoreFailureReason::Unknown;
}

// Must be kept in step with the description's switch below. A reason without a case, such as
// InvalidReceipt, pairs "store_purchase_cancelled" with "store_generic_failure".
std::string StoreFailure::GetConfirmationScreenHeaderKey() const {
  switch (Reason) {
    case StoreFailureReason::ExistingPurchasePending:
    case StoreFailureReason::LoginError:
      return "oops";
    case StoreFailureReason::NetworkError:
      return "store_network_unavailable";
    default:
      return "store_purchase_cancelled";
  }
}

std::string StoreFailure::GetConfirmationScreenDescriptionKey() const {
  switch (Reason) {
    case StoreFailureReason::ExistingPurchasePending:
      return "store_purchase_pending";
    case StoreFailureReason::LoginError:
      return "store_login_failed";
    case StoreFailureReason::NetworkError:
      return "store_internet_failed";
    default:
      return "store_generic_failure";
  }
}

std::string StoreFailure::GetConfirmationScreenHeader() const {
  return LocalizedOrNothing(GetConfirmationScreenHeaderKey());
}

std::string StoreFailure::GetConfirmationScreenDescription() const {
  return LocalizedOrNothing(GetConfirmationScreenDescriptionKey());
}

std::string StoreFailure::ToString() const {
  return "Message:" + Message + "\nReason:" + std::string(EnumName(Reason)) + "\n";
}

}  // namespace quillmoor
