#pragma once

#include <optional>
#include <string>

namespace sdk {

class ICountryCodeProvider {
 public:
  virtual ~ICountryCodeProvider() = default;
  /// Two letters, or empty when the phone's locale names no country.
  virtual std::string CountryCode() = 0;
};

/// Asks the phone once, and falls back to the region of the current culture.
class CountryCodeProvider final : public ICountryCodeProvider {
 public:
  std::string CountryCode() override;

 private:
  std::optional<std::string> _countryCode;
};

}  // namespace sdk
