#pragma once

#include "engine/animation/Ease.h"
#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// Joins the pipes of one match into a single pipe, with sparks at the joints and a squash, and
/// flies it to the moves indicator. An L, T or cross of pipes is split first into two straight
/// pipes, each an effect of its own, that move apart before they assemble.
class PipeEffect : public Component {
  ENGINE_TYPE(PipeEffect, Component)

 public:
  enum class PipeOrientation { Horizontal = 0, Vertical = 1 };

  /// With the effect's pipes, for each effect.
  static inline Event<const TileList&> OnPipesMatch;
  /// With the number of pipes, when an effect has flown and is gone.
  static inline Event<int> OnPipeEffectFinished;

  std::vector<Ref<SceneObject>> fakePipes;  ///< Each with a sprite and its joint as first child.
  Ref<SceneObject> pipeEffectPrefab;        ///< For the second effect of a split.
  Ref<SceneObject> sparksParticles;
  TileList pipesMatch;
  std::vector<Ref<SpriteRenderer>> spriteRenderers;  ///< Those of the fake pipes shown.
  int pipesInEffect = 0;
  PipeOrientation effectOrientation = PipeOrientation::Horizontal;
  bool needsDoubleEffectSeparation = false;
  Ref<SceneObject> effectB;

  // Fixed when the effect wakes.
  float doubleEffectSeparationValue = 0, doubleEffectSeparationTime = 0, initialGapValue = 0,
        individualRotateTime = 0, scaleUpValue = 0, initialStepOutTime = 0, stepOutGapValue = 0,
        scaleUpTime = 0, stepInGapValue = 0, waitTimeAfterPopOut = 0, extraStepInIfSquased = 0,
        stepOutTime = 0, extraStepInForSquaser = 0, stepInTime = 0, strechValue = 0, squashTime = 0,
        expandValue = 0, waitTimeAfterJoined = 0, fullPipeRotateTime = 0, travelAwayFromUiTime = 0,
        travelToUiTime = 0;

  /// Starts the effect for a match of pipes, on a new copy of the effect's template.
  void InitializeEffect(TileList match);
  /// Where each pipe moves along the effect's axis in the assembly, per unit of gap.
  static std::vector<float> AssemblyOffsets(int pipes);
  /// How far each pipe pushes in towards the middle when the joined pipe squashes.
  std::vector<float> SquashPushes(int pipes) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SplitEffectInTwoEffectsIfNeeded();
  void SpawnPipeEffect(TileList pipes);
  void InitializeSprites();
  Vec3 Axis() const;
  int ShownPipes() const;
  Routine LogicChain();
  Routine NormalScale();
  Routine Assembly();
  Routine Squash();
  void MoveAlongAxis(const std::vector<float>& offsets, float gap, float seconds, Ease ease);
  void LaunchSparks();
  Vec3 TurnsIndicatorInBoard() const;
};

}  // namespace quillmoor
