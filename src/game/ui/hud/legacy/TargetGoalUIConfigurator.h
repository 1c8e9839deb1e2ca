#pragma once

#include "game/match3/levels/queries/GoalSummaries.h"

namespace quillmoor {

/// A goal's title over its pictures and counts.
class TargetGoalUIBundleItem : public Component {
  ENGINE_TYPE(TargetGoalUIBundleItem, Component)

 public:
  void Configure(const std::string& title, const std::vector<QuantitySprite>& items);
  void AddGoalItem(Ref<SceneObject> itemTemplate, const QuantitySprite& item);

 private:
  Ref<SceneObject> singleGoalPrefab;
  Ref<Text> titleText, titleTextNonRomanic;
  Ref<Transform> contentTransform;
};

struct TargetGoalUIConfig {
  ENGINE_STRUCT(TargetGoalUIConfig)
  std::string id;  ///< "single" or "multi".
  Ref<TargetGoalUIBundleItem> goalPrefab;
};

/// Lays such bundles out in a row.
class TargetGoalUIConfigurator : public Component {
  ENGINE_TYPE(TargetGoalUIConfigurator, Component)

 public:
  void AddGoalType(std::string_view configId, const std::string& title,
                   const std::vector<QuantitySprite>& items);
  const TargetGoalUIConfig* GetConfig(std::string_view id) const;
  void AddGoalBundle(Ref<TargetGoalUIBundleItem> bundleTemplate, const std::string& title,
                     const std::vector<QuantitySprite>& items);
  void AddSeparator();
  void SetGoalTranslation();
  void AdjustHorizontalSpacing();

 private:
  std::vector<TargetGoalUIConfig> goalsConfig;
  Ref<SceneObject> separatorPrefab;
  Ref<Transform> contentTransform;
  Ref<Text> goalLocalization;
  Ref<LinearLayoutGroup> horizontalLayoutGroup;
  bool adjustHorizontalSpacing = false;
  std::vector<Ref<TargetGoalUIBundleItem>> goalsList;
};

/// Fills the configurator beside it with the goals of one of the level's boards.
class TargetGoalUIWrapper : public Component {
  ENGINE_TYPE(TargetGoalUIWrapper, Component)

 public:
  void ShowGoals(int boardIndex);
};

}  // namespace quillmoor
