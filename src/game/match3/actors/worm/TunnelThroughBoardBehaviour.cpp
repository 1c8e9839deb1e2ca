/*
 * Runs a worm that waits at the edge of the board and, on its act, digs under one column from end
 * to end, destroying tiles on the way. When the board is shown, the worm slides in from the side
 * with swaps held, and its height on the screen sets the first heading. LogicChain is the whole
 * act: turn round, choose a column, travel there, tunnel piece by piece, travel out. Cells on the
 * path are closed to falling tiles and reopened later, a vertical stretch at a time. LogicChain
 * must reach ChangeStateToIdle, since leaving the state frees the shuffle and reports the
 * character done.
 */
#include "game/match3/actors/worm/TunnelThroughBoardBehaviour.h"

#include <algorithm>

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/system/Random.h"
#include "engine/tween/Tween.h"
#include "engine/window/Screen.h"
#include "game/match3/actors/CharacterBehaviour.h"
#include "game/match3/actors/controllers/AbstractActionController.h"
#include "game/match3/actors/worm/WormAnimationBehaviours.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/characters/records/AbstractCharacterSerializer.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/legacy/tunnel/TunnelThroughConfiguratorController.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/ui/hud/counters/UICounterPanel.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"

namespace quillmoor {

ENGINE_DESCRIBE(AuxiliarNodeForCharacters) { ENGINE_FIELDS(edge); }
ENGINE_DESCRIBE(TunnelThroughBoardBehaviour) {
  ENGINE_FIELDS(travelTransform, travelParticlesPrefab, entryParticlesPrefab, exitParticlesPrefab,
                travelTimeBetweenPieces, bumpScaleFactor, blockedPathPieceTime,
                canSearchThroughEmptyPieces, getPathsWithBlockers, enterHorizontally, initAnimDelay,
                seekTargetsData);
}

namespace {

Ref<AbstractTileSwitchInput> SwapInput() {
  return Match3Manager::Current() ? Match3Manager::Current()->tileSwitchInput : nullptr;
}

/// Where a point of the board's world shows on the screen, in pixels.
Vec3 OnScreen(Vec3 point) {
  // Without a manager or camera the point comes back unchanged, still in world units.
  const auto manager = Match3Manager::Current();
  return manager && manager->gameCamera ? manager->gameCamera->WorldToScreenPoint(point) : point;
}

/// What a heading means to the worm: the heading against it; the turn, in degrees, of the burst
/// where the worm goes into the board heading so (where it comes out, the burst is turned as for
/// the opposite heading); and the index among a piece's neighbours of the one that way. Any value
/// that is not a heading means none of them.
struct Heading {
  DirectionToMoveTile opposite;
  float entryBurstAngle;
  int neighbourIndex;
};

const Heading& HeadingOf(DirectionToMoveTile direction) {
  using enum DirectionToMoveTile;
  // In the order of the headings: none, up, right, down, left.
  static const Heading kHeadings[] = {
      {None, 0, -1}, {Down, 180, 0}, {Left, 90, 2}, {Up, 0, 4}, {Right, 270, 6}};
  // The cast is unsigned, so a negative value becomes a huge index; it falls back to the first row
  // like any other value past the end.
  const auto index = static_cast<std::size_t>(direction);
  return index < std::size(kHeadings) ? kHeadings[index] : kHeadings[0];
}

DirectionToMoveTile Opposite(DirectionToMoveTile direction) {
  return HeadingOf(direction).opposite;
}

float EntryBurstAngle(DirectionToMoveTile heading) { return HeadingOf(heading).entryBurstAngle; }

}  // namespace

void TunnelThroughBoardBehaviour::InitComponent(Shared<AbstractCharacterSerializer> jsonData,
                                                int boardNumber) {
  // The idle nodes are looked for two levels up, or one level up when there is no grandparent.
  const auto grandparent = transform->Parent() && transform->Parent()->Parent()
                               ? transform->Parent()->Parent()
                               : transform->Parent();
  if (grandparent) {
    for (const auto& node :
         grandparent->GetComponentsInChildren<AuxiliarNodeForCharacters>(Inactive::Include)) {
      // Any node not marked as the entry counts as the exit. If several share an edge, the last
      // one found wins.
      if (node->edge == AuxiliarNodeForCharacters::Edge::Entry) {
        entryIdleTransform = node->transform;
      } else {
        exitIdleTransform = node->transform;
      }
    }
  }
  toPopWormTransform = entryIdleTransform;
  AbstractBaseBehaviour::InitComponent(jsonData, boardNumber);
  const auto board = characterBehaviour ? characterBehaviour->myBoard : nullptr;
  // The board must carry this controller; without it the setup stops with an exception.
  if (!board ||
      !board->GetComponentInChildren<TunnelThroughConfiguratorController>(Inactive::Include))
    throw std::runtime_error("TunnelThroughConfiguratorController doesn't exist in controllers");
  // The act's state starts afresh here, so after a new setup the first act again keeps its heading
  // and idle spots.
  dropClusters.clear();
  isFirstTime = true;
  nextEntryPiecePosition = Vec3(0);
  animVornwyrmBehaviour = GetComponent<KT5ScaresVornwyrmWormAnimationBehaviour>();
  animVornwyrmAloneBehaviour = GetComponent<VornwyrmAloneAnimationBehaviour>();
  // The more specific animation wins when both components are present, and only its worm object is
  // used.
  const Ref<VornwyrmAloneAnimationBehaviour> animation =
      animVornwyrmBehaviour ? Ref<VornwyrmAloneAnimationBehaviour>(animVornwyrmBehaviour)
                            : animVornwyrmAloneBehaviour;
  vornwyrmObj = animation ? animation->vornwyrmObject : nullptr;
  if (vornwyrmObj && entryIdleTransform)
    vornwyrmObj->transform->SetPosition(entryIdleTransform->Position());
  Match3Logic::OnShowBoard.Add(this, &TunnelThroughBoardBehaviour::HandleOnShowBoard);
  Match3Logic::OnHideBoard.Add(this, &TunnelThroughBoardBehaviour::HandleOnHideBoard);
}

void TunnelThroughBoardBehaviour::UpdateFromJson(Shared<AbstractCharacterSerializer> jsonData,
                                                 int boardNumber) {
  AbstractBaseBehaviour::UpdateFromJson(jsonData, boardNumber);
  ApplyCollectRecord(jsonData);
}

void TunnelThroughBoardBehaviour::OnDestroy() {
  AbstractBaseBehaviour::OnDestroy();
  RemoveAll(this, Match3Logic::OnShowBoard, Match3Logic::OnHideBoard);
  if (const auto input = SwapInput()) {
    // A dig-in cut short gives the swaps back.
    while (_inputHeld-- > 0) input->EnableInput(this);
  }
}

Vec3 TunnelThroughBoardBehaviour::WormPosition() const {
  return ToBoardWorld(vornwyrmObj ? vornwyrmObj->transform : transform);
}

void TunnelThroughBoardBehaviour::HandleOnShowBoard(float /*delay*/, float /*duration*/) {
  StartRoutine(VornwyrmEntryAnimation());
  const float y = OnScreen(WormPosition()).y;
  // Screen height grows upwards, so a worm in the upper half digs down and one in the lower half
  // digs up. On a screen 1920 high, 1500 gives Down, while 960 exactly gives Up.
  initialDirection = y > Screen::Height() / 2.f ? Direction::Down : Direction::Up;
}

void TunnelThroughBoardBehaviour::HandleOnHideBoard(float /*delay*/, float /*duration*/) {
  // Dropping the subscriptions means that showing the board again does not replay the entry.
  RemoveAll(this, Match3Logic::OnShowBoard, Match3Logic::OnHideBoard);
}

Routine TunnelThroughBoardBehaviour::VornwyrmEntryAnimation() {
  if (const auto input = SwapInput()) {
    input->DisableInput(this);
    // Counts the holds still open, so that OnDestroy can give back just those if this routine
    // never reaches its end.
    ++_inputHeld;
  }
  co_await Seconds(initAnimDelay);
  const Vec3 worm = WormPosition();
  const auto manager = Match3Manager::Current();
  // Used only when there is no camera: the slide then starts 10 units to the left.
  float startX = worm.x - 10;
  if (manager && manager->gameCamera) {
    const float width = static_cast<float>(Screen::Width());
    // The start lies a sixth of the width beyond the side farther from the worm, so that it
    // crosses the screen. With a width of 1200, a worm at 900 starts from -200, and one at 300
    // starts from 1400.
    const float screenX = OnScreen(worm).x > width / 2 ? -width / 6 : width + width / 6;
    // The worm's own depth is needed for the way back from screen to world; with another depth, a
    // perspective camera would give a different x.
    const float depth = OnScreen(worm).z;
    startX = manager->gameCamera->ScreenToWorldPoint(Vec3(screenX, 0, depth)).x;
  }
  co_await LaunchDigToAnimation(Vec3(startX, worm.y, 0), Vec3(worm.x, worm.y, 0), true);
  DeactivateGraphicEffect();
  LaunchEntryExitEffect();
  if (const auto input = SwapInput(); input && _inputHeld > 0) {
    --_inputHeld;
    input->EnableInput(this);
  }
}

void TunnelThroughBoardBehaviour::EnterActionState(const ValueMap& /*parameters*/) {
  StopHints();
  // A shuffle during the dig would move tiles off the pieces of a path already chosen.
  // ExitActionState lifts this block, so the two must stay paired.
  if (const auto manager = Match3Manager::Current(); manager && manager->boardShuffleController)
    manager->boardShuffleController->BlockShuffle(this);
  StartRoutine(LogicChain());
}

void TunnelThroughBoardBehaviour::ExitActionState(Shared<FSMState> /*nextState*/) {
  if (const auto manager = Match3Manager::Current(); manager && manager->boardShuffleController)
    manager->boardShuffleController->UnblockShuffle(this);
  if (characterBehaviour) characterBehaviour->RaiseOnCharacterDone();
}

void TunnelThroughBoardBehaviour::InvertInitialDir() {
  initialDirection = Opposite(initialDirection);
}

void TunnelThroughBoardBehaviour::InvertIdleTransforms() {
  std::swap(entryIdleTransform, exitIdleTransform);
}

Routine TunnelThroughBoardBehaviour::LogicChain() {
  // The first act keeps the heading that HandleOnShowBoard chose. Each later act starts where the
  // last one came out: after digging Down from entry to exit, the worm goes Up and the two spots
  // trade places.
  if (!isFirstTime) {
    InvertInitialDir();
    InvertIdleTransforms();
  }
  isFirstTime = false;
  // The path must be taken after the turn, because GetPath orders the cells by the current
  // heading.
  const Path path = GetPath();
  // Both entry points get the travel point's depth, so they lie in the plane in which the digging
  // is drawn.
  const float z = travelTransform ? travelTransform->Position().z : 0.f;
  currentEntryPiecePosition = ToBoardWorld(entryIdleTransform);
  currentEntryPiecePosition.z = z;
  nextEntryPiecePosition = ToBoardWorld(exitIdleTransform);
  nextEntryPiecePosition.z = z;
  CalculateDropClusters(path);
  const bool animated = animVornwyrmBehaviour || animVornwyrmAloneBehaviour;
  if (!animated) HoldTurns(true);
  // With nothing to dig under, the act still waits a frame, so the state is not left in the same
  // frame in which it was entered.
  if (path.empty()) {
    co_await NextFrame();
    ChangeStateToIdle();
    co_return;
  }
  co_await VornwyrmTravelToEntryPieceAnimation(path);
  LaunchEntryEffect();
  for (std::size_t i = 0; i < path.size(); ++i) {
    const auto piece = path[i];
    if (!piece) continue;
    // The cell is closed before the worm sets off towards it, so nothing drops in while its tile
    // is being broken.
    piece->allowTileFalling = false;
    co_await TunnelToNextPiece(path, static_cast<int>(i));
    bool inCluster = false;
    for (const auto& cluster : dropClusters) {
      // Only the last piece of a stretch starts the reopening, and then the whole stretch opens
      // together. Opening cells one by one would let tiles fall into a column the worm is still
      // passing through.
      if (!cluster.empty() && cluster.back() == piece) StartRoutine(UnblockDropCluster(cluster));
      if (std::ranges::find(cluster, piece) != cluster.end()) {
        inCluster = true;
        break;
      }
    }
    // Pieces outside every stretch have nothing to wait for, and each reopens on its own timer.
    if (!inCluster) StartRoutine(UnblockPieceDelayed(piece));
    // The tile is read after the wait, since the one seen at the start of the step may have
    // changed. Tiles that cannot be destroyed or are in the middle of a swap are left in place.
    const auto tile = piece->Tile();
    if (tile && tile->isDestructible() && !tile->isTileSwitching)
      tile->Destroy(true, true, true, true);
  }
  co_await VornwyrmTravelToExitIdleTransformAnimation();
  nextEntryPiecePosition = path.back() ? path.back()->transform->Position() : Vec3(0);
  toPopWormTransform = exitIdleTransform;
  DeactivateGraphicEffect();
  LaunchExitEffect();
  ChangeStateToIdle();
}

// One matching filter is enough. An empty filter list seeks nothing, which leaves GetPath with a
// count of 0 for each column and so a free choice among them.
bool TunnelThroughBoardBehaviour::Seeks(const Ref<AbstractTile>& tile) const {
  for (const SpecificSenderData& filter : seekTargetsData) {
    if (filter.isByColor) {
      if (tile->tileColor == filter.specificColor &&
          (!filter.ifByColorOnlyNormals || tile->tileType == 0))
        return true;
    } else if (tile->tileType == filter.tileType) {
      return true;
    }
  }
  return false;
}

TunnelThroughBoardBehaviour::Path TunnelThroughBoardBehaviour::GetPath() const {
  const auto manager = Match3Manager::Current();
  const auto board = manager ? manager->gameBoard() : nullptr;
  if (!board) return {};
  std::vector<Path> columns;
  std::vector<int> counts;
  for (int column = 0; column < board->numColumns; ++column) {
    Path pieces;
    int count = 0;
    for (int row = 0; row < board->numRows; ++row) {
      // A hole is no cell to pass under.
      const auto piece = board->Item(row, column);
      if (!piece || piece->IsEmpty()) continue;
      pieces.push_back(piece);
      if (const auto tile = piece->Tile(); tile && Seeks(tile)) ++count;
    }
    columns.push_back(std::move(pieces));
    counts.push_back(count);
  }
  // The highest count is read through an iterator below, which needs at least one column.
  if (columns.empty()) return {};
  const int best = *std::ranges::max_element(counts);
  std::vector<std::size_t> candidates;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    // A column made only of holes also has a count of 0 and could tie with the best, so it is kept
    // out here. With counts 2, 5, 5, 0 the candidates are columns 1 and 2, and one of them is
    // drawn at random.
    if (counts[i] == best && !columns[i].empty()) candidates.push_back(i);
  }
  if (candidates.empty()) return {};
  Path path = columns[candidates[Random::Range(0, static_cast<int>(candidates.size()))]];
  // The cells were collected by rising row, which is from top to bottom, so only a worm going up
  // needs them turned round.
  if (initialDirection == Direction::Up) std::ranges::reverse(path);
  return path;
}

