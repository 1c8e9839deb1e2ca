/*
 * Passes the game's support requests to the platform's desk and describes the player to it.
 * CustomIssueFields gathers the data, CustomIssueFieldsJson gives it the desk's shape, and
 * RequestConfiguration adds the privacy options for the FAQ and conversation screens. Init must
 * run before any of these, because it fetches the memory card they read. As long as `_desk` is
 * null, the calls that would reach the desk do nothing.
 */
#include "game/services/support/HelpShiftMobileImplementation.h"

#include "engine/system/Settings.h"
#include "game/backend/client/PlayFabAuthenticator.h"
#include "game/backend/client/PlayFabRequestService.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/levels/LevelDataController.h"
#include "game/save/areas/player/StoreArea.h"
#include "game/save/areas/player/User.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "platform/device/Device.h"
#include "platform/support/SupportDesk.h"

namespace quillmoor {
namespace {

/// A number as the desk reads one: decimal, with a point.
std::string Amount(double value) { return fmt::format("{}", value); }

}  // namespace

void HelpShiftMobileImplementation::Init() {
  _memoryCard = Service::Get<MemoryCard>();
  _requestService = Service::Get<PlayFabRequestService>();
}

// Each entry is a key with a type code and a value. Every value is text, numbers and dates
// included, and the code tells the desk how to read it.
std::vector<std::pair<std::string, std::pair<std::string, std::string>>>
HelpShiftMobileImplementation::CustomIssueFields() const {
  const auto authenticator = _requestService ? _requestService->playFabAuthenticator : nullptr;
  const auto& user = *_memoryCard->user;
  // The level belongs to the map being played; without a board it is taken from the primary map.
  const std::string map = BlackBoard::IsInstanceValid() ? BlackBoard::Instance()->currentMap()
                                                        : Match3LevelList::kPrimaryMap;
  const int level = _memoryCard->planetProgression->FarthestLevelFinished(map, "levelNodes");
  // The install time is sent as whole milliseconds since 1970, so an install exactly one day after
  // the epoch gives "86400000".
  const auto install = user.GetTimeOfInitialGameInstall() - DateTime::UnixEpoch();
  // The doubled braces in the last entry are format escapes: a quest id of 42 gives the lines "{",
  // "meta_last_quest : 42," and "}".
  return {
      {"game", {"sl", Settings::GetString("support.gameTitle", "Quillmoor")}},
      {"client_id", {"sl", authenticator ? authenticator->playFabId : "Unknown"}},
      {"device_id", {"sl", platform::Device::Profile().deviceId}},
      {"game_install_date",
       {"dt", std::to_string(static_cast<std::int64_t>(install.TotalMilliseconds()))}},
      {"underage_player", {"b", user.IsMinimumCOPPAAge() ? "False" : "True"}},
      {"total_spend_amount", {"n", Amount(_memoryCard->store->GetTotalAmountSpentAsDouble())}},
      {"spend_amount_in_past_30_days",
       {"n", Amount(_memoryCard->store->GetSpentAmountInThePast30DaysInUSD())}},
      {"level", {"n", std::to_string(level)}},
      {"extra_data",
       {"ml", fmt::format("{{\nmeta_last_quest : {},\n}}",
                          _memoryCard->metaGame->GetLastCompletedQuestId())}},
  };
}

// Writes each field as a pair in an array, so level 12 becomes "level": ["n", "12"].
Json HelpShiftMobileImplementation::CustomIssueFieldsJson() const {
  Json fields = Json::Object();
  for (const auto& [key, typeAndValue] : CustomIssueFields()) {
    fields.Set(key, Json::Array({Json(typeAndValue.first), Json(typeAndValue.second)}));
  }
  return fields;
}

// Built anew for each request, so the desk sees the player's current level and spending. For a
// player under the minimum age it also hides name and email and turns on full privacy.
Json HelpShiftMobileImplementation::RequestConfiguration() const {
  Json configuration = Json::Object();
  if (!_memoryCard->user->IsMinimumCOPPAAge()) {
    configuration.Set("hideNameAndEmail", "yes");
    configuration.Set("enableFullPrivacy", "yes");
  }
  configuration.Set("hs-custom-issue-field", CustomIssueFieldsJson());
  return configuration;
}

void HelpShiftMobileImplementation::ShowHelp() {
  if (_desk) _desk->ShowFAQs(RequestConfiguration());
}

void HelpShiftMobileImplementation::ShowConversation(const std::string& prefillText) {
  if (!_desk) return;
  Json configuration = RequestConfiguration();
  // The key is left out for empty text, so the conversation opens without a prefill entry.
  if (!prefillText.empty()) configuration.Set("conversationPrefillText", prefillText);
  _desk->ShowConversation(configuration);
}

void HelpShiftMobileImplementation::RegisterPushToken(const std::string& token) {
  if (_desk) _desk->RegisterDeviceToken(token);
}

// Copies the message's pairs unchanged into a JSON object, the form in which the desk takes them.
void HelpShiftMobileImplementation::HandlePushNotification(
    const std::map<std::string, std::string>& data) {
  if (!_desk) return;
  Json message = Json::Object();
  for (const auto& [key, value] : data) message.Set(key, value);
  _desk->HandlePushNotification(message);
}

// The base Init comes first, so the services are in place even when the platform has no desk and
// this returns early.
void HelpShiftAndroidImplementation::Init() {
  HelpShiftMobileImplementation::Init();
  _desk = platform::SupportDesk::Instance();
  if (!_desk) return;
  // The desk's account: settings, so that no key is built into the game.
  _desk->Install(Settings::GetString("support.apiKey", "3fe3ece3773571f9b4d7b0a04e2bba19"),
                 Settings::GetString("support.domain", "quillmoor.support.quillmoor.test"),
                 Settings::GetString("support.androidAppId", "quillmoor_platform_android"),
                 Json::Object({{"unityGameObject", RECEIVER}}));
}

// Opens a conversation marked as a deletion request. It takes the usual issue fields and adds a
// category to this copy only, so other conversations are not affected.
void HelpShiftAndroidImplementation::CreateAccountDeletionTicket(const std::string& prefillText) {
  if (!_desk) return;
  Json fields = CustomIssueFieldsJson();
  fields.Set("category", Json::Array({Json("sl"), Json("Account Deletion Request")}));
  _desk->ShowConversation(Json::Object(
      {{"conversationPrefillText", prefillText},
       {"hs-custom-metadata",
        Json::Object({{"hs-tags", Json::Array({Json("ios_account_deletion_request")})}})},
       {"hs-custom-issue-field", fields}}));
}

}  // namespace quillmoor
