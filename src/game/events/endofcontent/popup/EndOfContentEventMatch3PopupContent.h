/*
 * Declares the surface through which the states of the popup reach its chests, key counter,
 * remaining time and confirmation button. Initialize receives the window that owns the content
 * together with a parameter map, and both stay reachable through getters, so a state needs only a
 * reference to this object. The content owns its state machine and shares the event instance and
 * prize track processor, while the scene objects are held as Ref.
 */
#pragma once

#include "game/events/popups/EventMatch3Popup.h"
#include "game/startup/states/StateMachine.h"

namespace quillmoor {

class EndOfContentPopupKeyCount;
class EndOfContentPrizeChestContentElementUI;
class EventInstanceMatch3EndOfContent;
class PrizeTrackNode;
class PrizeTrackProcessor;

/// The end-of-content popup's chests, key counter and countdown, driven by a state machine of its
/// own.
class EndOfContentEventMatch3PopupContent : public EventMatch3PopupContent {
  ENGINE_TYPE(EndOfContentEventMatch3PopupContent, EventMatch3PopupContent)

 public:
  void Initialize(Ref<EventMatch3Popup> windowLogic, const ValueMap& parameters) override;
  void Terminate() override;
  void SetPopupContentElementsVisible(bool isVisible) override;
  void ExitButton(bool closeButtonPressed) override;

  Ref<EndOfContentPrizeChestContentElementUI> GetPrizeChestContentElementUI(int index) const;
  int GetIndexOfFirstUnopenedPrize() const;
  void SetKeyCountText(const std::string& text);
  void ToggleKeyCount(bool active);
  void ToggleTimeLeft(bool active);
  void SetTimeLeftTillResetText(const std::string& text);
  std::string GetConfirmationButtonText() const;
  void SetConfirmationButtonText(const std::string& text);
  Action<> GetConfirmationAction() const;
  void SetConfirmationAction(Action<> action);
  Shared<RewardData> GetCoinDebitTransactionSpeedUpPrizes() const;
  void HideEventMatch3Popup();
  void ShowEventMatch3Popup();
  Ref<EndOfContentPopupKeyCount> GetEndOfContentPopupKey() const {
    return _endOfContentPopupKeyCount;
  }
  Ref<EventMatch3Popup> GetEventMatch3Popup() const { return _eventMatch3Popup; }
  // Returns the member itself, not a copy: the reference is good only as long as this object lives
  // and shows later changes to the map.
  const ValueMap& GetParamDict() const { return _parameterDictionary; }
  void Reset();
  // Hands out shared ownership, so a caller that keeps the result keeps the state machine alive
  // beyond this content.
  Shared<StateMachine> stateMachine() const { return _stateMachine; }

 protected:
  std::vector<Ref<EndOfContentPrizeChestContentElementUI>> _prizeChestContentElementUis;
  Ref<Text> _timeLeftTillResetTextComponent;
  Ref<SceneObject> _timeLeft;
  Ref<EndOfContentPopupKeyCount> _endOfContentPopupKeyCount;

  ValueMap _parameterDictionary;
  // Created with the object, so stateMachine() already has something to return before Initialize
  // runs.
  Shared<StateMachine> _stateMachine = MakeShared<StateMachine>();
  Ref<EventMatch3Popup> _eventMatch3Popup;
  Shared<EventInstanceMatch3EndOfContent> _eventInstance;
  Shared<PrizeTrackProcessor> _prizeTrackProcessor;
};

}  // namespace quillmoor
