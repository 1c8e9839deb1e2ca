#pragma once

#include "game/events/match3/EventMatch3IconButton.h"
#include "game/events/match3/EventMatch3ProgressWidget.h"
#include "game/events/match3/EventMatch3SkinData.h"

namespace quillmoor {

class EventInstanceMatch3Challenge;

/// A challenge's look: beside the event's own, the tracker's dots, the milestone backgrounds, the
/// final prize's tick, the attention badge and the colours of the claim text.
class EventMatch3ChallengeSkinData : public EventMatch3SkinData {
  ENGINE_TYPE(EventMatch3ChallengeSkinData, EventMatch3SkinData)

 public:
  void Unload() override;
  void UnloadChallengeAssets();

  Shared<Sprite> meterAttentionBackgroundSprite() const { return _attention.asset; }
  Shared<Sprite> challengeDotUncompletedSprite() const { return _dotUncompleted.asset; }
  Shared<Sprite> challengeDotCompletedSprite() const { return _dotCompleted.asset; }
  Shared<Sprite> milestoneBackgroundUncollectedSprite() const { return _uncollected.asset; }
  Shared<Sprite> milestoneBackgroundCollectedSprite() const { return _collected.asset; }
  Shared<Sprite> finalPrizeCheckmarkSprite() const { return _checkmark.asset; }
  Color claimTextColor() const { return _claimTextColor; }
  Color claimTextOutlineColor() const { return _claimTextOutlineColor; }

  AssetReferenceQuillmoor _meterAttentionBackgroundImageRef, _challengeDotUncompletedImageRef,
      _challengeDotCompletedImageRef, _milestoneBackgroundUncollectedImageRef,
      _milestoneBackgroundCollectedImageRef, _finalPrizeCheckmarkImageRef;
  Color _claimTextColor{1, 1, 1, 1};
  Color _claimTextOutlineColor{0, 0, 0, 1};

 protected:
  void LoadAssets() override;

 private:
  EventSkinAssetData<Shared<Sprite>> _attention, _dotUncompleted, _dotCompleted, _uncollected,
      _collected, _checkmark;
};

/// The badge on a challenge's button and widget while a mission has something new to show.
class EventMatch3ChallengeAttentionMarker : public EventMatch3AttentionMarker {
  ENGINE_TYPE(EventMatch3ChallengeAttentionMarker, EventMatch3AttentionMarker)

 public:
  void Init(Shared<EventInstanceMatch3Challenge> challengeEventInstance);
  void UpdateStateIfNeeded();
  bool IsShown() const { return _shown; }

 private:
  Ref<EventInstanceMatch3Challenge> _challengeEventInstance;
  bool _shown = false;
};

/// A challenge's side button: its badge, and a claim text in place of the countdown when the
/// missions already done would reach the next prize.
class EventMatch3ChallengeIconButton : public EventMatch3IconButton {
  ENGINE_TYPE(EventMatch3ChallengeIconButton, EventMatch3IconButton)

 public:
  void Init(std::string titleText, DateTime deadline,
            Shared<EventInstanceMatch3> eventInstance) override;
  void Show() override;
  void OnButtonClick();
  void UpdateStateIfNeeded();
  void ResetToDefaultState() override;
  void SetTimerTextToClaimText() override;

 protected:
  void Start() override;
  void OnDestroy() override;
  void HandleOnChallengePopupContentClosed() { ResetToDefaultState(); }
  void HandleOnChallengeServiceUpdated() { UpdateStateIfNeeded(); }

  Ref<EventInstanceMatch3Challenge> _challengeEventInstance;
  Ref<EventMatch3ChallengeAttentionMarker> _attentionMarker;
};

/// A challenge's meter, with its badge; on the win popup the badge is always on.
class EventMatch3ChallengeProgressWidget : public EventMatch3ProgressWidget {
  ENGINE_TYPE(EventMatch3ChallengeProgressWidget, EventMatch3ProgressWidget)

 public:
  void Init(int currentProgress, int maxItems, DateTime deadline, bool interactable,
            Shared<EventInstanceMatch3> eventInstance) override;
  void ForceAttentionMarkerToShow();
  void OnMeterClicked() override;

 protected:
  void OnDestroy() override;
  void HandleOnChallengeServiceUpdated();

  Ref<EventInstanceMatch3Challenge> _challengeEventInstance;
  Ref<EventMatch3ChallengeAttentionMarker> _attentionMarker;
  bool _isForcingAttentionMarker = false;
};

}  // namespace quillmoor
