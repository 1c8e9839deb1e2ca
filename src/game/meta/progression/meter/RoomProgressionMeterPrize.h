/*
 * Declares a reward chest component and a subclass that adjusts its layout afterwards. Init is
 * virtual, so a track can fill either kind through the base type, and the protected members it
 * sets are shared with the subclass.
 */
#pragma once

#include "engine/scene/CallList.h"
#include "game/Game.h"

namespace quillmoor {

class PrizeChestScreenToolTip;

/// A chest on a prize track's bar, with the tooltip that lists its prizes.
class RoomProgressionMeterPrize : public Component {
  ENGINE_TYPE(RoomProgressionMeterPrize, Component)

 public:
  virtual void Init(Shared<RewardData> rewardData, bool isLast,
                    bool automaticallyShowScreenToolTipOnChest, bool alwaysOnTop,
                    bool claimedReward, bool showChestImage);
  void LoadRewardSprite(Shared<RewardData> rewardData, bool isLast,
                        bool automaticallyShowScreenToolTipOnChest, bool alwaysOnTop,
                        bool claimedReward, bool showChestImage);
  // Null until Awake has run.
  Ref<RectTransform> GetRectTransform() const { return _rectTransform; }
  // Stays null if Init found no reward config, tooltip manager or image.
  Ref<PrizeChestScreenToolTip> screenToolTip() const { return _screenToolTip; }
  bool isLast() const { return _isLast; }

 protected:
  void Awake() override;

  Ref<Image> _image;
  Ref<RectTransform> _rectTransform;
  // Kept even when there is no image to show it on.
  Shared<Sprite> _loadedSprite;
  Ref<PrizeChestScreenToolTip> _screenToolTip;
  bool _isLast = false;
};

/// A chest of a decoration set's track, which content may size and shift.
class DecoSetProgressionMeterPrize : public RoomProgressionMeterPrize {
  ENGINE_TYPE(DecoSetProgressionMeterPrize, RoomProgressionMeterPrize)

 public:
  void Init(Shared<RewardData> rewardData, bool isLast, bool automaticallyShowScreenToolTipOnChest,
            bool alwaysOnTop, bool claimedReward, bool showChestImage) override;
  void ScaleTransform(float scaleFactor);
  void MoveTransformHorizontally(float deltaX);

 private:
  // Each Init runs exactly one of these lists, chosen by isLast.
  CallList<> _regularPrizeAction, _lastPrizeAction;
};

}  // namespace quillmoor
