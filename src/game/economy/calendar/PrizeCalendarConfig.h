#pragma once

#include "engine/assets/Asset.h"
#include "game/Game.h"

namespace quillmoor {

class PopupInfoConfig;

/// One calendar: a prize for each day. Its name is its id in the save.
class PrizeCalendarTable : public Asset {
  ENGINE_TYPE(PrizeCalendarTable, Asset)

 public:
  bool _isEnabled = true;
  std::string _zuraId;
  std::vector<Shared<RewardData>> _rewards;
};

/// The calendars, and the level indices from which they are offered.
class PrizeCalendarConfig : public Asset {
  ENGINE_TYPE(PrizeCalendarConfig, Asset)

 public:
  /// Both look among the regular calendars, and may find none.
  Shared<PrizeCalendarTable> TableByIndex(int i) const;
  Shared<PrizeCalendarTable> TableById(const std::string& id) const;

  int _newPlayerTableStartLevel = 7;
  int _normalTableStartLevel = 15;
  Shared<PrizeCalendarTable> _firstTable;
  std::vector<Shared<PrizeCalendarTable>> _tables;  ///< They take turns.
  Shared<PopupInfoConfig> _popupConfig;
};

}  // namespace quillmoor
