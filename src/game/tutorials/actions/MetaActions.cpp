/*
 * Carries out the tutorial steps that reach into the village and the levels: starting a match-3
 * level, pointing the shared BlackBoard at one, pointing at a quest's bubble, lifting the
 * decoration choices and playing a quest's cinematic. Each step begins in Run, and those that must
 * wait go on in a coroutine. Such a coroutine keeps a Ref to its own action and tests it after a
 * wait before using the action's members, because the action can be gone by then. A step ends by
 * calling OnComplete, or OnAbortTutorial where the tutorial cannot go on. CleanUp gives back what
 * a step still holds, such as switched-off touches or a loaded asset.
 */
#include "game/tutorials/actions/MetaActions.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/audio/AudioManager.h"
#include "game/config/abtest/ABTestService.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/levels/LevelsJson.h"
#include "game/match3/levels/building/Utils.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/meta/cinematics/Cinematic.h"
#include "game/meta/cinematics/CinematicManager.h"
#include "game/meta/decoration/ui/DecoChoiceBubbleUI.h"
#include "game/meta/decoration/ui/MetaGameDecoChoiceWindowLogic.h"
#include "game/meta/poi/PoiTrigger.h"
#include "game/meta/poi/bubbles/PoiBubble.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/data/CinematicQuestData.h"
#include "game/meta/quests/data/QuestData.h"
#include "game/meta/quests/states/Quest.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/MetaGameService.h"
#include "game/meta/world/camera/IMetaCameraController.h"
#include "game/meta/world/launch/IMatch3GameMode.h"
#include "game/meta/world/launch/MetaMatch3Bridge.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/tutorials/core/TutorialLookups.h"
#include "game/ui/screens/loading/LoadingScreen.h"
#include "game/ui/scrim/ScrimSystem.h"
#include "game/ui/windows/input/BraskInputManager.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/tophud/TopHudController.h"

