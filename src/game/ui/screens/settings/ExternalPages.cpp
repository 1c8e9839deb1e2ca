/*
 * Builds the addresses of the outside pages from settings, with built-in fallbacks, and hands a
 * chosen address to the dialog that asks before leaving.
 */
#include "game/ui/screens/settings/ExternalPages.h"

#include "engine/system/Settings.h"
#include "game/Game.h"
#include "game/ui/hud/dialogs/DialogPanelWindowLogic.h"

namespace quillmoor {

namespace {

std::string Site() { return Settings::GetString("links.site", "https://quillmoor.example"); }

}  // namespace

std::string ExternalPages::PrivacyPolicy(bool minimumPrivacyAge) {
  // Each age group has its own setting. The fallback is built on Site(), so a changed "links.site"
  // moves it too.
  return minimumPrivacyAge
             ? Settings::GetString("links.privacy", Site() + "/privacyandterms/")
             : Settings::GetString("links.privacyYoung", Site() + "/privacyandterms/young/");
}

std::string ExternalPages::TermsOfUse() {
  // Has no setting of its own: it follows "links.site" and is not affected by "links.privacy".
  return Site() + "/privacyandterms/" + "?section=terms-of-use";
}

std::string ExternalPages::DataProtectionRequest() {
  return Settings::GetString("links.dataRequest", "https://support.quillmoor.example/data-request");
}

std::string ExternalPages::PrivacyCertifier() {
  return Settings::GetString("links.certifier",
                             "https://kids-privacy.example/certificate/quillmoor");
}

void ExternalPages::Open(const std::string& address) {
  DialogPanelWindowLogic::AskToOpenUrl(address);
}

}  // namespace quillmoor
