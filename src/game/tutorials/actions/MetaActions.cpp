#include "game/tutorials/actions/MetaActions.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/meta/poi/PoiTrigger.h"
#include "game/meta/poi/bubbles/PoiBubble.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/data/QuestData.h"
#include "game/meta/quests/states/Quest.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/MetaGameService.h"
#include "game/meta/world/camera/IMetaCameraController.h"
#include "game/startup/boot/Service.h"
#include "game/tutorials/scrim/ScrimSystem.h"
#include "game/ui/windows/input/BraskInputManager.h"

namespace quillmoor {
namespace {

void EnableTouches(bool enabled) {
  if (BraskInputManager::IsInstanceValid()) BraskInputManager::Instance()->EnableTouches(enabled);
}

}  // namespace

ENGINE_DESCRIBE(HighlightPoiBubbleTutorialActionData) {
  ENGINE_FIELDS(questDataForPoi, panToPoi, arrowDirection, arrowOffset);
  type.Attribute(kActionControllerMap, std::string("HighlightPoiBubbleTutorialActionController"));
}
ENGINE_DESCRIBE(HighlightPoiBubbleTutorialActionController) { ENGINE_FIELDS(_arrowController); }

void HighlightPoiBubbleTutorialActionController::Run(Shared<TutorialActionData> actionData) {
  Highlight(actionData.As<HighlightPoiBubbleTutorialActionData>());
}

Task<> HighlightPoiBubbleTutorialActionController::Highlight(
    Shared<HighlightPoiBubbleTutorialActionData> data) {
  // An aborted tutorial takes the action while it waits; it then does no more.
  const Ref<HighlightPoiBubbleTutorialActionController> self = this;
  const auto service = Service::Get<MetaGameService>();
  const auto meta = service ? service->GetController<MetaGameController>() : nullptr;
  Shared<Quest> quest;
  if (data && data->questDataForPoi && meta && meta->questManager) {
    for (const Shared<Quest>& each : meta->questManager->activeQuests()) {
      if (each && each->data && each->data->uid() == data->questDataForPoi->uid()) quest = each;
      if (quest) break;
    }
  }
  const Ref<PoiBubble> bubble =
      quest && quest->marker ? dynamic_cast<PoiBubble*>(quest->marker.get()) : nullptr;
  if (!bubble) {
    Log::Error("The tutorial's quest has no bubble in the room, so the tutorial stops");
    OnAbortTutorial();
    co_return;
  }
  MetaCamera::Lock(true);
  EnableTouches(false);
  _touchesOff = true;
  // Without a camera to glide, or a span to glide along, the glide ends at once.
  if (data->panToPoi && bubble->sourceTrigger())
    co_await MetaCamera::MoveToTarget(bubble->sourceTrigger()->transform);
  if (!self) co_return;
  EnableTouches(true);
  _touchesOff = false;
  co_await EndOfFrame();
  if (!bubble || !self) co_return;
  _questPoiInWorldItemUiTracker = bubble->GetComponent<InWorldItemUITracker>();
  if (_questPoiInWorldItemUiTracker) _questPoiInWorldItemUiTracker->SetEnabled(false);
  const Ref<InWorldItemUITracker> tracker = _questPoiInWorldItemUiTracker;
  if (const Ref<ScrimSystem> scrim = scrimSystem()) {
    scrim->AddObjectToScrim(bubble->transform, [tracker](Ref<Transform>) {
      if (tracker) tracker->SetEnabled(true);
    });
  }
  co_await EndOfFrame();
  if (!self) co_return;
  if (_arrowController && bubble) {
    const TutorialArrowConfigurationData arrow{data->arrowDirection, data->arrowOffset};
    _arrowController->AddTutorialArrow(bubble->transform.As<RectTransform>(), scrimSystem(),
                                       &arrow);
  }
  OnComplete();
}

void HighlightPoiBubbleTutorialActionController::CleanUp() {
  if (std::exchange(_touchesOff, false)) EnableTouches(true);
  if (_arrowController) _arrowController->RemoveAllTutorialArrows(scrimSystem());
}

}  // namespace quillmoor
