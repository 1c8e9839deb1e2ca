/*
 * Brings the save to a chosen point by writing to the records that the MemoryCard service holds,
 * without playing any level. The card and its records are used unchecked, so they must exist
 * before a call. ReachTheEstate builds on WinTheFirstLevels and then marks two tutorial triggers
 * as executed.
 */
#include "apps/shared/Progress.h"

#include "engine/scene/SceneNode.h"
#include "game/meta/decoration/redeco/RedecoManager.h"
#include "game/meta/world/MetaGameController.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/areas/progress/Tutorials.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"

namespace apps {

using namespace quillmoor;

void LightTheMillsHearth() {
  const auto meta = Service::Get<MemoryCard>()->metaGame;
  for (const char* quest : {"VD_OpenTheDoor", "VD_SweepTheFloor", "VD_LightTheHearth"})
    meta->SetQuestProgress(quest, 1);
  auto mill = meta->GetMetaRoomProgressData("VaruriDirazo");
  // A save with no record for this room gets a new one; the setter below stores the record in
  // either case.
  if (!mill) mill = engine::MakeShared<MetaRoomProgressData>();
  mill->totalNumberOfStarsPreviouslySpentInRoom = 4;
  meta->SetMetaRoomProgressData("VaruriDirazo", mill);
  // Without a RedecoManager to be found, only the save changes.
  if (const auto redeco = engine::FindComponent<RedecoManager>())
    redeco->LoadActiveDecoChoiceManagers(MetaGameController::Find()->lastVisitedChapter());
}

void WinTheFirstLevels(int count, int stars, int score) {
  const auto progression = Service::Get<MemoryCard>()->planetProgression;
  progression->AddProgression("Primary", "levelNodes");
  // Levels count from 0 here, so a count of 45 writes indices 0 to 44.
  for (int level = 0; level < count; ++level)
    progression->AddOrUpdateProgression("Primary", "levelNodes", level, stars, score);
}

void ReachTheEstate() {
  WinTheFirstLevels(45);
  const auto tutorials = Service::Get<MemoryCard>()->tutorials;
  tutorials->MarkTriggerExecuted("45", save::Tutorials::TriggerType::MinLevelReached);
  tutorials->MarkTriggerExecuted("VESection", save::Tutorials::TriggerType::ChapterLocationLoaded);
}

}  // namespace apps