// Cuts the path into vertical stretches whose cells reopen together. Heading down through (row 0,
// col 2), (1,2), (1,3), (1,4), (2,4) gives two: the first two cells, closed when the column
// changes, and (1,4) with (2,4), opened when the row changes. The cell (1,3) belongs to none and
// reopens alone. A path from GetPath stays in one column, so it makes a single stretch.
void TunnelThroughBoardBehaviour::CalculateDropClusters(const Path& path) {
  bool open = initialDirection == Direction::Up || initialDirection == Direction::Down;
  Path stretch;
  Ref<Match3BoardPiece> previous;
  for (const auto& piece : path) {
    if (!piece) continue;
    if (open) {
      if (!previous || piece->BoardPosition.col == previous->BoardPosition.col) {
        stretch.push_back(piece);
      } else {
        dropClusters.push_back(stretch);
        stretch.clear();
        open = false;
      }
    } else if (previous && piece->BoardPosition.row != previous->BoardPosition.row) {
      stretch = {previous, piece};
      open = true;
    }
    previous = piece;
  }
  if (open && !stretch.empty()) dropClusters.push_back(stretch);
}

Routine TunnelThroughBoardBehaviour::LaunchDigToAnimation(Vec3 from, Vec3 to,
                                                          bool isEffectActivation) {
  const auto point = travelTransform ? travelTransform : transform;
  point->SetPosition(from);
  // The time follows the distance counted in tile widths: with a width of 0.8 and 0.1 seconds per
  // piece, a way of 4 units is 5 tiles and takes 0.5 seconds. The lower bound keeps a width of
  // zero from dividing.
  const float duration = glm::distance(to, from) /
                         std::max(Match3BoardRenderer::horizTileDistance, 0.001f) *
                         travelTimeBetweenPieces;
  if (isEffectActivation) ActivateGraphicEffect();
  // The end of the move may come after the actor is gone, so the callback holds a reference it can
  // test instead of relying on this.
  const Ref<TunnelThroughBoardBehaviour> self = this;
  tween::Move(point, to, duration).SetEase(Ease::Linear).OnComplete([self] {
    if (self && self->vornwyrmObj && !self->vornwyrmObj->ActiveSelf())
      self->vornwyrmObj->SetActive(true);
  });
  // Waits as long as the tween runs, so callers can chain legs and read the travel point as having
  // arrived.
  co_await Seconds(duration);
}

