#pragma once

#include <string>

namespace quillmoor {

/// The outside pages that the settings and about popups link to. The hosts are settings of the
/// deployment; every page is asked about first through the leave-the-game dialog.
struct ExternalPages {
  /// The privacy page for the player's age group.
  static std::string PrivacyPolicy(bool minimumPrivacyAge);
  static std::string TermsOfUse();
  static std::string DataProtectionRequest();
  static std::string PrivacyCertifier();
  /// Asks whether to leave the game for the address.
  static void Open(const std::string& address);
};

}  // namespace quillmoor
