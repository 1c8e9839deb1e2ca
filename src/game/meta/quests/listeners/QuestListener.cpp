/*
 * Passes the quest manager's unlock and finish events on to call lists set up in the scene. An
 * unlocked quest that fits the configured target is remembered, and only the finish of that same
 * quest fires the completion list. A later fitting unlock takes the place of the remembered quest.
 */
#include "game/meta/quests/listeners/QuestListener.h"

#include "engine/reflect/Describe.h"
#include "game/meta/poi/IPoiBubble.h"
#include "game/meta/poi/PoiTrigger.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/data/QuestData.h"
#include "game/meta/world/MetaGameController.h"

namespace quillmoor {

ENGINE_DESCRIBE(QuestListener) {
  ENGINE_FIELDS(triggerTarget, _onQuestUnlocked, _onQuestCompleted, _triggeringQuestData,
                _triggeringPoi, _triggeringPoiValue);
}

void QuestListener::Start() {
  Base::Start();
  const Ref<MetaGameController> controller = MetaGameController::Find();
  _questManager = controller ? controller->questManager : nullptr;
  // With no manager the listener stays idle: nothing is subscribed, and `OnDestroy` has nothing to
  // remove.
  if (!_questManager) return;
  _questManager->OnQuestUnlocked.Add(this, &QuestListener::OnQuestUnlocked);
  _questManager->OnQuestFinished.Add(this, &QuestListener::OnQuestCompleted);
}

void QuestListener::OnDestroy() {
  if (_questManager) {
    _questManager->OnQuestUnlocked.Remove(this, &QuestListener::OnQuestUnlocked);
    _questManager->OnQuestFinished.Remove(this, &QuestListener::OnQuestCompleted);
  }
  Base::OnDestroy();
}

bool QuestListener::IsValidTarget(const Shared<Quest>& quest) const {
  // A quest without a marker never fits, even when the target is chosen by quest data.
  if (!quest || !quest->marker) return false;
  const Ref<PoiTrigger> source = quest->marker->sourceTrigger();
  switch (triggerTarget) {
    case TriggerTarget::QuestData:
      return quest->data == _triggeringQuestData;
    case TriggerTarget::PoiTriggerObject:
      return source.Get() == _triggeringPoi.Get();
    case TriggerTarget::PoiTriggerValue:
      return source && source->eventId == _triggeringPoiValue;
  }
  return false;
}

bool QuestListener::IsTargetQuest(const Shared<Quest>& quest) const {
  return quest && quest == _targetQuest;
}

void QuestListener::OnQuestUnlocked(Shared<Quest> quest) {
  if (!IsValidTarget(quest)) return;
  _targetQuest = quest;
  _onQuestUnlocked();
}

void QuestListener::OnQuestCompleted(Shared<Quest> quest) {
  if (!IsTargetQuest(quest)) return;
  // Cleared before the events fire, so that a handler which unlocks the next fitting quest does
  // not have its new target wiped afterwards.
  _targetQuest = nullptr;
  _onQuestCompleted();
}

}  // namespace quillmoor
