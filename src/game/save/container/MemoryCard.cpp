/*
 * Ties the generic save container to this game's record. LoadData builds the areas over the
 * current record, giving them the parsed JSON in dictSlot to take stored values from, and copies
 * by hand the few fields that have no area. SaveGameInternal runs just before the record is
 * written, to bring the boosts back into it and drop outdated entries. The area pointers are null
 * until a record has been loaded, so Initialize or another load has to come before their use.
 */
#include "game/save/container/MemoryCard.h"

#include <limits>

#include "game/Game.h"
#include "game/config/abtest/ABTestVariantCache.h"
#include "game/save/areas/live/ConfigurablePopupsSaveData.h"
#include "game/save/areas/live/EventsSaveData.h"
#include "game/save/areas/live/GiftsSaveData.h"
#include "game/save/areas/live/MissionSaveData.h"
#include "game/save/areas/live/PlayerEngagementStratificationSaveData.h"
#include "game/save/areas/live/PrizeCalendar.h"
#include "game/save/areas/player/Inbox.h"
#include "game/save/areas/player/Items.h"
#include "game/save/areas/player/Lives.h"
#include "game/save/areas/player/StoreArea.h"
#include "game/save/areas/player/User.h"
#include "game/save/areas/player/Wallet.h"
#include "game/save/areas/progress/Analytics.h"
#include "game/save/areas/progress/DynamicDifficultySaveData.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/areas/progress/Tutorials.h"
#include "game/save/container/InitialDataLoader.h"
#include "game/save/record/StoredFields.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/time/TimeService.h"

