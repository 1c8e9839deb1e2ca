#include "game/save/areas/player/User.h"

#include "game/config/global/GlobalConfig.h"
#include "game/save/record/StoredFields.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/QuillmoorConstants.h"

namespace quillmoor::save {

User::User(Shared<ZRSlot> record, const Json& jsonDict) : SaveArea(std::move(record)) {
  UserSlot& user = slot->user;
  if (!jsonDict["user"].IsObject()) {
    // A save read in part is an earlier player's, who had the starting coins long ago.
    if (jsonDict.IsObject() && !jsonDict.Members().empty()) user.receivedStartingCurrency = true;
    return;
  }
  user.playFabId = user.currentMap = "";
  // A save without the key must not look like a long absence, which would earn easy games.
  user.lastTimePlayed = DateTime::MaxValue();
  QUILLMOOR_READ_STORED(StoredFields(jsonDict["user"]), user, age, playFabId, currentMap, timesBoot,
                        totalWins, lastTimePlayed, easyRemainingGamesByTimeSpan,
                        timeOfInitialGameInstall, lastUpdateNagVersion, lastUpdateNagTime,
                        receivedStartingCurrency, hasUserAcceptedTOS, userViewedSunsetModal);
}

bool User::IsMinimumCOPPAAge() const { return GetAge() >= QuillmoorConstants::MINIMUM_COPPA_AGE; }
bool User::IsMinimumCCPAAge() const { return GetAge() >= QuillmoorConstants::MINIMUM_CCPA_AGE; }

void User::UpdateEasyRemainingGamesByTimeSpanCounter() {
  if (slot->user.easyRemainingGamesByTimeSpan > 0) --slot->user.easyRemainingGamesByTimeSpan;
}

void User::SetLastUpdateNagVersionAndTime(std::string version) {
  slot->user.lastUpdateNagVersion = std::move(version);
  slot->user.lastUpdateNagTime = DateTime::UtcNow();
}

bool User::GetUserSunsetModalAvailable() const {
  if (slot->user.userViewedSunsetModal || !GameManager::IsInstanceValid()) return false;
  const auto& config = GameManager::Instance()->globalConfig;
  return config && config->sunsetPopupEnabled;
}

}  // namespace quillmoor::save