// Goes sideways at the worm's own height until it is in line with the column, then along the
// column to its edge. The path must not be empty, and its first piece must exist.
Routine TunnelThroughBoardBehaviour::VornwyrmTravelToEntryPieceAnimation(Path path) {
  const Vec3 worm = WormPosition();
  const Vec3 first = path.front()->transform->Position();
  co_await LaunchDigToAnimation(Vec3(worm.x, worm.y, first.z), Vec3(first.x, worm.y, first.z),
                                true);
  // The worm stops half a tile outside the first piece, on the side it comes from: below it when
  // going up, above it when going down. With a half tile of 0.5 and the first piece at height 3, a
  // worm going down stops at 3.5.
  const float outside = initialDirection == Direction::Up
                            ? -Match3BoardRenderer::halfVertTileDistance
                            : Match3BoardRenderer::halfVertTileDistance;
  co_await LaunchDigToAnimation(travelTransform ? travelTransform->Position() : first,
                                first + Vec3(0, outside, 0), false);
  LaunchEntryExitEffect();
}

Routine TunnelThroughBoardBehaviour::TunnelToNextPiece(Path path, int index) {
  const auto piece = path[index];
  const bool last = index + 1 == static_cast<int>(path.size());
  Vec3 target = piece->transform->Position();
  float time = travelTimeBetweenPieces;
  // The first step gets half as much time again, though it only covers the half tile from the edge
  // to the centre: 0.2 seconds per piece become 0.3.
  if (index == 0) time = 1.5f * travelTimeBetweenPieces;
  // The last step runs on to the far edge of the piece, one and a half tiles in all, so the longer
  // time keeps the speed even. A path of one piece counts as the first step and stops at the
  // centre.
  if (last && index > 0) {
    time = 1.5f * travelTimeBetweenPieces;
    const float halfV = Match3BoardRenderer::halfVertTileDistance;
    const float halfH = Match3BoardRenderer::halfHorizTileDistance;
    switch (initialDirection) {
      case Direction::Up:
        target.y += halfV;
        break;
      case Direction::Down:
        target.y -= halfV;
        break;
      case Direction::Right:
        target.x += halfH;
        break;
      case Direction::Left:
        target.x -= halfH;
        break;
      default:
        break;
    }
  }
  const auto point = travelTransform ? travelTransform : transform;
  tween::Move(point, target, time).SetEase(Ease::Linear);
  const auto tile = piece->Tile();
  // Only a resting tile that can be destroyed swells; blockers never do, even if LogicChain
  // destroys them afterwards.
  if (tile && !tile->isDestroying && !tile->IsMoving() && tile->isDestructible() &&
      !tile.Is<BlockerTile>()) {
    // Its gravity is switched off so that the tile does not drop while it swells. It is not
    // switched on again here, as LogicChain normally destroys the tile right after this step.
    if (tile->gravity) tile->gravity->SetEnabled(false);
    tween::Scale(tile, tile->transform->LocalScale() * bumpScaleFactor, time)
        .SetEase(Ease::InQuint);
  }
  co_await Seconds(time);
}

