#pragma once

#include "game/match3/levels/flights/TileFlights.h"

namespace quillmoor {

/// The timing of one flight to the goal panel.
struct TravelToUISpeeds {
  ENGINE_STRUCT(TravelToUISpeeds)

  float travelSpeed = 1.5f;  ///< Arcs a second.
  float shrinkDuration = 0.8f;
  float finalScale = 1;
  float arcHeight = 3;
  float popoutDuration = 0.25f;
  float popoutScale = 1.25f;
};

/// Sits on a goal's display and flies to it what counts for the goal, from `Enable` until `Disable`
/// or the end of the level.
class GoalFlightSender : public Component {
  ENGINE_TYPE(GoalFlightSender, Component)

 public:
  Ref<SceneObject> arriveEffectPrefab;
  Ref<Transform> specificTargetToFlyTo;  ///< Without one, copies fly to the sender itself.
  std::vector<TravelToUISpeeds> animBulkDurations{TravelToUISpeeds()};
  int fakeTilesFlying = 0;
  int bulkCounter = 0;

  void Enable();
  void Disable();

 protected:
  virtual void Subscribe();
  virtual void Unsubscribe();
  virtual void HandleOnStableBoard() { bulkCounter = 0; }
  /// Stops sending, and disables itself once the last copy has landed.
  Routine DelayedDisable();

  /// Counts a flight in, and keeps the board unstable for as long as it takes.
  TweenMoveProperties BeginFlight(const TravelToUISpeeds& speeds, float extraDelay = 0);
  /// The display, in the board's space.
  Vec3 Destination() const;
  void EndFlight();

 private:
  Vec3 TargetPosition() const;
};

}  // namespace quillmoor
