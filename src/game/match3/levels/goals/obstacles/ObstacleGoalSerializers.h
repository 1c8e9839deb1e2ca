#pragma once

#include "game/match3/levels/goals/ConditionSerializers.h"

namespace quillmoor {

struct BoardInfo;

/// What tells one obstacle goal from another.
struct ObstacleGoalKind {
  const char* goalClass;  ///< A subclass of `ObstacleGoal`, which lives with its obstacle.
  const char* title;
  const char* spritePath;
  const char* statusKey;
  int (*countOnBoard)(const BoardInfo& board);
};

/// A goal whose number follows from what the board holds.
class ObstacleGoalSerializer : public AbstractWinConditionSerializer {
  ENGINE_TYPE(ObstacleGoalSerializer, AbstractWinConditionSerializer)

 public:
  virtual ObstacleGoalKind Kind() const = 0;
  Shared<Sprite> Thumbnail() const;
  WinConditionData GetData() const override;
  void UpdateWinCondition(MultipleWinConditions& root) const override;
};

/// Declares the goal `Name`, whose whole work is its `Kind`; its file gives that kind with
/// `QUILLMOOR_OBSTACLE_GOAL_KIND`. A goal with more of its own is written out.
#define QUILLMOOR_OBSTACLE_GOAL_SERIALIZER(Name) \
  class Name : public ObstacleGoalSerializer {   \
    ENGINE_TYPE(Name, ObstacleGoalSerializer)    \
                                                 \
   public:                                       \
    ObstacleGoalKind Kind() const override;      \
  };

QUILLMOOR_OBSTACLE_GOAL_SERIALIZER(WinCollectApplesSerializer)
QUILLMOOR_OBSTACLE_GOAL_SERIALIZER(WinCollectSledsSerializer)
QUILLMOOR_OBSTACLE_GOAL_SERIALIZER(WinCollectTreeMechanicSerializer)
QUILLMOOR_OBSTACLE_GOAL_SERIALIZER(WinCollectTrollBallsSerializer)
QUILLMOOR_OBSTACLE_GOAL_SERIALIZER(WinCollectTrollCrystalsSerializer)
QUILLMOOR_OBSTACLE_GOAL_SERIALIZER(ZRFindSymbolsSerializer)

class WinCollectBellNotesSerializer : public ObstacleGoalSerializer {
  ENGINE_TYPE(WinCollectBellNotesSerializer, ObstacleGoalSerializer)

 public:
  int notesToCollect = 0;

  ObstacleGoalKind Kind() const override;
  void Deserialize(const Json& payload) override;
};

class WinCollectQuiltsSerializer : public ObstacleGoalSerializer {
  ENGINE_TYPE(WinCollectQuiltsSerializer, ObstacleGoalSerializer)

 public:
  int quiltsToCollect = 0;

  ObstacleGoalKind Kind() const override;
  void Deserialize(const Json& payload) override;
};

class WinSpreadCarpetEveryPiece : public ObstacleGoalSerializer {
  ENGINE_TYPE(WinSpreadCarpetEveryPiece, ObstacleGoalSerializer)

 public:
  ObstacleGoalKind Kind() const override;
  WinConditionData GetData() const override;
};

}  // namespace quillmoor
