#pragma once

#include "game/services/support/IHelpShift.h"

namespace quillmoor {

/// The support desk of the device's own SDK.
class HelpShiftAndroidImplementation : public IHelpShift {
 public:
  /// Installs the desk's SDK with the product's account settings.
  void Init() { NotBuiltYet("support desk"); }
};

}  // namespace quillmoor
