/*
 * Lets the player choose between the device save and the cloud save when the two collide. The base
 * class handles the popup queue, opens the window and passes on the side picked; the derived class
 * compares the saves, fills the window and, once a choice is settled, runs the login flow that
 * fits the account. The flow begins either with `Start` or when the popup queue calls
 * `DisplayPopup`, and both lead to `StartFlow`. The resolver must be owned by a shared pointer,
 * since it hands itself to the queue and the window.
 */
#include "game/save/cloud/MemorySystemCollisionResolver.h"

#include "game/backend/apple/SignInWithAppleService.h"
#include "game/backend/flows/LoginFlows.h"
#include "game/backend/social/FacebookService.h"
#include "game/save/container/MemoryCard.h"
#include "game/save/record/ServiceSaveData.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeConstants.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/screens/popups/PopupService.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {
namespace {

/// The text of `key`, or `fallback` where there is no text.
std::string LocalizedOr(std::string_view key, std::string fallback, const LocArgs& args = {}) {
  const auto localization = Service::Get<LocalizationService>();
  if (!localization) return fallback;
  std::string text = localization->Localize(key, args);
  return text.empty() ? fallback : text;
}

MemoryCard& CardOf(const Shared<IMemorySystem>& memorySystem) {
  // Casting to a reference throws `std::bad_cast` for any other kind of memory system, and the
  // pointer must not be null.
  return dynamic_cast<MemoryCard&>(*memorySystem);
}

}  // namespace

MemorySystemCollisionResolver::MemorySystemCollisionResolver(Shared<IMemorySystem> localMemoryCard,
                                                             Shared<IMemorySystem> cloudMemoryCard)
    : _popupService(Service::Get<PopupService>()),
      _localMemoryCard(std::move(localMemoryCard)),
      _cloudMemoryCard(std::move(cloudMemoryCard)) {}

void MemorySystemCollisionResolver::Start() {
  // Registers before the flow starts, because building the window's configuration can take the
  // resolver out of the queue again. In the other order it would stay queued after its window had
  // opened.
  if (_popupService) _popupService->RegisterPopupProvider(SharedFrom(this));
  StartFlow();
}

void MemorySystemCollisionResolver::LeaveQueue() {
  if (_popupService) _popupService->UnregisterPopupProvider(SharedFrom(this));
}

Shared<PopupInfoConfig> MemorySystemCollisionResolver::GetPopupInfoConfig() {
  const auto info = MakeShared<PopupInfoConfig>();
  info->SetPriority(PopupPriority::TopmostPriority);
  info->ignoresPopupQueueCount = true;
  return info;
}

void MemorySystemCollisionResolver::DisplayPopup(Action<bool> onDisplayCompleted) {
  // Stored first, because `StartFlow` builds the configuration that carries this callback to the
  // window. A flow begun by `Start` has not been given one by the queue.
  _onSuccessForIPopupProvider = std::move(onDisplayCompleted);
  StartFlow();
}

void MemorySystemCollisionResolver::StartFlow() {
  const Shared<WindowViewConfiguration> config = GetSyncWindowConfig();
  if (!config) return;
  const Ref<WindowManager> windows = WindowManager::Instance();
  // Closes a window left from an earlier flow, so that the one opened next shows the new
  // configuration.
  if (windows->GetActiveWindow(SYNC_WINDOW_ID)) windows->ClosePopup(SYNC_WINDOW_ID);
  windows->NavigateTo(SYNC_WINDOW_ID, config);
}

void MemorySystemCollisionResolver::MemoryCardCollisionSlotSelected(
    Shared<MemoryCardSlotUIConfig> config) {
  // Compares the pointers, not the contents. Without a configuration the choice falls to the local
  // save. The flag is set before the choice is announced, so that it is already right for whoever
  // handles it.
  _didChooseCloudMemoryCard = config && config->memorySystem == _cloudMemoryCard;
  OnCollisionBetweenMemoryCardChosen(_didChooseCloudMemoryCard ? _cloudMemoryCard
                                                               : _localMemoryCard);
}

void MemorySystemCollisionResolver::MemoryCardCollisionSlotSelected(bool isLocal) {
  _didChooseCloudMemoryCard = !isLocal;
  OnCollisionBetweenMemoryCardChosen(isLocal ? _localMemoryCard : _cloudMemoryCard);
}

