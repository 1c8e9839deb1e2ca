/*
 * Fills a purchase popup from its window parameters, takes the coins and adds the boost to the
 * inventory. The second popup reuses the same filling to announce an unlocked boost, replaces the
 * header and button words, and runs a callback when hidden. The held boost config is the guard:
 * with none, buying does nothing.
 */
#include "game/ui/screens/level/NivoraBuyBoostPopup.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/economy/inventory/BoostQuantity.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/match3/specials/boosts/BoostConfig.h"
#include "game/match3/specials/boosts/InGameBoostConfig.h"
#include "game/services/analytics/LocationTracker.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(NivoraBuyBoostPopup) {
  ENGINE_FIELDS(_headerText, _buttonText, _boostObjectParent, _quantityText, _descriptionText);
  ENGINE_METHODS(OnBuyClicked);
}

// Gives an empty Value when the window has no configuration, so callers handle that like a missing
// parameter.
Value NivoraBuyBoostPopup::ParameterAt(int index) const {
  return window->windowViewConfiguration ? window->windowViewConfiguration->At(index) : Value();
}

void NivoraBuyBoostPopup::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  // The window can be shown again, so the object made for the last boost goes before a new one is
  // made.
  DestroyImmediate(_boostObject);
  _boostConfig = ParameterAt(0).As<Shared<BoostConfig>>();
  if (!_boostConfig) return;
  _headerText->SetText(Localized(_boostConfig->displayNameLocKey));
  _quantityText->SetText(fmt::format("<size=70%>x </size>{}", _boostConfig->quantity));
  _descriptionText->SetText(Localized(_boostConfig->descriptionLocKey));
  _buttonText->SetText(fmt::format("<sprite=0> {}", _boostConfig->cost));
  const auto look = ParameterAt(1).As<Shared<InGameBoostConfig>>();
  if (look && look->boostPurchaseObject)
    _boostObject = Instantiate(look->boostPurchaseObject, _boostObjectParent);
}

void NivoraBuyBoostPopup::OnBuyClicked() {
  if (!_boostConfig) return;
  if (!_inventoryService->PayWithCoins(_boostConfig->cost)) {
    const auto location = Service::Get<LocationTracker>();
    // Without a tracker the store is told pre_level.
    const bool isInLevel = location && location->GetLocationZuraId() == "match3";
    WindowManager::Instance()->NavigateTo(
        "NivoraStorePopup",
        WindowViewConfiguration::With(
            {{"howTheUserArrivedAtPurchasing", isInLevel ? "in_level" : "pre_level"}}));
    return;
  }
  // Cleared only after payment: a refused purchase can be tried again, a paid one cannot be
  // repeated.
  const Shared<BoostConfig> boost = std::exchange(_boostConfig, nullptr);
  // Added before the event is sent, so that the count reported can include the new boosts.
  _inventoryService->AddBoost(boost->boostType, boost->quantity);
  if (const auto analytics = Service::Get<ZuraService>())
    analytics->SendCoinPurchaseEvent(
        boost->zuraResourceId, boost->quantity,
        _inventoryService->GetBoostQuantity(boost->boostType)->boostCount, boost->cost,
        HOW_USER_PURCHASED_BOOST, {});
  ExitButton();
}

ENGINE_DESCRIBE(NivoraBoostUnlockedPopup) {}

void NivoraBoostUnlockedPopup::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  _onWindowClosedAction = ParameterAt(2).As<Action<>>();
  // Replaces the display name and the price that the base has just written.
  _headerText->SetText(Localized("pre_level_boost_unlocked"));
  _buttonText->SetText(Localized("continue"));
}

void NivoraBoostUnlockedPopup::WindowHidden(Ref<Window> window) {
  Base::WindowHidden(window);
  // The member is emptied before the action runs, so it is called at most once for each showing.
  if (const Action<> action = std::exchange(_onWindowClosedAction, nullptr)) action();
}

}  // namespace quillmoor
