#pragma once

#include "game/match3/board/AbstractBoardController.h"
#include "game/match3/board/BoardTypes.h"
#include "game/match3/levels/document/MechanicInfos.h"
#include "game/match3/levels/document/PropertyInfo.h"

namespace quillmoor {

class ConveyorBeltBehavior;
class ConveyorBeltBoardPieceRenderer;

/// One cell of a belt, as the level gives it.
struct ConveyorBeltCellConfiguration {
  int Row = 0, Col = 0;
  int NextRow = 0, NextCol = 0;
  int PrevRow = 0, PrevCol = 0;
  int Sense = 0;  ///< A `ConveyorBeltSense`.
  bool IsTeleport = false;
};

/// One belt: its cells in order.
struct ConveyorBeltConfiguration {
  std::vector<ConveyorBeltCellConfiguration> cells;
};

/// The behaviours of one belt, in cell order.
struct ConveyorLine {
  std::vector<Ref<ConveyorBeltBehavior>> behaviors;
};

/// Belts of cells that carry their tiles one cell along for every move made. Once the board rests
/// after the moves, every belt moves at once, with the player's input locked; a belt's last cell
/// that does not touch its first slides its tile out at one side and in at the other.
class ConveyorBeltController : public AbstractBoardController {
  ENGINE_TYPE(ConveyorBeltController, AbstractBoardController)

 public:
  using Sense = ConveyorBeltSense;

  std::vector<ConveyorBeltConfiguration> conveyorBeltsData;
  Ref<ConveyorBeltBoardPieceRenderer> rendererPrefab;
  std::string beltMoveAudio;  ///< Played as the belts start each step.
  int moveCount = 0;          ///< Moves made and not yet carried out.
  bool isPendingToMove = false;

  static LinkType GetLinkBySense(Sense sense);
  static Sense GetOppositeSense(Sense sense);
  static LinkType GetOppositeLinkBySense(Sense sense);
  static Vec3 GetOffsetBySense(Sense sense);
  /// The piece's link in that direction; none for `None`.
  static Ref<Match3BoardPiece> LinkBySense(Ref<Match3BoardPiece> piece, Sense sense);

  /// Starts the belts once the board's pieces exist.
  void InitComponent() override;

  bool IsFinished() const { return _isFinished; }
  bool AreConveyorsInitialized() const { return _conveyorsInitialized; }
  const std::vector<ConveyorLine>& Lines() const { return _conveyorLines; }

 protected:
  void OnDestroy() override;

 private:
  void HandleOnNewMove(Ref<AbstractTile>, Ref<AbstractTile>) { ++moveCount; }
  void HandleOnFinished() { _isFinished = true; }
  void Match3Logic_OnStableBoard(Action<> onFinish);
  Routine WaitForStableBoardndMove(int steps, Action<> done);
  Routine MoveTiles();
  void InitConveyors();

  bool _isFinished = false;
  bool _conveyorsInitialized = false;
  bool _registered = false;
  std::vector<ConveyorLine> _conveyorLines;
};

/// The belt on one cell: it carries the cell's tile on to the next cell of its belt.
class ConveyorBeltBehavior : public Component {
  ENGINE_TYPE(ConveyorBeltBehavior, Component)

 public:
  using Sense = ConveyorBeltSense;

  float timeToMove = 0.4f;

  void InitComponent(const ConveyorBeltCellConfiguration& record);
  void InitRenderer(Ref<ConveyorBeltBoardPieceRenderer> rendererPrefab);
  void MoveTileStart();
  void MoveTileDoMove(Action<> onFinish);
  void MoveTileUpdateRef();
  void MoveTileEnd();

  Ref<ConveyorBeltBehavior> prevBeltBehavior() const { return _prevBeltBehavior; }
  Ref<ConveyorBeltBehavior> nextBeltBehavior() const { return _nextBeltBehavior; }
  Ref<Match3BoardPiece> boardPiece() const { return _ownerPiece; }
  Sense sense() const { return static_cast<Sense>(_config.Sense); }
  Sense prevSense() const { return _prevBeltBehavior ? _prevBeltBehavior->sense() : Sense::None; }
  /// Where the tile of a jump leaves and comes back, in the board's space.
  Vec3 teleportSourcePosition() const { return _teleportSourcePosition; }
  Vec3 teleportDestinationPosition() const { return _teleportDestinationPosition; }
  bool isTeleporter() const { return _isTeleport; }
  bool ExistTile() const { return static_cast<bool>(_cachedTile); }
  const ConveyorBeltCellConfiguration& config() const { return _config; }
  Ref<ConveyorBeltBoardPieceRenderer> pieceRenderer() const { return _pieceRenderer; }
  /// A point of the board's space in the world.
  Vec3 BoardToWorld(Vec3 local) const;

 protected:
  virtual void CreateRenderer(Ref<ConveyorBeltBoardPieceRenderer> rendererPrefab);
  virtual void UpdateGraphics();
  void OnDestroy() override;

 private:
  void HandleOnFinished();
  static Ref<ConveyorBeltBehavior> At(Ref<Match3BoardPiece> from, int row, int col);

  Ref<ConveyorBeltBoardPieceRenderer> _pieceRenderer;
  Ref<ConveyorBeltBehavior> _nextBeltBehavior, _prevBeltBehavior;
  Ref<AbstractTile> _cachedTile;
  Vec3 _teleportSourcePosition{}, _teleportDestinationPosition{};
  Ref<Match3BoardPiece> _ownerPiece;
  ConveyorBeltCellConfiguration _config;
  bool _isTeleport = false;
};

}  // namespace quillmoor
