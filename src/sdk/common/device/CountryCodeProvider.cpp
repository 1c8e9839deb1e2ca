/*
 * Finds the country code by asking the device profile, then the culture's region, and keeps the
 * first answer for later calls.
 */
#include "sdk/common/device/CountryCodeProvider.h"

#include "engine/core/Log.h"
#include "engine/text/Culture.h"
#include "platform/device/Device.h"

namespace sdk {

namespace {

std::optional<std::string> AndroidCountryCode() {
  try {
    return platform::Device::Profile().country;
  } catch (const std::exception& error) {
    engine::Log::Error("Failed getting Android device country code: {}", error.what());
    return std::nullopt;
  }
}

std::string RegionCountryCode() { return engine::Culture::Current().region; }

}  // namespace

std::string CountryCodeProvider::CountryCode() {
  if (!_countryCode) _countryCode = AndroidCountryCode();
  // The test is for an unset value: an empty text already stored counts as an answer and stops the
  // fallback.
  if (!_countryCode) _countryCode = RegionCountryCode();
  return *_countryCode;
}

}  // namespace sdk
