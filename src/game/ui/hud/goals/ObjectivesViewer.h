#pragma once

#include "game/match3/levels/queries/GoalSummaries.h"

namespace quillmoor {

/// The list of a level's goals in a popup, followed by whatever rows live events add.
class ObjectivesViewer : public Component {
  ENGINE_TYPE(ObjectivesViewer, Component)

 public:
  /// A goal that can also be shown as "collected / total".
  struct DetailedObjectiveQuantitySprite : QuantitySprite {
    int totalObjectiveCount = 0;
    int collectedObjectiveCount = 0;
    std::string detailsColor = {};  ///< "RRGGBBAA"

    std::string ToString(bool useDetails) const;
  };

  // Either of these replaces the rows of an earlier showing.
  /// What the level asks for.
  void Initialize(const Shared<LevelInfo>& levelInfo);
  /// What is left to do in the running level.
  void InitializeRemainingObjectives(bool useDetailedObjectives, bool showRemainingObjectives);

  /// A row after the level's goals.
  void AddCustomObjectiveInfoView(Ref<ObjectiveInfoView> viewTemplate,
                                  QuantitySprite quantitySprite);
  /// A row at once. Without a template it looks like the others.
  Ref<ObjectiveInfoView> AddCustomObjective(Shared<Sprite> sprite, std::string text,
                                            Ref<ObjectiveInfoView> viewTemplate = nullptr);
  void Clear();

 protected:
  void LateUpdate() override;

 private:
  DetailedObjectiveQuantitySprite RemainingOf(const ObjectiveInfoView& view,
                                              bool showRemaining) const;
  Ref<ObjectiveInfoView> AddRow(Ref<ObjectiveInfoView> viewTemplate);

  Ref<Transform> _objectiveInfoViewParent;
  Ref<ObjectiveInfoView> _objectiveInfoViewPrefab;
  Color _detailedCountColor{0.89f, 0.42f, 0.56f, 1};
  bool _useDetailedObjectives = false;

  // Rows that have yet to be made.
  std::vector<DetailedObjectiveQuantitySprite> _quantitySprites;
  std::vector<QuantitySprite> _customQuantitySprites;
  std::vector<Ref<ObjectiveInfoView>> _customObjectiveInfoViewPrefabs;

  std::vector<Ref<SceneObject>> _rows;
};

}  // namespace quillmoor
