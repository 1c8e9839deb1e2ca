/*
 * Reads the Android ids from the device profile and caches them for callers. The device id is read
 * in the factory's constructor; the advertising id waits for the first request, and a refresh
 * drops it so that the next request reads it again.
 */
#include "sdk/common/device/PlatformIdentifiers.h"

#include "platform/device/Device.h"
#include "sdk/common/executor/ExecutorExtensions.h"
#include "sdk/common/logging/LoggerManager.h"

namespace sdk {

namespace {
const Logger& Log =
    LoggerManager::GetLogger("Orvane.CommonSdk.Platform.Engine.GooglePlatformIdentifiersNative");
}

DeviceId GooglePlatformIdentifiersNative::DeviceId() const {
  return sdk::DeviceId::Create(DeviceIdType::AndroidId, platform::Device::Profile().deviceId);
}

AdvertisingId GooglePlatformIdentifiersNative::AdvertisingId() const {
  try {
    const platform::DeviceProfile& device = platform::Device::Profile();
    // Checked before the id is used, so a player's limit wins even when the profile holds an id.
    if (device.limitAdTracking) return UnknownAdvertisingId;
    return sdk::AdvertisingId::Create(AdvertisingIdType::GoogleAdvertisingId, device.advertisingId);
  } catch (const std::exception& error) {
    Log.Error(Error::Current(),
              std::string("Failed getting Android advertising id: ") + error.what());
    // A failure looks like a missing id to the caller, and the factory caches it until a refresh.
    return UnknownAdvertisingId;
  }
}

PlatformIdentifiersFactory::PlatformIdentifiersFactory(
    std::shared_ptr<IPlatformIdentifiersNative> nativeIds, ExecutorPtr executor)
    : _nativeIds(std::move(nativeIds)),
      _executor(std::move(executor)),
      _deviceId(_nativeIds->DeviceId()) {}

IFuture<PlatformIdentifiers> PlatformIdentifiersFactory::GetPlatformIdentifiers() {
  if (!_identifiers) _identifiers = {_deviceId, _nativeIds->AdvertisingId()};
  return CompletedFuture(*_executor, *_identifiers);
}

void PlatformIdentifiersFactory::Refresh() {
  // Cleared before the event, so that a handler asking for the identifiers causes a fresh read.
  _identifiers.reset();
  IdentifiersChanged();
}

}  // namespace sdk
