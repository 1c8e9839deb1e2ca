/*
 * Turns each obstacle goal's entry in a level document into a live goal. A serializer differs from
 * its siblings mainly in the record that Kind returns; the shared base methods build the goal's
 * description, load its picture and create the goal from that record. The created goal keeps a
 * pointer to its serializer and goes on asking it for the picture, the status key and the count of
 * a board.
 */
#include "game/match3/levels/goals/obstacles/ObstacleGoalSerializers.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "game/match3/levels/goals/MultipleWinConditions.h"
#include "game/match3/levels/goals/obstacles/ObstacleGoal.h"
#include "game/match3/levels/queries/GoalSummaries.h"

namespace quillmoor {

ENGINE_DESCRIBE(ObstacleGoalSerializer) {}

// Kind builds its record anew on each call, which is cheap because it holds only pointers to
// literals and to a function.
Shared<Sprite> ObstacleGoalSerializer::Thumbnail() const {
  return Assets::Get<Sprite>(Kind().spritePath);
}

WinConditionData ObstacleGoalSerializer::GetData() const {
  WinConditionData data;
  data.title = Kind().title;
  data.showQuantity = true;
  return data;
}

// Finds the goal's class by its name at run time, so this code needs no header of the concrete
// goals. A name that no described type bears throws here, while the level is being put together,
// instead of leaving the level without its goal.
void ObstacleGoalSerializer::UpdateWinCondition(MultipleWinConditions& root) const {
  const char* name = Kind().goalClass;
  const Type* goalClass = Type::Find(name);
  if (!goalClass) throw std::runtime_error(fmt::format("there is no goal {}", name));
  // The goal shares this serializer and does not copy its data. The pointer has to be in place
  // before the goal's InitComponent, which counts the boards through it.
  root.AddGoal(*goalClass, name).As<ObstacleGoal>()->serializer = SharedFrom(this);
}

/// Describes the goal `Name` under the name that level documents give it, with no fields, and
/// gives its kind.
#define QUILLMOOR_OBSTACLE_GOAL_KIND(Name, ...)                                 \
  ENGINE_DESCRIBE(Name) { type.FullName("Pelvar.Quillmoor.MatchGame." #Name); } \
  ObstacleGoalKind Name::Kind() const { return {__VA_ARGS__}; }

// The values follow the field order of ObstacleGoalKind: goal class, title, sprite path, status
// key, count function. The first four are plain strings, so two swapped ones would still compile.
// They need not agree in wording either, as with the apples and carrots here; each is a key to be
// kept as it stands.
QUILLMOOR_OBSTACLE_GOAL_KIND(WinCollectApplesSerializer, "WinCollectApples", "win_cond_apples",
                             "ObjectiveImages/objective_carrot", "collect_carrots",
                             &GoalSummaries::CountApplesInTheBoard)

ENGINE_DESCRIBE(WinCollectBellNotesSerializer) {
  type.FullName("Pelvar.Quillmoor.MatchGame.WinCollectBellNotesSerializer");
  ENGINE_FIELDS(notesToCollect);
}

// Written out without the macro because this serializer also has a field to describe and read.
ObstacleGoalKind WinCollectBellNotesSerializer::Kind() const {
  return {"WinCollectBellNotes", "win_cond_bell_notes", "ObjectiveImages/objective_notes",
          "collect_notes", &GoalSummaries::CountBellNotesInTheBoard};
}

void WinCollectBellNotesSerializer::Deserialize(const Json& payload) {
  // Kind does not look at this number: it hands out the function that counts a board's record.
  notesToCollect = RequiredMember(payload, "notesToCollect").AsInt();
}

ENGINE_DESCRIBE(WinCollectQuiltsSerializer) {
  type.FullName("Pelvar.Quillmoor.MatchGame.WinCollectQuiltsSerializer");
  ENGINE_FIELDS(quiltsToCollect);
}

ObstacleGoalKind WinCollectQuiltsSerializer::Kind() const {
  return {"WinCollectQuilts", "win_cond_quilts", "ObjectiveImages/objective_quilts",
          "collect_quilts", &GoalSummaries::CountQuiltsInTheBoard};
}

void WinCollectQuiltsSerializer::Deserialize(const Json& payload) {
  // As with the bell notes, the number is read from the payload but has no part in what Kind
  // returns.
  quiltsToCollect = RequiredMember(payload, "quiltsToCollect").AsInt();
}

QUILLMOOR_OBSTACLE_GOAL_KIND(WinCollectSledsSerializer, "WinCollectSleds", "win_cond_sleds",
                             "ObjectiveImages/objective_sled", "collect_sleds",
                             &GoalSummaries::CountSledsInTheBoard)
QUILLMOOR_OBSTACLE_GOAL_KIND(WinCollectTreeMechanicSerializer, "WinCollectTreeMechanic",
                             "win_cond_tree_mechanic", "ObjectiveImages/objective_treeMechanic",
                             "collect_tree_mechanics", &GoalSummaries::CountTreeMechanicsInTheBoard)
QUILLMOOR_OBSTACLE_GOAL_KIND(WinCollectTrollBallsSerializer, "WinCollectTrollBalls",
                             "win_cond_troll_balls", "ObjectiveImages/objective_troll_balls",
                             "collect_troll_balls", &GoalSummaries::CountTrollBallsInTheBoard)
QUILLMOOR_OBSTACLE_GOAL_KIND(WinCollectTrollCrystalsSerializer, "WinCollectTrollCrystals",
                             "win_cond_troll_crystals", "ObjectiveImages/objective_troll_crystal",
                             "collect_troll_crystals", &GoalSummaries::CountTrollCrystalsInTheBoard)
QUILLMOOR_OBSTACLE_GOAL_KIND(ZRFindSymbolsSerializer, "WinFindSymbols", "win_cond_hidden_tiles",
                             "ObjectiveImages/objective_hidden_object", "collect_trolls",
                             &GoalSummaries::GetTrollsInBoardCount)

QUILLMOOR_OBSTACLE_GOAL_KIND(WinSpreadCarpetEveryPiece, "WinSpreadCarpet", "win_cond_title_carpet",
                             "ObjectiveImages/SpreadCarpetThumbnail", "spread_frost",
                             &GoalSummaries::GetPiecesThatNeedCarpetCount)

WinConditionData WinSpreadCarpetEveryPiece::GetData() const {
  // Replaces the base description without calling it, so showQuantity keeps its default here.
  WinConditionData data;
  data.title = Kind().title;
  data.text = "ToDo: WinConditionData::Text";
  data.icon = "Score";
  data.quantity = {std::numeric_limits<int>::max()};
  return data;
}

}  // namespace quillmoor
