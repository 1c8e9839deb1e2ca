/*
 * Lets the player return to finished decoration quests through bubbles in the room. Setup gathers
 * the services, subscribes to location and quest events and puts the state machine into its idle
 * state. Each initialized location rebuilds two collections: first the spots' managers by
 * question, then the quests that lead to one of them. ValidateInteractible turns these into the
 * look of the redeco button. ChangeRedecoPoisVisibility shows bubbles for the valid quests, taken
 * from a pool for the chapter's type, and later gives them back.
 */
#include "game/meta/decoration/redeco/RedecoManager.h"

#include "engine/reflect/Describe.h"
#include "engine/text/Rounding.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/meta/cinematics/CinematicManager.h"
#include "game/meta/decoration/manager/DecoChoiceManager.h"
#include "game/meta/decoration/model/DecoChoice.h"
#include "game/meta/decoration/model/DecoQuestion.h"
#include "game/meta/decoration/redeco/RedecoStates.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/meta/poi/PoiBuilder.h"
#include "game/meta/poi/PoiManager.h"
#include "game/meta/poi/PoiTrigger.h"
#include "game/meta/poi/bubbles/PoiBubble.h"
#include "game/meta/poi/bubbles/PoiBubbleConfigurator.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/data/ArcData.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/meta/quests/data/VastmarkEstateQuestData.h"
#include "game/meta/quests/states/Quest.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/MetaGameService.h"
#include "game/meta/world/chapters/ChapterList.h"
#include "game/meta/world/locations/ChapterLocation.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/startup/boot/Tutorials.h"
#include "game/startup/states/StateMachine.h"
#include "game/ui/windows/input/GUIInput.h"

