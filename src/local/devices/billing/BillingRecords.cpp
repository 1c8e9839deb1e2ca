/*
 * Stores the billing state in three files of one folder: the merchant key, the purchases with the
 * consumed order ids, and a script of planned answers. Changes to the two JSON files read the
 * whole object, replace one part and write it back, which keeps the parts they don't touch.
 * Nothing but the keys is cached, so each query sees what was last written.
 */
#include <mutex>

#include "engine/reflect/Enum.h"
#include "engine/system/Settings.h"
#include "local/devices/billing/Billing.h"
#include "local/devices/billing/BillingRecords.h"
#include "platform/crypto/Encoding.h"
#include "platform/crypto/RsaKey.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace local::billing {
namespace {

namespace files = platform::files;
using engine::Json;
using platform::crypto::RsaKey;

/// Three primes give the same 2048-bit modulus in a fraction of the time.
constexpr int kKeyBits = 2048;
constexpr int kKeyPrimes = 3;

std::string PathOf(std::string_view name) { return files::Join(Folder(), name); }

// A file that is absent, unreadable as JSON or not an object gives an empty object, so callers
// start from blank records and need no first-run case.
Json ReadJson(std::string_view name) {
  const std::optional<std::string> text = files::TryRead(PathOf(name));
  const std::optional<Json> json = text ? Json::TryParse(*text) : std::nullopt;
  return json && json->IsObject() ? *json : Json::Object();
}

void WriteJson(std::string_view name, const Json& json) {
  files::Write(PathOf(name), json.Dump(1));
}

// The keys here must match those in PurchaseOf, or a field is lost on the next load and save.
Json ToJson(const Purchase& purchase) {
  return Json::Object({{"orderId", purchase.orderId},
                       {"productId", purchase.productId},
                       {"token", purchase.token},
                       {"paid", purchase.paid},
                       {"purchaseTime", purchase.purchaseTime},
                       {"receipt", purchase.receipt},
                       {"signature", purchase.signature}});
}

Purchase PurchaseOf(const Json& json) {
  return {.orderId = json["orderId"].StringOr(),
          .productId = json["productId"].StringOr(),
          .token = json["token"].StringOr(),
          .paid = json["paid"].BoolOr(),
          .purchaseTime = json["purchaseTime"].Int64Or(),
          .receipt = json["receipt"].StringOr(),
          .signature = json["signature"].StringOr()};
}

}  // namespace

// The setting is read at each call, so a change of it moves all later reads and writes to the new
// folder.
std::string Folder() {
  const std::string chosen = engine::Settings::GetString("billing.dir");
  return chosen.empty() ? files::Join(platform::Folders::Data(), "device/billing") : chosen;
}

const RsaKey& MerchantKey() {
  // Kept per folder: a test or a harness run with another data folder is another phone. The
  // backend asks for it from its own thread.
  static std::mutex mutex;
  static std::string folder;
  static std::optional<RsaKey> key;
  const std::lock_guard lock(mutex);
  // The cached key serves only the folder it was loaded for; after a change of folder the code
  // below loads or makes another.
  if (key && folder == Folder()) return *key;
  folder = Folder();
  const std::string path = PathOf("merchant-key.pem");
  // An existing key is used again, so receipts signed in earlier runs still match the public half.
  if (const std::optional<std::string> pem = files::TryRead(path)) {
    key = RsaKey::FromPrivatePem(*pem);
  } else {
    key = RsaKey::Generate(kKeyBits, kKeyPrimes);
    // The file holds the private half, hence access for the owner alone.
    files::Write(path, key->ToPrivatePem(), files::Access::OwnerOnly);
  }
  return *key;
}

// The setting changes only the key given out here. Sign still uses the merchant key, so receipts
// pass a check against a configured key only if the two form a pair.
std::string PublicKey() {
  const std::string configured = engine::Settings::GetString("store.publicKey");
  return configured.empty() ? platform::ToBase64(MerchantKey().ToPublicBlob()) : configured;
}

// Malformed input counts as a failed check: text that isn't Base64, an empty signature and a key
// blob that raises a CryptoError all give false.
bool Verify(const std::string& publicKey, const std::string& text, const std::string& signature) {
  const std::optional<std::string> blob = platform::FromBase64(publicKey);
  const std::optional<std::string> bytes = platform::FromBase64(signature);
  if (!blob || !bytes || bytes->empty()) return false;
  try {
    return RsaKey::FromPublicBlob(*blob).VerifySha256(text, *bytes);
  } catch (const platform::crypto::CryptoError&) {
    return false;
  }
}

