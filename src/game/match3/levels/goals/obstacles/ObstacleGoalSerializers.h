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

class WinCollectApplesSerializer : public ObstacleGoalSerializer {
  ENGINE_TYPE(WinCollectApplesSerializer, ObstacleGoalSerializer)

 public:
  ObstacleGoalKind Kind() const override;
};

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

class WinCollectSledsSerializer : public ObstacleGoalSerializer {
  ENGINE_TYPE(WinCollectSledsSerializer, ObstacleGoalSerializer)

 public:
  ObstacleGoalKind Kind() const override;
};

class WinCollectTreeMechanicSerializer : public ObstacleGoalSerializer {
  ENGINE_TYPE(WinCollectTreeMechanicSerializer, ObstacleGoalSerializer)

 public:
  ObstacleGoalKind Kind() const override;
};

class WinCollectTrollBallsSerializer : public ObstacleGoalSerializer {
  ENGINE_TYPE(WinCollectTrollBallsSerializer, ObstacleGoalSerializer)

 public:
  ObstacleGoalKind Kind() const override;
};

class WinCollectTrollCrystalsSerializer : public ObstacleGoalSerializer {
  ENGINE_TYPE(WinCollectTrollCrystalsSerializer, ObstacleGoalSerializer)

 public:
  ObstacleGoalKind Kind() const override;
};

class ZRFindSymbolsSerializer : public ObstacleGoalSerializer {
  ENGINE_TYPE(ZRFindSymbolsSerializer, ObstacleGoalSerializer)

 public:
  ObstacleGoalKind Kind() const override;
};

class WinSpreadCarpetEveryPiece : public ObstacleGoalSerializer {
  ENGINE_TYPE(WinSpreadCarpetEveryPiece, ObstacleGoalSerializer)

 public:
  ObstacleGoalKind Kind() const override;
  WinConditionData GetData() const override;
};

}  // namespace quillmoor
