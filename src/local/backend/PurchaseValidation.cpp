/*
 * Checks Google Play purchases for the backend and keeps the records that let each order count
 * once. At start the service stores its catalogue in the database, if none is there, and registers
 * one player operation; each request then runs through Validate. Its checks go from signature to
 * purchase state, package, product and order id, and the first to fail throws a Refusal. The
 * receipt is stored only after all of them have passed, so a refused request leaves no record
 * behind.
 */
#include "engine/system/Settings.h"
#include "local/backend/GameBackend.h"
#include "local/devices/billing/Billing.h"

namespace local {
namespace {

using engine::Json;
using Refusal = GameBackend::Refusal;

constexpr char kCatalogue[] = "IAP items";
constexpr Refusal kInvalidReceipt{1021, "Invalid receipt"};
constexpr Refusal kReceiptAlreadyUsed{1022, "Receipt already used"};
constexpr Refusal kInvalidBundleId{1098, "Invalid bundle ID"};
constexpr Refusal kNoMatchingCatalogItem{1178, "No matching catalog item for receipt"};

/// Purchase state of the store's signed purchase data.
constexpr int kPurchased = 1;

/// The products the app store sells, as items of the backend's own catalogue.
Json PurchaseCatalogue() {
  Json items = Json::Array();
  for (const billing::ListedProduct& product : billing::Listing()) {
    items.Push(Json::Object({{"ItemId", product.id},
                             {"CatalogVersion", kCatalogue},
                             {"DisplayName", product.title},
                             {"Consumable", Json::Object({{"UsageCount", 1}})}}));
  }
  return items;
}

/// The backend's side of the in-app purchases: the catalogue of what may be bought, and the check
/// of each Google Play receipt, whose signature must be the merchant's and which counts once.
class PurchaseValidation : public Service {
 public:
  explicit PurchaseValidation(Server& server)
      : _server(server),
        _bundleId(engine::Settings::GetString("app.bundleId", "com.orvane.quillmoor")) {
    // A catalogue already stored is kept, so a changed listing does not reach a database that was
    // filled before.
    if (_server.Db().Load("backend.catalogues", kCatalogue).IsNull())
      _server.Db().Store("backend.catalogues", kCatalogue, PurchaseCatalogue());
    // The handler captures `this`, so the service must live as long as the route can be called.
    server.Get<GameBackend>().RoutePlayer(
        "Client/ValidateGooglePlayPurchase",
        [this](const std::string& playerId, const Json& body) { return Validate(playerId, body); });
  }

 private:
  Json Validate(const std::string& playerId, const Json& body) {
    const std::string receipt = body["ReceiptJson"].StringOr();
    const std::string signature = body["Signature"].StringOr();
    // The signature covers the exact receipt text, so it is checked on the raw string before
    // anything in it is parsed or believed.
    if (receipt.empty() || !billing::Verify(billing::PublicKey(), receipt, signature))
      throw kInvalidReceipt;
    const std::optional<Json> data = Json::TryParse(receipt);
    if (!data || !data->IsObject() || (*data)["purchaseState"].IntOr() != kPurchased)
      throw kInvalidReceipt;
    if ((*data)["packageName"].StringOr() != _bundleId) throw kInvalidBundleId;
    const std::string productId = (*data)["productId"].StringOr();
    // The stored catalogue decides which products are known, not the current listing.
    const Json catalogue = _server.Db().Load("backend.catalogues", kCatalogue);
    const bool known = std::ranges::any_of(catalogue.Items(), [&](const Json& item) {
      return item["ItemId"].StringOr() == productId;
    });
    if (!known) throw kNoMatchingCatalogItem;
    const std::string orderId = (*data)["orderId"].StringOr();
    // The order id is the key of the receipt record, so a receipt without one could not be told
    // from another.
    if (orderId.empty()) throw kInvalidReceipt;
    // The key holds no player id, so an order used by one player is refused to everyone, and
    // sending the same receipt twice gets 1022 the second time.
    if (!_server.Db().Load("backend.receipts", orderId).IsNull()) throw kReceiptAlreadyUsed;
    _server.Db().Store("backend.receipts", orderId,
                       Json::Object({{"PlayFabId", playerId},
                                     {"ProductId", productId},
                                     {"ValidatedAt", _server.Now().ToString("O")}}));
    // The order id doubles as the item's instance id, which ties the answer to its record in
    // "backend.receipts".
    const Json fulfilled = Json::Array({Json::Object(
        {{"ItemId", productId}, {"CatalogVersion", kCatalogue}, {"ItemInstanceId", orderId}})});
    return Json::Object(
        {{"Fulfillments",
          Json::Array({Json::Object({{"FulfilledItems", fulfilled},
                                     {"RecordedPriceCurrency", body["CurrencyCode"]},
                                     {"RecordedPriceAmount", body["PurchasePrice"]}})})}});
  }

  Server& _server;
  std::string _bundleId;
};

LOCAL_SERVICE(PurchaseValidation);

}  // namespace
}  // namespace local
