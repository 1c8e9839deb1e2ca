#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The player's choice about the sale of personal data, kept in the preferences.
class CCPAService {
 public:
  static constexpr char DO_NOT_SELL_KEY[] = "ccpa_do_not_sell";

  /// True unless the player opted out.
  static bool GetConfirmationValue();
  /// `state` true allows the sale of personal data.
  static void SendConfirmation(bool state);

  static inline Event<bool> onCCPAStatusUpdated;
};

}  // namespace quillmoor
