/*
 * Turns blackboard events into the object shown at one decoration spot. Awake sets up the default
 * object, subscribes to the question's three events and restores a pick that has already fired. A
 * live event leads to SelectionMade or CancelSelection, a replayed one to OnDecoLoad unless the
 * spot is being re-decorated, and Load swaps the objects. Loading is asynchronous, so a pick of
 * another choice or a cancel raises _loadGeneration, and a load that finds it changed discards its
 * result. PrepareRedeco opens a re-decoration; CancelRedeco or Accept ends it.
 */
#include "game/meta/decoration/manager/DecoChoiceManager.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "game/audio/AudioManager.h"
#include "game/meta/decoration/model/DecoChoice.h"
#include "game/meta/decoration/model/DecoChoiceObject.h"
#include "game/meta/decoration/model/DecoQuestion.h"
#include "game/meta/decoration/service/DecoPopupProviders.h"
#include "game/meta/decoration/service/DecoSet.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/meta/poi/PoiManager.h"
#include "game/meta/poi/PoiTrigger.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/meta/quests/data/VastmarkEstateQuestData.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/camera/IMetaCameraController.h"
#include "game/meta/world/chapters/ChapterList.h"
#include "game/meta/world/story/MetaBlackboard.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/popups/PopupService.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(DecoChoiceManager) {
  ENGINE_FIELDS(_orignalChoiceObject, _decoQuestion, _decoAnchor, _canRedeco,
                _sendStartEventOnRedeco, _onDecoCancelled, _onDecoSaved, _onDecoStarted,
                _onDecoSelected);
  ENGINE_METHODS(PrepareRedeco, CancelRedeco);
}

void DecoChoiceManager::Awake() {
  Base::Awake();
  _metaDecoService = Service::Get<MetaDecoService>();
  if (!_decoAnchor) _decoAnchor = transform;
  // A template, not a placed object: the spot places its own copy.
  if (_orignalChoiceObject && _orignalChoiceObject->sceneObject->IsTemplate())
    _orignalChoiceObject = Instantiate(_orignalChoiceObject, _decoAnchor);
  _currentChoiceObject = _orignalChoiceObject;
  LoadBlackboard();
  if (!_blackboard || !_decoQuestion) return;
  // Each listener added here has its matching removal in OnDestroy; keep the two lists in step.
  _blackboard->AddListener(_decoQuestion->decoStartedEventName,
                           BlackBoardEventAction(this, &DecoChoiceManager::OnDecoEventStarted));
  _blackboard->AddListener(_decoQuestion->decoEventName,
                           BlackBoardEventAction(this, &DecoChoiceManager::OnDecoEvent));
  _blackboard->AddListener(_decoQuestion->decoSavedEventName,
                           BlackBoardEventAction(this, &DecoChoiceManager::OnDecoSaved));
  // Catches up with a pick made before this object woke, which the new listener wasn't there to
  // hear.
  if (_blackboard->HasEventFired(_decoQuestion->decoEventName))
    OnDecoLoad(_blackboard->GetEventContext(_decoQuestion->decoEventName));
}

void DecoChoiceManager::OnDestroy() {
  if (_blackboard && _decoQuestion) {
    _blackboard->RemoveListener(
        _decoQuestion->decoStartedEventName,
        BlackBoardEventAction(this, &DecoChoiceManager::OnDecoEventStarted));
    _blackboard->RemoveListener(_decoQuestion->decoEventName,
                                BlackBoardEventAction(this, &DecoChoiceManager::OnDecoEvent));
    _blackboard->RemoveListener(_decoQuestion->decoSavedEventName,
                                BlackBoardEventAction(this, &DecoChoiceManager::OnDecoSaved));
  }
  Base::OnDestroy();
}

// Only arms a flag. The next completed selection is then reported as the start instead of as a
// change.
void DecoChoiceManager::OnDecoEventStarted(std::string, bool) { _executeOnDecoStartedEvent = true; }