std::string Sign(const std::string& text, bool forged) {
  if (!forged) return platform::ToBase64(MerchantKey().SignSha256(text));
  // Made once per run, at the first forgery. Its signatures are well formed but don't match the
  // merchant key.
  static const RsaKey stranger = RsaKey::Generate(1024);
  return platform::ToBase64(stranger.SignSha256(text));
}

std::vector<Purchase> Purchases() {
  std::vector<Purchase> purchases;
  const Json records = ReadJson("purchases.json");
  for (const Json& item : records["purchases"].Items()) {
    purchases.push_back(PurchaseOf(item));
  }
  return purchases;
}

// Replaces the whole stored list, so callers must pass every purchase to be kept, not just the
// changed ones. The consumed order ids are carried over from the file.
void SavePurchases(const std::vector<Purchase>& purchases) {
  Json records = ReadJson("purchases.json");
  Json list = Json::Array();
  for (const Purchase& purchase : purchases) list.Push(ToJson(purchase));
  records.Set("purchases", list);
  if (!records.Contains("consumed")) records.Set("consumed", Json::Array());
  WriteJson("purchases.json", records);
}

// Both lists go out in a single write; with two writes, a stop in between could leave the order in
// both lists or in neither.
void RecordConsumed(const Purchase& purchase) {
  std::vector<Purchase> purchases = Purchases();
  std::erase_if(purchases, [&](const Purchase& held) { return held.orderId == purchase.orderId; });
  Json records = ReadJson("purchases.json");
  Json list = Json::Array();
  for (const Purchase& held : purchases) list.Push(ToJson(held));
  Json consumed = records.Contains("consumed") ? records["consumed"] : Json::Array();
  consumed.Push(purchase.orderId);
  records.Set("purchases", list);
  records.Set("consumed", consumed);
  WriteJson("purchases.json", records);
}

std::vector<std::string> Consumed() {
  std::vector<std::string> orders;
  const Json records = ReadJson("purchases.json");
  for (const Json& item : records["consumed"].Items()) {
    orders.push_back(item.StringOr());
  }
  return orders;
}

std::optional<Failure> FailureNamed(std::string_view name) {
  return engine::ParseEnum<Failure>(name);
}

// Appends to the queue of that request kind, behind plans already there. PaymentDeclined with
// times 2 adds 6 and 6; a count of zero or less adds nothing.
void PlanFailure(Request request, Failure reason, int times) {
  Json script = ReadJson("script.json");
  Json plans = script.Contains("plans") ? script["plans"] : Json::Object();
  const std::string kind = engine::EnumName(request);
  Json queue = plans.Contains(kind) ? plans[kind] : Json::Array();
  for (int i = 0; i < times; ++i) queue.Push(static_cast<int>(reason));
  plans.Set(kind, queue);
  script.Set("plans", plans);
  WriteJson("script.json", script);
}

// Takes the oldest plan and writes the shortened queue back before returning, so a restart doesn't
// repeat it. A queue of 5, 6 returns UserCancelled and leaves 6.
std::optional<Failure> TakePlannedFailure(Request request) {
  Json script = ReadJson("script.json");
  const std::string kind = engine::EnumName(request);
  if (!script["plans"].Contains(kind) || script["plans"][kind].Size() == 0) return std::nullopt;
  Json plans = script["plans"];
  Json queue = plans[kind];
  const Failure reason = static_cast<Failure>(queue.At(0).IntOr());
  queue.MutableItems().erase(queue.MutableItems().begin());
  plans.Set(kind, queue);
  script.Set("plans", plans);
  WriteJson("script.json", script);
  return reason;
}

void SetAutoAnswer(std::optional<Answer> answer) {
  Json script = ReadJson("script.json");
  script.Set("autoAnswer", answer ? Json(engine::EnumName(*answer)) : Json());
  WriteJson("script.json", script);
}

// Reading leaves the answer in place, unlike a planned failure, so it applies to purchase after
// purchase until it is changed.
std::optional<Answer> AutoAnswer() {
  return engine::ParseEnum<Answer>(ReadJson("script.json")["autoAnswer"].StringOr());
}

void ForgeNextReceipt() {
  Json script = ReadJson("script.json");
  script.Set("forge", true);
  WriteJson("script.json", script);
}

bool TakeForgery() {
  Json script = ReadJson("script.json");
  if (!script["forge"].BoolOr()) return false;
  // Cleared on disk before the caller signs, so one request forges one receipt.
  script.Set("forge", false);
  WriteJson("script.json", script);
  return true;
}

}  // namespace local::billing
