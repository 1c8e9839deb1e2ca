#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Opens a fixed web address from a button.
class OpenUrlHandler : public Component {
  ENGINE_TYPE(OpenUrlHandler, Component)

 public:
  std::string url;

  static bool IsValidUrl(std::string_view address) { return address.starts_with("https://"); }
  /// The one way the game opens an address: anything but "https://" is logged and refused.
  static bool Open(std::string_view address);

  void OpenUrl() { Open(url); }
};

}  // namespace quillmoor
