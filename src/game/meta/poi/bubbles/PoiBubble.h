#pragma once

#include "game/meta/poi/IPoiBubble.h"
#include "game/meta/world/groups/MetaGameObjectGroupManager.h"
#include "game/meta/world/hideable/HideableComponent.h"
#include "game/startup/assets/AssetReferences.h"

namespace quillmoor {
class InWorldItemUITracker;
}

namespace quillmoor {

/// The marker over a point of interest: an icon on a backing, a standard look that invites a tap
/// and, for most kinds, a confirm look. Its template's buttons and animation events report the
/// actions.
class PoiBubble : public HideableComponent, public IPoiBubble {
  ENGINE_TYPE(PoiBubble, HideableComponent)

 public:
  static constexpr char SHOW_STANDARD_UI[] = "ShowStandardUI";
  static constexpr char SHOW_ALTERNATIVE_UI[] = "ShowAlternativeUI";
  static constexpr char EXECUTE_OUTRO[] = "ExecuteOutro";
  static constexpr char SHOW[] = "Show";
  static constexpr char HIDE[] = "Hide";

  void Init() override {}
  Task<bool> SetupWithConfigurator(Shared<PoiBubbleConfigurator> configurator) override;
  void ExecuteCinematicTransitionAnimation(Action<> onTransitionCompleted) override;
  void ExecutePoiBubbleAction(std::string action) override;
  void ChangeGroupsEnabledStatus(bool isEnabled) override;
  void SetActiveState(bool activeState) override;
  bool IsActive() const override;
  void Release() override;
  bool HasAlternateUI() const override { return false; }
  bool ShouldFocusCamera() const override { return false; }
  void SwitchToAlternateUI() override;
  void SwitchToStandardUI() override;
  void ExecuteUIOutro() override;
  float GetTransitionOutroDuration() const override { return _poiSelectDelay; }
  /// Seconds of the animation now playing on the first layer.
  float GetShowAnimationLenghtDuration() const;

  bool isHidden() const override { return _isHidden; }
  void Show() override;
  void Hide() override;

  void SetQuestSprite(Shared<Sprite> sprite);
  void SetBackingSprite(Shared<Sprite> sprite);
  static void SetEnabled(Ref<Component> component, bool enabled);
  Shared<PoiBubbleConfigurator> configurator() const { return _configurator; }

 protected:
  void OnDestroy() override;
  Shared<MetaGameObjectGroupManager> GroupManager();

  Shared<PoiBubbleConfigurator> _configurator;
  Ref<Image> _questIcon, _backingImage;
  Ref<Animator> _animator;
  Ref<HideableComponent> _poiIconHideableComponent;
  MetaGameObjectGroupsMask _groupsToDisable, _groupsToIgnore;
  std::string _poiBubbleTapAudio, _poiBubblePopUpAudio;
  float _poiSelectDelay = 0.5f;
  Shared<MetaGameObjectGroupManager> _metaGameObjectGroupManager;
  std::optional<Color> _initialIconColor;
  bool _isHidden = false;
  bool _canHide = true;
};

/// A bubble that follows its trigger across the bubbles' canvas.
class FloatingPoiBubble : public PoiBubble {
  ENGINE_TYPE(FloatingPoiBubble, PoiBubble)

 public:
  void Init() override;
  bool HasAlternateUI() const override { return _useAlternativeUI; }
  bool ShouldFocusCamera() const override { return true; }

 protected:
  bool _useAlternativeUI = false;
  Ref<InWorldItemUITracker> _inWorldItemUiTracker;
};

/// A bubble that hangs under its trigger in the room.
class PoiBubbleStatic : public PoiBubble {
  ENGINE_TYPE(PoiBubbleStatic, PoiBubble)

 public:
  void Init() override;
  bool HasAlternateUI() const override { return false; }
  bool ShouldFocusCamera() const override { return false; }
};

/// A floating bubble with a star price, whose purchase flies the stars from the counter into it.
class PoiBubblePaid : public FloatingPoiBubble {
  ENGINE_TYPE(PoiBubblePaid, FloatingPoiBubble)

 public:
  Task<bool> SetupWithConfigurator(Shared<PoiBubbleConfigurator> configurator) override;
  void ExecuteCinematicTransitionAnimation(Action<> onTransitionCompleted) override;
  void SetDescription(std::string description, std::string localizationKey);
  void SetNumberOfStars(int stars);
  Task<> ExecuteStarConsumeAnimation(Ref<RectTransform> sourceObjectTransform);

 protected:
  Ref<Text> _poiPaidStarCount, _poiPaidDescription;
  Ref<RectTransform> _flyToTarget;
  AssetReferenceGameObjectQuillmoor _configurableHudAnimationAssetReference;
  MetaGameObjectGroupsMask _flyerSourceObjectGroup;
  std::string _starsHitButtonAudio;
  Action<> _onTransitionCompletedCallback;
  Shared<MetaGameObjectGroupManager> _flyerGroupManager;
};

/// A paid bubble that shows the collectible item being looked for.
class PoiBubbleLookExamine : public PoiBubblePaid {
  ENGINE_TYPE(PoiBubbleLookExamine, PoiBubblePaid)

 public:
  Task<bool> SetupWithConfigurator(Shared<PoiBubbleConfigurator> configurator) override;
};

}  // namespace quillmoor
