#pragma once

#include <string>
#include <string_view>

namespace platform {

/// What the content host serves for one label: the catalogue's entries under it, in one piece.
struct ContentBundle {
  /// The bytes are empty when nothing carries the label.
  static ContentBundle ForLabel(std::string_view label);

  std::string bytes;
  std::string hash;  ///< SHA-256 in hex; names the bundle in the cache.
};

}  // namespace platform
