/*
 * Runs the store's side of a purchase: the game calls named methods over the native bridge, and
 * results come back as event messages instead of return values. Initialize must succeed before a
 * purchase can start, since it records the products and types the game asked for. A purchase
 * passes its checks, waits for the payment sheet or an automatic answer, and is signed and saved
 * before success is reported; consuming it then frees the product to be bought again. Settle works
 * from outside on the same stored records and tells the most recently created service, if it still
 * lives.
 */
#include "engine/reflect/Enum.h"
#include "engine/system/Random.h"
#include "engine/time/DateTime.h"
#include "local/devices/billing/Billing.h"
#include "local/devices/billing/BillingRecords.h"
#include "local/devices/billing/PaymentSheet.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "platform/device/NativeBridge.h"

#include <random>

namespace local::billing {
namespace {

using engine::Json;
using platform::NativeArguments;

/// Purchase states as the store's receipt details number them.
constexpr int kPurchased = 1;
constexpr int kPending = 2;

// Null for a product the store doesn't sell. The pointer leads into the static listing, so it may
// be kept.
const ListedProduct* Listed(const std::string& productId) {
  for (const ListedProduct& product : Listing()) {
    if (product.id == productId) return &product;
  }
  return nullptr;
}

// A phone in a country without its own price gets the first one, in dollars. Each product
// therefore needs at least one price, as front() on an empty list is undefined.
const Price& PriceHere(const ListedProduct& product) {
  const std::string& country = platform::Device::Profile().country;
  for (const Price& price : product.prices) {
    if (price.country == country) return price;
  }
  return product.prices.front();
}

/// The phone's own randomness: a game seeded for a repeatable run must not make the phone hand
/// out the same order ids at every start.
engine::RandomStream& PhoneRandom() {
  static engine::RandomStream stream = [] {
    std::random_device device;
    // Two draws fill the upper and lower halves of the 64-bit seed. It is done once, and all ids
    // of the run come from this one stream.
    return engine::RandomStream(std::uint64_t{device()} << 32 | device());
  }();
  return stream;
}

// Built character by character, so leading zeros stay and the length is exact: four digits may
// come out as "0042".
std::string Digits(int count) {
  std::string digits;
  for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + PhoneRandom().Index(10));
  return digits;
}

std::string Letters(int count) {
  std::string letters;
  for (int i = 0; i < count; ++i) letters += static_cast<char>('a' + PhoneRandom().Index(26));
  return letters;
}

/// The phone's billing service. It answers on later frames with events to the scene object its
/// plug-in context names, as the real one does.
class BillingService : public platform::NativeObject,
                       public std::enable_shared_from_this<BillingService> {
 public:
  BillingService(std::string receiver, std::string store, std::string publicKey,
                 std::string merchantId)
      : _receiver(std::move(receiver)),
        _store(std::move(store)),
        _appKey(std::move(publicKey)),
        _merchantId(std::move(merchantId)) {
    // The names given to Define are what the game calls, so they must stay as they are. Each
    // handler returns an empty value; the outcome arrives through Send.
    Define("initialize", [this](const NativeArguments& arguments) {
      Initialize(arguments.at(0).AsString());
      return Json();
    });
    Define("purchase", [this](const NativeArguments& arguments) {
      Purchase(arguments.at(0).AsString());
      return Json();
    });
    Define("consume", [this](const NativeArguments& arguments) {
      Consume(arguments.at(0).AsString(), arguments.at(1).AsString());
      return Json();
    });
    Define("isSubscriptionActive", [this](const NativeArguments& arguments) {
      CheckSubscription(arguments.at(0).AsString());
      return Json();
    });
    // Repeats the event for each paid purchase not yet consumed, so the game can deliver what it
    // missed. Purchases still waiting for payment are left out until Settle marks them paid.
    Define("refreshPurchases", [this](const NativeArguments&) {
      for (const billing::Purchase& held : Purchases()) {
        if (held.paid) Send("OnPendingPurchase", ProductJson(held.productId, &held));
      }
      return Json();
    });
    Define("setReceiptValidation", [this](const NativeArguments& arguments) {
      _validateReceipts = arguments.at(0).AsBool();
      return Json();
    });
  }

  /// Tells the game that a purchase it waited for has been paid.
  void Paid(const billing::Purchase& purchase) {
    // Before a successful start the event is dropped. The purchase isn't lost, as Initialize
    // attaches the receipt of a held purchase to its product.
    if (_initialized) Send("OnPendingPurchase", ProductJson(purchase.productId, &purchase));
  }

 private:
  // The event data is dumped to text and placed as a string in the outer JSON, so the receiver has
  // to parse twice. A null product and an absent reason are left out of the data altogether; a
  // cancelled purchase, for one, carries FailureReason 5.
  void Send(std::string_view event, Json product, std::string message = {},
            std::optional<Failure> reason = std::nullopt, Json extra = Json::Object()) {
    Json data = extra;
    if (!product.IsNull()) data.Set("StorekitProduct", product);
    if (reason) data.Set("FailureReason", static_cast<int>(*reason));
    const Json body = Json::Object({{"Event", event}, {"Message", message}, {"Data", data.Dump()}});
    platform::NativeBridge::SendMessage(_receiver, "OnEventReceived", body.Dump());
  }

  void Fail(std::string_view event, Json product, Failure reason, std::string message) {
    Send(event, std::move(product), std::move(message), reason);
  }

  // Pass a held purchase to include its receipt, or null for the bare product. A negative type
  // means the game named none, and the listing's type is used. A product that isn't listed is
  // described by its id alone, which lets failures for unknown products be reported too.
  Json ProductJson(const std::string& productId, const billing::Purchase* held, int type = -1) {
    const ListedProduct* listed = Listed(productId);
    if (!listed) return Json::Object({{"ProductId", productId}});
    const Price& price = PriceHere(*listed);
    const std::string text = PriceText(price);
    std::string value;
    std::string symbol;
    // Splits the price text into number and sign. "MX$39.00" gives the symbol "MX$" and the value
    // "39.00". In "2,29 €" the sign follows the digits and is not collected, so the symbol stays
    // empty and the fallback below supplies the euro sign.
    for (const char c : text) {
      if ((c >= '0' && c <= '9') || c == ',' || c == '.') {
        value += c;
      } else if (value.empty()) {
        symbol += c;
      }
    }
    Json product = Json::Object({{"Title", listed->title},
                                 {"Description", listed->description},
                                 {"Currency", price.currency},
                                 {"CurrencySymbol", symbol.empty() ? "€" : symbol},
                                 {"Country", price.country},
                                 {"Price", text},
                                 {"PriceValue", value},
                                 {"PriceDouble", static_cast<double>(price.micros) / 1e6},
                                 {"ProductId", listed->id},
                                 {"Type", type >= 0 ? type : listed->type}});
    if (held) product.Set("Receipt", ReceiptJson(*held));
    return product;
  }

  // The details are nested as JSON text, while the signed receipt is passed on unchanged, because
  // its signature covers those exact characters.
  Json ReceiptJson(const billing::Purchase& held) const {
    const Json details = Json::Object({{"purchaseState", held.paid ? kPurchased : kPending},
                                       {"signature", held.signature},
                                       {"packageName", platform::Device::Profile().bundleId},
                                       {"purchaseTime", held.purchaseTime},
                                       {"purchaseToken", held.token},
                                       {"acknowledged", false}});
    return Json::Object({{"productId", held.productId},
                         {"orderId", held.orderId},
                         {"consumeToken", held.token},
                         {"quantity", 1},
                         {"receipt", held.receipt},
                         {"receiptObjectJson", details.Dump()}});
  }

  /// The purchase data that the merchant key signs.
  void SignReceipt(billing::Purchase& purchase, bool forged) const {
    purchase.receipt = Json::Object({{"orderId", purchase.orderId},
                                     {"packageName", platform::Device::Profile().bundleId},
                                     {"productId", purchase.productId},
                                     {"purchaseTime", purchase.purchaseTime},
                                     {"purchaseState", purchase.paid ? kPurchased : kPending},
                                     {"purchaseToken", purchase.token},
                                     {"merchantId", _merchantId},
                                     {"quantity", 1}})
                           .Dump();
    // Must come after the receipt text is complete. Any later change to a field in it, such as the
    // purchase state, needs a new signature, as in Settle.
    purchase.signature = Sign(purchase.receipt, forged);
  }

  /// The key the app was built with; the store's own when the app names none.
  std::string AppKey() const { return _appKey.empty() ? PublicKey() : _appKey; }

  // Takes a list such as "a:0,b:2", which gives a with type 0 and b with type 2. The earlier list
  // is dropped first, so a second start replaces the products instead of adding to them.
  void Initialize(const std::string& entries) {
    _requested.clear();
    for (std::string_view rest = entries; !rest.empty();) {
      const std::size_t comma = rest.find(',');
      // At the last entry there is no comma, and substr with npos takes all that remains; the next
      // line then empties the rest and ends the loop.
      const std::string_view entry = rest.substr(0, comma);
      rest = comma == rest.npos ? std::string_view() : rest.substr(comma + 1);
      // The last colon separates the type, so an id may itself contain colons. An entry without
      // one is skipped.
      const std::size_t colon = entry.rfind(':');
      if (colon == entry.npos) continue;
      _requested.emplace_back(std::string(entry.substr(0, colon)),
                              std::atoi(std::string(entry.substr(colon + 1)).c_str()));
    }
    if (!platform::Device::Profile().IsOnline()) {
      return Fail("OnInitializeFail", Json(), Failure::NetworkError,
                  "The store cannot be reached.");
    }
    // Asked after the network check, so being offline doesn't use up a planned failure.
    if (const auto reason = TakePlannedFailure(Request::Initialize)) {
      return Fail("OnInitializeFail", Json(), *reason,
                  fmt::format("The store could not start: {}.", engine::EnumName(*reason)));
    }
    const std::vector<billing::Purchase> held = Purchases();
    Json products = Json::Array();
    for (const auto& [id, type] : _requested) {
      if (!Listed(id)) continue;  // The store lists only what it sells.
      // Held purchases match whether paid or waiting; the state in the receipt tells the game
      // which it is.
      const auto purchase = std::ranges::find(held, id, &billing::Purchase::productId);
      products.Push(ProductJson(id, purchase == held.end() ? nullptr : &*purchase, type));
    }
    // Set before the event goes out, because the game may respond to it with a purchase, which is
    // refused while this is false.
    _initialized = true;
    Send("OnInitializeSuccess", Json(), {}, std::nullopt,
         Json::Object({{"StorekitProducts", products}}));
  }

  // The type the game gave at initialization, or -1 for an id it didn't name, which ProductJson
  // takes as a sign to use the listing's type.
  int TypeOf(const std::string& productId) const {
    for (const auto& [id, type] : _requested) {
      if (id == productId) return type;
    }
    return -1;
  }

  // Each refusal ends in one failure event, and the checks run from the product itself to the
  // planned failure. That one comes last, so a purchase refused for another reason leaves the plan
  // for the next attempt.
  void Purchase(const std::string& productId) {
    const ListedProduct* listed = Listed(productId);
    if (!_initialized || !listed) {
      return Fail("OnPurchaseFail", ProductJson(productId, nullptr), Failure::ProductUnavailable,
                  "The item is not available for purchase.");
    }
    const std::vector<billing::Purchase> held = Purchases();
    // A purchase still waiting for payment blocks the product as well; it can be bought again only
    // once the held one is paid and consumed.
    if (std::ranges::find(held, productId, &billing::Purchase::productId) != held.end()) {
      return Fail("OnPurchaseFail", ProductJson(productId, nullptr, TypeOf(productId)),
                  Failure::ExistingPurchasePending, "Item already owned.");
    }
    if (!platform::Device::Profile().IsOnline()) {
      return Fail("OnPurchaseFail", ProductJson(productId, nullptr, TypeOf(productId)),
                  Failure::NetworkError, "The store cannot be reached.");
    }
    if (_paying) {
      return Fail("OnPurchaseFail", ProductJson(productId, nullptr, TypeOf(productId)),
                  Failure::Unknown, "Another purchase is under way.");
    }
    if (const auto reason = TakePlannedFailure(Request::Purchase)) {
      return Fail("OnPurchaseFail", ProductJson(productId, nullptr, TypeOf(productId)), *reason,
                  fmt::format("The purchase failed: {}.", engine::EnumName(*reason)));
    }
    _paying = true;
    // Holds the service weakly and copies the product id, since the answer may come after the game
    // has let the service go. It then does nothing.
    const auto answer = [weak = weak_from_this(), productId](Answer given) {
      if (const auto self = weak.lock()) self->Answered(productId, given);
    };
    if (const auto automatic = AutoAnswer()) {
      // On a later frame, as a player's tap would be at the earliest.
      return platform::Platform::Post([answer, given = *automatic] { answer(given); });
    }
    const Price& price = PriceHere(*listed);
    PaymentSheet::Show({.product = listed->title,
                        .description = listed->description,
                        .price = PriceText(price),
                        .account = "Paid with the card ending 4417"},
                       answer);
  }

  void Answered(const std::string& productId, Answer answer) {
    // Cleared before the answer is looked at, so cancelling, declining and a failed signature
    // check all leave the way open for the next purchase.
    _paying = false;
    const Json product = ProductJson(productId, nullptr, TypeOf(productId));
    switch (answer) {
      case Answer::Cancel:
        return Fail("OnPurchaseFail", product, Failure::UserCancelled,
                    "The purchase was cancelled.");
      case Answer::Decline:
        return Fail("OnPurchaseFail", product, Failure::PaymentDeclined, "The card was declined.");
      case Answer::Pay:
      case Answer::PayLater:
        break;
    }
    billing::Purchase purchase{
        .orderId = fmt::format("GPA.{}-{}-{}-{}", Digits(4), Digits(4), Digits(4), Digits(5)),
        .productId = productId,
        .token = Letters(24),
        .paid = answer == Answer::Pay,
        .purchaseTime = engine::DateTime::UtcNow().ToUnixMilliseconds()};
    // Taken only once the player has paid or chosen to pay later, so a cancelled or declined sheet
    // leaves the planned forgery for the next receipt.
    const bool forged = TakeForgery();
    SignReceipt(purchase, forged);
    // On disk before the game hears of it: a purchase paid for is never lost.
    std::vector<billing::Purchase> held = Purchases();
    // Added to a list read just now, not to the one from Purchase: the records may have changed
    // while the sheet was open, and saving replaces the whole list.
    held.push_back(purchase);
    SavePurchases(held);
    if (_validateReceipts && !forged && !Verify(AppKey(), purchase.receipt, purchase.signature)) {
      return Fail("OnPurchaseFail", product, Failure::SignatureInvalid,
                  "The purchase's signature does not match the app's key.");
    }
    Send("OnPurchaseSuccess", ProductJson(productId, &purchase, TypeOf(productId)));
  }

  // Product and token must both match a held purchase. A token already consumed finds nothing, so
  // a second attempt fails with "Item not owned." and can't count the order twice.
  void Consume(const std::string& productId, const std::string& token) {
    std::vector<billing::Purchase> held = Purchases();
    const auto purchase = std::ranges::find_if(held, [&](const billing::Purchase& candidate) {
      return candidate.productId == productId && candidate.token == token;
    });
    const Json bare = ProductJson(productId, nullptr, TypeOf(productId));
    if (purchase == held.end()) {
      return Fail("OnConsumeFail", bare, Failure::ProductUnavailable, "Item not owned.");
    }
    const Json owned = ProductJson(productId, &*purchase, TypeOf(productId));
    if (!purchase->paid) {
      return Fail("OnConsumeFail", owned, Failure::PaymentPending, "The payment is still pending.");
    }
    if (!platform::Device::Profile().IsOnline()) {
      return Fail("OnConsumeFail", owned, Failure::NetworkError, "The store cannot be reached.");
    }
    // The planned failure comes after the other checks here too, and before the records change, so
    // the purchase stays held and can be consumed on a retry.
    if (const auto reason = TakePlannedFailure(Request::Consume)) {
      return Fail(
          "OnConsumeFail", owned, *reason,
          fmt::format("The purchase could not be consumed: {}.", engine::EnumName(*reason)));
    }
    // Recorded before the event, so by the time the game hears of success the product is free to
    // be bought again.
    RecordConsumed(*purchase);
    Send("OnConsumeSuccess", owned);
  }

  void CheckSubscription(const std::string& productId) {
    const std::vector<billing::Purchase> held = Purchases();
    const auto purchase = std::ranges::find(held, productId, &billing::Purchase::productId);
    // Needs a held and paid purchase, and type 2 in the game's own list from initialization. The
    // listing's type isn't consulted, so an id the game didn't name, with type -1, is reported as
    // inactive.
    const bool active = purchase != held.end() && purchase->paid && TypeOf(productId) == 2;
    Send("OnSubscriptionChecked",
         ProductJson(productId, purchase == held.end() ? nullptr : &*purchase, TypeOf(productId)),
         {}, std::nullopt, Json::Object({{"SubscriptionActive", active}}));
  }

  std::string _receiver;
  std::string _store;
  std::string _appKey;
  std::string _merchantId;
  // Product ids and types in the order the game gave them; for a repeated id, TypeOf returns the
  // first.
  std::vector<std::pair<std::string, int>> _requested;
  bool _initialized = false;
  // Off until the game turns it on through setReceiptValidation.
  bool _validateReceipts = false;
  bool _paying = false;  ///< Its payment sheet is open: one purchase at a time.
};

// Lets Settle reach the service without keeping it alive; the pointer expires once its last owner
// lets go.
std::weak_ptr<BillingService>& Current() {
  static std::weak_ptr<BillingService> current;
  return current;
}

// Initialising this constant registers the factory with the bridge. The arguments are, in order,
// the scene object that receives events, the store, the app's public key and the merchant id; only
// the first is required, as without it events would have no address.
[[maybe_unused]] const bool kRegistered = platform::NativeBridge::RegisterClass(
    "com.orvane.kq.plugin.storekit.Storekit", [](const NativeArguments& arguments) {
      const Json& context = arguments.at(0);
      if (!context.IsString() || context.AsString().empty()) {
        throw platform::NativeError("The billing service needs a plug-in context");
      }
      auto service =
          std::make_shared<BillingService>(context.AsString(), arguments.at(1).StringOr(),
                                           arguments.at(2).StringOr(), arguments.at(3).StringOr());
      // A newer service takes the place of an earlier one, so payments settled later are reported
      // to the newest.
      Current() = service;
      return service;
    });

}  // namespace

bool Settle(const std::string& productId) {
  std::vector<Purchase> held = Purchases();
  std::vector<Purchase> settled;
  for (Purchase& purchase : held) {
    // Skips purchases already paid and, when an id is given, those of other products. With no id,
    // all waiting purchases are settled.
    if (purchase.paid || (!productId.empty() && purchase.productId != productId)) continue;
    purchase.paid = true;
    // The signed data says how the purchase stands, so it is signed again.
    Json data = Json::Parse(purchase.receipt);
    data.Set("purchaseState", kPurchased);
    purchase.receipt = data.Dump();
    purchase.signature = Sign(purchase.receipt, false);
    settled.push_back(purchase);
  }
  if (settled.empty()) return false;
  // Saves the full list, changed and unchanged purchases alike, before any event is sent, so a
  // game that consumes at once finds the purchase paid on disk.
  SavePurchases(held);
  if (const auto service = Current().lock()) {
    for (const Purchase& purchase : settled) service->Paid(purchase);
  }
  return true;
}

}  // namespace local::billing
