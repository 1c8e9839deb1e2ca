/*
 * Fills an extra-moves screen while a live event runs. When the offers arrive, it picks the one
 * for the current extender level, keeps a private copy, sets the texts and starts the entrance and
 * character animations. Last, it clears the objectives viewer and lets AddEventObjectives add the
 * event's rows, which derived screens build with AddEventObjective.
 */
#include "game/events/match3/EventMatch3ExtenderScreen.h"

#include <algorithm>

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "game/config/extenders/StackedExtenderOffer.h"
#include "game/config/extenders/StackedExtendersConfig.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/specials/character/CharacterSystem.h"
#include "game/startup/boot/Service.h"
#include "game/ui/hud/goals/ObjectiveInfoView.h"
#include "game/ui/hud/goals/ObjectivesViewer.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

ENGINE_DESCRIBE(EventMatch3ExtenderScreen) { ENGINE_FIELDS(_objectiveInfoViewPrefab); }

void EventMatch3ExtenderScreen::OnExtenderOffersLoaded(Shared<StackedExtendersConfig> config) {
  _extenderOffers =
      config ? config->stackedExtenderOffers : std::vector<Shared<StackedExtenderOffer>>{};
  _extenderTypeID = SECONDARY_EXTENDER_TYPE_ID;
  _howTheUserArrivedAtPurchasing = SECONDARY_EXTENDER_TYPE_ID;
  // Also guards the size() - 1 below, which would wrap round to a huge index for an empty list.
  if (_extenderOffers.empty()) return;
  // Clamps the level to the list: with 3 offers, level -1 gives index 0, level 1 gives 1 and level
  // 5 gives 2, so the last offer repeats.
  const std::size_t step =
      std::min<std::size_t>(std::size_t(std::max(0, BlackBoard::Instance()->stackedExtenderLevel)),
                            _extenderOffers.size() - 1);
  // A copy, as for the other screens: a running event may change its moves, never the offer list.
  _currentOffer = MakeShared<StackedExtenderOffer>(*_extenderOffers.at(step));
  const auto texts = Service::Get<LocalizationService>();
  if (_offerText)
    _offerText->SetText(
        texts ? texts->Localize("extender_screen_play_on", _currentOffer->offerAmount) : "");
  FormatScreenForOffer();
  AnimateInExtenderItems();
  MoveCharacterToExtender();
  if (_characterTransform && CharacterSystem::Current())
    CharacterSystem::Current()->TriggerLoseAnimation();

  if (!_objectivesViewer) return;
  // Cleared first, so rows left from before don't mix with the event's or appear twice.
  _objectivesViewer->Clear();
  AddEventObjectives();
}

void EventMatch3ExtenderScreen::AddEventObjective(Shared<Sprite> sprite, std::string text) {
  // Uses the viewer without a test: OnExtenderOffersLoaded has made sure of it before
  // AddEventObjectives runs, and a call from elsewhere must do the same.
  _objectivesViewer->AddCustomObjective(std::move(sprite), std::move(text),
                                        _objectiveInfoViewPrefab);
}

}  // namespace quillmoor
