#pragma once

#include "game/Game.h"
#include "game/meta/world/hideable/HideableComponent.h"

namespace quillmoor {

class DynamicDifficultlyConfigurator;

/// The story world's play button: the next level's number and difficulty. It steps aside with
/// its group, as during a cinematic, and can be drawn out for the player's attention.
class PlayButtonUIController : public HighlightableComponent {
  ENGINE_TYPE(PlayButtonUIController, HighlightableComponent)

 public:
  /// A button has set up its picture: whoever restyles play buttons does it now.
  static inline Event<Ref<PlayButtonUIController>> OnPlayButtonImageReady;

  bool isHidden() const override;
  void Show() override;
  void Hide() override;
  bool isHighlighted() const override { return _isHighlighted; }
  void ShowHighlight() override { SetHighlight(true); }
  void HideHighlight() override { SetHighlight(false); }

  /// Where rewards fly to.
  Ref<Transform> hudAnimationTarget() const { return _hudAnimationTarget; }
  void SetPlayButtonSprite(Shared<Sprite> sprite);
  void ResetPlayButtonSprite();
  Shared<Sprite> playButtonSprite() const;
  virtual Task<> SetupPlayButtonImage();

  bool canBeShown = true;

 protected:
  void Start() override;
  void OnDestroy() override;
  void RememberInitialSprite();

  Shared<MemoryCard> _memoryCard;
  std::string _mapName = "Primary";
  bool _isHighlighted = false;
  Ref<Text> _levelNumberText;
  Ref<Image> _playButtonImage;
  Ref<Transform> _hudAnimationTarget;
  Shared<Sprite> _playButtonInitialSprite;
  Ref<DynamicDifficultlyConfigurator> _difficultlyConfigurator;
  Ref<Animator> _animator;

 private:
  Task<> SetUp();
  void RefreshLevelNumber();
  void SetHighlight(bool highlighted);
};

/// The win popup's way on: the following level of the map just played, greyed out when the map has
/// no more.
class WinPopupPlayButtonUIController : public PlayButtonUIController {
  ENGINE_TYPE(WinPopupPlayButtonUIController, PlayButtonUIController)

 public:
  Task<> SetupPlayButtonImage() override;

 protected:
  void Awake() override;

 private:
  Shared<Sprite> _playButtonDisabledSprite;
};

}  // namespace quillmoor