namespace quillmoor {

// The record is replaced first and completed afterwards. If the content is empty or null the
// current record stays and nothing is saved; malformed content throws JsonError before anything is
// changed.
bool MemoryCard::Reset(const std::string& externalfileContent) {
  if (!ReplaceRecord(externalfileContent)) return false;
  InitialDataLoader::ReadInitialData(*this);
  return true;
}

// Depends on isFirst, which Initialize sets, so it must run after Initialize. A save that was
// found on the device is left as it is.
void MemoryCard::LoadInitialData() {
  if (isFirst) InitialDataLoader::ReadInitialData(*this);
}

std::string MemoryCard::remoteSlotId() const { return QuillmoorConstants::MEMORY_CARD; }

// False until the login prize has been received, and also before the first load, when the pointer
// is still null.
bool MemoryCard::ShouldSendToRemote() const {
  return facebookServiceSaveData && facebookServiceSaveData->hasReceivedLoginPrize;
}

// The secondary key names the backup, which SaveGame refreshes from the main file after a
// successful write.
std::string MemoryCard::GetSaveKey(bool getSecondaryKey) const {
  return getSecondaryKey ? SAVEGAME_B_KEY : SAVEGAME_KEY;
}

Shared<IDataSlot> MemoryCard::CreateSlot() const { return MakeShared<ZRSlot>(); }

template <class Area>
void MemoryCard::Build(Shared<Area>& area) {
  area = MakeShared<Area>(slot(), dictSlot);
}

template <class Data>
Shared<Data> MemoryCard::Read(Data& member) {
  // The member is filled from the stored JSON before the pointer to it is handed out, so its users
  // start with the saved values.
  member = Data(dictSlot);
  return save::Member(slot(), member);
}

void MemoryCard::LoadData() {
  const Shared<ZRSlot> record = slot();
  Build(planetProgression);
  Build(metaGame);
  Build(items);
  Build(user);
  Build(lives);
  Build(wallet);
  inbox = MakeShared<save::Inbox>(save::Member(record, record->inbox), dictSlot);
  Build(analytics);
  Build(tutorials);
  Build(store);
  LoadBoosts();
  abTestVariantCache =
      MakeShared<ABTestVariantCache>(save::Member(record, record->abTestVariantCache), dictSlot);
  rateMeServiceSaveData = Read(record->rateMeServiceSaveData);
  Build(prizeCalendar);
  facebookServiceSaveData = Read(record->facebookServiceSaveData);
  Build(eventsSaveData);
  Build(giftsSaveData);
  Build(dynamicDifficultySaveData);
  surveyServiceSaveData = Read(record->surveyServiceSaveData);
  Build(missionSaveData);
  Build(playerEngagementStratificationSaveData);
  Build(configurablePopupsSaveData);
  // These have no area to read them. Without the copies the new record would lack the stored
  // sign-in, and the next save would lose it.
  record->siwaUserId = dictSlot["siwaUserId"].StringOr();
  record->siwaToken = dictSlot["siwaToken"].StringOr();
  record->hasSignedInWithApplePreviously = dictSlot["hasSignedInWithApplePreviously"].BoolOr();
}

void MemoryCard::LoadBoosts() {
  boosts = save::Member(slot(), slot()->boosts);
  const DateTime now = _timeService ? _timeService->UtcNow() : DateTime::UtcNow();
  const StoredFields stored(dictSlot);
  for (const auto& [name, value] : stored.Members("boosts")) {
    // A null entry gets no place in the table, instead of a boost with count zero.
    if (value.IsNull()) continue;
    const auto boost = MakeShared<BoostQuantity>();
    boost->boostCount = value.IntOr();  // Older saves hold the bare count.
    // An object's fields replace the values set so far: a bare 5 stays 5 from the line above,
    // while an object with a boostCount of 3 ends up as 3.
    StoredFields(value)
        .Read("boostCount", boost->boostCount)
        .Read("unlimitedBoostRemainingTimer", boost->unlimitedBoostRemainingTimer)
        .Read("unlimitedBoostStartTime", boost->unlimitedBoostStartTime);
    // A start later than the present, as after the clock was set back, is moved to now: stored
    // 12:00 with the clock at 11:00 becomes 11:00.
    boost->unlimitedBoostStartTime = std::min(boost->unlimitedBoostStartTime, now);
    // A count below zero is raised to 0; the text tells which boost was affected.
    boost->boostCount =
        save::ClampStoredCount(boost->boostCount, 0, std::numeric_limits<int>::max(),
                               fmt::format("The count of the boost {}", name));
    (*boosts)[name] = boost;
  }
}

void MemoryCard::SaveGameInternal() {
  // The boosts pointer is public and may have been set to another table, whose content is then
  // copied in. When it still points at the record's own table there is nothing to copy.
  if (boosts && boosts.get() != &slot()->boosts) slot()->boosts = *boosts;
  // Old sales and events are dropped here, before the record is turned into JSON, so that they do
  // not reach the file.
  store->ClearOldSalesFromMemoryCard();
  eventsSaveData->ClearOldEventsFromMemoryCard();
}

// ShapeDamage counts a save that lacks one of these keys as damaged. Add a key only if every save
// already on players' devices holds it, or those saves lose their place to the backup.
std::vector<std::string_view> MemoryCard::AlwaysWritten() const {
  return {"version", "user", "wallet", "progression"};
}

// The result counts from 1 while finished levels count from 0: a farthest finished index of 4 is
// level 5, so the next is 4 + 2 = 6. With -1 for nothing finished the answer is 1.
int MemoryCard::GetCurrentLevelNumber() const {
  return planetProgression->FarthestLevelFinished(QuillmoorConstants::PRIMARY_MAP_NAME,
                                                  QuillmoorConstants::LEVEL_NODES) +
         2;
}

int MemoryCard::GetNumberOfCoinsInInventory() const { return wallet->GetCurrency("COINS"); }
int MemoryCard::GetNumberOfStarsInInventory() const { return wallet->GetCurrency("STARS"); }

std::string MemoryCard::GetCurrentLevelNumberString() const {
  return std::to_string(GetCurrentLevelNumber());
}

std::string MemoryCard::GetNumberOfCoinsInInventoryString() const {
  return std::to_string(GetNumberOfCoinsInInventory());
}

std::string MemoryCard::GetNumberOfStarsInInventoryString() const {
  return std::to_string(GetNumberOfStarsInInventory());
}

Shared<save::AbstractProgression> MemoryCard::currentProgression() const {
  return planetProgression;
}

}  // namespace quillmoor
