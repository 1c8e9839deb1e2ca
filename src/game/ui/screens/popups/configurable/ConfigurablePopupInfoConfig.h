#pragma once

#include "engine/assets/Assets.h"
#include "game/startup/time/TimeConstraint.h"
#include "game/ui/screens/popups/IPopupProvider.h"

namespace quillmoor {

/// Who may see a configurable popup, by the age the player entered.
enum class ConfigurablePopupAgeRestriction {
  None = 0,   ///< Everyone.
  COPPA = 1,  ///< Old enough for the children's privacy rules.
  Adult = 2,
};

/// An announcement, news item or link that content alone adds: its content template, where, when
/// and how often it shows, for whom and in which countries.
class ConfigurablePopupInfoConfig : public PopupInfoConfig {
  ENGINE_TYPE(ConfigurablePopupInfoConfig, PopupInfoConfig)

 public:
  /// Codes compare exactly; an empty allowed list allows every country.
  bool IsAnAllowedCountry(std::string_view playerCountryCode) const;
  bool IsABannedCountry(std::string_view playerCountryCode) const;
  bool DoesPassRegionChecks(std::string_view playerCountryCode) const {
    return IsAnAllowedCountry(playerCountryCode) && !IsABannedCountry(playerCountryCode);
  }

  bool isEnabled = true;
  ConfigurablePopupAgeRestriction configurablePopupAgeRestriction =
      ConfigurablePopupAgeRestriction::None;
  TimeConstraint timeConstraint;
  int hoursBetweenViews = 24;
  int maxNumberOfViewings = 1;
  int frequencyOfSubsequentPopups = 0;  ///< Boots that must pass after a view before the next.
  AssetReference popupContentReference;
  std::string externalUrl;  ///< Offered by the confirm button; only "https://" is opened.
  std::string popupZuraId;  ///< The analytics id, and the key of the saved views.
  bool confirmsOpensPregame = false;
  std::vector<std::string> allowedCountries;
  std::vector<std::string> bannedCountries;
};

}  // namespace quillmoor
