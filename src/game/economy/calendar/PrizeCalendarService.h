#pragma once

#include "game/economy/calendar/PrizeCalendarConfig.h"
#include "game/ui/screens/popups/IPopupProvider.h"

namespace quillmoor {

class ITransaction;

/// One prize for each day, which begins at local midnight. Missing a day starts a new calendar.
class PrizeCalendarService : public Object, public IPopupProvider {
 public:
  static constexpr char PRIZE_CALENDAR_CONFIG_NAME[] =
      "Assets/Data/Quillmoor/Rewards/PrizeCalendar/PrizeCalendarConfig.asset";
  static constexpr char ZURA_FEATURE_ID[] = "prize_calendar";

  /// Joins the popup queue once its configuration has loaded.
  Task<> Init(Shared<TimeService> timeService, Shared<MemoryCard> memoryCard,
              Shared<PopupService> popupService, Shared<ZuraService> zuraService);

  bool HasPopupForLocation(PopupLocation popupLocation) override;
  Shared<PopupInfoConfig> GetPopupInfoConfig() override { return _config->_popupConfig; }
  void DisplayPopup(Action<bool> onDisplayCompleted) override;

  int GetDaysSinceLastCollect() const;
  int GetFarthestLevelIndex() const;
  /// The index of the next prize.
  int currentCalendarDay() const;
  bool firstRun() const;
  bool canCollectPrize() const { return GetDaysSinceLastCollect() > 0; }
  bool hasLapsed() const { return GetDaysSinceLastCollect() > 1; }
  bool useNormalPrizeCalendars() const {
    return GetFarthestLevelIndex() >= _config->_normalTableStartLevel;
  }

  /// Starts a new calendar when the saved one is finished, lapsed or unknown.
  Shared<PrizeCalendarTable> GetCurrentTable();
  std::vector<Shared<RewardData>> GetAllCurrentRewards() { return GetCurrentTable()->_rewards; }
  Shared<PrizeCalendarTable> GetTableById(const std::string& id) const;
  std::string GetNextCalendarId() const;
  void AdvanceToNextCalendar();
  static std::string GetZuraSubfeatureId(int dayIndex) {
    return fmt::format("day_{}", dayIndex + 1);
  }

  Task<> OnClaimPrize(Shared<PrizeCalendarTable> table, int dayIndex, Action<bool> onComplete = {});
  void RecordPrizeCollected();
  /// Closes the popup and lets the queue go on.
  void PopupFinished();

 private:
  void Report(const std::string& interaction, const PrizeCalendarTable& table, int dayIndex) const;
  void OnTransactionSuccess(Shared<ITransaction> transaction, bool rootOfConsumeSequence);

  Shared<TimeService> _timeService;
  Shared<MemoryCard> _memoryCard;
  Ref<PopupService> _popupService;
  Shared<ZuraService> _zuraService;
  Shared<PrizeCalendarConfig> _config;
  Action<bool> _onDisplayCompleted;
  Shared<RewardData> _claimedReward;
  int _claimedDay = -1;
};

}  // namespace quillmoor
