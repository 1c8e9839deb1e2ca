#pragma once

#include "engine/tween/Tween.h"
#include "game/match3/matching/moves/PossibleMatch.h"

namespace quillmoor {

/// A tile that stays still in the gravity hint.
class IGravityHintStopper {
 public:
  virtual ~IGravityHintStopper() = default;

  virtual bool WillStopGravityHint() = 0;
};

/// Shows an idle player a move and, where tiles do not all fall down, a wave along their fall.
class HintsController : public Component {
  ENGINE_TYPE(HintsController, Component)

 public:
  Event<const PossibleMatch&> OnAnimHintTiles;
  Event<> OnStopAnimHintTiles;

  float showNextHintDelay = 5;
  float gravityHintDelay = 3.5f;
  float firstTimeGravityHintDelay = 0.35f;
  int HintDisableLock = 0;

  void InitComponent() { HintDisableLock = 0; }

  /// Restarts the timers; with `force` it first releases a lock.
  void ShowHint(ObjectRef sender = nullptr, bool force = false);
  /// Stops the hint and the timers; with `force` it also takes a lock.
  void StopHintTiles(ObjectRef sender = nullptr, bool force = false);
  /// Shows this move now, unless the board is moving or hints are locked.
  void ShowSpecificHint(const PossibleMatch& move);
  void CleanTweenFromTile(Ref<AbstractTile> tile);
  void restartHintTimer();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct HintedTile {
    Ref<AbstractTile> tile;
    tween::Tween sequence;
  };

  void ShowFirstHint();
  Routine ShowMoveHintLater();
  Routine ShowGravityHintLater(float delay, bool onlyWhenStable);
  void AnimHintTiles(const std::optional<PossibleMatch>& move);
  void RewindHintedTiles();
  void AnimateGravityHints();

  Ref<SceneObject> _gravityTransition;
  std::string _windBlowsAudioKey;
  std::vector<HintedTile> _hintedTiles;
  RoutineHandle _lastHintCall;
  RoutineHandle _lastGravityHintCall;
};

}  // namespace quillmoor
