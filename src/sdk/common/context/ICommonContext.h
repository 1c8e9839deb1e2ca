#pragma once

#include "sdk/common/context/DictionaryAccumulator.h"

namespace sdk {

enum class CommonContextKey {
  AppVersion,
  OsVersion,
  DeviceModel,
  Platform,
  Marro,
  SocialId,
  DeviceId,
  CurrentLevel,
  Locale,
  Timezone,
  AnalyticsGameName,
  AnalyticsMarket,
  Store,
  PlayerId,
};

/// The key as the services know it: "appVersion".
std::string Externalize(CommonContextKey key);
bool Required(CommonContextKey key);

using ContextAccumulator = DictionaryAccumulator<std::string, Json>;
using Context = ContextAccumulator::Result;
extern template class DictionaryAccumulator<std::string, Json>;

/// The named facts about the device, app and player that the services attach to what they send.
class ICommonContext {
 public:
  virtual ~ICommonContext() = default;

  /// A key holds a fixed value or a function, whichever came last. Null removes it.
  virtual void AddProvider(const std::string& key, Json value) = 0;
  virtual void AddFunctionProvider(const std::string& key, std::function<Json()> value) = 0;
  void AddProvider(CommonContextKey key, Json value) {
    AddProvider(Externalize(key), std::move(value));
  }
  void AddFunctionProvider(CommonContextKey key, std::function<Json()> value) {
    AddFunctionProvider(Externalize(key), std::move(value));
  }
  void AddSocialIdProvider(const std::string& socialId) {
    AddProvider(CommonContextKey::SocialId, socialId);
  }
  void AddCurrentLevelProvider(int level) { AddProvider(CommonContextKey::CurrentLevel, level); }

  virtual IFuture<Context> GetContextFuture() = 0;

  // Older forms. Once a provider of this kind exists, every context is checked for required keys.
  virtual void AddProvider(const ContextAccumulator::PlainProvider& provider) = 0;
  virtual void AddProvider(const ContextAccumulator::FutureProvider& provider) = 0;
  virtual Context GetContext() = 0;
};

}  // namespace sdk
