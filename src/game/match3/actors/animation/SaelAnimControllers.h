#pragma once

#include "game/Game.h"

namespace quillmoor {

class AppleTray;
class CageDestroyer;
class DropperDestroyer;

/// Relays the wreckage creature's clips to the cage-destroying actor: the creature leaves the
/// background, comes on the board, breaks the cage and goes back.
class SaelWreckageAnimController : public Component {
  ENGINE_TYPE(SaelWreckageAnimController, Component)

 public:
  Ref<Animator> backgroundSaelAnimator;
  Ref<Animator> boardSaelAnimator;
  std::string backgroundEnterTrigger = "Enter";
  std::string boardEnterTrigger = "Enter";
  Vec3 offset{};
  Ref<CageDestroyer> destroyer;
  Ref<AppleTray> currentCageToDestroy;

  void DoDestroy(Ref<AppleTray> cage);
  void BackgroundSaelDoOut();
  void OnBackgroundSaelExit();
  void OnBoardSaelExit();
  /// Puts the board creature at that point of the screen, in pixels.
  void SetPositionSaelInBoard(Vec2 screenPosition);
  /// Breaks the cage and frees the cells it covered.
  void OnSaelDestroy();

 protected:
  void Awake() override;
};

/// Relays the dropper creature's clips to the dropper actor.
class SaelDropperAnimController : public Component {
  ENGINE_TYPE(SaelDropperAnimController, Component)

 public:
  Ref<Animator> boardSaelAnimator;
  Ref<DropperDestroyer> destroyer;

  void SaelDoWin();
  void SaelDoAction();
  void DoActionDestroy() { SaelDoAction(); }

 protected:
  void Awake() override;
};

}  // namespace quillmoor
