/*
 * Counts one kind of obstacle towards a win, one signal at a time. InitComponent reads the
 * serializer, which must be set by then; CountOne later moves the count on and checks for the win.
 */
#include "game/match3/levels/goals/obstacles/ObstacleGoal.h"

#include "engine/reflect/Describe.h"
#include "game/match3/levels/document/BoardInfo.h"
#include "game/match3/levels/goals/obstacles/ObstacleGoalSerializers.h"

namespace quillmoor {

ENGINE_DESCRIBE(ObstacleGoal) {}

void ObstacleGoal::InitComponent() {
  Base::InitComponent();
  Subscribe();
  // By default the win needs the first remaining board only, while the display spans them all:
  // with 3 and 4 obstacles, _target is 3, _total is 7 and the first count shows 6.
  _target = CountTarget();
  _total = 0;
  for (const BoardInfo& board : RemainingBoards()) _total += serializer->Kind().countOnBoard(board);
  CheckWin();  // A board without such obstacles sends no signal.
}

int ObstacleGoal::CountTarget() const {
  const std::span<const BoardInfo> boards = RemainingBoards();
  return boards.empty() ? 0 : serializer->Kind().countOnBoard(boards.front());
}

void ObstacleGoal::CountOne() {
  Count("+1");
  CheckWin();
}

void ObstacleGoal::Count(const std::string& changeText) {
  ++_current;
  UpdateGoalInfo(this, std::to_string(_total - _current), changeText, nullptr);
}

Shared<Sprite> ObstacleGoal::GetThumbnail(int) const { return serializer->Thumbnail(); }

AbstractWinCondition::Status ObstacleGoal::winConditionStatus() const {
  return {{serializer->Kind().statusKey, CalculateObjectiveProgress()}};
}

}  // namespace quillmoor
