/*
 * Forwards the meta controller's questions and orders to the quest manager, the cinematics, the
 * decoration service and the data validator. Each call first checks that its target exists, and a
 * missing one gives a neutral answer such as false, an empty string or idle, so the loading code
 * can call these methods without checks of its own. The cinematics are reached through the quest
 * manager, while the queries about decoration look their service up afresh on each call.
 */
#include "game/meta/cinematics/CinematicManager.h"
#include "game/meta/decoration/service/DecoSet.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/meta/quests/relink/MetaGameDataValidator.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/chapters/ChapterList.h"
#include "game/save/areas/progress/Tutorials.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/input/InputManager.h"

// What the controller asks of the quest manager, the cinematics, the decoration service and the
// data validator, in one place. Any of them may be missing from a scene or not started.

namespace quillmoor {

Ref<CinematicManager> MetaGameController::cinematicManager() const {
  return questManager ? questManager->cinematicManager() : nullptr;
}

// The decoration service is stored before the quest manager is checked, so a scene without quests
// still gets it.
void MetaGameController::InitializeQuestManager() {
  _metaDecoService = Service::Get<MetaDecoService>();
  if (!questManager) return;
  questManager->Initialize(GameManager::Instance(), this, _memoryCard);
  // From here on the end of a chapter, as the quest manager sees it, runs ChapterComplete() on
  // this controller.
  questManager->OnChapterComplete.Add(this, &MetaGameController::ChapterComplete);
}

void MetaGameController::CreateDataValidator() {
  // The memory card and chapter list are handed over as they stand at this moment, so both have to
  // be set before this call.
  _dataValidator = MakeShared<MetaGameDataValidator>(_memoryCard, _chapterList);
}

void MetaGameController::SetCinematicHideables(bool hidden) {
  if (const auto cinematics = cinematicManager()) cinematics->ChangeHideableObjectStatus(hidden);
}

void MetaGameController::ApplyCinematicHideablesAndBackButton() {
  const auto cinematics = cinematicManager();
  if (!cinematics) return;
  // Read once, so that the hideable objects and the back button lock are given the same answer.
  const bool executing = cinematics->isExecutingCinematics();
  cinematics->ChangeHideableObjectStatus(executing);
  cinematics->ChangeAndroidBackButtonLockStatus(executing);
}

void MetaGameController::MarkCinematicResourcesDirty() {
  if (const auto cinematics = cinematicManager()) cinematics->MarkResourcesDirty();
}

bool MetaGameController::IsCinematicManagerIdle() const {
  const auto cinematics = cinematicManager();
  // A missing cinematic manager counts as idle, otherwise RunPopupServiceOnIntroComplete() would
  // wait for ever in a scene without one.
  return !cinematics || cinematics->state() == CinematicManager::State::Idle;
}

bool MetaGameController::IsCinematicManagerPlaying() const {
  const auto cinematics = cinematicManager();
  // This is not the opposite of idle: a missing manager is idle and not playing.
  return cinematics && cinematics->state() == CinematicManager::State::PlayingCinematic;
}

bool MetaGameController::QuestManagerHasExecutingQuests() const {
  return questManager && !questManager->executingQuests().empty();
}

bool MetaGameController::QuestManagerIsExecutingRoomIntro() const {
  return questManager && questManager->isExecutingRoomIntro;
}

void MetaGameController::QuestManagerLocationChanges() {
  if (questManager) questManager->UpdateQuestsOnLocationChange();
}

void MetaGameController::QuestManagerSetupProgression(Shared<ChapterData> chapter) {
  if (questManager && chapter) questManager->SetupProgressionManager(chapter);
}

void MetaGameController::QuestManagerSetupChapter(Shared<ChapterData> chapter) {
  if (!questManager) return;
  // The old quests go first, so setting up the same chapter twice starts from an empty list both
  // times.
  questManager->ClearQuests();
  questManager->SetupChapter(chapter);
}

void MetaGameController::QuestManagerFinishInitialization() {
  if (!questManager) return;
  // A chapter that is already complete moves on, and its progress meter is checked only when it is
  // not.
  if (questManager->IsChapterComplete()) {
    questManager->AdvanceToNextChapter();
  } else {
    questManager->ValidateProgressMeter();
  }
}

// What the decoration service knows of the estate; without it the estate stays locked.
bool MetaGameController::HasNewDecoSet() const {
  const auto decoration = Service::Get<MetaDecoService>();
  return decoration && decoration->HasNewDecoSet();
}

std::string MetaGameController::GetActiveDecoSetChapter() const {
  const auto decoration = Service::Get<MetaDecoService>();
  return decoration ? decoration->GetActiveDecoSetChapter() : "";
}

bool MetaGameController::IsVastmarkEstateUnlocked() const {
  const auto decoration = Service::Get<MetaDecoService>();
  return decoration && decoration->IsVastmarkEstateUnlocked();
}

Task<bool> MetaGameController::HasContentPendingDownload() const {
  const auto decoration = Service::Get<MetaDecoService>();
  // Without the service nothing is pending, so LoadChapterAsync() goes on to show the chapter.
  if (!decoration) co_return false;
  co_return co_await decoration->HasContentPendingDownload();
}

// With the active set of this chapter: its loading-screen skin (none without one) and its name.
bool MetaGameController::ActiveDecoSetLoadingScreen(AssetReference& background,
                                                    std::string& titleKey) const {
  const auto decoration = Service::Get<MetaDecoService>();
  const auto set = decoration ? decoration->GetActiveDecoSet(true) : nullptr;
  // On false neither output has been touched, so the caller keeps the picture and title of the
  // location itself.
  if (!set || set->targetChapterData != lastVisitedChapterId()) return false;
  const auto skin = set->skinDictionary.find(VastmarkEstateSkinElement::LoadingScreen);
  // A set without this skin leaves the caller's background in place, while the title below is
  // still replaced.
  if (skin != set->skinDictionary.end()) background = skin->second;
  titleKey = set->setNameLocKey;
  return true;
}

void MetaGameController::SetLeftEstateAfterTutorial() {
  const auto tutorials = _memoryCard ? _memoryCard->tutorials : nullptr;
  // The flag is only ever raised here, and only once the tutorial trigger has run; otherwise it
  // keeps its value.
  if (tutorials &&
      tutorials->HasExecutedTrigger("VESection", TutorialTriggerType::ChapterLocationLoaded))
    tutorials->leftVEAfterCompletingTutorial = true;
}

bool MetaGameController::ValidatorSetInProgressChapter(const std::string& chapterId) {
  // False means either that there is no validator or that it refused the chapter; the caller can't
  // tell which.
  return _dataValidator && _dataValidator->SetInProgressChapter(chapterId);
}

}  // namespace quillmoor