Shared<IMemorySystem> CollisionBetweenMemoryCardResolver::GetRecommendedMemoryCard(
    Shared<IMemorySystem> localMemoryCard, Shared<IMemorySystem> cloudMemoryCard) {
  const MemoryCard& local = CardOf(localMemoryCard);
  const MemoryCard& cloud = CardOf(cloudMemoryCard);
  // Level decides first, then coins, then the save date, and a later criterion counts only when
  // the earlier ones tie. A local save at level 12 with no coins beats a cloud save at level 11
  // with 900; at equal levels, 50 local coins lose to 80 in the cloud.
  if (local.GetCurrentLevelNumber() != cloud.GetCurrentLevelNumber())
    return local.GetCurrentLevelNumber() > cloud.GetCurrentLevelNumber() ? localMemoryCard
                                                                         : cloudMemoryCard;
  if (local.GetNumberOfCoinsInInventory() != cloud.GetNumberOfCoinsInInventory())
    return local.GetNumberOfCoinsInInventory() > cloud.GetNumberOfCoinsInInventory()
               ? localMemoryCard
               : cloudMemoryCard;
  // A date that cannot be read leaves the choice to the cloud, as a tie does.
  const auto localTime = TimeConstants::TryFromUniversalString(local.GetTimeWhenLastSaved());
  const auto cloudTime = TimeConstants::TryFromUniversalString(cloud.GetTimeWhenLastSaved());
  if (localTime && cloudTime && *localTime > *cloudTime) return localMemoryCard;
  return cloudMemoryCard;
}

Shared<WindowViewConfiguration> CollisionBetweenMemoryCardResolver::GetSyncWindowConfig() {
  // The window is about to be shown, so the resolver leaves the queue and is not offered a second
  // time.
  LeaveQueue();
  const Shared<IMemorySystem> recommended =
      GetRecommendedMemoryCard(_localMemoryCard, _cloudMemoryCard);
  // Builds one side of the window. Both sides get the same treatment, and the recommended mark
  // goes to the side whose pointer `GetRecommendedMemoryCard` returned.
  const auto side = [&](const Shared<IMemorySystem>& memorySystem, std::string_view headerKey,
                        std::string headerFallback) {
    const MemoryCard& card = CardOf(memorySystem);
    const auto config = MakeShared<MemoryCardSlotUIConfig>();
    config->headerText = LocalizedOr(headerKey, std::move(headerFallback));
    config->levelText =
        LocalizedOr("save_game_level", "Level: " + card.GetCurrentLevelNumberString(),
                    {card.GetCurrentLevelNumber()});
    config->coinCountText = "<sprite=0> " + card.GetNumberOfCoinsInInventoryString();
    config->dateText = card.GetTimeWhenLastSaved();
    // Carried along so that the slot picked can be matched with the cloud save in
    // `MemoryCardCollisionSlotSelected`.
    config->memorySystem = memorySystem;
    config->isRecommended = memorySystem == recommended;
    return config;
  };
  // The configuration holds a shared pointer to this resolver, which keeps it alive while the
  // window can still report a choice.
  return WindowViewConfiguration::With(
      {{"localMemoryCardUIConfig", side(_localMemoryCard, "fb_device_save", "DEVICE SAVE")},
       {"cloudMemoryCardUIConfig", side(_cloudMemoryCard, "fb_online_save", "ONLINE SAVE")},
       {"IMemoryCardCollisionReceiver", Shared<IMemoryCardCollisionReceiver>(SharedFrom(this))},
       {"callback", _onSuccessForIPopupProvider}});
}

void CollisionBetweenMemoryCardResolver::CollisionResolutionComplete(
    Shared<IMemorySystem> memoryCardChosen) {
  const auto facebook = Service::Get<FacebookService>();
  const auto apple = Service::Get<AbstractSignInWithAppleService>();
  // Facebook comes first: the Apple flow is considered only when no Facebook login is active.
  if (facebook && facebook->IsLoggedIn()) {
    const auto save = CardOf(memoryCardChosen).facebookServiceSaveData;
    // The prize depends on the chosen save, not on the one rejected. If the cloud save has already
    // received it and the device save has not, choosing the cloud gives no prize. A save without
    // Facebook data also takes the flow without a prize.
    if (save && !save->hasReceivedLoginPrize) {
      const auto withPrize = MakeShared<FacebookLoginWithPrizeFlow>(
          facebook->GetFacebookServiceConfig()->rewardForLoggingIntoFacebookForFirstTime);
      // The handler is added before `StartFlow`, so that a flow that completes at once is still
      // heard. The other two flows keep the same order.
      withPrize->OnFacebookLoginFlowComplete.Add(
          this, [this](Shared<IFacebookLoginFlow>) { OnLoginFlowComplete(); });
      withPrize->StartFlow();
    } else {
      const auto withoutPrize = MakeShared<FacebookLoginWithoutPrizeFlow>();
      withoutPrize->OnFacebookLoginFlowComplete.Add(
          this, [this](Shared<IFacebookLoginFlow>) { OnLoginFlowComplete(); });
      withoutPrize->StartFlow();
    }
  } else if (apple && apple->IsAuthorizedWithToken()) {
    const auto flow = MakeShared<SignInWithAppleLoginFlow>();
    flow->OnSignInWithAppleLoginFlowComplete.Add(
        this, [this](Shared<ISignInWithAppleLoginFlow>) { OnLoginFlowComplete(); });
    flow->StartFlow();
  }
}

void CollisionBetweenMemoryCardResolver::OnLoginFlowComplete() {
  // The three login flows all end here, so success is reported only after the login flow has
  // completed, not when the save is chosen.
  OnCollisionBetweenMemoryCardResolvedSuccess();
}

}  // namespace quillmoor
