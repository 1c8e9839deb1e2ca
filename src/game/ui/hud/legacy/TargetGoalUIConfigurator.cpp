/*
 * Builds the row of goals that a level's board asks for. ShowGoals reads the board's goals from
 * the BlackBoard and hands each to the configurator, which picks a bundle prefab by id, puts a
 * separator before it when it isn't the first, and lets the bundle fill in its title and one item
 * per sprite. Spacing comes last because it depends on how many items were created.
 */
#include "game/ui/hud/legacy/TargetGoalUIConfigurator.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "game/match3/config/BlackBoard.h"
#include "game/ui/hud/legacy/GoalUIItem.h"
#include "game/ui/hud/presentation/ScriptTexts.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

ENGINE_DESCRIBE(TargetGoalUIBundleItem) {
  ENGINE_FIELDS(singleGoalPrefab, titleText, titleTextNonRomanic, contentTransform);
}

void TargetGoalUIBundleItem::Configure(const std::string& title,
                                       const std::vector<QuantitySprite>& items) {
  ScriptTexts::Write(titleText, titleTextNonRomanic, Localized(title));
  for (const QuantitySprite& item : items) AddGoalItem(singleGoalPrefab, item);
}

void TargetGoalUIBundleItem::AddGoalItem(Ref<SceneObject> itemTemplate,
                                         const QuantitySprite& item) {
  // An entry without a picture is left out, so it doesn't count towards the spacing either.
  if (!item.sprite) return;
  if (const auto view =
          GoalUIItem::Create(itemTemplate, contentTransform ? contentTransform : transform))
    view->Configure(item.sprite, std::to_string(item.quantity), false);
}

ENGINE_DESCRIBE(TargetGoalUIConfig) { ENGINE_FIELDS(id, goalPrefab); }

ENGINE_DESCRIBE(TargetGoalUIConfigurator) {
  ENGINE_FIELDS(goalsConfig, separatorPrefab, contentTransform, goalLocalization,
                horizontalLayoutGroup, adjustHorizontalSpacing);
}

const TargetGoalUIConfig* TargetGoalUIConfigurator::GetConfig(std::string_view id) const {
  const auto found = std::ranges::find(goalsConfig, id, &TargetGoalUIConfig::id);
  // An empty id finds nothing, even if an entry has an empty id too; with duplicate ids the first
  // entry wins. The pointer refers into goalsConfig and lasts only while that vector is unchanged.
  return id.empty() || found == goalsConfig.end() ? nullptr : &*found;
}

void TargetGoalUIConfigurator::AddGoalType(std::string_view configId, const std::string& title,
                                           const std::vector<QuantitySprite>& items) {
  if (const TargetGoalUIConfig* config = GetConfig(configId))
    AddGoalBundle(config->goalPrefab, title, items);
}

void TargetGoalUIConfigurator::AddGoalBundle(Ref<TargetGoalUIBundleItem> bundleTemplate,
                                             const std::string& title,
                                             const std::vector<QuantitySprite>& items) {
  // These checks come before the separator, so a goal with no items leaves no stray separator
  // behind. Three bundles get two separators.
  if (!bundleTemplate || !contentTransform || items.empty()) return;
  if (!goalsList.empty()) AddSeparator();
  goalsList.emplace_back(Instantiate(bundleTemplate, contentTransform))->Configure(title, items);
}

void TargetGoalUIConfigurator::AddSeparator() {
  if (separatorPrefab) Instantiate(separatorPrefab, contentTransform);
}

void TargetGoalUIConfigurator::SetGoalTranslation() {
  if (goalLocalization) goalLocalization->SetText(Localized("goals"));
}

void TargetGoalUIConfigurator::AdjustHorizontalSpacing() {
  const size_t items = GetComponentsInChildren<GoalUIItem>().size();
  // Two items get 65, three get 45 and four or more get 25, counted over all bundles together;
  // with fewer than two the layout keeps its spacing.
  if (adjustHorizontalSpacing && horizontalLayoutGroup && items >= 2)
    horizontalLayoutGroup->SetSpacing(items == 2 ? 65 : items == 3 ? 45 : 25);
}

ENGINE_DESCRIBE(TargetGoalUIWrapper) {
  type.Requires<TargetGoalUIConfigurator>();
  ENGINE_METHODS(ShowGoals);
}

void TargetGoalUIWrapper::ShowGoals(int boardIndex) {
  const auto& boards = BlackBoard::Instance()->goals;
  if (boardIndex < 0 || boardIndex >= std::ssize(boards)) return;
  const auto goalsConfigurator = GetComponent<TargetGoalUIConfigurator>();
  goalsConfigurator->SetGoalTranslation();
  for (const GoalWinConditionData& goal : boards[boardIndex])
    goalsConfigurator->AddGoalType(goal.id, goal.title, goal.goals);
  goalsConfigurator->AdjustHorizontalSpacing();
}

}  // namespace quillmoor
