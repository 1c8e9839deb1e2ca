/*
 * Answers the country rules for configurable popups and lists the settings that content may fill
 * in.
 */
#include "game/ui/screens/popups/configurable/ConfigurablePopupInfoConfig.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(ConfigurablePopupInfoConfig) {
  ENGINE_FIELDS(isEnabled, configurablePopupAgeRestriction, timeConstraint, hoursBetweenViews,
                maxNumberOfViewings, frequencyOfSubsequentPopups, popupContentReference,
                externalUrl, popupZuraId, confirmsOpensPregame, allowedCountries, bannedCountries);
}

bool ConfigurablePopupInfoConfig::IsAnAllowedCountry(std::string_view playerCountryCode) const {
  return allowedCountries.empty() ||
         std::ranges::find(allowedCountries, playerCountryCode) != allowedCountries.end();
}

// A ban outweighs permission in `DoesPassRegionChecks`: with "US" and "CA" allowed and "CA"
// banned, "US" passes and "CA" fails.
bool ConfigurablePopupInfoConfig::IsABannedCountry(std::string_view playerCountryCode) const {
  return std::ranges::find(bannedCountries, playerCountryCode) != bannedCountries.end();
}

}  // namespace quillmoor
