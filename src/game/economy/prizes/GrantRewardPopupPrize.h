#pragma once

#include "game/Game.h"

namespace quillmoor {

class Counter;
class HudPrizeAnimation;

/// One prize on show, with its quantity. It destroys its object once it has flown to the HUD.
class GrantRewardPopupPrize : public Component {
  ENGINE_TYPE(GrantRewardPopupPrize, Component)

 public:
  using PrizeEvent = Event<Ref<GrantRewardPopupPrize>>;

  /// It stays inactive until it is shown.
  void Init(Shared<RewardData> reward);
  /// After that much real time.
  void Show(float delay);
  void ShowOnlyIcon();
  void Hide();
  const Shared<RewardData>& GetRewardData() const { return _rewardData; }

  /// Makes the reward's own flight under `parent`, and leaves with it. A prize that has none counts
  /// as landed.
  Task<> FlyToHUD(Ref<Transform> parent);
  void SendToHUD(Ref<HudPrizeAnimation> flight);
  /// Brings its counter of the top HUD up to date.
  void UpdateUi();

  // The ends of its animations.
  void ShowComplete() { OnIntroductionAnimationFinished(this); }
  void HideComplete() { OnHideComplete(this); }

  PrizeEvent OnIntroductionAnimationFinished, OnHideComplete, OnBeganHittingUi, OnFinishedHittingUi;

 private:
  void Appear();
  void OnFirstHit();
  void OnLanded();

  Ref<Image> _prizeImage;
  Ref<SceneObject> _counterObject;
  Ref<SceneObject> _idleFxObject;
  Ref<Counter> _counter;
  Ref<Animator> _animator;
  bool _keepCounterForSingleItems = true;
  float _counterAnimateTime = 0.5f;
  Shared<RewardData> _rewardData;
};

}  // namespace quillmoor
