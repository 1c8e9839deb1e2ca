/*
 * Works out the shared folders, addresses and build settings at the time of each call. Writable
 * folders hang off the platform's data folder, shipped ones off the content folder, and the rest
 * come from the settings with a built-in fallback.
 */
#include "engine/system/Settings.h"
#include "game/Game.h"
#include "platform/storage/Folders.h"

namespace quillmoor::QuillmoorConstants {

using platform::Folders;

namespace {

constexpr char kDefaultPassPhrase[] =
    "Lanterns-on-the-Lake;7otters,3owls&1badger+mend/the.old:mill_by#"
    "Quillmoor=Mere!fox~stirs(honey)at-dusk;hare^counts*42stars?Zq9vK";
// sizeof counts the closing zero, hence the extra 1. An edit that changes the length from 128
// characters does not compile.
static_assert(sizeof kDefaultPassPhrase == 128 + 1);

// A setting replaces the whole address, not just the page; the page is used for the fallback
// alone.
std::string Address(std::string_view setting, std::string_view page) {
  return Settings::GetString(setting, "https://www.quillmoor.test/" + std::string(page));
}

}  // namespace

std::string JSON_PERSISTENT_FULL_PATH() { return Folders::Data() + "/Json/"; }
std::string MISSIONS_PERSISTENT_FULL_PATH() { return Folders::Data() + "/Missions/"; }
std::string LEVELS_PERSISTENT_FULL_PATH() { return Folders::Data() + "/Levels/"; }
std::string TEMP_PERSISTENT_FULL_PATH() { return Folders::Data() + "/TempPelvar/"; }
// With no setting this is "content", which makes the JSON folder below "content/Resources/Json/".
std::string APPLICATION_DATA_PATH() { return Settings::GetString("content.dir", "content"); }
std::string JSON_RESOURCES_FULL_PATH() { return APPLICATION_DATA_PATH() + "/Resources/Json/"; }
std::string CHARACTERS_FULL_PATH() {
  return APPLICATION_DATA_PATH() + "/Resources/Game/Puzzles/Characters/";
}

std::string ENCRYPTION_PASSPHRASE() {
  return Settings::GetString("save.passPhrase", kDefaultPassPhrase);
}
std::string GAME_ID() { return Settings::GetString("app.gameId", "quillmoor-tales"); }
std::string URL_ASSETS() { return Address("links.assets", "assets/"); }
std::string PRIVACY_POLICY_URL() { return Address("links.privacy", "privacy"); }
std::string PRIVACY_POLICY_URL_CCPA() {
  return Address("links.privacyCalifornia", "privacy/california");
}
std::string TERMS_OF_SERVICE_URL() { return Address("links.terms", "terms"); }
std::string PRIVO_URL() { return Address("links.certification", "certification"); }
std::string GDPR_UTL() { return Address("links.dataProtection", "data-protection"); }

}  // namespace quillmoor::QuillmoorConstants
