/*
 * Adds rows for two live events to the goal list. Each method creates its row at once through
 * AddCustomObjective, without a goal icon, and then fills it with the event's own content. The
 * rows are recorded like the others, so Clear removes them too.
 */
#include "game/events/offmap/OffMapEventLivesContainer.h"
#include "game/events/winstreak/EventInstanceMatch3WinStreak.h"
#include "game/events/winstreak/WinStreakEventPrizeBox.h"
#include "game/ui/hud/goals/ObjectiveInfoView.h"
#include "game/ui/hud/goals/ObjectivesViewer.h"

namespace quillmoor {

void ObjectivesViewer::AddWinStreakCustomObjectiveInfoView(
    Ref<ObjectiveInfoView> viewTemplate, Shared<EventInstanceMatch3WinStreak> event,
    const WinStreakEventPrizeTrackNode& node) {
  constexpr float kTierIconScale = 0.75f;
  // The box is made a child of the new row, so it is destroyed together with it.
  const auto box =
      Instantiate(node.hudTierIconPrefab, AddCustomObjective(nullptr, "", viewTemplate)->transform);
  box->Init(std::move(event), node.rewardToGrant);
  box->transform->SetLocalScale(kOne * kTierIconScale);
}

void ObjectivesViewer::AddOffMapCustomObjectiveInfoView(Ref<ObjectiveInfoView> viewTemplate,
                                                        int maxLives, int currentLives,
                                                        Shared<Sprite> brokenHeart,
                                                        Shared<Sprite> healthyHeart) {
  const auto view = AddCustomObjective(nullptr, "", viewTemplate);
  // The search includes inactive children, so a template may keep its hearts hidden. If none are
  // found, the error is logged and the row stays in the list.
  const auto lives =
      view ? view->GetComponentInChildren<OffMapEventLivesContainer>(Inactive::Include) : nullptr;
  if (!lives) return Log::Error("The journey's goal view has no hearts to show");
  lives->Initialize(maxLives, currentLives, std::move(brokenHeart), std::move(healthyHeart), true,
                    false);
}

}  // namespace quillmoor
