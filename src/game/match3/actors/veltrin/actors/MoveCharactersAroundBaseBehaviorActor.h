#pragma once

#include "engine/animation/Curve.h"
#include "game/match3/actors/veltrin/AbstractBaseBehaviourActor.h"
#include "game/match3/actors/veltrin/VeltrinBaseBehaviour.h"
#include "game/match3/characters/records/AbstractCharacterSerializer.h"

namespace quillmoor {

/// Where a record's screen point lies in the board's world and in the layout's.
struct ScreenPoints {
  static Vec2 GetBoardPosition(const ScreenCoords& coords);
  static Vec2 GetLayoutPosition(const ScreenCoords& coords, float distFromCamera);
  static int GetWidthScreenCoord(const ScreenCoords& coords);
  static int GetHeightScreenCoord(const ScreenCoords& coords);
  static float GetWidthScreenCoordInFloat(const ScreenCoords& coords);
  static float GetHeightScreenCoordInFloat(const ScreenCoords& coords);
  /// The piece at the record's cell, or nothing off the board.
  static Ref<Match3BoardPiece> GetPieceWithCoords(const PieceCoords& coords);
  /// The piece's position moved by the record's offsets, in tile distances.
  static std::optional<Vec3> GetFinalPosition(const PieceCoords& coords);
};

/// The entry and exit points of a graphic that travels past the board.
struct TravelNodes {
  ENGINE_STRUCT(TravelNodes)

  ScreenCoords entryCoords;
  ScreenCoords exitCoords;

  Vec2 GetEntryNodeBoardPosition() const;
  Vec2 GetExitNodeBoardPosition() const;
  Vec2 GetEntryNodeLayoutPosition() const;
  Vec2 GetExitNodeLayoutPosition() const;
};

/// Moves one of the act's target characters to the next position of its list, or off the screen
/// once the list is used up.
class MoveCharactersAroundBaseBehaviorActor : public AbstractBaseBehaviourActor {
  ENGINE_TYPE(MoveCharactersAroundBaseBehaviorActor, AbstractBaseBehaviourActor)

 public:
  /// The character, the moves started and the moves given.
  static inline Event<Ref<Transform>, int, int> OnMoveCharacterStarted;
  static inline Event<Ref<Transform>, int, int> OnMoveCharacterEnded;

  bool canExileCharacters = true;
  float moveSpeed = 10;
  Curve animCurve;
  VeltrinBaseBehaviour::FinalLogic onCharacterMoved = VeltrinBaseBehaviour::FinalLogic::None;
  std::vector<PieceCoords> moveCharacterToCoords;
  bool isRandomOrder = false;
  std::vector<Ref<Transform>> characterTargets;
  int currentTargetIndex = 0;
  bool isMovingCharacter = false;
  bool hasMixedOrder = false;
  int countMovements = 0;
  int totalMovements = 0;

  void DoAction() override;
  void MixOrder() { hasMixedOrder = true; }
  void MoveCharacter(Ref<Transform> character);
  Vec3 GetExitPoint(Ref<Transform> character) const;

 protected:
  void Awake() override;

 private:
  Routine MoveRoutine();
};

}  // namespace quillmoor
