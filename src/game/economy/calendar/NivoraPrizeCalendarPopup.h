/*
 * Declares the popup that plays one day of a calendar. It holds the scene's widgets, the
 * parameters of the current visit and the HUD counts it has borrowed.
 */
#pragma once

#include "game/ui/screens/NivoraWindowLogic.h"

namespace quillmoor {

class GrantRewardPopupPrize;
class PrizeCalendarItemContainer;
class PrizeCalendarService;
class PrizeCalendarTable;

/// Reveals today's prize and sends it to the HUD. Its parameters are the service, the calendar and
/// today's index.
class NivoraPrizeCalendarPopup : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraPrizeCalendarPopup, NivoraWindowLogic)

 public:
  void WindowPreShow(Ref<Window> window, bool forward) override;
  void WindowShown(Ref<Window> window) override;
  void WindowHidden(Ref<Window> window) override;
  void ClaimPrize();

 private:
  // Throws when today's index has no container.
  Ref<PrizeCalendarItemContainer> Today() const { return _prizeContainers.at(_currentDay); }
  void SetUpItems();
  Task<> Collect();
  void BorrowCounters(HudElement elements);
  void ReturnCounters();

  Ref<Button> _button;
  Ref<GrantRewardPopupPrize> _prizePrefab;
  // The position in this list is the day's index.
  std::vector<Ref<PrizeCalendarItemContainer>> _prizeContainers;
  std::vector<Shared<Sprite>> _backgrounds;
  float _prizeRevealDelay = 1;
  std::string _prizeRevealedAudio;

  Shared<PrizeCalendarService> _prizeCalendarService;
  Shared<PrizeCalendarTable> _calendar;
  int _currentDay = 0;
  // The display option counts found before BorrowCounters set them to 0; empty when nothing is
  // borrowed.
  std::map<HudElement, int> _hudElementToDisplayOptionCount;
};

}  // namespace quillmoor
