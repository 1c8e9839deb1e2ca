#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// Builds templates that play is about to instantiate for the first time, ahead of that moment and
/// spread over quiet frames, so that no frame both builds and plays a cascade. A frame builds one,
/// and only if the frame before it made no object; the templates that one refers to by address are
/// built first, each in a frame of its own. A template built so is the one its first use would
/// have built, from the same document, so play is the same.
class BuildAhead {
 public:
  /// Queues the template with that name or address, after those it refers to. What is not a
  /// template, or was asked for already since the last scene went, is passed over.
  static void Ask(std::string_view key);
  /// Those queued and not built yet.
  static size_t Waiting();
  /// The frame's step, at the start of each frame.
  static void Step();
};

}  // namespace engine
