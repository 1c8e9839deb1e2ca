#pragma once

#include "game/match3/render/tiles/ZRNormalRenderer.h"

namespace quillmoor {

/// A grown blocker's birth: a grow effect flies in from where it grew from, then its picture
/// scales in along the same way. Its cell stays blocked until both have landed.
class ZRBlockerGrowerRenderer : public ZRNormalRenderer {
  ENGINE_TYPE(ZRBlockerGrowerRenderer, ZRNormalRenderer)

 public:
  Ref<SceneObject> tileGO;
  Ref<SceneObject> growEffectGO;
  float timeToMoveGrowEffect = 0.5f;
  float timeToHideGrowEffect = 0.2f;
  float timeToShowTileRenderer = 0.2f;  ///< Only counted.
  float delayToScaleTileAfterGrow = 0.4f;
  float timeToScaleTileAfterGrow = 0.5f;

  Routine DoGrowAnimation(Ref<Match3BoardPiece> fromBoardPiece);

 protected:
  void Start() override;

 private:
  void TryDoGrowAnimn();
};

/// The parts of one shape of a blocker mass; any may be missing.
struct PieceParts {
  ENGINE_STRUCT(PieceParts)

  Ref<SceneObject> idle, grow, idle_vertex, grow_vertex;

  std::vector<Ref<SceneObject>> All() const { return {idle, grow, idle_vertex, grow_vertex}; }
};

struct InsidePieceParts {
  ENGINE_STRUCT(InsidePieceParts)

  Ref<SceneObject> idle, idle_Down, idle_Down_Left, idle_Down_Right, idle_Down_TwoSides;

  std::vector<Ref<SceneObject>> All() const {
    return {idle, idle_Down, idle_Down_Left, idle_Down_Right, idle_Down_TwoSides};
  }
};

struct CenterPieceParts {
  ENGINE_STRUCT(CenterPieceParts)

  Ref<SceneObject> idle, grow, idle_vertex, grow_vertex, down_Left, down_Grow_Left, down_Right,
      down_Grow_Right, down_TwoSides, down_Grow_TwoSides, down_vertex_Left_idle_2,
      down_vertex_Left_grow_2, down_vertex_Right_idle_2, down_vertex_Right_grow_2;

  std::vector<Ref<SceneObject>> All() const {
    return {idle,
            grow,
            idle_vertex,
            grow_vertex,
            down_Left,
            down_Grow_Left,
            down_Right,
            down_Grow_Right,
            down_TwoSides,
            down_Grow_TwoSides,
            down_vertex_Left_idle_2,
            down_vertex_Left_grow_2,
            down_vertex_Right_idle_2,
            down_vertex_Right_grow_2};
  }
};

/// A blocker that joins the blockers of its kind around it into one mass: it picks its part from
/// the neighbours beside, above and below it and the two lower diagonals, a growing look while it
/// is new and a settled one afterwards, and redraws when one of its kind comes or goes next to it.
class ZRBlockerGrowerRenderer_v2 : public ZRNormalRenderer {
  ENGINE_TYPE(ZRBlockerGrowerRenderer_v2, ZRNormalRenderer)

 public:
  /// The part groups, named for `DeactiveAllWithout`.
  enum class Group { Alone, Left, Right, Center, Inside };

  PieceParts alone, left, right;
  CenterPieceParts center;
  InsidePieceParts inside;
  bool initiated = false;  ///< Two frames after the start: settled parts instead of growing ones.
  std::vector<Ref<Match3BoardPiece>> nearPieces;

  void UpdateRenderer(bool updateOthers);
  void DeactiveAll();
  /// After that long, hides every group but the one kept.
  void DeactiveAllWithout(Group keep, float seconds);
  /// After that long, hides the group's parts and shows the part.
  void DelayActive(Ref<SceneObject> part, Group group, float seconds);
  bool IsNearPiece(Ref<Match3BoardPiece> piece) const;
  Routine UpdateRendererAsync();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void HandleOnTileCreated(Ref<AbstractTile> tile);
  void HandleOnAnyTileDestroyed(Ref<AbstractTile> tile);
  void Unsubscribe();
  std::vector<Ref<SceneObject>> PartsOf(Group group) const;
  void ShowNow(Ref<SceneObject> part);
  void ShowLater(Ref<SceneObject> part, Group group, float seconds);
};

}  // namespace quillmoor
