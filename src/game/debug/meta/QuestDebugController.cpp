/*
 * Moves quests forward by completing their prerequisites, and back by removing saved progress and
 * resetting the blackboard messages that their cinematics send. The constructor looks up the
 * blackboard and the quest manager once, and either may be absent: without the manager no quest
 * can be completed, and without the blackboard a reset only removes progress. The messages to
 * reset are gathered from the timeline clips of a quest's cinematic, so a quest without one has
 * none.
 */
#include "game/debug/meta/QuestDebugController.h"

#include "engine/timeline/TimelineAsset.h"
#include "game/meta/cinematics/CinematicConfiguration.h"
#include "game/meta/cinematics/tracks/ActionTracks.h"
#include "game/meta/decoration/model/DecoQuestion.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/data/ArcData.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/meta/quests/data/CinematicQuestData.h"
#include "game/meta/quests/states/Quest.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/story/MetaBlackboard.h"
#include "game/meta/world/story/MetaSystemController.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

QuestDebugController::QuestDebugController(Ref<MetaGameController> metaGameController) {
  if (const auto systems = MetaSystemController::Find()) {
    if (const auto chapter = systems->GetManager(MetaSystemControllerSource::Chapter)) {
      _blackboard = chapter->GetBlackboard();
    }
  }
  if (metaGameController) _questManager = metaGameController->questManager;
}

void QuestDebugController::SkipToSpecifiedQuest(Shared<ChapterData> chapterData,
                                                Shared<ArcData> arcData,
                                                Shared<QuestData> questData) {
  _questDebugParser = {chapterData, arcData, questData};
  // Depth 0 marks the target, which is the one quest that the walk leaves open.
  if (questData) CompleteAllQuestRequirements(questData, 0);
}

// Goes depth first, so a prerequisite is handled before the quest that needs it. If C needs B and
// B needs A, a call for C at depth 0 completes A at depth 2, then B at depth 1, and returns before
// touching C. A prerequisite shared by two quests is found complete on the second visit. The walk
// relies on prerequisites that form no cycle.
void QuestDebugController::CompleteAllQuestRequirements(const Shared<QuestData>& currentQuest,
                                                        int depth) {
  if (!currentQuest) return;
  for (const Shared<QuestData>& prerequisite : currentQuest->prerequesiteQuests) {
    CompleteAllQuestRequirements(prerequisite, depth + 1);
  }
  if (depth == 0) return;
  // One that is done has no quest any more, and a completion that does not take is not retried.
  if (currentQuest->IsComplete(false)) return;
  // Keeps the quest alive should the manager drop it from the active list, and lets the completion
  // wait until the loop over that list has ended.
  Shared<Quest> quest;
  if (_questManager) {
    for (const Shared<Quest>& active : _questManager->activeQuests()) {
      if (active && active->data == currentQuest) quest = active;
    }
  }
  if (!quest) {
    Log::Warning("The quest {} cannot be completed: it is not on offer", currentQuest->uid());
    return;
  }
  _questManager->CompleteQuest(quest);
  if (!currentQuest->IsComplete(false)) {
    Log::Warning("The quest {} did not take its completion", currentQuest->uid());
  }
}

void QuestDebugController::UndoQuestProgressUpToQuest(Shared<ChapterData> chapterData,
                                                      Shared<ArcData> arcData,
                                                      Shared<QuestData> questData) {
  _questDebugParser = {chapterData, arcData, questData};
  // The quest passed in does not limit the reset, which covers the whole chapter or arc. A chapter
  // without an arc matches neither branch, so nothing is reset.
  if (chapterData && arcData) {
    ResetChapter(*chapterData);
  } else if (arcData) {
    ResetArc(*arcData);
  }
  // Saved once after all the resets, not once per quest.
  if (const auto card = Service::Get<MemoryCard>()) card->SaveGame(true);
}

