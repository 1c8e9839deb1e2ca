/*
 * Stores the choice inverted, as do-not-sell text: allowing the sale writes "False", and a key
 * never written reads as allowed.
 */
#include "game/backend/consent/CCPAService.h"

#include "engine/text/Strings.h"
#include "platform/storage/Preferences.h"

namespace quillmoor {

bool CCPAService::GetConfirmationValue() {
  return !strings::EqualsIgnoreCase(platform::Preferences::GetString(DO_NOT_SELL_KEY, "False"),
                                    "True");
}

void CCPAService::SendConfirmation(bool state) {
  const char* const doNotSell = state ? "False" : "True";
  platform::Preferences::SetString(DO_NOT_SELL_KEY, doNotSell);
  Log::Info("CCPA Send confirmation value: {}", doNotSell);
  // Raised after the write, so listeners that read the preference get the new value.
  onCCPAStatusUpdated(state);
}

}  // namespace quillmoor