// The reverse of the way in: first along the column to the height of the exit, then across to it.
// The depth stays that of the travel point throughout.
Routine TunnelThroughBoardBehaviour::VornwyrmTravelToExitIdleTransformAnimation() {
  const auto point = travelTransform ? travelTransform : transform;
  Vec3 exit = ToBoardWorld(exitIdleTransform ? exitIdleTransform : transform);
  const float z = point->Position().z;
  co_await LaunchDigToAnimation(point->Position(), Vec3(point->Position().x, exit.y, z), false);
  co_await LaunchDigToAnimation(point->Position(), Vec3(exit.x, exit.y, z), false);
  LaunchEntryExitEffect();
}

Routine TunnelThroughBoardBehaviour::UnblockPieceDelayed(Ref<Match3BoardPiece> piece) {
  co_await Seconds(blockedPathPieceTime);
  if (piece) piece->allowTileFalling = true;
}

// Takes its own copy of the stretch, because it outlives the loop that started it and ends by
// erasing the entry from dropClusters.
Routine TunnelThroughBoardBehaviour::UnblockDropCluster(Path cluster) {
  co_await Seconds(blockedPathPieceTime);
  for (const auto& piece : cluster) {
    if (piece) piece->allowTileFalling = true;
  }
  // The entry is found by its contents, since an index or iterator kept over the wait could be out
  // of date by now.
  const auto found = std::ranges::find(dropClusters, cluster);
  if (found != dropClusters.end()) dropClusters.erase(found);
}

