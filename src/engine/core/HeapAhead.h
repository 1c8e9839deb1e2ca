#pragma once

namespace engine {

/// Brings the heap's new pages into memory on a thread of its own, ahead of the blocks that will
/// be carved from them. The heap only grows while a level plays, since what is destroyed stays
/// readable for a minute, and each new page that a block first lands on stopped the frame that
/// made it for the system to give it one: in the slowest frames of play a tenth of their time.
/// Once the heap has grown, its new room is given pages at once by that thread, in the time the
/// frame would have spent stopping on them one by one. The blocks and what they hold are as before.
///
/// `operator new` calls `Notice` after each block from the heap; the first growth starts the
/// thread. On a system that cannot bring pages in that way, and under the address sanitizer,
/// nothing happens.
class HeapAhead {
 public:
  static void Notice() noexcept;
  /// Pages brought in so far, in this process; for tests.
  static long long PagesBroughtIn() noexcept;
};

}  // namespace engine
