#pragma once

#include "game/match3/actors/AbstractBaseBehaviour.h"
#include "game/match3/levels/flights/SendSpecificTileToUI.h"
#include "game/match3/matching/moves/PossibleMatch.h"

namespace quillmoor {

class KT5ScaresVornwyrmWormAnimationBehaviour;
class VornwyrmAloneAnimationBehaviour;

/// Marks one of the worm's two resting spots in its template.
class AuxiliarNodeForCharacters : public Component {
  ENGINE_TYPE(AuxiliarNodeForCharacters, Component)

 public:
  enum class Edge { Entry = 0, Exit = 1 };
  Edge edge = Edge::Entry;
};

/// A worm that lives beside the board: on each turn it tunnels down the column with the most of
/// the tiles it seeks, destroying them, with the cells behind it closed to falling tiles until it
/// has passed, and comes out on the other side; its next turn goes the other way.
class TunnelThroughBoardBehaviour : public AbstractBaseBehaviour {
  ENGINE_TYPE(TunnelThroughBoardBehaviour, AbstractBaseBehaviour)

 public:
  using Direction = DirectionToMoveTile;
  using Path = std::vector<Ref<Match3BoardPiece>>;

  Ref<Transform> travelTransform;  ///< Moves under the board, with the travel particles.
  Ref<SceneObject> travelParticlesPrefab;
  Ref<SceneObject> entryParticlesPrefab;
  Ref<SceneObject> exitParticlesPrefab;
  float travelTimeBetweenPieces = 0.5f;
  float bumpScaleFactor = 1.2f;
  float blockedPathPieceTime = 0.2f;  ///< Before a passed cell takes falling tiles again.
  bool canSearchThroughEmptyPieces = false;
  bool getPathsWithBlockers = false;
  bool enterHorizontally = true;
  float initAnimDelay = 3;
  std::vector<SpecificSenderData> seekTargetsData;

  Ref<Transform> toPopWormTransform;  ///< Where the worm pops out: the current side's spot.
  Vec3 currentEntryPiecePosition{};
  Vec3 nextEntryPiecePosition{};
  Direction initialDirection = Direction::None;
  Ref<SceneObject> graphicEffect;
  std::vector<Path> dropClusters;
  std::vector<Ref<ParticleSystem>> particles;
  bool isFirstTime = true;
  Ref<SceneObject> vornwyrmObj;
  Ref<Transform> entryIdleTransform, exitIdleTransform;
  Ref<KT5ScaresVornwyrmWormAnimationBehaviour> animVornwyrmBehaviour;
  Ref<VornwyrmAloneAnimationBehaviour> animVornwyrmAloneBehaviour;

  void InitComponent(Shared<AbstractCharacterSerializer> jsonData, int boardNumber) override;
  void UpdateFromJson(Shared<AbstractCharacterSerializer> jsonData, int boardNumber) override;
  void DoAction() override { ChangeStateToAction(); }
  void Die() override { DieForReal(); }
  void EnterActionState(const ValueMap& parameters) override;
  void ExitActionState(Shared<FSMState> nextState) override;

  Vec3 CurrentEntryPiecePosition() const { return currentEntryPiecePosition; }
  Vec3 NextEntryPiecePosition() const { return nextEntryPiecePosition; }
  /// The column with most sought tiles, one of the best at random, in the travel's order.
  Path GetPath() const;
  void CalculateDropClusters(const Path& path);
  void InvertInitialDir();
  void InvertIdleTransforms();
  static int GetNeighbourIndex(Direction direction, bool isForEntryPieces);
  static Direction SwitchDir(Direction current, float horizontalOffset, float verticalOffset);
  /// The link that leads from one node of a bent tunnel to the other, for the current direction;
  /// -1 when the nodes are not side by side across it.
  int GetNeighbourIndexBetweenNodes(Ref<Match3BoardPiece> entryNode,
                                    Ref<Match3BoardPiece> exitNode) const;
  /// The open cells from the entry piece along the direction, across from the entry node to the
  /// exit node, on to the exit piece; it stops before a missing, empty or closed cell.
  Path CalculateAndReturnPath(Ref<Match3BoardPiece> entryPiece, Ref<Match3BoardPiece> entryNode,
                              Ref<Match3BoardPiece> exitNode, Ref<Match3BoardPiece> exitPiece,
                              Direction dir) const;

 protected:
  void OnDestroy() override;

 private:
  void HandleOnShowBoard(float delay, float duration);
  void HandleOnHideBoard(float delay, float duration);
  bool Seeks(const Ref<AbstractTile>& tile) const;
  Routine VornwyrmEntryAnimation();
  Routine LogicChain();
  Routine LaunchDigToAnimation(Vec3 from, Vec3 to, bool isEffectActivation);
  Routine VornwyrmTravelToEntryPieceAnimation(Path path);
  Routine TunnelToNextPiece(Path path, int index);
  Routine VornwyrmTravelToExitIdleTransformAnimation();
  Routine UnblockPieceDelayed(Ref<Match3BoardPiece> piece);
  Routine UnblockDropCluster(Path cluster);
  void ActivateGraphicEffect();
  void DeactivateGraphicEffect();
  void LaunchEntryEffect();
  void LaunchExitEffect();
  void LaunchEntryExitEffect();
  void Burst(Ref<SceneObject> effect, float angle, bool onTravelPoint);
  Vec3 WormPosition() const;

  int _inputHeld = 0;  ///< Swap locks taken by dig-ins not yet over.
};

}  // namespace quillmoor