void DecoChoiceManager::OnDecoEvent(std::string context, bool isReplay) {
  // While re-decorating, even a replayed event counts as a live pick, so it previews and notifies
  // rather than restoring silently.
  if (!isReplay || isRedeco) {
    if (context == CANCEL_EVENT_CONTEXT)
      CancelSelection();
    else
      SelectionMade(context);
  } else {
    OnDecoLoad(context);
  }
  if (context == CANCEL_EVENT_CONTEXT || !_metaDecoService) return;
  const Shared<DecoChoice> choice = _decoQuestion->GetDecoChoiceForId(context);
  if (!choice) return;
  const Shared<DecoSet> set = _metaDecoService->GetDecoSet(choice->sourceDecoSetUid);
  // Only Unlocked qualifies. NewPremiumDecoMoment ends by marking the set's choices Seen, which
  // keeps the moment from repeating.
  if (set && set->isPremium && choice->GetState(*_metaDecoService) == DecoChoiceState::Unlocked)
    NewPremiumDecoMoment(set);
}

void DecoChoiceManager::OnDecoSaved(std::string, bool isReplay) {
  if (isReplay && !isRedeco) return;
  // The saved pick becomes the one that a later cancel returns to.
  _startingId = _currentId;
  _onDecoSaved();
  decoSaved(_decoQuestion);
  if (!_decoQuestion->audioKey.empty()) PlayAudioClip(_decoQuestion->audioKey);
}

Task<> DecoChoiceManager::OnDecoLoad(std::string context) {
  if (context.empty() || context == _currentId) co_return;
  const Shared<DecoChoice> choice = _decoQuestion->GetDecoChoiceForId(context);
  if (!choice) co_return;
  // Set before the load is awaited, so a second event with the same id returns early instead of
  // loading twice.
  _currentId = context;
  _startingId = context;
  co_await Load(choice);
}

Task<> DecoChoiceManager::SelectionMade(std::string id) {
  const Shared<DecoChoice> choice = _decoQuestion->GetDecoChoiceForId(id);
  if (!choice) co_return;
  if (id != _currentId) {
    // If A is picked at generation 3 it loads as 4. Picking B meanwhile makes it 5, so when A
    // arrives, 4 no longer matches and A is dropped.
    const int generation = ++_loadGeneration;
    co_await Load(choice);
    // A later selection or a cancel has superseded this one; it reports nothing.
    if (generation != _loadGeneration) co_return;
  }
  if (_currentChoiceObject) _currentChoiceObject->OnSelect();
  if (_executeOnDecoStartedEvent) {
    _executeOnDecoStartedEvent = false;
    _onDecoStarted(id);
    decoStarted(_decoQuestion, id);
    co_return;
  }
  // Picking the shown choice again still plays OnSelect above, but it is not announced as a
  // change.
  if (id == _currentId) co_return;
  _currentId = id;
  _onDecoSelected(id);
  decoSelected(_decoQuestion, id);
}

Task<> DecoChoiceManager::Load(Shared<DecoChoice> choice) {
  // Load reads the generation without raising it; that is left to SelectionMade and
  // CancelSelection.
  const int generation = _loadGeneration;
  const Ref<SceneObject> instance = co_await choice->prefabReference.InstantiateAsync(_decoAnchor);
  if (!instance) co_return;
  if (generation != _loadGeneration) {
    // Overlapping selections: only the latest shows, so the room always matches the pick.
    Destroy(instance);
    co_return;
  }
  if (_orignalChoiceObject) {
    instance->SetName(_orignalChoiceObject->sceneObject->Name());
    // The original is hidden, not destroyed, because CancelSelection may have to show it again.
    if (_orignalChoiceObject == _currentChoiceObject) {
      _orignalChoiceObject->sceneObject->SetActive(false);
      _currentChoiceObject = nullptr;
    }
  }
  // An earlier preview has no further use and is destroyed; the original is spared.
  if (_currentChoiceObject && _currentChoiceObject != _orignalChoiceObject)
    Destroy(_currentChoiceObject->sceneObject);
  _currentChoiceObject = instance->GetComponent<DecoChoiceObject>();
  if (!_currentChoiceObject) co_return;
  const Ref<DecoUpdateData> data = instance->GetComponent<DecoUpdateData>();
  if (!data) co_return;
  // Updaters sit on the spot itself and are told only when the new object carries DecoUpdateData.
  for (const Ref<IDecoChangeUpdater>& updater : sceneObject->GetComponents<IDecoChangeUpdater>())
    updater->OnDecoChoiceObjectSelected(data);
}

