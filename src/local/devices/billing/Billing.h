#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"

/// The phone's app store as the desktop stands it in: a billing service of its own behind the
/// native bridge, with a payment sheet over the game, purchases kept in the device's folder and
/// receipts signed by the merchant key it made at first use.
namespace local::billing {

/// The reasons the billing service gives, by the numbers it sends.
enum class Failure {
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

/// What the player does on the payment sheet.
enum class Answer { Pay, Cancel, Decline, PayLater };

/// The requests whose next answers can be planned.
enum class Request { Initialize, Purchase, Consume };

/// One product as the store lists it in one country.
struct Price {
  std::string country;
  std::string currency;
  std::int64_t micros = 0;  ///< Millionths of the currency's unit.
};

struct ListedProduct {
  std::string id;
  std::string title;
  std::string description;
  int type = 0;  ///< 0 consumable, 1 non-consumable, 2 subscription.
  std::vector<Price> prices;
};

/// A purchase the store holds: paid or waiting for payment, and not yet consumed.
struct Purchase {
  std::string orderId;
  std::string productId;
  std::string token;
  bool paid = false;
  std::int64_t purchaseTime = 0;  ///< Milliseconds since 1970.
  /// The signed purchase data, and its signature in Base64.
  std::string receipt;
  std::string signature;
};

/// Every product the store sells for this app.
const std::vector<ListedProduct>& Listing();
/// The price text as the store shows it: "$1.99", "1,99 €", "£1.49".
std::string PriceText(const Price& price);

/// The public half of the merchant key, as Base64 text; the setting "store.publicKey" when it is
/// given, else the key the store made for this device at first use.
std::string PublicKey();
/// Whether `signature` (Base64) signs `text` with the public key given as Base64 text.
bool Verify(const std::string& publicKey, const std::string& text, const std::string& signature);

/// Where the store keeps its records: the setting "billing.dir", else "device/billing" in the data
/// folder, apart from the game's own files.
std::string Folder();

/// Plans the answers to the next requests of a kind, in order: each is used once. Kept on disk, so
/// a plan outlives a restart of the game.
void PlanFailure(Request request, Failure reason, int times = 1);
/// Answers the payment sheet for the player from now on; none shows it again.
void SetAutoAnswer(std::optional<Answer> answer);
/// The next receipt is signed with a key that is not the merchant's, and the phone's own check of
/// it is skipped, as on a tampered phone.
void ForgeNextReceipt();
/// Pays the waiting purchase of a product, or of every product; false when there is none.
bool Settle(const std::string& productId = {});
/// The purchases the store holds, in the order they were made.
std::vector<Purchase> Purchases();
/// The order ids of every purchase consumed so far.
std::vector<std::string> Consumed();
/// The reason with that name; none for an unknown name.
std::optional<Failure> FailureNamed(std::string_view name);

}  // namespace local::billing
