#include "game/match3/levels/goals/obstacles/ObstacleGoalSerializers.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "game/match3/levels/goals/MultipleWinConditions.h"
#include "game/match3/levels/goals/obstacles/ObstacleGoal.h"
#include "game/match3/levels/queries/GoalSummaries.h"

namespace quillmoor {

ENGINE_DESCRIBE(ObstacleGoalSerializer) {}

Shared<Sprite> ObstacleGoalSerializer::Thumbnail() const {
  return Assets::Get<Sprite>(Kind().spritePath);
}

WinConditionData ObstacleGoalSerializer::GetData() const {
  WinConditionData data;
  data.title = Kind().title;
  data.showQuantity = true;
  return data;
}

void ObstacleGoalSerializer::UpdateWinCondition(MultipleWinConditions& root) const {
  const char* name = Kind().goalClass;
  const Type* goalClass = Type::Find(name);
  if (!goalClass) throw std::runtime_error(fmt::format("there is no goal {}", name));
  root.AddGoal(*goalClass, name).As<ObstacleGoal>()->serializer = SharedFrom(this);
}

ENGINE_DESCRIBE(WinCollectApplesSerializer) {
  type.FullName("Pelvar.Quillmoor.MatchGame.WinCollectApplesSerializer");
}

ObstacleGoalKind WinCollectApplesSerializer::Kind() const {
  return {"WinCollectApples", "win_cond_apples", "ObjectiveImages/objective_carrot",
          "collect_carrots", &GoalSummaries::CountApplesInTheBoard};
}

ENGINE_DESCRIBE(WinCollectBellNotesSerializer) {
  type.FullName("Pelvar.Quillmoor.MatchGame.WinCollectBellNotesSerializer");
  ENGINE_FIELDS(notesToCollect);
}

ObstacleGoalKind WinCollectBellNotesSerializer::Kind() const {
  return {"WinCollectBellNotes", "win_cond_bell_notes", "ObjectiveImages/objective_notes",
          "collect_notes", &GoalSummaries::CountBellNotesInTheBoard};
}

void WinCollectBellNotesSerializer::Deserialize(const Json& payload) {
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
  quiltsToCollect = RequiredMember(payload, "quiltsToCollect").AsInt();
}

ENGINE_DESCRIBE(WinCollectSledsSerializer) {
  type.FullName("Pelvar.Quillmoor.MatchGame.WinCollectSledsSerializer");
}

ObstacleGoalKind WinCollectSledsSerializer::Kind() const {
  return {"WinCollectSleds", "win_cond_sleds", "ObjectiveImages/objective_sled", "collect_sleds",
          &GoalSummaries::CountSledsInTheBoard};
}

ENGINE_DESCRIBE(WinCollectTreeMechanicSerializer) {
  type.FullName("Pelvar.Quillmoor.MatchGame.WinCollectTreeMechanicSerializer");
}

ObstacleGoalKind WinCollectTreeMechanicSerializer::Kind() const {
  return {"WinCollectTreeMechanic", "win_cond_tree_mechanic",
          "ObjectiveImages/objective_treeMechanic", "collect_tree_mechanics",
          &GoalSummaries::CountTreeMechanicsInTheBoard};
}

ENGINE_DESCRIBE(WinCollectTrollBallsSerializer) {
  type.FullName("Pelvar.Quillmoor.MatchGame.WinCollectTrollBallsSerializer");
}

ObstacleGoalKind WinCollectTrollBallsSerializer::Kind() const {
  return {"WinCollectTrollBalls", "win_cond_troll_balls", "ObjectiveImages/objective_troll_balls",
          "collect_troll_balls", &GoalSummaries::CountTrollBallsInTheBoard};
}

ENGINE_DESCRIBE(WinCollectTrollCrystalsSerializer) {
  type.FullName("Pelvar.Quillmoor.MatchGame.WinCollectTrollCrystalsSerializer");
}

ObstacleGoalKind WinCollectTrollCrystalsSerializer::Kind() const {
  return {"WinCollectTrollCrystals", "win_cond_troll_crystals",
          "ObjectiveImages/objective_troll_crystal", "collect_troll_crystals",
          &GoalSummaries::CountTrollCrystalsInTheBoard};
}

ENGINE_DESCRIBE(ZRFindSymbolsSerializer) {
  type.FullName("Pelvar.Quillmoor.MatchGame.ZRFindSymbolsSerializer");
}

ObstacleGoalKind ZRFindSymbolsSerializer::Kind() const {
  return {"WinFindSymbols", "win_cond_hidden_tiles", "ObjectiveImages/objective_hidden_object",
          "collect_trolls", &GoalSummaries::GetTrollsInBoardCount};
}

ENGINE_DESCRIBE(WinSpreadCarpetEveryPiece) {
  type.FullName("Pelvar.Quillmoor.MatchGame.WinSpreadCarpetEveryPiece");
}

ObstacleGoalKind WinSpreadCarpetEveryPiece::Kind() const {
  return {"WinSpreadCarpet", "win_cond_title_carpet", "ObjectiveImages/SpreadCarpetThumbnail",
          "spread_frost", &GoalSummaries::GetPiecesThatNeedCarpetCount};
}

WinConditionData WinSpreadCarpetEveryPiece::GetData() const {
  WinConditionData data;
  data.title = Kind().title;
  data.text = "ToDo: WinConditionData::Text";
  data.icon = "Score";
  data.quantity = {std::numeric_limits<int>::max()};
  return data;
}

}  // namespace quillmoor