void QuestDebugController::ResetChapter(const ChapterData& chapter) {
  for (const Shared<ArcData>& arc : chapter.arcs) {
    if (arc) ResetArc(*arc);
  }
}

void QuestDebugController::ResetArc(const ArcData& arc) {
  for (const Shared<QuestData>& quest : arc.quests) {
    if (quest) ResetQuest(*quest);
  }
}

void QuestDebugController::ResetQuest(const QuestData& quest) {
  // Progress is recorded under the quest's uid, so that is the key it is forgotten by.
  if (const auto card = Service::Get<MemoryCard>())
    card->metaGame->RemoveQuestProgress(quest.uid());
  // Comes after the progress is removed, so that part is done even without a blackboard.
  if (!_blackboard) return;
  for (const std::string& name : GetQuestEvents(quest)) _blackboard->ResetMessage(name);
}

std::vector<Shared<PlayableAsset>> QuestDebugController::TimelineClipAssets(
    const QuestData& quest) {
  std::vector<Shared<PlayableAsset>> assets;
  // The cast gives null for a quest of another kind, so the test below covers each link from the
  // quest down to its timeline.
  const auto* cinematic = dynamic_cast<const CinematicQuestData*>(&quest);
  if (!cinematic || !cinematic->cinematicConfiguration ||
      !cinematic->cinematicConfiguration->timelineAsset) {
    return assets;
  }
  for (const auto& track : cinematic->cinematicConfiguration->timelineAsset->tracks) {
    if (!track) continue;
    for (const auto& clip : track->clips) {
      if (clip.asset) assets.push_back(clip.asset);
    }
  }
  return assets;
}

// Names come from two kinds of clip: those that send events directly, and deco choices, whose
// question can name up to two more. The set merges repeats, so each message is reset once.
std::set<std::string> QuestDebugController::GetQuestEvents(const QuestData& quest) {
  std::set<std::string> names;
  for (const auto& events : GetTimelineClipAssets<ExecuteBlackboardEventClip>(quest)) {
    if (const auto behaviour = events->GetBehavior()) {
      for (const MetaEvent& event : behaviour->_eventsToSend) names.insert(event.name);
    }
  }
  for (const auto& deco : GetTimelineClipAssets<DecoChoiceClip>(quest)) {
    const auto behaviour = deco->GetBehavior();
    const auto question = behaviour ? behaviour->decoQuestion() : nullptr;
    if (!question) continue;
    // A question may leave either name empty, and an empty name must not reach the blackboard as a
    // message to reset.
    if (!question->decoEventName.empty()) names.insert(question->decoEventName);
    if (!question->decoSavedEventName.empty()) names.insert(question->decoSavedEventName);
  }
  return names;
}

Shared<LocationLoaderBehaviour> QuestDebugController::GetLocationLoaderBehaviorFromQuest(
    const QuestData& quest) {
  // Walks the ordered list and not the typed set, which sorts by pointer, so that the first match
  // is the first in track and clip order.
  for (const Shared<PlayableAsset>& asset : TimelineClipAssets(quest)) {
    if (const auto loader = std::dynamic_pointer_cast<LocationLoaderClip>(asset))
      return loader->behaviourTemplate.As<LocationLoaderBehaviour>();
  }
  return nullptr;
}

std::vector<Shared<Quest>> QuestDebugController::GetActiveQuests() const {
  // The caller gets its own list, so it can complete quests while going through it.
  return _questManager ? _questManager->activeQuests() : std::vector<Shared<Quest>>{};
}

std::vector<Shared<QuestData>> QuestDebugController::GetAvailableQuestDatas() const {
  // Found by name among the described fields, the inherited ones included.
  const Field* field =
      _questManager ? _questManager->GetType().FindField("_availableQuestDatas") : nullptr;
  // A missing manager and a manager that describes no such field both end in an empty list.
  if (!field) return {};
  return field->Get(static_cast<const Object*>(_questManager.Get()))
      .As<std::vector<Shared<QuestData>>>();
}

}  // namespace quillmoor
