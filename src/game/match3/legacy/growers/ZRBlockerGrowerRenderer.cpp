/*
 * Drives the look of blockers that grow on the board. The first renderer plays a birth animation
 * if the game has started and a candidate piece is on record, and keeps its cell blocked while
 * four timed parts run. The second draws a blocker according to its neighbours: Start hooks the
 * board events and shows a growing part for a frame, UpdateRenderer picks the part, and later
 * creations or removals lead back to UpdateRenderer. Parts are switched at once by ShowNow or
 * after a delay by ShowLater, and both rely on PartsOf.
 */
#include "game/match3/legacy/growers/ZRBlockerGrowerRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/match3/obstacles/regrowth/RegrowthControllers.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/startup/utils/KelvaneUtils.h"

namespace quillmoor {

ENGINE_DESCRIBE(ZRBlockerGrowerRenderer) {
  ENGINE_FIELDS(tileGO, growEffectGO, timeToMoveGrowEffect, timeToHideGrowEffect,
                timeToShowTileRenderer, delayToScaleTileAfterGrow, timeToScaleTileAfterGrow);
}
ENGINE_DESCRIBE(PieceParts) { ENGINE_FIELDS(idle, grow, idle_vertex, grow_vertex); }
ENGINE_DESCRIBE(InsidePieceParts) {
  ENGINE_FIELDS(idle, idle_Down, idle_Down_Left, idle_Down_Right, idle_Down_TwoSides);
}
ENGINE_DESCRIBE(CenterPieceParts) {
  ENGINE_FIELDS(idle, grow, idle_vertex, grow_vertex, down_Left, down_Grow_Left, down_Right,
                down_Grow_Right, down_TwoSides, down_Grow_TwoSides, down_vertex_Left_idle_2,
                down_vertex_Left_grow_2, down_vertex_Right_idle_2, down_vertex_Right_grow_2);
}
ENGINE_DESCRIBE(ZRBlockerGrowerRenderer_v2) { ENGINE_FIELDS(alone, left, right, center, inside); }

namespace {

// A missing tile gives null, so this can be called before the tile itself is tested, as
// DoGrowAnimation does.
Ref<Match3BoardPiece> PieceOf(const Ref<AbstractTile>& tile) {
  return tile ? tile->BoardPiece().As<Match3BoardPiece>() : nullptr;
}

}  // namespace

// The grow animation.

void ZRBlockerGrowerRenderer::Start() {
  ZRNormalRenderer::Start();
  TryDoGrowAnimn();
}

// Without a started game or a recorded piece no effect plays and the cell is not blocked. The
// piece is handed to the routine, so a later change of the shared record does not move the origin.
void ZRBlockerGrowerRenderer::TryDoGrowAnimn() {
  const auto manager = Match3Manager::Current();
  const auto from = ReplicatorController::lastCandidatePiece;
  if (!manager || !manager->logic || !manager->logic->isMatch3EngineGameStarted || !from) return;
  StartRoutine(DoGrowAnimation(from));
}

Routine ZRBlockerGrowerRenderer::DoGrowAnimation(Ref<Match3BoardPiece> fromBoardPiece) {
  const auto piece = PieceOf(ownerTile);
  if (!ownerTile || !growEffectGO || !tileGO || !fromBoardPiece) co_return;
  if (piece) piece->SetIsBlocked(true);
  tileGO->SetActive(false);
  growEffectGO->SetActive(true);
  // Four endings are awaited: hiding the effect, the counted wait, the scaling and the picture's
  // move. The counter is shared because the callbacks and this routine hold it across frames. With
  // the default times the effect side ends at 0.5 + 0.2 = 0.7 s and the picture side at 0.4 + 0.5
  // = 0.9 s, so the cell is freed after about 0.9 s.
  const auto pending = MakeShared<int>(4);
  const Vec3 from = fromBoardPiece->transform->Position();

  growEffectGO->transform->SetPosition(from);
  tween::Move(growEffectGO->transform, transform->Position(), timeToMoveGrowEffect)
      .OnComplete(this, [this, pending] {
        KelvaneUtils::SafeDoAfterSeconds(this, timeToHideGrowEffect, [this, pending] {
          --*pending;
          if (growEffectGO) growEffectGO->SetActive(false);
        });
        KelvaneUtils::SafeDoAfterSeconds(this, timeToShowTileRenderer, [pending] { --*pending; });
      });
  KelvaneUtils::SafeDoAfterSeconds(this, delayToScaleTileAfterGrow, [this, pending, from] {
    if (!tileGO) return;
    // The full scale has to be read before it is set to zero, or the picture would grow to
    // nothing. Zeroing it before SetActive keeps the full-size picture from flashing up.
    const Vec3 endScale = tileGO->transform->LocalScale();
    tileGO->transform->SetLocalScale({});
    tileGO->SetActive(true);
    tween::Scale(tileGO->transform, endScale, timeToScaleTileAfterGrow).OnComplete(this, [pending] {
      --*pending;
    });
    // Put at the origin before the move starts, so the picture travels the effect's way while it
    // scales up over the same time.
    tileGO->transform->SetPosition(from);
    tween::Move(tileGO->transform, transform->Position(), timeToScaleTileAfterGrow)
        .OnComplete(this, [pending] { --*pending; });
  });
  while (*pending >= 1) co_await NextFrame();
  if (piece) piece->SetIsBlocked(false);
}

// The neighbour-aware parts.

void ZRBlockerGrowerRenderer_v2::Start() {
  ZRNormalRenderer::Start();
  Match3TurnDirector::OnTileCreated.Add(this, &Self::HandleOnTileCreated);
  Match3TurnDirector::OnAnyTileDestroyed.Add(this, &Self::HandleOnAnyTileDestroyed);
  nearPieces.clear();
  if (const auto piece = PieceOf(ownerTile)) {
    // The links taken here are what IsNearPiece later tests a destroyed tile's piece against.
    for (const auto& link : piece->links)
      if (link) nearPieces.push_back(link);
  }
  // The renderer is a parameter because a coroutine keeps its parameters, whereas captures would
  // die with this temporary lambda. It is tested after each wait, as it may be destroyed in
  // between. The first pass also redraws the neighbours, which have to open up to the newcomer;
  // the second changes this blocker alone.
  StartRoutine([](Ref<ZRBlockerGrowerRenderer_v2> self) -> Routine {
    co_await NextFrame();
    if (!self) co_return;
    self->UpdateRenderer(true);
    co_await NextFrame();
    if (!self) co_return;
    self->initiated = true;
    // Settled: the growing look gives way to the settled one.
    self->UpdateRenderer(false);
  }(this));
}

void ZRBlockerGrowerRenderer_v2::OnDestroy() {
  Unsubscribe();
  ZRNormalRenderer::OnDestroy();
}

// Runs both when the own tile is destroyed and when the renderer is; the earlier call stops
// redraws for a tile on its way out.
void ZRBlockerGrowerRenderer_v2::Unsubscribe() {
  Match3TurnDirector::OnTileCreated.Remove(this, &Self::HandleOnTileCreated);
  Match3TurnDirector::OnAnyTileDestroyed.Remove(this, &Self::HandleOnAnyTileDestroyed);
}

// Entries may be null, so callers test each one before use.
std::vector<Ref<SceneObject>> ZRBlockerGrowerRenderer_v2::PartsOf(Group group) const {
  switch (group) {
    case Group::Alone:
      return alone.All();
    case Group::Left:
      return left.All();
    case Group::Right:
      return right.All();
    case Group::Center:
      return center.All();
    case Group::Inside:
      return inside.All();
  }
  return {};
}

void ZRBlockerGrowerRenderer_v2::DeactiveAll() {
  for (const auto group : {Group::Alone, Group::Left, Group::Right, Group::Center, Group::Inside})
    for (const auto& part : PartsOf(group))
      if (part) part->SetActive(false);
}

// The parts are looked up when the delay ends, not when it is asked for.
void ZRBlockerGrowerRenderer_v2::DeactiveAllWithout(Group keep, float seconds) {
  KelvaneUtils::SafeDoAfterSeconds(this, seconds, [this, keep] {
    for (const auto group :
         {Group::Alone, Group::Left, Group::Right, Group::Center, Group::Inside}) {
      if (group == keep) continue;
      for (const auto& part : PartsOf(group))
        if (part) part->SetActive(false);
    }
  });
}

// A missing part leaves the group as it is, whereas ShowNow would still hide everything.
void ZRBlockerGrowerRenderer_v2::DelayActive(Ref<SceneObject> part, Group group, float seconds) {
  KelvaneUtils::SafeDoAfterSeconds(this, seconds, [this, part, group] {
    if (!part) return;
    for (const auto& other : PartsOf(group))
      if (other) other->SetActive(false);
    part->SetActive(true);
  });
}

void ZRBlockerGrowerRenderer_v2::ShowNow(Ref<SceneObject> part) {
  DeactiveAll();
  if (part) part->SetActive(true);
}

// Both delays are equal, so the old picture stays up until the two halves replace it: one clears
// the other groups, the other clears the kept group and shows the part.
void ZRBlockerGrowerRenderer_v2::ShowLater(Ref<SceneObject> part, Group group, float seconds) {
  DeactiveAllWithout(group, seconds);
  DelayActive(part, group, seconds);
}

bool ZRBlockerGrowerRenderer_v2::IsNearPiece(Ref<Match3BoardPiece> piece) const {
  return piece && std::ranges::find(nearPieces, piece) != nearPieces.end();
}

void ZRBlockerGrowerRenderer_v2::UpdateRenderer(bool updateOthers) {
  const auto piece = PieceOf(ownerTile);
  if (!ownerTile || !piece) return;
  const auto held = piece->Tile();
  if (!held) return;
  const int kind = held->GetTileType();

  TileList sameKind;
  // Besides answering, it collects the matching tile for the redraw at the end, so each direction
  // has to be asked even where the answer goes unused.
  const auto counts = [&](LinkType direction) {
    const auto neighbour = piece->GetNeighbor(direction);
    const auto tile = neighbour ? neighbour->Tile() : nullptr;
    if (!tile || tile->GetTileType() != kind) return false;
    sameKind.push_back(tile);
    return true;
  };
  const bool L = counts(LinkType::Left), R = counts(LinkType::Right), T = counts(LinkType::Top),
             B = counts(LinkType::Bottom);
  // The upper diagonals never affect the choice. They are asked because this blocker is a lower
  // diagonal to those tiles, so they may need another part.
  counts(LinkType::TopLeft);
  counts(LinkType::TopRight);
  const bool BL = counts(LinkType::BottomLeft), BR = counts(LinkType::BottomRight);
  const auto pick = [this](Ref<SceneObject> idle, Ref<SceneObject> grow) {
    ShowNow(initiated ? idle : grow);
  };

  // Order matters here: each case relies on what the earlier ones ruled out. A settled blocker
  // with L, B and BL but neither R nor T fails the first three tests and gets right.idle_vertex
  // after one second.
  if (!L && !R && !B) {
    pick(alone.idle, alone.grow);
  } else if (!L && !R) {
    // Only the bottom is taken for certain; a top neighbour may be there or not and changes
    // nothing.
    if (initiated) {
      ShowLater(alone.idle_vertex, Group::Alone, 1);
    } else {
      ShowNow(alone.grow_vertex);
    }
  } else if (!B) {
    // Nothing below, but at least one side is taken. A blocker with a neighbour only on its left
    // is the right end of the row, hence the crossed names.
    if (L && R) {
      pick(center.idle_vertex, center.grow_vertex);
    } else if (L) {
      pick(right.idle, right.grow);
    } else {
      pick(left.idle, left.grow);
    }
  } else if (L && !R && !T) {
    // Left and bottom are taken. If the lower left diagonal is not, the mass has an inner corner
    // there and a center part is used instead of a right one.
    if (!initiated) {
      ShowNow(BL ? right.grow_vertex : center.down_vertex_Right_grow_2);
    } else if (BL) {
      ShowLater(right.idle_vertex, Group::Right, 1);
    } else {
      ShowLater(center.down_vertex_Right_idle_2, Group::Center, 0);
    }
  } else if (!L && R && !T) {
    if (!initiated) {
      ShowNow(BR ? left.grow_vertex : center.down_vertex_Left_grow_2);
    } else if (BR) {
      ShowLater(left.idle_vertex, Group::Left, 1);
    } else {
      ShowLater(center.down_vertex_Left_idle_2, Group::Center, 1);
    }
  } else if (L && !R) {
    pick(right.idle_vertex, right.grow_vertex);
  } else if (!L) {
    if (BR) {
      pick(left.idle_vertex, left.grow_vertex);
    } else {
      pick(center.down_vertex_Left_idle_2, center.down_vertex_Left_grow_2);
    }
  } else if (!T) {
    // All sides but the top are taken. The name tells which lower diagonal is missing: BL without
    // BR shows down_Right.
    if (BL && !BR) {
      pick(center.down_Right, center.down_Grow_Right);
    } else if (BR && !BL) {
      pick(center.down_Left, center.down_Grow_Left);
    } else if (BL) {
      pick(center.idle, center.grow);
    } else {
      pick(center.down_TwoSides, center.down_Grow_TwoSides);
    }
  } else if (BR && !BL) {
    // Taken on all four sides. The inside parts have no growing look, so the choice is the same
    // whatever initiated says.
    ShowNow(inside.idle_Down_Left);
  } else if (BL && !BR) {
    ShowNow(inside.idle_Down_Right);
  } else if (BL) {
    ShowNow(center.idle);
  } else {
    ShowNow(inside.idle_Down_TwoSides);
  }

  // Lower rows draw further back. Set in the tile's own space: a tile that is drawn before the
  // board has placed it stands far out of view, and a world depth taken then would stay wrong.
  const Vec3 at = transform->LocalPosition();
  // Row 3 goes to 0.3 and row 7 to 0.7, while x and y stay.
  transform->SetLocalPosition({at.x, at.y, piece->BoardPosition.row * 0.1f});

  // Neighbours are redrawn with false; with true, two neighbours would call each other without
  // end.
  if (!updateOthers) return;
  for (const auto& tile : sameKind) {
    if (const auto other = tile->GetComponentInChildren<ZRBlockerGrowerRenderer_v2>())
      other->UpdateRenderer(false);
  }
}

// Distance is not tested: a tile of this kind created anywhere on the board causes a redraw.
void ZRBlockerGrowerRenderer_v2::HandleOnTileCreated(Ref<AbstractTile> tile) {
  if (!ownerTile || !tile || tile->GetTileType() != ownerTile->GetTileType()) return;
  UpdateRenderer(false);
}

void ZRBlockerGrowerRenderer_v2::HandleOnAnyTileDestroyed(Ref<AbstractTile> tile) {
  if (!ownerTile || !tile) return;
  if (tile == ownerTile) return Unsubscribe();
  if (tile->GetTileType() == ownerTile->GetTileType() && IsNearPiece(PieceOf(tile)))
    StartRoutine(UpdateRendererAsync());
}

// The first redraw comes two frames after the call, the second once the board is stable and no
// reshuffle runs, since the neighbours may have changed meanwhile. Without a manager the second
// wait is skipped.
Routine ZRBlockerGrowerRenderer_v2::UpdateRendererAsync() {
  co_await NextFrame();
  co_await NextFrame();
  UpdateRenderer(false);
  const auto manager = Match3Manager::Current();
  while (manager && ((manager->boardShuffleController &&
                      manager->boardShuffleController->isBoardReshuffling) ||
                     (manager->logic && !manager->logic->IsBoardStable())))
    co_await NextFrame();
  UpdateRenderer(false);
}

}  // namespace quillmoor
