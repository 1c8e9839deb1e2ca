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
  const ValueMap& GetParamDict() const { return _parameterDictionary; }
  void Reset();
  Shared<StateMachine> stateMachine() const { return _stateMachine; }

 protected:
  std::vector<Ref<EndOfContentPrizeChestContentElementUI>> _prizeChestContentElementUis;
  Ref<Text> _timeLeftTillResetTextComponent;
  Ref<SceneObject> _timeLeft;
  Ref<EndOfContentPopupKeyCount> _endOfContentPopupKeyCount;

  ValueMap _parameterDictionary;
  Shared<StateMachine> _stateMachine = MakeShared<StateMachine>();
  Ref<EventMatch3Popup> _eventMatch3Popup;
  Shared<EventInstanceMatch3EndOfContent> _eventInstance;
  Shared<PrizeTrackProcessor> _prizeTrackProcessor;
};

/// One chest of the end-of-content popup: a model over the canvas, with a header of its keys.
class EndOfContentPrizeChestContentElementUI : public Component {
  ENGINE_TYPE(EndOfContentPrizeChestContentElementUI, Component)

 public:
  static constexpr char INTRO_OPEN[] = "Intro_open";
  static constexpr char INTRO_CLOSED[] = "Intro_closed";
  static constexpr char OPEN[] = "Open";
  static constexpr char CLOSED[] = "Closed";
  static constexpr char HEADER_ANIMATE_SHOW[] = "HeaderAnimateShow";
  static constexpr char PRIZE_GRANTED_HEADER_ANIMATION[] = "PrizeGrantedHeaderAnimation";
  static constexpr float TIME_TO_SCALE_TO_ZERO = 0.5f;

  Event<Ref<EndOfContentPrizeChestContentElementUI>> ElementInitialized, ElementGranted;

  Task<> Init(Shared<PrizeTrackNode> prizeTrackNode, bool isChestOpen);
  Task<> LoadAndPlacePrizeChestModel();
  void PlayOpenIntroAnimationState();
  void PlayClosedIntroAnimationState();
  void SetOpenAnimationState();
  void SetCloseAnimationState();
  bool IsOpen() const { return _isOpen; }
  void PlayAnimation(const std::string& animation);
  void OnIntroAnimationComplete();
  void OnGrantAnimationComplete();
  void PlayPrizeGrantedHeaderAnimation();
  void PlayPrizeGrantedHeaderAnimationFX();
  void ScaleToZero();
  void SetVisible(bool isVisible);
  void Terminate();

 protected:
  void LateUpdate() override;
  /// Opens or closes the chest with the animator's `state`; a closed chest shows its header.
  void ShowChest(bool open, const std::string& sound, std::string_view state);

  Ref<Text> _numberOfKeysToUnlockTextComponent;
  Ref<RectTransform> _chestModelScreenPosition;
  Vec3 _rotationVectorForChestInLocalSpace{};
  Ref<SceneObject> _header;
  Ref<ParticleSystem> _particleSystem;
  std::string _chestOpenIntro, _chestClosedIntro, _chestOpen;

  Shared<PrizeTrackNode> _prizeTrackNode;
  Ref<SceneObject> _node, _chest;
  bool _isOpen = false, _hasBeenPlaced = false;
  Ref<class EndOfContentChest> _endOfContentChest;
  Ref<Animator> _endOfContentChestAnimator, _headerAnimator;
};

/// On a chest model: relays the ends of its clips.
class EndOfContentChest : public Component {
  ENGINE_TYPE(EndOfContentChest, Component)

 public:
  Event<> OnEndOfContentChestIntroAnimationComplete, OnEndOfContentChestGrantAnimationComplete;

  void EndOfContentChestIntroAnimationComplete() { OnEndOfContentChestIntroAnimationComplete(); }
  void EndOfContentChestGrantAnimationComplete() { OnEndOfContentChestGrantAnimationComplete(); }
  void SetVisible(bool isVisible);

 protected:
  std::vector<Ref<Renderer>> _renderers;
};

/// The keys held over the keys the last chest needs, and the arrival of a new key.
class EndOfContentPopupKeyCount : public Component {
  ENGINE_TYPE(EndOfContentPopupKeyCount, Component)

 public:
  Event<> OnIncrementKeyByOneUI, OnIncrementKeyByOneWithoutPrizeAnimationComplete,
      OnIncrementKeyByOneUIMarkerFired;

  void SetKeyCountText(const std::string& text);
  void IncrementKeyByOneWithoutPrize();
  void IncrementKeyByOneWithPrize();
  void IncrementKeyByOneUI() { OnIncrementKeyByOneUI(); }
  void IncrementKeyByOneWithoutPrizeAnimationComplete() {
    OnIncrementKeyByOneWithoutPrizeAnimationComplete();
  }
  void IncrementKeyByOneUIMarkerFired() { OnIncrementKeyByOneUIMarkerFired(); }
  void PlayIncrementFX();

 protected:
  Ref<Text> _keyCountDescriptionTextComponent;
  Ref<Animator> _animator;
  Ref<ParticleSystem> _particleSystem;
  std::string _keyIncrementSFX;
};

}  // namespace quillmoor
