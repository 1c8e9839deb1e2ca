#pragma once

#include <map>

#include "game/Game.h"
#include "game/meta/quests/data/QuestData.h"
#include "game/meta/world/factory/AttributeBasedFactory.h"

namespace quillmoor {

class IPoiBubble;
class PoiBubbleConfigurator;
class QuestState;
class State;
class TopHudController;

/// One offered quest in the room on screen: it owns the quest's bubble and a small stack state
/// machine, one state per status, that carries the player from the bubble through the price to
/// the completion, or back to the bubble on a cancel.
class Quest : public Object {
  ENGINE_TYPE(Quest, Object)

 public:
  Quest();
  ~Quest() override;

  /// With the status of each state that becomes current.
  Event<QuestStatus> StatusChanged;

  Shared<QuestData> data;
  /// The shared null bubble when the quest's trigger is not in the room.
  Shared<IPoiBubble> marker;

  /// Builds new states and a new state machine, and starts at `Intro`.
  virtual void Initialize(Shared<QuestData> data, Shared<IPoiBubble> newMarker,
                          Ref<QuestManager> questManager);
  virtual void SetPoiBubbleActive(bool isActive);
  /// A copy of the data's bubble look with the quest's message, key and cost.
  virtual Shared<PoiBubbleConfigurator> GetConfigurator() const;
  /// Releases the marker.
  virtual void Destroy();
  virtual void FinishCompleteQuest();
  virtual int GetCompleteCost() const;
  /// The name of the data's asset, under which progress is read.
  virtual std::string GetName() const;
  virtual bool CanQuestBeCompleted() const;
  /// Unlocks the camera and input and takes the quest off the executing list.
  virtual void ClearQuestResources();

  Shared<QuestState> GetStateForStatus(QuestStatus status) const;
  float GetQuestProgress() const;
  bool HasCompleteCost() const;
  void RegisterQuest();
  void UnregisterQuest();
  void BlockInput();
  void UnblockInput();
  /// The top HUD; none while there are no windows to show it on.
  static Ref<TopHudController> TopHud();

  Shared<StateMachine> stateMachine() const { return _stateMachine; }
  Ref<QuestManager> questManager() const { return _questManager; }
  Shared<MemoryCard> memoryCard() const { return _memoryCard; }
  /// The status of the current state; `Intro` before the quest is initialised.
  QuestStatus currentStatus() const;

 protected:
  virtual void OnStateChanged(Shared<State> state);
  /// The common states; kinds put their own completion state under `Complete` afterwards.
  virtual void SetupQuestStatesDictionary();

  Task<> SetupMarkerWithConfigurator(Shared<PoiBubbleConfigurator> configurator);

  /// In the order `Intro`, `EditMode`, `EnoughStars`, `NotEnoughStars`, `Complete`, `Cancel`.
  std::vector<std::pair<QuestStatus, Shared<QuestState>>> _questStates;
  Shared<StateMachine> _stateMachine;
  Ref<QuestManager> _questManager;
  Shared<MemoryCard> _memoryCard;
};

/// The mark of a quest class: the quest kind it runs.
class QuestTypeTargetAttribute : public IFactoryAttributeDefinition<QuestType> {
 public:
  static constexpr char NAME[] = "QuestTypeTarget";

  explicit QuestTypeTargetAttribute(QuestType targetValue) : _targetValue(targetValue) {}
  QuestType targetValue() const override { return _targetValue; }

 private:
  QuestType _targetValue;
};

/// Makes the quest class of each quest kind.
using QuestFactory = AttributeBasedFactory<QuestType, QuestTypeTargetAttribute, Quest>;

}  // namespace quillmoor
