#pragma once

namespace quillmoor {

/// Keeps touches, controls and the back key away from a level until it is ready to be played.
struct LevelInputLock {
  static void Take();
  static void Release();
};

}  // namespace quillmoor
