/*
 * Decides when a daily prize is due, which calendar it comes from, and records that it was taken.
 * The popup queue asks HasPopupForLocation and calls DisplayPopup, which opens the window with
 * this service as a parameter. The window calls back with OnClaimPrize and, after its animation,
 * PopupFinished, which lets the queue go on. Progress lives in the memory card; this object holds
 * only its services, the configuration and what the popup and claim in progress need.
 */
#include "game/economy/calendar/PrizeCalendarService.h"

#include "engine/assets/Assets.h"
#include "game/economy/LevelReached.h"
#include "game/economy/prizes/Prizes.h"
#include "game/economy/rewards/RewardData.h"
#include "game/economy/rewards/RewardService.h"
#include "game/save/areas/live/PrizeCalendar.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/analytics/ZuraService.h"
#include "game/services/notifications/PushNotificationsService.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeService.h"
#include "game/ui/screens/popups/PopupService.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

Task<> PrizeCalendarService::Init(Shared<TimeService> timeService, Shared<MemoryCard> memoryCard,
                                  Shared<PopupService> popupService,
                                  Shared<ZuraService> zuraService) {
  _timeService = timeService;
  _memoryCard = memoryCard;
  _popupService = popupService;
  _zuraService = zuraService;
  _config = co_await Assets::Load<PrizeCalendarConfig>(PRIZE_CALENDAR_CONFIG_NAME);
  // Registered after the load, because the provider methods read _config without checking it.
  if (_config && popupService) popupService->RegisterPopupProvider(SharedFrom(this));
}

// A player below the start level of the first calendar is not offered the popup even when a prize
// could be collected.
bool PrizeCalendarService::HasPopupForLocation(PopupLocation popupLocation) {
  return _config->_popupConfig->AllowsLocation(popupLocation) &&
         GetFarthestLevelIndex() >= _config->_newPlayerTableStartLevel && canCollectPrize();
}

void PrizeCalendarService::DisplayPopup(Action<bool> onDisplayCompleted) {
  _onDisplayCompleted = std::move(onDisplayCompleted);
  const Shared<PrizeCalendarTable> table = GetCurrentTable();
  // Read after GetCurrentTable, which may have started a new calendar.
  const int today = currentCalendarDay();
  Report("view", *table, today);
  WindowManager::Instance()->NavigateTo(
      "NivoraPrizeCalendarPopup",
      WindowViewConfiguration::WithList({SharedFrom(this), table, today}));
}

// Counts calendar days, not spans of 24 hours: 0 means already collected today, 1 is in time and 2
// has missed a day.
int PrizeCalendarService::GetDaysSinceLastCollect() const {
  return TimeService::DaysSince(_memoryCard->prizeCalendar->lastPrizeCollectedData(),
                                _timeService->Now());
}

int PrizeCalendarService::GetFarthestLevelIndex() const { return LevelIndexReached(*_memoryCard); }
int PrizeCalendarService::currentCalendarDay() const {
  return _memoryCard->prizeCalendar->currentCalendarDay();
}
bool PrizeCalendarService::firstRun() const {
  return _memoryCard->prizeCalendar->currentCalendarId().empty();
}

Shared<PrizeCalendarTable> PrizeCalendarService::GetCurrentTable() {
  const auto saved = GetTableById(_memoryCard->prizeCalendar->currentCalendarId());
  const int day = currentCalendarDay();
  // With seven rewards, day 6 is the last that keeps the saved calendar; day 7 means it is
  // finished and moves on to the next.
  if (saved && !hasLapsed() && day >= 0 && day < std::ssize(saved->_rewards)) return saved;
  AdvanceToNextCalendar();
  return GetTableById(_memoryCard->prizeCalendar->currentCalendarId());
}

// The first calendar is compared separately because TableById searches the regular ones only.
Shared<PrizeCalendarTable> PrizeCalendarService::GetTableById(const std::string& id) const {
  return id == _config->_firstTable->name ? _config->_firstTable : _config->TableById(id);
}

std::string PrizeCalendarService::GetNextCalendarId() const {
  const auto& tables = _config->_tables;
  // Below the level for regular calendars, or when there are none, the first calendar comes round
  // again.
  if (!useNormalPrizeCalendars() || tables.empty()) return _config->_firstTable->name;
  // With tables A, B and C, A leads to B and C back to A. An id that is not in the list, such as
  // that of the first calendar, leads to A.
  auto next = std::ranges::find(tables, _memoryCard->prizeCalendar->currentCalendarId(),
                                &PrizeCalendarTable::name);
  if (next != tables.end()) ++next;
  return (next == tables.end() ? tables.front() : *next)->name;
}

void PrizeCalendarService::AdvanceToNextCalendar() {
  _memoryCard->prizeCalendar->RecordNewCalendarStarted(GetNextCalendarId());
}

Task<> PrizeCalendarService::OnClaimPrize(Shared<PrizeCalendarTable> table, int dayIndex,
                                          Action<bool> onComplete) {
  Report("click", *table, dayIndex);
  const auto rewards = Service::Get<RewardService>();
  // Without a reward service nothing is granted or recorded, and the popup closes.
  if (!rewards) co_return PopupFinished();

  // Set before the reward is consumed, because OnTransactionSuccess compares against it during
  // that call.
  _claimedReward = table->_rewards.at(dayIndex);
  _claimedDay = dayIndex;
  auto& succeeded = RewardService::OnRewardServiceConsumedTransactionSuccessfully;
  succeeded.Add(this, &PrizeCalendarService::OnTransactionSuccess);
  const bool consumed = co_await ConsumeBehindCounters(rewards, _claimedReward);
  // The event is static and shared by other grants, so the subscription lasts for this claim
  // alone.
  succeeded.RemoveAll(this);
  _claimedReward = nullptr;
  _claimedDay = -1;
  if (onComplete) onComplete(consumed);
}

// The grant's own save follows this, so the prize and its day are written together.
void PrizeCalendarService::OnTransactionSuccess(Shared<ITransaction> transaction,
                                                bool rootOfConsumeSequence) {
  // Other transactions can succeed while the claim runs; they must not mark the day as collected.
  if (transaction != _claimedReward) return;
  RecordPrizeCollected();
  if (_zuraService)
    _zuraService->SendRewardBonusEvent(_claimedReward, ZURA_FEATURE_ID,
                                       GetZuraSubfeatureId(_claimedDay));
}

void PrizeCalendarService::RecordPrizeCollected() {
  _memoryCard->prizeCalendar->RecordPrizeCollected();
}

void PrizeCalendarService::PopupFinished() {
  // Taking the callback out first makes a second call do nothing, so the window is not sent back
  // twice and the queue is told once.
  const Action<bool> onDisplayCompleted = std::exchange(_onDisplayCompleted, nullptr);
  if (!onDisplayCompleted) return;
  WindowManager::Instance()->Back();
  const Ref<PushNotificationsService> notifications =
      GameManager::Instance()->pushNotificationsService;
  // Queued before the callback below, so that this popup is already waiting when the queue goes
  // on.
  if (notifications && notifications->ShouldShowPushNotificationsPopup())
    _popupService->EnqueuePopup(notifications.As<IPopupProvider>().Lock());
  onDisplayCompleted(false);
}

void PrizeCalendarService::Report(const std::string& interaction, const PrizeCalendarTable& table,
                                  int dayIndex) const {
  if (_zuraService)
    _zuraService->SendGameInteractionEvent(interaction, ZURA_FEATURE_ID,
                                           GetZuraSubfeatureId(dayIndex), table._zuraId);
}

}  // namespace quillmoor
