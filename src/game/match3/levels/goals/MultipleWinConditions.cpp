/*
 * Joins a board's goals into one: each child is told to latch its success instead of raising a
 * win, and the root polls those latches every frame until it raises the win itself. Totals and
 * progress count goals rather than tiles, each child adding its own fraction. The derived root
 * also turns the stars already earned on the level into the next score to reach.
 */
#include "game/match3/levels/goals/MultipleWinConditions.h"

#include "engine/reflect/Describe.h"
#include "engine/text/Rounding.h"
#include "game/match3/config/BlackBoard.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/save/record/ProgressionSlots.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {
namespace {

constexpr std::string_view kProgressionKey = "levelNodes";

// Levels count from 1 but the saved progress from 0, so level 5 is looked up at index 4. A level
// beyond the farthest finished one has no stars, nor has one without a save or a record.
int StarsOnCurrentLevel() {
  const auto card = Service::Get<MemoryCard>();
  if (!card) return 0;
  const std::string& map = BlackBoard::Instance()->currentMap();
  const int index = BlackBoard::Instance()->levelNumber - 1;
  if (card->planetProgression->FarthestLevelFinished(map, kProgressionKey) < index) return 0;
  const auto result = card->planetProgression->GetLevelInfo(map, kProgressionKey, index);
  return result ? result->stars : 0;
}

}  // namespace

ENGINE_DESCRIBE(MultipleWinConditions) { ENGINE_FIELDS(winConditionsList, tier1, tier2, tier3); }

Ref<AbstractWinCondition> MultipleWinConditions::AddGoal(const Type& goalClass,
                                                         std::string objectName) {
  const Ref<SceneObject> object = SceneObject::Create(std::move(objectName), transform);
  return winConditionsList.emplace_back(object->AddComponent(goalClass).As<AbstractWinCondition>());
}

// Destroys every child of this transform, whether or not it was in the list, so nothing else
// should be parented here.
void MultipleWinConditions::ResetChildConditions() {
  winConditionsList.clear();
  for (const Ref<Transform>& child : transform->Children()) Destroy(child->sceneObject);
}

void MultipleWinConditions::InitComponent() {
  Base::InitComponent();
  for (const Ref<AbstractWinCondition>& goal : winConditionsList) {
    // Set before the child initialises, so that a check made at any time from then on only
    // latches.
    goal->dontRaiseWin = true;
    goal->InitComponent();
  }
  dontRaiseWinCheckedAnyMore = false;
}

void MultipleWinConditions::Update() {
  if (dontRaiseWinCheckedAnyMore || !Check()) return;
  // Set before the event, so a handler that leads back here can't raise the win a second time.
  // `InitComponent` clears it.
  dontRaiseWinCheckedAnyMore = true;
  RaiseOnWinChecked();
}

// An empty list counts as achieved, in line with the progress of 1 reported for it.
bool MultipleWinConditions::AreAllAchieved() const {
  return std::ranges::all_of(winConditionsList,
                             [](const auto& goal) { return goal->isConditionAchieved; });
}

float MultipleWinConditions::SummedProgress() const {
  float sum = 0;
  for (const Ref<AbstractWinCondition>& goal : winConditionsList)
    sum += goal->CalculateObjectiveProgress();
  return sum;
}

int MultipleWinConditions::GetTotalObjectiveCount(std::string_view) const {
  return static_cast<int>(winConditionsList.size());
}

// Part progress is rounded to whole goals, with halves going to the even number: 1 + 0.5 gives 2,
// but 0.5 alone gives 0.
int MultipleWinConditions::GetCollectedCount(std::string_view) const {
  return static_cast<int>(RoundHalfToEven(SummedProgress()));
}

float MultipleWinConditions::CalculateObjectiveProgress() const {
  return winConditionsList.empty()
             ? 1
             : SummedProgress() / static_cast<float>(winConditionsList.size());
}

// Takes the first goal of each child, in list order, so the result lines up with `GetCondition`. A
// child that returned no goals would make `at` throw.
std::vector<Ref<AbstractWinCondition>> MultipleWinConditions::GetWinConditions() const {
  std::vector<Ref<AbstractWinCondition>> goals;
  for (const Ref<AbstractWinCondition>& goal : winConditionsList)
    goals.push_back(goal->GetWinConditions().at(0));
  return goals;
}

ValueList MultipleWinConditions::GetCondition() const {
  ValueList conditions;
  for (const Ref<AbstractWinCondition>& goal : winConditionsList) {
    const ValueList own = goal->GetCondition();
    // A child without a condition still gets a blank slot, or the later ones would shift against
    // their goals.
    conditions.push_back(own.empty() ? Value() : own.front());
  }
  return conditions;
}

bool MultipleWinConditions::CheckErrors() {
  _errorText.clear();
  for (const Ref<AbstractWinCondition>& goal : winConditionsList) {
    if (goal->CheckErrors()) _errorText += goal->messageError() + "\r\n";
  }
  return !_errorText.empty();
}

ENGINE_DESCRIBE(ZRMultipleWinCondition) {}

void ZRMultipleWinCondition::InitComponent() {
  Base::InitComponent();
  SetDifficulty();
}

void ZRMultipleWinCondition::SetDifficulty() {
  difficulty = StarsOnCurrentLevel();
  const std::array tiers{tier1, tier2, tier3};
  // No stars selects `tier1`, one star `tier2` and two stars `tier3`. With three there is no next
  // star, and `targetScore` stays as it was.
  if (difficulty >= 0 && difficulty < std::ssize(tiers)) targetScore = tiers[difficulty];
}

}  // namespace quillmoor
