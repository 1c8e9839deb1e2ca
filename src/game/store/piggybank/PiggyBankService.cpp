/*
 * Runs the piggy bank's life: it gathers coins during a timed period, sells them through the
 * store, then waits out a cooldown before the next period. The saved record holds the coins, tier
 * and start date, while the tier controller turns them into stages, products and an end date.
 * SetUp restores or starts a period, AddCoins fills it, and a purchase or the timer ends it.
 * IsActive guards most entry points, and a tier must be set before the coin and timer methods can
 * work.
 */
#include "game/store/piggybank/PiggyBankService.h"

#include "engine/reflect/Describe.h"
#include "game/economy/rewards/RewardService.h"
#include "game/save/areas/player/User.h"
#include "game/save/areas/progress/AbstractProgression.h"
#include "game/save/record/StoreSlot.h"
#include "game/services/analytics/ZuraService.h"
#include "game/services/notifications/PushNotificationsService.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeService.h"
#include "game/store/Store.h"
#include "game/store/piggybank/PiggyBankBadge.h"
#include "game/store/piggybank/PiggyBankCollectCoins.h"
#include "game/store/piggybank/PiggyBankPayerTier.h"
#include "game/store/piggybank/PiggyBankPopup.h"

namespace quillmoor {

// A field added to the configuration has to be listed here as well, or the engine's description of
// the type does not include it.
ENGINE_DESCRIBE(PiggyBankServiceConfig) {
  ENGINE_FIELDS(
      isServiceEnabled, minimumRequiredPlayerLevel, piggyBankTimerId, timesToAutoSurfacePopup,
      popupInfoConfig, iconBadgeConfig, piggyBankBadgeDisplaySide,
      piggyBankPopupMainWindowAssetReference, piggyBankInfoWindowPopupAssetReference,
      piggyBankBadgeAssetReference, piggyBankCollectMatch3InnerWindowAssetReference,
      purchaseSuccessMessageLocKey, piggyBankInstructionsLocKey, notificationWarningTime,
      piggyBankPushNotificationMessage, piggyBankPayerTierConfigs, purchaseReason, coinGainReason);
}

namespace {

// These texts go out with the analytics event for gained coins, so rewording one splits the
// reported data. A category outside the three gives an empty string.
std::string DifficultyDetail(MessagedDifficultyCategory category) {
  switch (category) {
    case MessagedDifficultyCategory::Normal:
      return "normal";
    case MessagedDifficultyCategory::Hard:
      return "hard";
    case MessagedDifficultyCategory::SuperHard:
      return "super_hard";
    default:
      return {};
  }
}

}  // namespace

PiggyBankService::PiggyBankService(Shared<PiggyBankServiceConfig> piggyBankServiceConfig,
                                   Shared<PiggyBankMemoryCardRecord> piggyBankMemoryState,
                                   Shared<TimeService> timeService, Shared<Store> store,
                                   Shared<RewardService> rewardService,
                                   Shared<save::AbstractProgression> abstractProgression,
                                   Shared<save::User> userData, Action<> saveGameAction)
    : _piggyBankServiceConfig(std::move(piggyBankServiceConfig)),
      _piggyBankMemoryState(std::move(piggyBankMemoryState)),
      _timeService(std::move(timeService)),
      _store(std::move(store)),
      _rewardService(std::move(rewardService)),
      _abstractProgression(std::move(abstractProgression)),
      _userData(std::move(userData)),
      _saveGameAction(std::move(saveGameAction)) {
  // The controller works on the same record as the service, so both see each change to it. It has
  // to exist before SetUp, which returns at once without it.
  if (_piggyBankMemoryState)
    activePiggyBankPayerTierController =
        MakeShared<PiggyBankPayerTierController>(_piggyBankMemoryState);
  SetUp();
}

// SetUp adds these two handlers with this object as their owner. They are removed here because the
// store can outlive the service and would otherwise call into a destroyed object.
PiggyBankService::~PiggyBankService() {
  if (_store) {
    RemoveAll(this, _store->OnIAPPurchaseSuccessful, _store->OnIAPConsumeSuccessful);
  }
}

// The start date, the state checks and the remaining time all use this one clock. Mixing in
// another clock could make a period start or end at the wrong moment.
DateTime PiggyBankService::Now() const {
  return _timeService ? _timeService->UtcNow() : DateTime::UtcNow();
}

// Looked up on first use. A failed lookup is not remembered but tried again on the next call, and
// the senders below check for null.
Shared<ZuraService> PiggyBankService::Analytics() {
  if (!_cachedZuraService) _cachedZuraService = Service::Get<ZuraService>();
  return _cachedZuraService;
}

// Without a configuration, a tier or a saved state there is no bank, and nothing to set up.
void PiggyBankService::SetUp() {
  // This returns before the handlers are added, so without a bank no store event reaches the
  // service.
  if (!_piggyBankServiceConfig || !activePiggyBankPayerTierController ||
      _piggyBankServiceConfig->piggyBankPayerTierConfigs.empty())
    return;
  if (_store) {
    _store->OnIAPPurchaseSuccessful.Add(this, &PiggyBankService::HandlePurchaseSuccessful);
    _store->OnIAPConsumeSuccessful.Add(this, &PiggyBankService::HandleConsumeSuccessful);
  }
  const auto& state = *_piggyBankMemoryState;
  // A negative index means no tier was ever chosen. That case, like a cooldown that has run out,
  // begins a new period now with a freshly calculated tier. Otherwise the saved tier is kept, so a
  // changed spending average does not move the player in the middle of a period.
  if (state.activeTierIndex < 0 || (state.waitingToStart && Now() >= state.GetStartDate())) {
    SetPiggyBankPlayerTier(CalculatePayerTierIndex());
    SetupNextStartDate(false);
  } else {
    SetPiggyBankPlayerTier(state.activeTierIndex);
    // A bank that ended while the game was closed keeps its coins into the next one.
    if (activePiggyBankPayerTierController->GetPiggyBankPayerTierState(Now()) ==
        PiggyBankPayerTierState::Expired) {
      SetupNextStartDate(true);
      RefreshPlayerTier();
    }
  }
  // Saved after either branch, since both can change the tier index and the dates. The displayed
  // count then starts level with the saved coins, so HasStatesChanged is false until coins are
  // added.
  SaveGame();
  _lastDisplayedCoinCount = GetCoinsTotal();
  // Asks the store for the products of every tier and track, not just the current one, because a
  // purchase or a tier change can make another product current later. Empty entries are skipped.
  if (_store)
    for (const auto& tier : _piggyBankServiceConfig->piggyBankPayerTierConfigs)
      for (const auto& bank : tier->piggyBankConfigsTrack)
        if (bank) _store->GetProductInstanceIfAvailable(bank->productConfig);
  StartPiggyBankTimer();
}

// Starts a period now, or with useCooldown sets its start into the future. With a cooldown of 24
// hours, a call at noon gives a start at noon the next day. The new period may send its own expiry
// warning, so the flag is cleared. The timer comes last because it must read the end date after
// the new start is stored.
void PiggyBankService::SetupNextStartDate(bool useCooldown) {
  _piggyBankMemoryState->waitingToStart = useCooldown;
  _piggyBankMemoryState->SetStartDate(
      useCooldown ? Now() + activePiggyBankPayerTierController->GetCooldownTimeSpan() : Now());
  _wasNotificationScheduled = false;
  StartPiggyBankTimer();
}

// Turns the zero-based index of the last finished level into a count: index 9 gives 10, while a
// negative index or missing progression gives 0.
int PiggyBankService::GetPlayerLevel() const {
  if (!_abstractProgression) return 0;
  const int last = _abstractProgression->LastLevelIndexFinished("Primary", "levelNodes");
  return last < 0 ? 0 : last + 1;
}

// With matchLevel the required level itself is enough, without it the player must be past it. For
// a minimum of 10, level 10 passes only with matchLevel, and level 11 passes either way. The bank
// must also be switched on, the player old enough, a tier set and the period in progress. A
// missing part makes the result false.
bool PiggyBankService::IsActive(bool matchLevel) const {
  if (!_piggyBankServiceConfig || !_piggyBankServiceConfig->isServiceEnabled) return false;
  const int level = GetPlayerLevel();
  const int limit = _piggyBankServiceConfig->minimumRequiredPlayerLevel;
  if (matchLevel ? level < limit : level <= limit) return false;
  if (!_userData || !_userData->IsMinimumCOPPAAge()) return false;
  return activePiggyBankPayerTierController &&
         activePiggyBankPayerTierController->piggyBankPayerTierConfig &&
         activePiggyBankPayerTierController->GetPiggyBankPayerTierState(Now()) ==
             PiggyBankPayerTierState::InProgress;
}

int PiggyBankService::GetCoinsTotal() const {
  return _piggyBankMemoryState ? _piggyBankMemoryState->accumulatedCoins : 0;
}

int PiggyBankService::GetPurchasedCoins() const {
  return _piggyBankMemoryState ? _piggyBankMemoryState->purchasedCoins : 0;
}

void PiggyBankService::RefreshLastDisplayedCoinTotal() {
  _lastDisplayedCoinCount = GetCoinsTotal();
}

// Compares stages, not coin counts. If a stage begins at 500, going from 480 to 520 counts as a
// change, but going from 520 to 600 within it does not.
bool PiggyBankService::HasStatesChanged() const {
  if (!activePiggyBankPayerTierController) return false;
  return activePiggyBankPayerTierController->GetPiggyBankStageConfigFor(GetCoinsTotal()) !=
         activePiggyBankPayerTierController->GetPiggyBankStageConfigFor(_lastDisplayedCoinCount);
}

// The completion stage decides, not the coin count itself, so the popup and the purchase follow
// the same configured stages.
bool PiggyBankService::CanPurchase() const {
  if (!activePiggyBankPayerTierController) return false;
  const auto stage = activePiggyBankPayerTierController->GetPiggyBankStage();
  return stage && stage->stageConfig &&
         PiggyBankAuxiliary::CanOpen(stage->stageConfig->piggyBankCompletionStage);
}

Shared<Product> PiggyBankService::GetPiggyBankProduct() const {
  return activePiggyBankPayerTierController
             ? activePiggyBankPayerTierController->GetPiggyBankProduct(_store)
             : nullptr;
}

// Needs a tier controller, so call it only once the bank is known to exist, for example after
// IsActive has returned true.
TimeSpan PiggyBankService::GetPiggyBankRemainingDuration() const {
  return activePiggyBankPayerTierController->GetEndDate() - Now();
}

void PiggyBankService::SaveGame() {
  if (_saveGameAction) _saveGameAction();
}

// Does nothing unless a period is in progress, so a cooldown gets no timer. The old timer is
// removed first because the same id is used again, which leaves a single one aimed at the current
// end date.
void PiggyBankService::StartPiggyBankTimer() {
  if (!_timeService || !IsActive(true)) return;
  const std::string& id = _piggyBankServiceConfig->piggyBankTimerId;
  _timeService->RemoveTimer(id);
  _timeService->AddTimer(id, activePiggyBankPayerTierController->GetEndDate(),
                         Bind(this, [this](const Value&) { RefreshPiggyBankTime(); }));
}

void PiggyBankService::StopPiggyBankTimer() {
  if (_timeService && _piggyBankServiceConfig)
    _timeService->RemoveTimer(_piggyBankServiceConfig->piggyBankTimerId);
}

// Runs when the timer fires and after a purchase. While the period is still in progress it only
// redraws the badge and sets the timer again.
void PiggyBankService::RefreshPiggyBankTime() {
  StopPiggyBankTimer();
  if (IsActive(true)) {
    if (_piggyBankBadgeController)
      if (const auto stage = activePiggyBankPayerTierController->GetPiggyBankStage())
        _piggyBankBadgeController->SetupBadge(stage->stageConfig);
  } else if (activePiggyBankPayerTierController &&
             activePiggyBankPayerTierController->piggyBankPayerTierConfig) {
    // Taken whenever IsActive(true) is false while a tier is set. The unsold coins are dropped,
    // the cooldown begins and the badge goes. The displayed count is cleared with the coins, so
    // that the empty bank does not look like a stage change.
    SetupNextStartDate(true);
    SetAccumulatedCoins(0);
    _lastDisplayedCoinCount = 0;
    SaveGame();
    ForgetBadge();
  }
  StartPiggyBankTimer();
}

// Terminate is called before the reference is dropped because a running DisplayIconButton can
// still hold the controller, so letting go of it here does not always destroy it.
void PiggyBankService::ForgetBadge() {
  if (!_piggyBankBadgeController) return;
  _piggyBankBadgeController->Terminate();
  _piggyBankBadgeController = nullptr;
}

// Caps the coins at the most the current tier allows: with a maximum of 1000, adding 100 to 950
// stores 1000. Only the upper end is limited. Each call also saves the game.
void PiggyBankService::SetAccumulatedCoins(int value) {
  _piggyBankMemoryState->accumulatedCoins =
      std::min(value, activePiggyBankPayerTierController->GetMaximumPossibleCoins());
  SaveGame();
}

void PiggyBankService::AddCoins(int coins, MessagedDifficultyCategory difficultyCategory) {
  if (!IsActive(true)) return;
  // Remembers the total before the gain. HasStatesChanged then compares the stage before this gain
  // with the one after it, so the order of these lines matters.
  _lastDisplayedCoinCount = GetCoinsTotal();
  const int gained = activePiggyBankPayerTierController->CalculateCoins(coins);
  SetAccumulatedCoins(GetCoinsTotal() + gained);
  ScheduleExpiryWarning();
  // The gain is reported as calculated, before the cap, while the total is the capped one. Near a
  // full bank the total can therefore rise by less than the reported gain.
  if (const auto analytics = Analytics())
    analytics->SendPiggyBankCoinsGainedAction(gained, GetCoinsTotal(),
                                              _piggyBankServiceConfig->coinGainReason,
                                              DifficultyDetail(difficultyCategory));
}

// Plans one warning for each period, and only once the bank has left the NotEnough stage. AddCoins
// calls it after storing the new coins, so the gain that reaches the next stage already counts.
void PiggyBankService::ScheduleExpiryWarning() {
  if (_wasNotificationScheduled || !IsActive(true)) return;
  const auto stage = activePiggyBankPayerTierController->GetPiggyBankStage();
  if (!stage || !stage->stageConfig ||
      stage->stageConfig->piggyBankCompletionStage == PiggyBankCompletionStage::NotEnough)
    return;
  // The warning goes out a fixed time before the end. A period ending at 18:00 with a warning time
  // of two hours gives 16:00.
  const DateTime delivery = activePiggyBankPayerTierController->GetEndDate() -
                            _piggyBankServiceConfig->notificationWarningTime;
  const auto game = GameManager::Instance();
  const Ref<PushNotificationsService> notifications =
      game ? game->pushNotificationsService : nullptr;
  if (!notifications) return;
  const auto& message = _piggyBankServiceConfig->piggyBankPushNotificationMessage;
  notifications->SchedulePushNotification(TRANSMITTER_ID, message.title, message.body, delivery);
  // Set only after the notification was really handed over, so a missing service leaves the next
  // coin gain free to try again.
  _wasNotificationScheduled = true;
}

Task<PiggyBankPurchaseResult> PiggyBankService::PurchasePiggyBank() {
  // Keeps the service alive across the awaits below, as the caller may let go of it while the
  // store is working.
  const Shared<PiggyBankService> self = SharedFrom(this);
  if (!CanPurchase()) {
    co_return PiggyBankPurchaseResult{
        nullptr, StorePurchaseAsyncOperation::OperationResult::None,
        MakeShared<StoreFailure>("Can't Purchase Piggy Bank, player doesn't have enough coins",
                                 StoreFailureReason::ProductUnavailable)};
  }
  // While this is set, HandleConsumeSuccessful ignores the store's event. Otherwise the success of
  // this purchase would be handled twice, once by the event and once below, and the track could
  // advance by two.
  _purchaseInProgress = true;
  // The snapshot is what the bank's reward grants, also when the purchase completes only after a
  // restart, so it is on disk before the store is asked.
  _piggyBankMemoryState->purchasedCoins = GetCoinsTotal();
  SaveGame();
  const Shared<Product> product = GetPiggyBankProduct();
  const StorePurchaseAsyncOperation purchase(_store, product,
                                             _piggyBankServiceConfig->purchaseReason);
  const auto outcome = co_await purchase.AsTask();
  // The product is fetched once and kept. Success handling can change the tier or the track, and
  // GetPiggyBankProduct could then return another product than the one that was bought.
  PiggyBankPurchaseResult result{product, outcome, purchase.GetFailureReason()};
  if (outcome != StorePurchaseAsyncOperation::OperationResult::PurchaseSuccess) {
    OnPiggyBankPurchaseFailed(result.storeFailure);
  } else if (_rewardService && co_await _rewardService->ConsumeReward(product, true)) {
    HandlePiggyBankPurchaseSuccess(product);
  } else {
    // Paid, but not granted: the purchase stays with the store, which grants it later; the
    // player is told it has not arrived yet rather than shown coins that were never given.
    result.storeOperationResult = StorePurchaseAsyncOperation::OperationResult::PurchaseFailed;
    result.storeFailure = MakeShared<StoreFailure>("Piggy bank reward not granted",
                                                   StoreFailureReason::ExistingPurchasePending);
    OnPiggyBankPurchaseFailed(result.storeFailure);
  }
  // Cleared on each outcome past the first check. A purchase that was paid but not granted can
  // then be finished later through HandleConsumeSuccessful.
  _purchaseInProgress = false;
  co_return result;
}

// Closes the sold period. It runs for purchases made here and for ones the store delivers later.
// The analytics event goes first because it reads the coin total, which is set to zero right
// after.
void PiggyBankService::HandlePiggyBankPurchaseSuccess(Shared<Product> product) {
  if (const auto analytics = Analytics())
    analytics->SendPiggyBankPurchasedAction(
        product ? std::optional(product->GetProductBundleId()) : std::nullopt, GetCoinsTotal(),
        _piggyBankServiceConfig->purchaseReason);
  SetAccumulatedCoins(0);
  _lastDisplayedCoinCount = 0;
  SetupNextStartDate(true);
  // The purchase may have changed the spending average. A new tier starts its track from the
  // beginning, while an unchanged one moves on by one bank.
  if (!RefreshPlayerTier()) activePiggyBankPayerTierController->AdvancePiggyBankTrack(1);
  RefreshPiggyBankTime();
  // Raised after the reset, so listeners that ask for the coin total get zero. The amount sold is
  // still available through GetPurchasedCoins.
  OnPiggyBankPurchaseSuccess(product);
  SaveGame();
}

// Handles rewards granted outside PurchasePiggyBank, such as a purchase that completes after a
// restart. Products other than the current bank's are ignored, because this event comes for the
// store's other products too.
void PiggyBankService::HandleConsumeSuccessful(Shared<Product> product) {
  if (!product || _purchaseInProgress || product != GetPiggyBankProduct()) return;
  HandlePiggyBankPurchaseSuccess(product);
}

// The product does not matter here: after a purchase of any kind the badge is redrawn, or removed
// if the bank is no longer active.
void PiggyBankService::HandlePurchaseSuccessful(Shared<Product>) {
  if (!IsActive(true)) return ForgetBadge();
  if (_piggyBankBadgeController)
    if (const auto stage = activePiggyBankPayerTierController->GetPiggyBankStage())
      _piggyBankBadgeController->SetupBadge(stage->stageConfig);
}

// Counts the tiers whose minimum the player's average payment reaches and stops at the first one
// above it, so the tiers must be listed from the lowest minimum up. With minimums of 0, 5 and 20,
// an average of 7 gives index 1. If even the first is too high the result is -1. Without a store
// the average counts as 0.
int PiggyBankService::CalculatePayerTierIndex() const {
  const int average = _store ? _store->GetAverageTransactionPriceToDateUSD() : 0;
  int index = -1;
  for (const auto& tier : _piggyBankServiceConfig->piggyBankPayerTierConfigs) {
    if (tier->userAverageTransactionPriceMinimum > average) break;
    ++index;
  }
  return index;
}

void PiggyBankService::SetPiggyBankPlayerTier(int targetTier) {
  const auto& tiers = _piggyBankServiceConfig->piggyBankPayerTierConfigs;
  // A saved index can be too large after the configuration shrinks, and the calculation can give
  // -1. Both are brought into range: with three tiers, 5 becomes 2 and -1 becomes 0. The list must
  // not be empty, which SetUp checks.
  const int index = std::clamp(targetTier, 0, static_cast<int>(tiers.size()) - 1);
  _piggyBankMemoryState->activeTierIndex = index;
  activePiggyBankPayerTierController->SetPiggyBankPayerTierConfig(tiers[index]);
}

// Returns true when the calculated index differs from the stored one, and then restarts the track,
// since a position in the old tier's track has no meaning in the new one. On false nothing was
// changed, and the caller decides about the track.
bool PiggyBankService::RefreshPlayerTier() {
  const int index = CalculatePayerTierIndex();
  if (index == _piggyBankMemoryState->activeTierIndex) return false;
  SetPiggyBankPlayerTier(index);
  activePiggyBankPayerTierController->ResetPiggyBankTrack();
  return true;
}

// The popup opens by itself a limited number of times, and after that only when a coin gain has
// reached another stage. With a limit of 3, counts 0 to 2 pass freely.
bool PiggyBankService::HasPopupForLocation(PopupLocation location) {
  const auto config = GetPopupInfoConfig();
  if (!config || !config->AllowsLocation(location) || !IsActive(true)) return false;
  return _piggyBankMemoryState->popupSurfacedTimes <
             _piggyBankServiceConfig->timesToAutoSurfacePopup ||
         HasStatesChanged();
}

// Starts the popup without waiting for it. The callback is how the caller learns that it has
// closed.
void PiggyBankService::DisplayPopup(Action<bool> onDisplayCompleted) {
  ShowPopup(std::move(onDisplayCompleted));
}

Task<> PiggyBankService::ShowPopup(Action<bool> onDisplayCompleted) {
  const Shared<PiggyBankService> self = SharedFrom(this);
  // The timer rests while the popup is open, so that its callback cannot empty the bank in front
  // of the player. It is started again after the popup closes.
  StopPiggyBankTimer();
  // The count stops at the limit, so later showings do not raise it. If the limit goes from 3 to
  // 5, a player at 3 gets two more.
  _piggyBankMemoryState->popupSurfacedTimes =
      std::min(_piggyBankMemoryState->popupSurfacedTimes + 1,
               _piggyBankServiceConfig->timesToAutoSurfacePopup);
  const auto controller = MakeShared<PiggyBankPopupController>(self, Analytics());
  co_await controller->ShowPopup(_piggyBankServiceConfig->piggyBankPopupMainWindowAssetReference);
  if (onDisplayCompleted) onDisplayCompleted(false);
  StartPiggyBankTimer();
}

bool PiggyBankService::HasIconButtonForLocation(PopupLocation location) {
  return IsActive(true) && _piggyBankServiceConfig->iconBadgeConfig &&
         _piggyBankServiceConfig->iconBadgeConfig->AllowsLocation(location);
}

Task<> PiggyBankService::DisplayIconButton(Ref<RectTransform> parent, PopupLocation location) {
  if (!HasIconButtonForLocation(location) || !_piggyBankServiceConfig->piggyBankBadgeAssetReference)
    co_return;
  if (!_piggyBankBadgeController)
    _piggyBankBadgeController = MakeShared<PiggyBankBadgeController>(SharedFrom(this));
  // The local copy keeps the controller alive until the badge is created, even if ForgetBadge
  // clears the member during the wait. An existing controller is used again, so there is one for
  // the whole service.
  const auto controller = _piggyBankBadgeController;
  co_await controller->CreateBadge(parent, _piggyBankServiceConfig->piggyBankBadgeAssetReference);
}

Task<> PiggyBankService::RunPiggyBankMatch3CollectCoinsAnimation() {
  // The coroutine owns this controller, which therefore lives just as long as its window is being
  // shown.
  const auto controller = MakeShared<PiggyBankMatch3CollectCoinsController>(SharedFrom(this));
  co_await controller->DisplayWindow();
}

}  // namespace quillmoor