void TunnelThroughBoardBehaviour::ActivateGraphicEffect() {
  // An effect still running is cut off at once, so there is never more than one following the
  // worm.
  if (graphicEffect) engine::Destroy(graphicEffect);
  graphicEffect = nullptr;
  particles.clear();
  if (!travelParticlesPrefab) return;
  graphicEffect = Instantiate(travelParticlesPrefab, travelTransform ? travelTransform : transform);
  graphicEffect->transform->SetLocalPosition(Vec3(0));
  particles = graphicEffect->GetComponentsInChildren<ParticleSystem>(Inactive::Include);
}

// Lets the trail fade instead of vanishing: no new particles are made, and the object goes once
// the longest-lived ones are over. Lifetimes of 0.5 and 2 seconds give a delay of 2, and no
// particle systems means no delay.
void TunnelThroughBoardBehaviour::DeactivateGraphicEffect() {
  if (!graphicEffect) return;
  float longest = 0;
  for (const auto& system : particles) {
    if (!system) continue;
    system->rate = 0;
    longest = std::max(longest, system->lifetime.max);
  }
  engine::Destroy(graphicEffect, longest);
  // Forgetting the effect now lets ActivateGraphicEffect start a new one without cutting this fade
  // short.
  graphicEffect = nullptr;
  particles.clear();
}

