#pragma once

#include "game/common/json/TypedReads.h"
#include "game/match3/levels/flights/TileFlights.h"
#include "game/match3/levels/queries/BoardQueries.h"
#include "game/match3/levels/queries/CameraHelpers.h"
#include "game/match3/levels/queries/GoalSummaries.h"
#include "game/match3/levels/queries/HierarchyHelpers.h"
#include "game/startup/boot/Singleton.h"
#include "game/startup/time/CountdownTexts.h"
#include "game/startup/utils/LevelExits.h"

namespace quillmoor {

class WindowViewConfiguration;

/// The game's general helper: delayed calls that outlive their requester, stopping game time and,
/// through its bases, typed reads of JSON, countdown texts and the helpers of a level.
class KelvaneUtils : public PersistentSingleton<KelvaneUtils>,
                     public TypedReads,
                     public CountdownTexts,
                     public BoardQueries,
                     public GoalSummaries,
                     public TileFlights,
                     public CameraHelpers,
                     public HierarchyHelpers,
                     public LevelExits {
  ENGINE_TYPE(KelvaneUtils, PersistentSingleton<KelvaneUtils>)

 public:
  /// A method of a component, which `CancelInvoke` recognises: `{this, &Lantern::Pulse}`.
  using TaskDelegate = Delegate<>;

  // These run on the helper's own object, so they survive the requester and scene loads.
  /// With a count of 0 or less, the callback runs inside this call.
  static void DoAfterFrames(int framesToDelay, Action<> callback);
  static void DoAfterSeconds(float delay, Action<> callback);
  /// Skips the callback when the sender has been destroyed by then.
  static void SafeDoAfterSeconds(Ref<Component> sender, float delay, Action<> callback);

  /// Runs the task after `time` seconds of game time or, when forced or while game time is stopped,
  /// of real time. The call ends with its caller.
  static void Invoke(Ref<Component> caller, TaskDelegate task, float time,
                     bool forceRealTime = false);
  static void InvokeRepeating(Ref<Component> caller, TaskDelegate task, float time,
                              float repeatRate);
  /// Cancels the caller's pending calls of that task, except those counted in real time.
  static void CancelInvoke(Ref<Component> caller, const TaskDelegate& task);

  /// Waits until the window manager is ready and, if asked to, until no popup is open, then opens
  /// the window.
  static Routine WaitUntilWindowReadyAndNavigate(std::string nextWindowId,
                                                 Shared<WindowViewConfiguration> configuration,
                                                 bool checkCurrentPopup);

  static void SaveAndStopTime();
  static void ResumeTime();

 private:
  static constexpr float kNothingSaved = -1;

  float savedTimeScale = kNothingSaved;
};

}  // namespace quillmoor
