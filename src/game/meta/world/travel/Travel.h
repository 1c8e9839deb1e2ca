#pragma once

#include "game/meta/world/hideable/HideableComponent.h"

namespace engine {
class CameraBrain;
}  // namespace engine

namespace quillmoor {

/// Reports the ends of the full-screen travel effect, from its animation events.
class TravelScreenTransitionManager : public Component {
  ENGINE_TYPE(TravelScreenTransitionManager, Component)

 public:
  Event<> OnExitAnimationFinished, OnEntranceAnimationFinished;

  void ExitAnimationFinished() { OnExitAnimationFinished(); }
  void EntranceAnimationFinished() { OnEntranceAnimationFinished(); }
};

/// Switches the room's camera rig to another view behind a full-screen effect.
class Travel : public Component {
  ENGINE_TYPE(Travel, Component)

 public:
  static constexpr char EXIT_ANIMATION[] = "TravelExitEffect";
  static constexpr char ENTRANCE_ANIMATION[] = "TravelEntranceEffect";

  /// Ignored while a travel is under way.
  void TravelToDestination();
  void OnExitAnimationFinished();
  void LoadScene();
  void OnEntranceAnimationFinished();
  bool isTravelling() const { return _isTravelling; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Unsubscribe();

  Ref<VirtualCamera> _virtualCameraToTravelTo;
  Ref<Animator> _transitionController;
  Ref<CameraBrain> _followRigBrain;
  Ref<TravelScreenTransitionManager> _travelScreenTransitionManager;
  bool _isTravelling = false;
};

/// The HUD button that takes the player back to the room whose story is in progress.
class ReturnToRoomController : public LayoutGroupElementHideableComponent {
  ENGINE_TYPE(ReturnToRoomController, LayoutGroupElementHideableComponent)

 public:
  bool shouldShow = false;

  void OnChapterLocationLoadingStarted();
  void UpdateVisibilityStatus();
  void Show() override;
  void Hide() override;
  void ReturnToInProgressRoom();
  Task<> LoadInProgressRoom();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Ref<SceneObject> _buttonContainer;
  std::string _inProgressChapter, _inProgressLocation;
};

}  // namespace quillmoor