// The burst appears at the travel point either way; the flag decides whether it then moves along
// with that point or stays behind in the effects pool.
void TunnelThroughBoardBehaviour::Burst(Ref<SceneObject> effect, float angle, bool onTravelPoint) {
  if (!effect) return;
  const auto point = travelTransform ? travelTransform : transform;
  const auto manager = Match3Manager::Current();
  const auto parent = onTravelPoint ? point : (manager ? manager->fxPool : nullptr);
  const auto made = Instantiate(effect, point->Position(),
                                glm::angleAxis(glm::radians(angle), Vec3(0, 0, 1)), parent);
  engine::Destroy(made, 5);
}

void TunnelThroughBoardBehaviour::LaunchEntryEffect() {
  Burst(entryParticlesPrefab, EntryBurstAngle(initialDirection), false);
}

void TunnelThroughBoardBehaviour::LaunchExitEffect() {
  // Going down, the burst at the entry is turned by 0 degrees and the one at the exit by 180;
  // going up, it is the other way round.
  Burst(exitParticlesPrefab, EntryBurstAngle(Opposite(initialDirection)), true);
}

void TunnelThroughBoardBehaviour::LaunchEntryExitEffect() { Burst(exitParticlesPrefab, 180, true); }

int TunnelThroughBoardBehaviour::GetNeighbourIndex(Direction direction, bool isForEntryPieces) {
  // The exit's neighbour lies the other way.
  return HeadingOf(isForEntryPieces ? direction : Opposite(direction)).neighbourIndex;
}

