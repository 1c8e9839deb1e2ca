#pragma once

#include <functional>
#include <string>

#include "apps/harness/Registered.h"
#include "apps/shared/HeadlessGame.h"

namespace harness {

/// A state of the game whose frames `bench` measures. Add one with `Registered<Workload>`.
struct Workload {
  using Stage = std::function<void(apps::HeadlessGame&)>;

  std::string name;
  /// Takes a new game there; the time that this needs is reported too.
  Stage reach;
  /// When given, plays on from there, a move or so at a time, for the frames that are measured;
  /// otherwise the game stands.
  Stage play = {};
  /// When given, plays a start of the game of its own on the same save first, unmeasured, so that
  /// `reach` is a returning player's.
  Stage earlierStart = {};
  /// When given, comes unmeasured before `reach`, in the same game.
  Stage setUp = {};
};

/// A finger dragged across the screen at a height, `reach` pixels to each side of its middle, to
/// the left and back, with a second's rest after each way.
inline void DragLeftAndBack(apps::HeadlessGame& game, float height, float reach) {
  for (const float towards : {-1.f, 1.f}) {
    game.Swipe({640 - towards * reach, height}, {640 + towards * reach, height}, 0.4);
    game.StepSeconds(1);
  }
}

}  // namespace harness
