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
  if (questData) CompleteAllQuestRequirements(questData, 0);
}

void QuestDebugController::CompleteAllQuestRequirements(const Shared<QuestData>& currentQuest,
                                                        int depth) {
  if (!currentQuest) return;
  for (const Shared<QuestData>& prerequisite : currentQuest->prerequesiteQuests) {
    CompleteAllQuestRequirements(prerequisite, depth + 1);
  }
  if (depth == 0) return;
  // One that is done has no quest any more, and a completion that does not take is not retried.
  if (currentQuest->IsComplete(false)) return;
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
  if (chapterData && arcData) {
    ResetChapter(*chapterData);
  } else if (arcData) {
    ResetArc(*arcData);
  }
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
  if (!_blackboard) return;
  for (const std::string& name : GetQuestEvents(quest)) _blackboard->ResetMessage(name);
}

std::set<std::string> QuestDebugController::GetQuestEvents(const QuestData& quest) {
  std::set<std::string> names;
  const auto* cinematic = dynamic_cast<const CinematicQuestData*>(&quest);
  if (!cinematic || !cinematic->cinematicConfiguration ||
      !cinematic->cinematicConfiguration->timelineAsset) {
    return names;
  }
  for (const auto& track : cinematic->cinematicConfiguration->timelineAsset->tracks) {
    if (!track) continue;
    for (const auto& clip : track->clips) {
      if (const auto events = std::dynamic_pointer_cast<ExecuteBlackboardEventClip>(clip.asset)) {
        if (const auto behaviour = events->GetBehavior()) {
          for (const MetaEvent& event : behaviour->_eventsToSend) names.insert(event.name);
        }
      } else if (const auto deco = std::dynamic_pointer_cast<DecoChoiceClip>(clip.asset)) {
        const auto behaviour = deco->GetBehavior();
        const auto question = behaviour ? behaviour->decoQuestion() : nullptr;
        if (!question) continue;
        if (!question->decoEventName.empty()) names.insert(question->decoEventName);
        if (!question->decoSavedEventName.empty()) names.insert(question->decoSavedEventName);
      }
    }
  }
  return names;
}

}  // namespace quillmoor