// Turns only when the offset across the current heading is not zero; an offset along the heading
// is ignored. Going Up, a horizontal offset of -1 gives Right, 1 gives Left, and 0 keeps Up. A
// heading of None stays None.
TunnelThroughBoardBehaviour::Direction TunnelThroughBoardBehaviour::SwitchDir(
    Direction current, float horizontalOffset, float verticalOffset) {
  if (current == Direction::Up || current == Direction::Down) {
    if (horizontalOffset < 0) return Direction::Right;
    if (horizontalOffset > 0) return Direction::Left;
  } else if (current == Direction::Right || current == Direction::Left) {
    if (verticalOffset < 0) return Direction::Down;
    if (verticalOffset > 0) return Direction::Up;
  }
  return current;
}

// Gives the neighbour index that leads from one node to the other across the heading, or -1 when
// they are not level. Heading Down, nodes at row 2, columns 1 and 4 give 2, the way right; in the
// opposite order they give 6. The same cell twice gives -1.
int TunnelThroughBoardBehaviour::GetNeighbourIndexBetweenNodes(
    Ref<Match3BoardPiece> entryNode, Ref<Match3BoardPiece> exitNode) const {
  if (!entryNode || !exitNode) return -1;
  const BoardCoord from = entryNode->BoardPosition, to = exitNode->BoardPosition;
  const bool vertical = initialDirection == Direction::Up || initialDirection == Direction::Down;
  const bool horizontal =
      initialDirection == Direction::Left || initialDirection == Direction::Right;
  if (vertical && from.row == to.row) return from.col < to.col ? 2 : from.col > to.col ? 6 : -1;
  if (horizontal && from.col == to.col) return from.row < to.row ? 4 : from.row > to.row ? 0 : -1;
  return -1;
}

// Follows neighbour links along the heading from the entry piece, turns sideways at entryNode and
// takes up the heading again at exitNode. A walk cut short returns the cells found so far, so a
// caller must compare the last one with exitPiece to know whether it got through.
TunnelThroughBoardBehaviour::Path TunnelThroughBoardBehaviour::CalculateAndReturnPath(
    Ref<Match3BoardPiece> entryPiece, Ref<Match3BoardPiece> entryNode,
    Ref<Match3BoardPiece> exitNode, Ref<Match3BoardPiece> exitPiece, Direction dir) const {
  Path path;
  int link = GetNeighbourIndex(dir, true);
  for (auto piece = entryPiece; piece;) {
    // A cell still closed by an earlier dig ends the walk, and so does a hole unless
    // canSearchThroughEmptyPieces allows it.
    if (!piece->allowTileFalling || (piece->IsEmpty() && !canSearchThroughEmptyPieces)) break;
    // Links that lead back onto the path would never end it.
    if (std::find(path.begin(), path.end(), piece) != path.end()) break;
    path.push_back(piece);
    if (piece == exitPiece) break;
    if (piece == entryNode) {
      link = GetNeighbourIndexBetweenNodes(entryNode, exitNode);
    } else if (piece == exitNode) {
      link = GetNeighbourIndex(dir, true);
    }
    // There is no way on when the nodes are not level, are the same cell, or the heading is None;
    // -1 must not reach the index below.
    if (link < 0) break;
    // At the rim of the board the neighbour is null, which ends the loop.
    piece = piece->neighbors[static_cast<std::size_t>(link)];
  }
  return path;
}

}  // namespace quillmoor
