#pragma once

#include "engine/scene/CallList.h"
#include "game/Game.h"

namespace quillmoor {

class PoiTrigger;

/// Fires the scene's own events when a quest it is aimed at is unlocked, and later completed.
class QuestListener : public Component {
  ENGINE_TYPE(QuestListener, Component)

 public:
  /// How the listener knows its quest.
  enum class TriggerTarget { QuestData = 0, PoiTriggerObject = 1, PoiTriggerValue = 2 };

  TriggerTarget triggerTarget = TriggerTarget::QuestData;

  bool IsValidTarget(const Shared<Quest>& quest) const;
  bool IsTargetQuest(const Shared<Quest>& quest) const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnQuestUnlocked(Shared<Quest> quest);
  void OnQuestCompleted(Shared<Quest> quest);

  CallList<> _onQuestUnlocked;
  CallList<> _onQuestCompleted;
  Shared<QuestData> _triggeringQuestData;
  Ref<PoiTrigger> _triggeringPoi;
  std::string _triggeringPoiValue;
  Shared<Quest> _targetQuest;
  Ref<QuestManager> _questManager;
};

}  // namespace quillmoor