namespace quillmoor {

ENGINE_DESCRIBE(RedecoManager) {
  ENGINE_FIELDS(_minimumRoomRequired, _minimumNumberOfStarSpentInRoom, _inactivePoiBubbles,
                _metaGameObjectGroupsMask, _poiHideDelay, _redecoCanvasGroup, _redecoButton,
                _redecoExitButton, _objectGroupsToHideMask, _objectGroupsToHideIgnoreMask,
                _preDecoStageConfiguratorVE, _postDecoStageConfiguratorVE);
  ENGINE_METHODS(RedecoButtonPress, RedecoExitButtonPress);
}

// A shown bubble.

RedecoManager::PoiBubbleQuestDataBridge::PoiBubbleQuestDataBridge(
    Ref<PoiBubble> poiBubble, Shared<QuestData> questData,
    Action<Shared<PoiBubbleQuestDataBridge>> onBubbleSelectAction)
    : poiBubble(poiBubble),
      questData(std::move(questData)),
      onBubbleSelectAction(std::move(onBubbleSelectAction)) {
  // This subscription lasts until ExitExecuted removes it, which takes a parent set by Release.
  if (poiBubble)
    poiBubble->OnPoiBubbleAction.Add(this, &PoiBubbleQuestDataBridge::OnPoiBubbleAction);
}

void RedecoManager::PoiBubbleQuestDataBridge::OnPoiBubbleAction(std::string action) {
  if (action == "Select") {
    if (onBubbleSelectAction) onBubbleSelectAction(SharedFrom(this).As<PoiBubbleQuestDataBridge>());
  } else if (action == "Hidden") {
    // Has no effect until Release has set a parent, so a bubble that reports "Hidden" before that
    // stays bound to its quest.
    ExitExecuted();
  }
}

void RedecoManager::PoiBubbleQuestDataBridge::Release(Ref<Transform> parent) {
  // Set first, because ExitExecuted takes a missing parent to mean that no release is under way.
  inactivePoiParent = parent;
  if (poiBubble) poiBubble->ExecuteUIOutro();
  ExitExecuted();
}

void RedecoManager::PoiBubbleQuestDataBridge::ExitExecuted() {
  if (!inactivePoiParent) return;
  if (poiBubble) {
    poiBubble->transform->SetParent(inactivePoiParent, false);
    poiBubble->OnPoiBubbleAction.Remove(this, &PoiBubbleQuestDataBridge::OnPoiBubbleAction);
  }
  // Cleared so that a second run, once from "Hidden" and once from Release, finds no bubble to
  // move or unsubscribe.
  poiBubble = nullptr;
  questData = nullptr;
  onBubbleSelectAction = nullptr;
}

// The pools.

RedecoManager::RedecoPoiPool::RedecoPoiPool(PoiType poiType, Ref<PoiBuilder> poiBuilder)
    : poiType(poiType), poiBuilder(poiBuilder) {}

// Reuses the bubble that was returned last, throws away entries whose handle is empty, and builds
// a new one when none is left. CreateBubble reads the trigger from activePoiTrigger, which is set
// just for the length of this call. The result is null when there is no builder or it doesn't
// deliver a PoiBubble.
Ref<PoiBubble> RedecoManager::RedecoPoiPool::Acquire(Ref<PoiTrigger> trigger) {
  activePoiTrigger = trigger;
  Ref<PoiBubble> bubble;
  while (!_pool.empty() && !bubble) {
    bubble = _pool.back();
    _pool.pop_back();
  }
  if (!bubble) bubble = CreateBubble();
  // A reused bubble may still point at the trigger of its last use, so it is set anew each time.
  if (bubble && bubble->poiBubbleToScreenPositionConfiguration)
    bubble->poiBubbleToScreenPositionConfiguration->sourceTrigger = trigger;
  activePoiTrigger = nullptr;
  return bubble;
}

Ref<PoiBubble> RedecoManager::RedecoPoiPool::CreateBubble() {
  if (!poiBuilder) return nullptr;
  const auto created = poiBuilder->CreatePoi(poiType, activePoiTrigger);
  return created ? Ref<PoiBubble>(dynamic_cast<PoiBubble*>(created.get())) : nullptr;
}

void RedecoManager::RedecoPoiPool::Release(Ref<PoiBubble> bubble) {
  // Keeps the handle only; moving the object under the inactive parent is the bridge's part.
  if (bubble) _pool.push_back(bubble);
}

// The manager.

void RedecoManager::Start() { MetaGameService::Join<RedecoManager>(this); }

void RedecoManager::OnDestroy() { MetaGameService::Leave<RedecoManager>(this); }

void RedecoManager::Initialize() {
  // Made before the routine starts, because Setup subscribes to it and sets its first state.
  _redecoStateMachine = MakeShared<StateMachine>();
  StartRoutine(Setup());
}

void RedecoManager::Release() { TearDown(); }

Routine RedecoManager::Setup() {
  co_await NextFrame();
  _memoryCard = Service::Get<MemoryCard>();
  ValidateInteractible();
  // Subscribed before the idle state is set at the end of Setup, so that this first change can be
  // heard too.
  _redecoStateMachine->StateChanged.Add(this, &RedecoManager::OnStateChanged);
  Shared<MetaGameService> service = Service::Get<MetaGameService>();
  co_await NextFrame();
  // Asks again once per frame until the service is there. The controller below is awaited in the
  // same way, and the rest of Setup relies on both.
  while (!service) {
    service = Service::Get<MetaGameService>();
    co_await NextFrame();
  }
  metaGameController = service->GetController<MetaGameController>();
  co_await NextFrame();
  while (!metaGameController) {
    metaGameController = service->GetController<MetaGameController>();
    co_await NextFrame();
  }
  metaGameObjectGroupManager = Service::Get<MetaGameObjectGroupManager>();
  metaDecoService = Service::Get<MetaDecoService>();
  questManager = metaGameController->questManager;
  poiManager = metaGameController->poiManager;
  poiBuilder = metaGameController->poiBuilder;
  // One pool per chapter type, as a pool builds bubbles of a single PoiType. In a chapter of a
  // type without an entry, no bubbles are shown.
  _poiBubblesPoolDictionary[ChapterType::StoryRoom] =
      MakeShared<RedecoPoiPool>(PoiType::Redeco, poiBuilder);
  _poiBubblesPoolDictionary[ChapterType::VastmarkEstate] =
      MakeShared<RedecoPoiPool>(PoiType::VastmarkEstateRedeco, poiBuilder);
  metaGameController->OnChapterLocationLoadingStarted.Add(
      this, &RedecoManager::OnChapterLocationLoadingStarted);
  metaGameController->OnChapterLocationLoaded.Add(this, &RedecoManager::OnChapterLocationLoaded);
  metaGameController->OnChapterLocationInitialized.Add(
      this, &RedecoManager::OnChapterLocationInitialized);
  if (questManager) questManager->OnQuestFinished.Add(this, &RedecoManager::OnQuestFinished);
  _redecoStateMachine->SetState(MakeShared<IdleRedecoState>(this));
}

// The null checks cover a release that comes before Setup has reached the controller or the quest
// manager.
void RedecoManager::TearDown() {
  if (metaGameController) {
    metaGameController->OnChapterLocationLoadingStarted.Remove(
        this, &RedecoManager::OnChapterLocationLoadingStarted);
    metaGameController->OnChapterLocationLoaded.Remove(this,
                                                       &RedecoManager::OnChapterLocationLoaded);
    metaGameController->OnChapterLocationInitialized.Remove(
        this, &RedecoManager::OnChapterLocationInitialized);
  }
  if (questManager) questManager->OnQuestFinished.Remove(this, &RedecoManager::OnQuestFinished);
}

Shared<RedecoState> RedecoManager::GetCurrentState() const {
  // Null before Initialize has made the state machine, so callers must check the result.
  return _redecoStateMachine ? _redecoStateMachine->GetState().As<RedecoState>() : nullptr;
}

Ref<DecoChoiceManager> RedecoManager::GetDecoChoiceManager(
    const Shared<DecoQuestion>& question) const {
  if (!question) return nullptr;
  const auto found = _decoChoiceManagers.find(question);
  return found == _decoChoiceManagers.end() ? nullptr : found->second;
}

void RedecoManager::OnChapterLocationLoadingStarted() {
  ChangeRedecoButtonVisibility(false);
  ChangeExitButtonVisibility(false);
}

void RedecoManager::OnChapterLocationLoaded(Shared<ChapterData>, Shared<ChapterLocation>) {
  // Both collections describe the previous location. Until they are filled again, IsQuestValid
  // rejects quests because it finds no manager for them.
  _validQuests.clear();
  _decoChoiceManagers.clear();
}

void RedecoManager::OnChapterLocationInitialized(Shared<ChapterData> chapter,
                                                 Shared<ChapterLocation>) {
  LoadActiveDecoChoiceManagers(chapter);
}

void RedecoManager::LoadActiveDecoChoiceManagers(Shared<ChapterData> chapter) {
  LoadActiveDecoChoiceManagersAsync(std::move(chapter));
}

Task<> RedecoManager::LoadActiveDecoChoiceManagersAsync(Shared<ChapterData> chapter) {
  _validQuests.clear();
  _decoChoiceManagers.clear();
  co_await NextFrame();
  // Managers must come before quests, because IsQuestValid accepts a quest only if its question is
  // already a key in this map. If two managers share a question, the later one replaces the
  // earlier.
  if (metaGameObjectGroupManager)
    for (const auto& manager :
         // A spot's group names its object, on which the manager sits.
         metaGameObjectGroupManager->GetItemsInGroups<DecoChoiceManager>(_metaGameObjectGroupsMask,
                                                                         {}, true))
      if (manager && manager->canRedeco() && manager->decoQuestion())
        _decoChoiceManagers[manager->decoQuestion()] = manager;
  if (chapter)
    for (const auto& arc : chapter->arcs)
      if (arc)
        for (const auto& quest : arc->quests)
          if (IsQuestValid(quest)) _validQuests.push_back(quest);
  // Awaited last, so that the button is judged by the finished collections.
  co_await ValidateInteractibleAsync();
}

// The answer depends on the current location as well as on the quest: a completed decoration quest
// still fails when no manager here handles its question.
bool RedecoManager::IsQuestValid(const Shared<QuestData>& questData) const {
  if (!questData || !questData->HasAttribute(QuestData::QuestAttribute::DecoChoice)) return false;
  if (!questData->IsComplete(false)) return false;
  const auto question = questData->GetQuestComponent<DecoQuestion>("");
  return question && _decoChoiceManagers.contains(question);
}

void RedecoManager::OnQuestFinished(Shared<Quest> quest) {
  // Adds the one quest without rebuilding the collections. The quest must already count as
  // complete when this event arrives, or IsQuestValid turns it down.
  if (quest && quest->data && IsQuestValid(quest->data)) _validQuests.push_back(quest->data);
  ValidateInteractible();
}

// An estate chapter passes at once. Elsewhere there must be a redeco manager, then either enough
// stars spent in the required room or no active tutorials, and the player must be at the chapter's
// first location. With a minimum of 10 stars, 12 open it outright, while 8 leave the decision to
// the tutorial check.
bool RedecoManager::ShouldBeActive() const {
  if (!metaGameController) return false;
  const auto item = metaGameController->lastVisitedChapterItem();
  if (item && item->chapterType == ChapterType::VastmarkEstate) return true;
  if (_decoChoiceManagers.empty()) return false;
  bool open = false;
  const auto progress = _memoryCard && _memoryCard->metaGame
                            ? _memoryCard->metaGame->GetMetaRoomProgressData(_minimumRoomRequired)
                            : nullptr;
  if (progress &&
      progress->totalNumberOfStarsPreviouslySpentInRoom >= _minimumNumberOfStarSpentInRoom)
    open = true;
  else if (const auto game = GameManager::Instance(); game && game->tutorialLoader)
    open = !game->tutorialLoader->areActive();
  if (!open) return false;
  const auto chapter = metaGameController->lastVisitedChapter();
  const auto location = metaGameController->lastVisitedChapterLocation();
  const std::string here = location ? location->uid : "";
  const std::string first = chapter && !chapter->locations.empty() && chapter->locations.front()
                                ? chapter->locations.front()->uid
                                : "";
  return here == first;
}

void RedecoManager::ValidateInteractible() { ValidateInteractibleAsync(); }

Task<> RedecoManager::ValidateInteractibleAsync() {
  // Waits one frame and then for as long as cinematics run. ShouldBeActive is asked after that, so
  // it judges the situation at the end of the wait, not at the time of the call.
  co_await NextFrame();
  while (questManager && questManager->cinematicManager() &&
         questManager->cinematicManager()->isExecutingCinematics())
    co_await NextFrame();
  const bool active = ShouldBeActive();
  ChangeRedecoButtonVisibility(active);
  if (_redecoButton) _redecoButton->ForceInteractable(!_validQuests.empty());
  // Visible and usable are separate: an active location without valid quests shows the button but
  // leaves it unusable.
  _isInteractible = !_validQuests.empty() && active;
  // Called after each validation with this outcome, not just on a change from false to true, so
  // whatever it sets off must bear repeats.
  if (_isInteractible) RedecoActivated();
  ChangeButtonInteractibleState(_redecoButton, _isInteractible);
}

void RedecoManager::ChangeButtonInteractibleState(Ref<InputEngineAction> button, bool value) {
  if (!button) return;
  button->ForceInteractable(value);
  // The picture stops being a raycast target too, so that a disabled button doesn't catch taps
  // meant for what lies behind it.
  if (const auto ui = button->button())
    if (const auto image = ui->sceneObject->GetComponent<Image>()) image->raycastTarget = value;
}

void RedecoManager::ChangeRedecoButtonVisibility(bool visible) {
  if (_redecoButton) _redecoButton->sceneObject->SetActive(visible);
}

void RedecoManager::ChangeExitButtonVisibility(bool visible) {
  if (_redecoExitButton) _redecoExitButton->sceneObject->SetActive(visible);
}

// Compares with exactly 0, the value Hide writes, so a group faded to 0.1 still counts as shown.
// Without a canvas group the answer is false.
bool RedecoManager::isHidden() const {
  return _redecoCanvasGroup && _redecoCanvasGroup->alpha == 0;
}

void RedecoManager::Show() {
  if (_redecoCanvasGroup) _redecoCanvasGroup->alpha = 1;
  // Restores the result of the last validation, which Hide leaves untouched, without validating
  // again.
  ChangeButtonInteractibleState(_redecoButton, _isInteractible);
  ChangeButtonInteractibleState(_redecoExitButton, true);
  const auto state = GetCurrentState();
  // In another state, or with none set yet, the visibility of both buttons is left as it is.
  if (!state || state->redecoStateType() != RedecoStateType::RedecoIdle) return;
  if (ShouldBeActive()) ChangeRedecoButtonVisibility(true);
  ChangeExitButtonVisibility(false);
}

void RedecoManager::Hide() {
  if (_redecoCanvasGroup) _redecoCanvasGroup->alpha = 0;
  ChangeButtonInteractibleState(_redecoButton, false);
  ChangeButtonInteractibleState(_redecoExitButton, false);
  ChangeRedecoButtonVisibility(false);
  ChangeExitButtonVisibility(false);
}

Shared<RedecoManager::RedecoPoiPool> RedecoManager::GetActivePoiPool() const {
  if (!questManager || !questManager->activeChapterData) return nullptr;
  const auto found = _poiBubblesPoolDictionary.find(questManager->activeChapterData->chapterType);
  return found == _poiBubblesPoolDictionary.end() ? nullptr : found->second;
}

Task<> RedecoManager::ChangeRedecoPoisVisibility(bool visible) {
  const auto pool = GetActivePoiPool();
  if (visible) {
    // Walks a copy, because during the wait in this loop a finished quest or a new location can
    // change _validQuests, which would break iteration over the original.
    for (const auto& questData : std::vector(_validQuests)) {
      const Ref<PoiTrigger> trigger =
          poiManager ? poiManager->GetTrigger(questData->triggerId) : nullptr;
      // Quests without a trigger are passed over, so there may be fewer bubbles than valid quests.
      if (!trigger || !pool) continue;
      const Ref<PoiBubble> bubble = pool->Acquire(trigger);
      if (!bubble) continue;
      if (bubble->poiBubbleToScreenPositionConfiguration &&
          bubble->poiBubbleToScreenPositionConfiguration->sourceCanvas())
        bubble->transform->SetParent(
            bubble->poiBubbleToScreenPositionConfiguration->sourceCanvas()->transform, false);
      bubble->Init();
      // The steps below write to the configurator, so it is a copy; otherwise they would change
      // the quest's own data.
      const auto configurator =
          questData->poiBubbleConfigurator
              ? MakeShared<PoiBubbleConfigurator>(*questData->poiBubbleConfigurator)
              : MakeShared<PoiBubbleConfigurator>();
      // Must come before CompletePoiConfiguratorSetup, which may replace the white with a stage's
      // colour. The other way round, that colour would be lost.
      configurator->iconColorMultiplier = Color::White();
      if (metaDecoService) CompletePoiConfiguratorSetup(questData, *configurator, *metaDecoService);
      co_await bubble->SetupWithConfigurator(configurator);
      // The bridge ties the bubble to its quest, so that a "Select" reaches OnBubbleSelectAction
      // with both.
      _activePoiBubbles.push_back(MakeShared<PoiBubbleQuestDataBridge>(
          bubble, questData, Bind(this, &RedecoManager::OnBubbleSelectAction)));
      bubble->SwitchToStandardUI();
    }
    co_return;
  }
  for (const auto& bridge : std::vector(_activePoiBubbles)) {
    // The pool has to take the bubble before the bridge is released, since that can set poiBubble
    // to null, and the pool ignores a null handle.
    if (pool) pool->Release(bridge->poiBubble);
    bridge->Release(_inactivePoiBubbles);
  }
  _activePoiBubbles.clear();
  // The wait comes after the bubbles are handed back, so it holds up just the caller that awaits
  // the hiding. A delay of zero or less skips it.
  if (_poiHideDelay > 0) co_await Seconds(RoundHalfToEven(_poiHideDelay * 1000) / 1000);
}

void RedecoManager::CompletePoiConfiguratorSetup(const Shared<QuestData>& questData,
                                                 PoiBubbleConfigurator& configurator,
                                                 IDecoChoiceInventory& inventory) const {
  const auto estate = questData.As<VastmarkEstateQuestData>();
  if (!estate || questData->questType() != QuestType::VastmarkEstateQuest) {
    // A quest that isn't an estate quest loses its backing here and keeps the white set by the
    // caller.
    configurator.backingReference = {};
    return;
  }
  bool owned = false;
  if (estate->decoQuestion)
    for (const auto& choice : estate->decoQuestion->decoChoices()) {
      const DecoChoiceState state = choice->GetState(inventory);
      // One owned choice is enough. With the states Purchasable, Seen and Locked, the loop stops
      // at the second and the post stage applies; with Purchasable and Locked alone it is the pre
      // stage.
      if (state == DecoChoiceState::Unlocked || state == DecoChoiceState::Seen) {
        owned = true;
        break;
      }
    }
  const auto& stage = owned ? _postDecoStageConfiguratorVE : _preDecoStageConfiguratorVE;
  // Without a configured stage, the backing copied from the quest and the white icon stay.
  if (!stage) return;
  configurator.backingReference = stage->backingReference;
  configurator.iconColorMultiplier = stage->iconColorMultiplier;
}

void RedecoManager::ChangeExternalObjectGroupsVisibility(bool visible) {
  if (!metaGameObjectGroupManager) return;
  for (const auto& item : metaGameObjectGroupManager->GetItemsInGroups<IHideable>(
           _objectGroupsToHideMask, _objectGroupsToHideIgnoreMask)) {
    if (!item) continue;
    // Asking isHidden first spares items that are already in the wanted state a second Show or
    // Hide.
    if (visible && item->isHidden()) item->Show();
    if (!visible && !item->isHidden()) item->Hide();
  }
}

// The state machine reports plain State objects, so this narrows them to RedecoState before
// passing them on.
void RedecoManager::OnStateChanged(Shared<State> state) {
  OnRedecoStateChanged(state.As<RedecoState>());
}

}  // namespace quillmoor