void DecoChoiceManager::CancelSelection() {
  // Makes any selection still loading stale, so it can't appear after the cancel.
  ++_loadGeneration;
  if (_currentChoiceObject && _currentChoiceObject != _orignalChoiceObject) {
    Destroy(_currentChoiceObject->sceneObject);
    _currentChoiceObject = nullptr;
  }
  if (_orignalChoiceObject) {
    _orignalChoiceObject->sceneObject->SetActive(true);
    _currentChoiceObject = _orignalChoiceObject;
  }
  _onDecoCancelled();
  decoCancelled(_decoQuestion);
  // Reset after the notifications, so cancel listeners still read the cancelled id from
  // currentId().
  _currentId = _startingId;
}

void DecoChoiceManager::PrepareRedeco() {
  _orignalChoiceObject = _currentChoiceObject;
  isRedeco = true;
  _executeOnDecoStartedEvent = _sendStartEventOnRedeco;
}

void DecoChoiceManager::CancelRedeco() {
  // Runs while isRedeco is still true, so cancel listeners can tell that a re-decoration was
  // cancelled.
  CancelSelection();
  isRedeco = false;
}

void DecoChoiceManager::Accept(Shared<DecoChoice> selectedChoice, bool save) {
  // Remembered before the service call, so the object dropped below is the one that was the
  // fallback when the pick was accepted.
  const Ref<DecoChoiceObject> fallback = _orignalChoiceObject;
  if (_metaDecoService) _metaDecoService->CompleteDecoChoice(_decoQuestion, selectedChoice, save);
  // If the fallback is still the object on show, the player kept what was there, and it must not
  // be destroyed.
  if (fallback && fallback != _currentChoiceObject) {
    Destroy(fallback->sceneObject);
    _orignalChoiceObject = nullptr;
  }
  isRedeco = false;
}

void DecoChoiceManager::PlayAudioClip(const std::string& soundKey) {
  // Stays silent during loading, when restored events would otherwise be heard. Without a window
  // manager the sound plays.
  if (const auto windows = WindowManager::Instance(); windows && windows->isGameCurrentlyLoading)
    return;
  AudioManager::Play(soundKey);
}

Routine DecoChoiceManager::CompleteCameraFocus(float duration) {
  // The wait is a fixed half second after any move that took time; a duration of 0 skips it.
  if (duration > 0) co_await Seconds(0.5);
  _isMovingCamera = false;
}

Task<> DecoChoiceManager::NewPremiumDecoMoment(Shared<DecoSet> decoSet) {
  const auto popups = Service::Get<PopupService>();
  if (!popups) co_return;
  const PopupLocation location =
      popups->hasRunThisBoot() ? PopupLocation::Room : PopupLocation::Boot;
  // If the intro popup for decoration sets is due, it takes precedence. The choices keep their
  // state, as they do on every early return here, so a later event can try again.
  for (const auto& provider : popups->GatherValidProvidersForLocation(location))
    if (provider.As<IntroMomentDecoSetPopupProvider>()) co_return;
  Ref<MetaGameController> controller = MetaGameController::Find();
  if (!controller) co_return;
  // The controller can vanish during the wait. The loop then ends, and the check below stops the
  // moment.
  while (controller &&
         controller->loadingStage() != MetaGameController::ChapterLoadingStage::Finished)
    co_await NextFrame();
  const Ref<IMetaCameraController> camera = MetaCamera::Get();
  if (!camera || !controller || !controller->chapterList()) co_return;
  // Follows the set's chapter to the quest that asks this question, and from there to the trigger
  // the camera moves to. A gap at any step leaves no trigger.
  const auto item =
      controller->chapterList()->FindChapterListItem(decoSet->targetChapterData, nullptr);
  const auto quest =
      item ? MetaDecoService::FindQuestDataForQuestion(item->chapterData(), _decoQuestion)
           : nullptr;
  const Ref<PoiTrigger> trigger = quest && controller->poiManager
                                      ? controller->poiManager->GetTrigger(quest->triggerId)
                                      : nullptr;
  if (!trigger) co_return;
  _isMovingCamera = true;
  const float duration = co_await MetaCamera::MoveToTarget(trigger->transform);
  co_await CompleteCameraFocus(duration);
  while (_isMovingCamera) co_await NextFrame();
  if (_currentChoiceObject) _currentChoiceObject->NewPremiumDecoFX();
  // Marks the whole set, not just the chosen item, so another choice from it doesn't bring the
  // moment back.
  for (const auto& choice : decoSet->GetDecoChoices())
    _metaDecoService->SetDecoChoiceState(choice, DecoChoiceState::Seen);
}

}  // namespace quillmoor
