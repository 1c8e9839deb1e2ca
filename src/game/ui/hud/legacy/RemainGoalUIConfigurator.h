#pragma once

#include "game/Game.h"

namespace quillmoor {

class GoalFrame;
class GoalUIItem;

struct RemainGoalPrefabByGoalNumConfig {
  ENGINE_STRUCT(RemainGoalPrefabByGoalNumConfig)
  int goalNum = 0;
  Ref<SceneObject> goalPrefab;
};

/// What is left of each of the HUD's goal frames, out of its target.
class RemainGoalUIConfigurator : public Component {
  ENGINE_TYPE(RemainGoalUIConfigurator, Component)

 public:
  void InitComponent();
  Ref<SceneObject> GetGoalPrefabByGoalNum(int count) const;
  void AddGoal(Ref<SceneObject> goal);
  void AddSeparator();
  void ConfigureUIItemFromFrame(const GoalFrame& frame, GoalUIItem& item);
  int GetNextTargetQuantity();

 private:
  std::vector<RemainGoalPrefabByGoalNumConfig> goalPrefabConfig;
  Ref<SceneObject> separatorPrefab, goalText, appliedGoalPrefab;
  Ref<Transform> goalsContent;
  std::vector<int> targetQuantities;
  size_t targetQuantityIndex = 0;
};

/// The counts still missing from a lost level's collect goal, in a group made for that many goals.
class FailedObjectiveUi : public Component {
  ENGINE_TYPE(FailedObjectiveUi, Component)

 public:
  struct Group {
    ENGINE_STRUCT(Group)
    Ref<SceneObject> object;
    std::vector<Ref<Text>> counts;
    std::vector<Ref<Image>> images;
  };

  void InitComponent() { ShowGoalFrame(); }
  void ShowRemainingGoals() { ShowGoalFrame(); }
  void ShowGoalFrame();

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool autoInit = false;
  std::vector<Group> goalsGroups;  ///< For one, two and three goals.
  Ref<SceneObject> goalScoreGroup;
};

}  // namespace quillmoor
