#pragma once

#include "game/meta/world/presentation/InWorldItemUITracker.h"

namespace quillmoor {

class PoiBubbleConfigurator;
class PoiTrigger;

/// The actions that bubbles report.
struct IPoiBubbleConstants {
  static constexpr char POI_BUBBLE_SELECT_ACTION[] = "Select";  ///< Tapped in its standard look.
  static constexpr char POI_BUBBLE_ACCEPT_ACTION[] = "Accept";  ///< Confirmed in its other look.
  static constexpr char POI_BUBBLE_EXIT_ACTION[] = "Exit";      ///< Its outro has ended.
  static constexpr char POI_BUBBLE_HIDDEN_ACTION[] = "Hidden";  ///< It has gone out of sight.
};

/// Where a bubble belongs on screen: over its trigger, seen by the room's camera.
class PoiBubbleToScreenPositionConfig : public Object, public ITrackerScreenPositionConfig {
 public:
  PoiBubbleToScreenPositionConfig(Ref<PoiTrigger> trigger, Ref<Canvas> canvas, Ref<Camera> camera,
                                  Ref<RectTransform> viewScope)
      : sourceTrigger(trigger),
        _worldCamera(camera),
        _sourceCanvas(canvas),
        _viewScope(viewScope) {}

  Ref<PoiTrigger> sourceTrigger;

  Ref<Camera> worldCamera() const override { return _worldCamera; }
  Ref<Canvas> sourceCanvas() const override { return _sourceCanvas; }
  /// Floating bubbles are kept inside it.
  Ref<RectTransform> viewScope() const override { return _viewScope; }
  /// The zero vector without a trigger.
  Vec3 trackedTargetPosition() const override;

 private:
  Ref<Camera> _worldCamera;
  Ref<Canvas> _sourceCanvas;
  Ref<RectTransform> _viewScope;
};

/// A quest's marker in the room, as the quests and decoration drive it.
class IPoiBubble {
 public:
  virtual ~IPoiBubble() = default;

  Event<std::string> OnPoiBubbleAction;
  Shared<PoiBubbleToScreenPositionConfig> poiBubbleToScreenPositionConfiguration;

  /// Called once by the builder after the configuration is set.
  virtual void Init() = 0;
  /// Loads the look; true on success.
  virtual Task<bool> SetupWithConfigurator(Shared<PoiBubbleConfigurator> configurator) = 0;
  /// Plays what leads into the quest's cinematic, then calls back.
  virtual void ExecuteCinematicTransitionAnimation(Action<> onTransitionCompleted) = 0;
  virtual void ExecutePoiBubbleAction(std::string action) = 0;
  /// Shows or hides the scene objects that the bubble keeps out of the way.
  virtual void ChangeGroupsEnabledStatus(bool isEnabled) = 0;
  virtual void SetActiveState(bool activeState) = 0;
  virtual bool IsActive() const = 0;
  virtual void Release() = 0;
  /// Whether the bubble has a confirm look.
  virtual bool HasAlternateUI() const = 0;
  virtual void SwitchToAlternateUI() = 0;
  virtual void SwitchToStandardUI() = 0;
  /// Ends in "Exit".
  virtual void ExecuteUIOutro() = 0;
  virtual bool ShouldFocusCamera() const = 0;
  /// Seconds to wait after the camera has moved to the trigger.
  virtual float GetTransitionOutroDuration() const = 0;

  /// The trigger the bubble stands for, or none.
  Ref<PoiTrigger> sourceTrigger() const;
};

}  // namespace quillmoor
