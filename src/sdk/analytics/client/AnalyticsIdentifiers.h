#pragma once

#include "sdk/analytics/AnalyticsCallbacks.h"
#include "sdk/analytics/AnalyticsSettings.h"
#include "sdk/common/collections/StorageDictionary.h"
#include "sdk/common/context/DictionaryAccumulator.h"
#include "sdk/common/device/PlatformIdentifiers.h"

template <>
struct fmt::formatter<qv::analytics::event::IdType> : fmt::formatter<std::string> {
  auto format(qv::analytics::event::IdType type, format_context& context) const {
    return formatter<std::string>::format(engine::EnumName(type), context);
  }
};

namespace sdk::analytics {

/// Decides which identifiers go with events. A value that was set holds over a provider's, and that
/// over the host's callback. It also keeps two values of the events across runs.
class AnalyticsIdentifiers final : public engine::Object {
 public:
  using IdentifierPtr = std::shared_ptr<event::Identifier>;
  using Providers = DictionaryAccumulator<event::IdType, std::string>;

  AnalyticsIdentifiers(const AnalyticsCallbacks& callbacks,
                       std::shared_ptr<IPlatformIdentifiersFactory> platformIds,
                       const AnalyticsSettings& settings, IStorageDictionaryFactory& storageFactory,
                       ExecutorPtr executor);

  event::List<IdentifierPtr> Identifiers();
  IdentifierPtr DeviceId() {
    return _restrictedDeviceId ? _restrictedDeviceId : FirstOf(_deviceIds);
  }
  IdentifierPtr UserId() { return _restrictedDeviceId ? nullptr : FirstOf(_userIds); }
  IdentifierPtr AdvertisingId() { return _restrictedDeviceId ? nullptr : FirstOf(_advertisingIds); }

  /// Null removes the type.
  void SetIdentifier(event::IdType type, const event::Text& id);
  /// Has the host and the providers asked again at the next read.
  void RefreshIdentifiers() { _forceRefresh |= _allowRefreshIdentifiers; }
  /// The host's callback is not used before this.
  void AppInitialized() { _appInitialized = true; }
  void EnforceAgeRestrictedIds() { _enforceAgeRestrictedIds = _forceRefresh = true; }
  /// While there is one, it replaces all identifiers.
  void SetRestrictedDeviceId(const event::Text& id);
  /// For adding and removing providers.
  Providers& EditProviders();

  const std::optional<event::UUID>& OptimizationEvaluationUuid() const { return _optimizerUuid; }
  void SetOptimizationEvaluationUuid(const event::UUID& uuid);
  const event::Text& ConfigFingerprint() const { return _configFingerprint; }
  void SetConfigFingerprint(const event::Text& fingerprint);

 private:
  using Values = engine::OrderedMap<event::IdType, std::string>;

  void ReadPlatformIdentifiers();
  void TakePlatformIdentifiers(const PlatformIdentifiers& ids);
  IdentifierPtr FirstOf(const AnalyticsSettings::IdTypes& precedence);
  void TryRefreshIdentifiers();
  void Rebuild(Values provided);

  AnalyticsCallbacks::Ask<AnalyticsCallbacks::IdentifierMap> _askHost;
  std::shared_ptr<IPlatformIdentifiersFactory> _platformIds;
  std::shared_ptr<IStorageDictionary> _storage;
  ExecutorPtr _executor;
  AnalyticsSettings::IdTypes _deviceIds, _userIds, _advertisingIds;
  std::optional<Providers> _accumulator;

  Values _setIdentifiers;
  engine::OrderedMap<event::IdType, IdentifierPtr> _cachedIdentifiers;
  std::optional<event::Identifier> _platformAdvertisingId;
  IdentifierPtr _restrictedDeviceId;
  std::optional<event::UUID> _optimizerUuid;
  event::Text _configFingerprint;
  bool _appInitialized;
  bool _allowRefreshIdentifiers;
  bool _forceRefresh = false;
  bool _enforceAgeRestrictedIds = false;
};

}  // namespace sdk::analytics
