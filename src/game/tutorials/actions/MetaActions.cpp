#include "game/tutorials/actions/MetaActions.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/audio/AudioManager.h"
#include "game/config/abtest/ABTestService.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/levels/LevelsJson.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/meta/poi/PoiTrigger.h"
#include "game/meta/poi/bubbles/PoiBubble.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/data/QuestData.h"
#include "game/meta/quests/states/Quest.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/MetaGameService.h"
#include "game/meta/world/camera/IMetaCameraController.h"
#include "game/meta/world/launch/IMatch3GameMode.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/tutorials/scrim/ScrimSystem.h"
#include "game/ui/screens/loading/LoadingScreen.h"
#include "game/ui/windows/input/BraskInputManager.h"
#include "game/ui/windows/tophud/TopHudController.h"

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
ENGINE_DESCRIBE(GoToMatch3TutorialActionData) {
  ENGINE_FIELDS(targetLevel, chapterName, levelNumber, sendRoundStartZuraCall);
  type.Attribute(kActionControllerMap, std::string("GoToMatch3TutorialActionController"));
}
ENGINE_DESCRIBE(GoToMatch3TutorialActionController) {}

void GoToMatch3TutorialActionController::Run(Shared<TutorialActionData> actionData) {
  const auto data = actionData.As<GoToMatch3TutorialActionData>();
  if (!data) return OnAbortTutorial();
  Launch(data);
}

Task<> GoToMatch3TutorialActionController::Launch(Shared<GoToMatch3TutorialActionData> data) {
  const Ref<GoToMatch3TutorialActionController> self = this;
  const Ref<BlackBoard> context = BlackBoard::Instance();
  if (!data->chapterName.empty()) context->SetCurrentMap(data->chapterName);
  if (data->levelNumber > 0) {
    context->levelNumber = data->levelNumber;
    if (const auto analytics = Service::Get<ZuraService>();
        analytics && data->sendRoundStartZuraCall)
      analytics->SendRoundStartEvent(data->levelNumber, "meta");
  }
  const std::string map = context->currentMap();
  const int number = context->levelNumber;
  const auto* list = GameManager::Instance()->gameChapters.Find(map);
  const LevelNodeList nodes = list && *list ? (*list)->levelNodes() : LevelNodeList{};
  if (number < 1 || number > int(nodes.size()) || !nodes[number - 1]) {
    Log::Error("The tutorial's level {} of the map \"{}\" does not exist, so the tutorial stops",
               number, map);
    OnAbortTutorial();
    co_return;
  }
  const Shared<LevelNodeInfo> node = nodes[number - 1];
  if (const auto tests = Service::Get<ABTestService>()) tests->PerformOverrides(node);
  context->levelNodeInfo = node;
  const Shared<IMatch3GameMode> mode =
      context->gameMode ? context->gameMode : GameManager::Instance()->defaultGameMode;
  Shared<LevelInfo> level;
  try {
    if (mode) level = co_await mode->GetLevelInfo(number, map);
  } catch (const std::exception& error) {
    Log::Error("Level {} of {} could not be read: {}", number, map, error.what());
  }
  context->SetLevelInfo(level);
  context->gameMode = mode;
  if (const auto card = Service::Get<MemoryCard>(); card && card->planetProgression)
    card->planetProgression->AddProgression(map, "levelNodes");
  if (!BlackBoard::isLoadingLevel) {
    context->selectedBoosts = {};
    context->unlimitedBoosts = {};
    BlackBoard::isLoadingLevel = true;
    LoadingScreen::PushLoadingScreen()->LoadScene(QuillmoorConstants::GAME_SCENE, true);
    if (const Ref<TopHudController> hud = TopHudController::instance()) hud->HideHudForMeta();
    if (const Ref<AudioManager> audio = AudioManager::Instance())
      audio->PlayMusic(MetaToMatch3StingerAudioKey);
  }
  if (self) OnComplete();
}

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
    // As when the quest was done in a start whose save did not keep the tutorial's end.
    Log::Warning("The tutorial's quest has no bubble in the room, so the tutorial stops");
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
