#pragma once

#include "game/ui/screens/popups/configurable/ConfigurablePopupInfoConfig.h"

namespace quillmoor {

namespace save {
class ConfigurablePopupsSaveData;
}

/// Turns each live configuration into a provider of the popup queue. A campaign that has ended,
/// or that excludes the player's country, also forgets the player's views of it.
class ConfigurablePopupService : public Object {
 public:
  /// With the service, once its providers exist.
  static inline Event<Shared<ConfigurablePopupService>> OnConfigurablePopupServiceInitialized;

  static Shared<ConfigurablePopupService> Create(
      Shared<PopupService> popupService, Shared<TimeService> timeService,
      Shared<MemoryCard> memoryCard, Shared<PlayFabRequestService> playFabRequestService,
      std::vector<Shared<ConfigurablePopupInfoConfig>> configurablePopupInfoConfigs);

  /// Also for the configurations that finished experiments name.
  void AddProvider(Shared<ConfigurablePopupInfoConfig> configurablePopupInfoConfig);

  Shared<PopupService> popupService() const { return _popupService; }
  Shared<TimeService> timeService() const { return _timeService; }
  Shared<MemoryCard> memoryCard() const { return _memoryCard; }
  Shared<save::ConfigurablePopupsSaveData> configurablePopupsSaveData() const;
  /// Empty until the backend has answered.
  std::string playerCountryCode() const;

 private:
  Shared<PopupService> _popupService;
  Shared<TimeService> _timeService;
  Shared<MemoryCard> _memoryCard;
  Shared<PlayFabRequestService> _playFabRequestService;
  std::vector<Shared<ConfigurablePopupInfoConfig>> _configurablePopupInfoConfigs;
  std::vector<Shared<IPopupProvider>> _providers;
};

/// One configuration's place in the popup queue. A player outside its age gets an inert one.
class ConfigurablePopupProvider : public Object, public IPopupProvider {
 public:
  ConfigurablePopupProvider(Shared<ConfigurablePopupService> configurablePopupService,
                            Shared<ConfigurablePopupInfoConfig> configurablePopupInfoConfig);

  /// Joins the queue and counts the boot, unless the player's age keeps it out.
  void Register();

  bool DoesPlayerPassAgeRestriction() const;
  bool CanBeShown(DateTime utcNow) const;

  bool HasPopupForLocation(PopupLocation popupLocation) override;
  Shared<PopupInfoConfig> GetPopupInfoConfig() override { return _configurablePopupInfoConfig; }
  void DisplayPopup(Action<bool> onDisplayCompleted) override;

 private:
  Ref<ConfigurablePopupService> _configurablePopupService;
  Shared<ConfigurablePopupInfoConfig> _configurablePopupInfoConfig;
  AssetHandle<SceneObject> _popupContentHandle;
  Shared<save::ConfigurablePopupsSaveData> _configurablePopupsSaveData;
};

}  // namespace quillmoor
