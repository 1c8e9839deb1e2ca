/*
 * Declares the view of a single calendar day, which the popup drives with calls and listens to
 * through two events.
 */
#pragma once

#include "game/Game.h"

namespace quillmoor {

class GrantRewardPopupPrize;

// The numeric values are passed to the animator, so reordering them changes which state it plays.
enum class PrizeCalendarItemState { Hidden, Ready, Collected };

/// One day of the calendar popup.
class PrizeCalendarItemContainer : public Component {
  ENGINE_TYPE(PrizeCalendarItemContainer, Component)

 public:
  static constexpr float PRIZE_SHOW_DELAY = 0.25f;

  /// The prizes' flights are made under `owner`.
  void Init(Ref<Transform> owner, PrizeCalendarItemState state, Shared<Sprite> background,
            Shared<RewardData> reward, Ref<GrantRewardPopupPrize> prizePrefab);
  void RevealPrize();
  /// Called by the reveal's animation.
  void ShowPrizes();
  void CollectPrizes();
  void OnPrizeComplete() { OnPrizeFinishedCollect(); }

  Event<> OnRevealFinished, OnPrizeFinishedCollect;

 private:
  // Counts one prize down; the one that reaches 0 raises OnPrizeFinishedCollect.
  void OnPrizeLanded();

  Ref<Image> _revealedBackground;
  Ref<SceneObject> _collectedBadge;
  Ref<SceneObject> _idleVfx;
  Ref<Animator> _animator;
  std::vector<Ref<Transform>> _prizeContainers;

  Ref<Transform> _owner;
  // In the order of the reward's prizes; Init replaces them.
  std::vector<Ref<GrantRewardPopupPrize>> _spawnedPrizes;
  // Prizes still in flight, set when the collection begins.
  int _numPrizesRemaining = 0;
};

}  // namespace quillmoor