namespace quillmoor {
namespace {

void EnableTouches(bool enabled) {
  if (BraskInputManager::IsInstanceValid()) BraskInputManager::Instance()->EnableTouches(enabled);
}

/// The level, and the character it brings, become the shared context's.
void StoreLevel(const Ref<BlackBoard>& context, Shared<LevelInfo> level) {
  // A null level, or one without characters, clears the character, so none is left over from the
  // level before. This has to come first: the move below empties the level pointer.
  context->selectedLevelCharacterInfo =
      level && !level->levelCharacterInfos.empty() ? level->levelCharacterInfos.front() : nullptr;
  context->SetLevelInfo(std::move(level));
}

// Both callers settle the map first. Reset also needs this call ahead of its question about the
// map's farthest level.
void EnsureLevelProgression(const std::string& map) {
  if (const auto card = Service::Get<MemoryCard>(); card && card->planetProgression)
    card->planetProgression->AddProgression(map, "levelNodes");
}

}  // namespace

ENGINE_DESCRIBE(HighlightPoiBubbleTutorialActionData) {
  ENGINE_FIELDS(questDataForPoi, panToPoi, arrowDirection, arrowOffset);
  QUILLMOOR_RUN_BY(HighlightPoiBubbleTutorialActionController);
}
// The controller's code never assigns the arrow controller itself; it is listed here as a field,
// and its uses test it for null.
ENGINE_DESCRIBE(HighlightPoiBubbleTutorialActionController) { ENGINE_FIELDS(_arrowController); }
ENGINE_DESCRIBE(GoToMatch3TutorialActionData) {
  ENGINE_FIELDS(targetLevel, chapterName, levelNumber, sendRoundStartZuraCall);
  QUILLMOOR_RUN_BY(GoToMatch3TutorialActionController);
}
ENGINE_DESCRIBE(GoToMatch3TutorialActionController) {}
ENGINE_DESCRIBE(SetupDecoChoiceTutorialActionData) {
  QUILLMOOR_RUN_BY(SetupDecoChoiceTutorialActionController);
}
ENGINE_DESCRIBE(SetupDecoChoiceTutorialActionController) {}
ENGINE_DESCRIBE(ExecuteCinematicTutorialActionData) {
  ENGINE_FIELDS(assetReferenceCinematicQuestData);
  QUILLMOOR_RUN_BY(ExecuteCinematicTutorialActionController);
}
ENGINE_DESCRIBE(ExecuteCinematicTutorialActionController) {}
ENGINE_DESCRIBE(ResetMatch3BlackBoardData) {
  ENGINE_FIELDS(targetLevel, chapterName, levelNumber);
  QUILLMOOR_RUN_BY(ResetMatch3BlackBoardController);
}
ENGINE_DESCRIBE(ResetMatch3BlackBoardController) {}

void GoToMatch3TutorialActionController::Run(Shared<TutorialActionData> actionData) {
  const auto data = actionData.As<GoToMatch3TutorialActionData>();
  if (!data) return OnAbortTutorial();
  Launch(data);
}

// Settles the map and the number, then finds the level's node, reads the level and loads the game
// scene. With an empty chapterName and levelNumber 12 it starts level 12 of the context's current
// map; with levelNumber 0 it starts the level the context already names.
Task<> GoToMatch3TutorialActionController::Launch(Shared<GoToMatch3TutorialActionData> data) {
  const Ref<GoToMatch3TutorialActionController> self = this;
  const Ref<BlackBoard> context = BlackBoard::Instance();
  if (!data->chapterName.empty()) context->SetCurrentMap(data->chapterName);
  // A number of 0 or less keeps the context's level, and then no round start is sent either, even
  // if the data asks for one.
  if (data->levelNumber > 0) {
    context->levelNumber = data->levelNumber;
    if (const auto analytics = Service::Get<ZuraService>();
        analytics && data->sendRoundStartZuraCall)
      analytics->SendRoundStartEvent(data->levelNumber, "meta");
  }
  // Read back from the context, so that values the data left out are filled in. These are copies:
  // the node, the level and the progression below all use the same pair, even if the context
  // changes during the wait.
  const std::string map = context->currentMap();
  const int number = context->levelNumber;
  const Shared<LevelNodeInfo> node = TutorialLookups::LevelNode(map, number);
  if (!node) {
    Log::Error("The tutorial's level {} of the map \"{}\" does not exist, so the tutorial stops",
               number, map);
    OnAbortTutorial();
    co_return;
  }
  // The tests get the node before the level is read, so their overrides are in place by then.
  if (const auto tests = Service::Get<ABTestService>()) tests->PerformOverrides(node);
  context->levelNodeInfo = node;
  // A mode already set in the context wins over the game's default. Whichever is chosen is stored
  // back in the context below.
  const Shared<IMatch3GameMode> mode =
      context->gameMode ? context->gameMode : GameManager::Instance()->defaultGameMode;
  Shared<LevelInfo> level;
  try {
    if (mode) level = co_await mode->GetLevelInfo(number, map);
  } catch (const std::exception& error) {
    // The exception stops here and the level stays null, which StoreLevel accepts.
    Log::Error("Level {} of {} could not be read: {}", number, map, error.what());
  }
  StoreLevel(context, level);
  context->gameMode = mode;
  EnsureLevelProgression(map);
  // The flag is shared by all launches: while a load is under way, a second launch still updates
  // the context but pushes no second loading screen. The boosts picked for an earlier round are
  // emptied before the scene loads.
  if (!BlackBoard::isLoadingLevel) {
    context->selectedBoosts = {};
    context->unlimitedBoosts = {};
    BlackBoard::isLoadingLevel = true;
    LoadingScreen::PushLoadingScreen()->LoadScene(QuillmoorConstants::GAME_SCENE, true);
    if (const Ref<TopHudController> hud = TopHudController::instance()) hud->HideHudForMeta();
    if (const Ref<AudioManager> audio = AudioManager::Instance())
      audio->PlayMusic(MetaToMatch3StingerAudioKey);
  }
  // The launch itself uses only locals and shared objects after the wait, so it runs to its end
  // even when the action has gone. Only the report needs the action.
  if (self) OnComplete();
}

// Data of another type arrives as null, which Highlight treats like a missing quest.
void HighlightPoiBubbleTutorialActionController::Run(Shared<TutorialActionData> actionData) {
  Highlight(actionData.As<HighlightPoiBubbleTutorialActionData>());
}

Task<> HighlightPoiBubbleTutorialActionController::Highlight(
    Shared<HighlightPoiBubbleTutorialActionData> data) {
  // An aborted tutorial takes the action while it waits; it then does no more.
  const Ref<HighlightPoiBubbleTutorialActionController> self = this;
  // The bubble is reached through the data, its active quest and that quest's marker, which must
  // be a PoiBubble. A null at one of these links ends in the abort below.
  const Shared<Quest> quest = data && data->questDataForPoi
                                  ? TutorialLookups::ActiveQuest(data->questDataForPoi->uid())
                                  : nullptr;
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
  // Remembers that this action turned the touches off, so that CleanUp can turn them on again if
  // the tutorial ends during the glide.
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
  // The tracker stays off while the bubble is on the scrim. The callback given to the scrim turns
  // it on again.
  if (_questPoiInWorldItemUiTracker) _questPoiInWorldItemUiTracker->SetEnabled(false);
  // The callback captures this local copy instead of the action, so it still works after the
  // action has gone.
  const Ref<InWorldItemUITracker> tracker = _questPoiInWorldItemUiTracker;
  if (const Ref<ScrimSystem> scrim = scrimSystem()) {
    scrim->AddObjectToScrim(bubble->transform, [tracker](Ref<Transform>) {
      if (tracker) tracker->SetEnabled(true);
    });
  }
  co_await EndOfFrame();
  if (!self) co_return;
  // The bubble is tested again because it may have gone during the frame since it was lifted.
  if (_arrowController && bubble) {
    const TutorialArrowConfigurationData arrow{data->arrowDirection, data->arrowOffset};
    _arrowController->AddTutorialArrow(bubble->transform.As<RectTransform>(), scrimSystem(),
                                       &arrow);
  }
  OnComplete();
  // The action lasts until its bubble is pressed. A player quicker than the tutorial may have
  // taken the quest before it was lifted: its cinematic then starts under the scrim, which holds
  // the cinematic out of reach while the tutorial waits for a bubble that has gone.
  const Ref<CinematicManager> cinematics = TutorialLookups::Cinematics();
  if (!cinematics) co_return;
  // The wait also ends when the action or the manager goes, as it would otherwise have nothing
  // left to end it. The test after it lets only a cinematic that really appeared stop the
  // tutorial.
  co_await Until(
      [self, cinematics] { return !self || !cinematics || cinematics->generatedCinematic; });
  if (!self || !cinematics) co_return;
  Log::Warning(
      "The tutorial's quest was taken before its bubble was pointed at, so the tutorial "
      "stops");
  OnAbortTutorial();
}

void HighlightPoiBubbleTutorialActionController::CleanUp() {
  // The exchange clears the flag as it reads it, so a second clean-up does nothing here, and
  // touches that this action did not turn off are left alone.
  if (std::exchange(_touchesOff, false)) EnableTouches(true);
  if (_arrowController) _arrowController->RemoveAllTutorialArrows(scrimSystem());
}

void SetupDecoChoiceTutorialActionController::Run(Shared<TutorialActionData>) {
  _decoWindow = TutorialLookups::DecoChoiceWindow(_systemData);
  if (_decoWindow) {
    _decoWindow->ScrimChoiceBubble(scrimSystem());
    // Only the first choice is answered; trying further looks does not lift the button again. The
    // window is tested once more then, since it may have closed in the meantime.
    _listeners.AddOnce(this, DecoChoiceUI::OnChoiceUISelected, [this] {
      if (_decoWindow) _decoWindow->ScrimAcceptButton(scrimSystem());
    });
  }
  OnComplete();
}

void ExecuteCinematicTutorialActionController::Run(Shared<TutorialActionData> actionData) {
  _data = actionData.As<ExecuteCinematicTutorialActionData>();
  // A cinematic that cannot be played completes the step instead of aborting, so the tutorial goes
  // on without it.
  if (!_data || !TutorialLookups::MetaGame()) return OnComplete();
  _cinematicManager = TutorialLookups::Cinematics();
  if (!_cinematicManager) return OnComplete();
  Execute(_data);
}

Task<> ExecuteCinematicTutorialActionController::Execute(
    Shared<ExecuteCinematicTutorialActionData> data) {
  const Ref<ExecuteCinematicTutorialActionController> self = this;
  const Shared<CinematicQuestData> quest =
      co_await data->assetReferenceCinematicQuestData.LoadAssetAsync().AsTask();
  if (!self) co_return;
  // Marks an asset that has to be released. Finish and CleanUp both clear the mark as they
  // release, so whichever comes second leaves the asset alone.
  _loaded = quest != nullptr;
  // Without a cinematic to wait for, the step goes on rather than stopping here for good.
  if (!quest || !quest->cinematicConfiguration || !_cinematicManager) {
    Log::Error("The tutorial's cinematic \"{}\" has nothing to play",
               data->assetReferenceCinematicQuestData.address);
    co_return Finish();
  }
  // The coroutine ends here. The step goes on in OnCinematicSpawned and completes only through
  // Finish.
  _cinematicManager->SetupCinematic(
      quest->cinematicConfiguration,
      Bind(this, [this](Ref<Cinematic> cinematic) { OnCinematicSpawned(cinematic); }), nullptr);
}

void ExecuteCinematicTutorialActionController::OnCinematicSpawned(Ref<Cinematic> cinematic) {
  if (!cinematic) return Finish();
  // Completion and cancellation share one handler, so a cancelled cinematic also lets the tutorial
  // go on.
  _listeners.Add(this, cinematic, &Cinematic::OnCinematicComplete,
                 &ExecuteCinematicTutorialActionController::OnCinematicEnded);
  _listeners.Add(this, cinematic, &Cinematic::OnCinematicCanceled,
                 &ExecuteCinematicTutorialActionController::OnCinematicEnded);
}

void ExecuteCinematicTutorialActionController::OnCinematicEnded() {
  // The listeners go first, so that an event raised while the cinematic is being terminated cannot
  // enter this method a second time.
  _listeners.RemoveAll();
  if (_cinematicManager) {
    _cinematicManager->TerminateCinematic();
    _cinematicManager->ProgressOnCinematicQueue();
  }
  Finish();
}

void ExecuteCinematicTutorialActionController::Finish() {
  if (std::exchange(_loaded, false)) _data->assetReferenceCinematicQuestData.ReleaseAsset();
  OnComplete();
}

void ExecuteCinematicTutorialActionController::CleanUp() {
  // Reached with the mark still set when the step ends before Finish. Data is sure to be there, as
  // the mark is set only after Run has stored it.
  if (std::exchange(_loaded, false)) _data->assetReferenceCinematicQuestData.ReleaseAsset();
}

void ResetMatch3BlackBoardController::Run(Shared<TutorialActionData> actionData) {
  const auto data = actionData.As<ResetMatch3BlackBoardData>();
  if (!data || !BlackBoard::IsInstanceValid()) return OnComplete();
  Reset(data);
}

// Updates the context in the order level, map, number, then looks up the node from the settled map
// and number. Unlike Launch it loads no scene, and a node that is not found is stored as null
// without stopping the tutorial.
Task<> ResetMatch3BlackBoardController::Reset(Shared<ResetMatch3BlackBoardData> data) {
  const Ref<ResetMatch3BlackBoardController> self = this;
  const Ref<BlackBoard> context = BlackBoard::Instance();
  if (!data->targetLevel.empty()) {
    Shared<LevelInfo> level;
    try {
      level = co_await Utils::LoadLevelFile(data->targetLevel);
    } catch (const std::exception& error) {
      Log::Error("The tutorial's level \"{}\" could not be read: {}", data->targetLevel,
                 error.what());
    }
    // The load may outlast both the action and the context, so both are tested before the level is
    // stored.
    if (!self || !context) co_return;
    StoreLevel(context, level);
  }
  if (!data->chapterName.empty() && data->chapterName != context->currentMap())
    context->SetCurrentMap(data->chapterName);
  if (data->levelNumber > 0) context->levelNumber = data->levelNumber;
  const std::string map = context->currentMap();
  context->levelNodeInfo = TutorialLookups::LevelNode(map, context->levelNumber);
  EnsureLevelProgression(map);
  // A context that names no level yet has no progress to record: a level before the first would
  // go into the save. Nor does a level the player has passed, as when a tutorial cut short runs
  // again later: its record would lower the map's farthest level and drop the results after it.
  const auto card = Service::Get<MemoryCard>();
  if (!card || context->levelNumber <= 0) {
    Log::Warning("The tutorial's level context names no level, so no progress is recorded");
  } else if (card->planetProgression->FarthestLevelFinished(map, QuillmoorConstants::LEVEL_NODES) >=
             context->levelNumber - 1) {
    // For level 5, a farthest finished level of 4 or more lands here and is only saved, while 3
    // goes on to the update below. For level 1, a farthest of 0 is already enough.
    GameManager::Instance()->SaveGame();
  } else {
    MetaMatch3Bridge::UpdateLevelProgress(card, map, context->levelNumber);
  }
  OnComplete();
}

}  // namespace quillmoor
