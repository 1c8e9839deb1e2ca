/*
 * Merges identifiers from the host's callback, from providers and from set or platform values into
 * one cache that events read. Changing a source raises _forceRefresh, and the next read rebuilds
 * the cache: at once without providers, otherwise when their future resolves, until which readers
 * get the former cache. A restricted device id bypasses all of this. The optimizer UUID and the
 * config fingerprint take a separate path and go to storage as soon as they are set.
 */
#include "sdk/analytics/client/AnalyticsIdentifiers.h"

#include "platform/crypto/Encoding.h"

namespace sdk::analytics {
namespace {

using event::IdType;
using IdTypes = AnalyticsSettings::IdTypes;

constexpr const char* kName = "Orvane.AnalyticsSdk.AnalyticsIdentifiers";
constexpr const char* OptimizerUuidKey = "OptimizerUuid";
constexpr const char* ConfigFingerprintKey = "ConfigFingerprint";

/// Withheld for children. None is, for now: their address is masked instead.
constexpr std::array<IdType, 0> AgeRestrictedIds{};

const Logger& Log() { return LoggerManager::GetLogger(kName); }

// Keeps the order of the settings and drops types outside the group: {PlayerId, AndroidId} for
// devices leaves {AndroidId}.
IdTypes KeepValid(IdTypes precedence, const IdTypes& valid) {
  std::erase_if(precedence, [&](IdType type) { return !std::ranges::count(valid, type); });
  return precedence;
}

event::Text StoredText(IStorageDictionary& storage, const std::string& key) {
  const auto json = Json::TryParse(storage.TryGetValue(key).value_or(""));
  return json && json->IsString() ? event::Text(json->AsString()) : std::nullopt;
}

/// The platform's kinds have the names of their identifier types.
std::optional<IdType> TypeOf(auto kind) { return engine::EnumByName<IdType>(kind); }

}  // namespace

AnalyticsIdentifiers::AnalyticsIdentifiers(const AnalyticsCallbacks& callbacks,
                                           std::shared_ptr<IPlatformIdentifiersFactory> platformIds,
                                           const AnalyticsSettings& settings,
                                           IStorageDictionaryFactory& storageFactory,
                                           ExecutorPtr executor)
    : _askHost(callbacks.Identifiers),
      _platformIds(std::move(platformIds)),
      _storage(storageFactory.Create(kName)),
      _executor(std::move(executor)),
      _appInitialized(settings.LegacyAppInit),
      _allowRefreshIdentifiers(callbacks.HasIdentifiers) {
  using enum IdType;
  _deviceIds = KeepValid(settings.DeviceIdPrecedence,
                         {Marro, AppleIdfv, AndroidId, ThirdPartyDeviceIdentifier});
  _userIds =
      KeepValid(settings.UserIdPrecedence,
                {PlayerId, OrvaneId, FacebookId, SignInWithAppleUserId, ThirdPartyUserIdentifier});
  _advertisingIds = KeepValid(settings.AdvertisingIdPrecedence,
                              {AppleIdfa, GoogleAdvertisingId, AmazonAdvertisingId});

  const auto uuid = platform::FromBase64(StoredText(*_storage, OptimizerUuidKey).value_or(""));
  if (uuid && uuid->size() == event::UUID::FixedSize) _optimizerUuid = event::UUID::Create(*uuid);
  _configFingerprint = StoredText(*_storage, ConfigFingerprintKey);

  _platformIds->IdentifiersChanged.Add(this, &AnalyticsIdentifiers::ReadPlatformIdentifiers);
  ReadPlatformIdentifiers();
}

void AnalyticsIdentifiers::ReadPlatformIdentifiers() {
  // The answer may arrive after this object is gone, so the callback holds a Ref and checks it.
  _platformIds->GetPlatformIdentifiers().Then([self = engine::Ref(this)](PlatformIdentifiers ids) {
    if (self) self->TakePlatformIdentifiers(ids);
  });
}

void AnalyticsIdentifiers::TakePlatformIdentifiers(const PlatformIdentifiers& ids) {
  // An advertising id that the platform takes back, because tracking was limited, must go too.
  if (const auto former = std::exchange(_platformAdvertisingId, std::nullopt)) {
    // Erased only while the set value is still the one the platform gave. If that was x and the
    // platform now reports no advertising id, x goes, but a y that was set in the meantime stays.
    if (_setIdentifiers.GetOr(former->type) == former->value)
      SetIdentifier(former->type, std::nullopt);
  }
  if (const auto type = TypeOf(ids.AdvertisingId.Type)) {
    _platformAdvertisingId.emplace(*type, ids.AdvertisingId.Id);
    SetIdentifier(*type, ids.AdvertisingId.Id);
  }
  if (const auto type = TypeOf(ids.DeviceId.Type)) SetIdentifier(*type, ids.DeviceId.Id);
}

void AnalyticsIdentifiers::SetIdentifier(IdType type, const event::Text& id) {
  if (id) {
    _setIdentifiers[type] = *id;
  } else {
    _setIdentifiers.erase(type);
  }
  _forceRefresh = true;
}

void AnalyticsIdentifiers::SetRestrictedDeviceId(const event::Text& id) {
  _restrictedDeviceId =
      id ? std::make_shared<event::Identifier>(IdType::CoppaRestrictedDeviceId, id) : nullptr;
}

AnalyticsIdentifiers::Providers& AnalyticsIdentifiers::EditProviders() {
  // With _allowRefreshIdentifiers raised, later RefreshIdentifiers calls take effect even where
  // the host has no identifiers to offer.
  _forceRefresh = _allowRefreshIdentifiers = true;
  return _accumulator ? *_accumulator : _accumulator.emplace(_executor);
}

void AnalyticsIdentifiers::SetOptimizationEvaluationUuid(const event::UUID& uuid) {
  _storage->Set(OptimizerUuidKey, Json(platform::ToBase64(uuid.ToBytes())).Dump());
  _optimizerUuid = uuid;
}

void AnalyticsIdentifiers::SetConfigFingerprint(const event::Text& fingerprint) {
  // StoredText accepts only strings, so the Json() stored for null is read as no fingerprint in
  // the next run.
  _storage->Set(ConfigFingerprintKey, (fingerprint ? Json(*fingerprint) : Json()).Dump());
  _configFingerprint = fingerprint;
}

event::List<AnalyticsIdentifiers::IdentifierPtr> AnalyticsIdentifiers::Identifiers() {
  if (_restrictedDeviceId) return {_restrictedDeviceId};
  TryRefreshIdentifiers();
  return _cachedIdentifiers.Values();
}

// With {AppleIdfv, Marro} and just Marro in the cache, Marro is the result; null if none of the
// types is cached.
AnalyticsIdentifiers::IdentifierPtr AnalyticsIdentifiers::FirstOf(const IdTypes& precedence) {
  TryRefreshIdentifiers();
  for (const IdType type : precedence) {
    if (const auto identifier = _cachedIdentifiers.GetOr(type)) return identifier;
  }
  return nullptr;
}

void AnalyticsIdentifiers::TryRefreshIdentifiers() {
  if (!_forceRefresh) return;
  if (!_accumulator) return Rebuild({});
  const engine::Ref<AnalyticsIdentifiers> self = this;
  _accumulator->AccumulateFuture()
      .Then([self](Providers::Result provided) {
        Values values;
        for (const auto& [type, id] : provided) values[type] = id;
        if (self) self->Rebuild(values);
      })
      .Catch([self](const Error& error) {
        Log().Warn("Identifiers accumulator failed, ignoring: " + error.Message());
        // A failed provider run still rebuilds, from the host's and the set values; otherwise
        // _forceRefresh would stay up and the cache would stay old.
        if (self) self->Rebuild({});
      });
}

void AnalyticsIdentifiers::Rebuild(Values provided) {
  // Later sources overwrite earlier ones: for one type with host value a, provided b and set c, c
  // is kept. Before AppInitialized the host isn't asked and its map counts as empty.
  auto merged = _appInitialized && _askHost ? _askHost() : AnalyticsCallbacks::IdentifierMap();
  for (const auto& [type, id] : provided) merged[type] = id;
  for (const auto& [type, id] : _setIdentifiers) merged[type] = id;

  _cachedIdentifiers.clear();
  for (const auto& [type, id] : merged) {
    // The check follows the merge, so a null from the host goes unnoticed when a provider or a set
    // value covers that type.
    if (!id) {
      Log().Warn(fmt::format("AnalyticsIdentifiers: {} has a null value!", type));
    } else if (!_enforceAgeRestrictedIds || !std::ranges::count(AgeRestrictedIds, type)) {
      _cachedIdentifiers[type] = std::make_shared<event::Identifier>(type, id);
    }
  }
  _forceRefresh = false;
}

}  // namespace sdk::analytics
