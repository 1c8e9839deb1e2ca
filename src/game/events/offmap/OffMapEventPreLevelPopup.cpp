/*
 * Prepares the popup shown before a journey level, on top of the base popup's own setup. It first
 * selects the level's character, then, when the current game mode is a journey, fills the
 * milestone display and the header from the prize track.
 */
#include "game/events/offmap/OffMapEventPreLevelPopup.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/events/offmap/EventInstanceMatch3OffMap.h"
#include "game/events/offmap/EventMatch3OffMapEventProgress.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/match3/specials/character/CharacterConfigData.h"
#include "game/match3/specials/character/CharacterSystem.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

ENGINE_DESCRIBE(OffMapEventPreLevelPopup) {}

Task<> OffMapEventPreLevelPopup::Initialize() {
  co_await Base::Initialize();
  if (IsDestroyed() || !_levelInfo) co_return;
  SelectLevelCharacter();

  const auto journey = BlackBoard::Instance()->gameMode.As<EventInstanceMatch3OffMap>();
  if (!journey) co_return;
  const Shared<PrizeTrackProcessor> track = journey->prizeTrackProcessor;
  const auto nodes = track->GetPrizeTrackNodes();
  const int progress = track->GetCurrentProgressInPrizeTrack();
  // The last node's currency is the track's total: with nodes at 3, 6 and 10 and a progress of 4,
  // the header reads 5/10.
  const int target = nodes.empty() ? 0 : nodes.back()->currencyToObtain;
  if (const auto milestonesTracker =
          GetComponentInChildren<EventMatch3OffMapEventProgress>(Inactive::Include))
    milestonesTracker->Initialize(journey, track, progress, track->GetProgressInPrizeTrack(),
                                  target);
  _headerText->SetText(
      Localized("pre_level_level_header", fmt::format("{}/{}", progress + 1, target)));
}

void OffMapEventPreLevelPopup::SelectLevelCharacter() {
  const auto& entries = _levelInfo->levelCharacterInfos;
  const std::string& recommended = _levelInfo->recommendedLevelCharacterName;
  for (const Shared<LevelCharacterInfo>& entry : entries) {
    // A single entry is taken whatever the recommendation says. Among several, the first whose
    // display name matches is used, and without a recommendation none is selected here.
    if (entries.size() > 1 && (recommended.empty() || entry->displayName != recommended)) continue;
    if (const auto config =
            CharacterSystem::Current()->characterConfigDataListHolder()->FindConfigDataByName(
                entry->characterName))
      SetSelectedCharacter(config, entry);
    return;
  }
}

}  // namespace quillmoor
