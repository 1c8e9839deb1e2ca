/*
 * Plays a match of pipes as one joined pipe. InitializeEffect cuts a bent match in two, sorts the
 * pipes it keeps along their line and lays fake sprites over them, then LogicChain runs the timed
 * steps through to the flight and the end of the object. The second half of a cut match goes
 * through the same code on its own copy of the prefab. The index in fakePipes follows the sorted
 * pipesMatch, and the offsets, pushes and sparks all rely on that order. Tweens are not awaited:
 * each step waits out their durations instead.
 */
#include "game/match3/legacy/pipes/PipeEffect.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/window/Screen.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/legacy/pipes/PipeTiles.h"
#include "game/match3/matching/swap/BoardAnimations.h"
#include "game/match3/render/tiles/SimpleTileRenderers.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/ui/hud/controller/GameUiController.h"

namespace quillmoor {

ENGINE_DESCRIBE(PipeEffect) { ENGINE_FIELDS(fakePipes, pipeEffectPrefab, sparksParticles); }

namespace {

constexpr Vec3 kViewAxis{0, 0, 1};

// A tile that is null or has no board piece gets (-1, -1), so callers can compare cells without a
// null check.
BoardCoord CellOf(const Ref<AbstractTile>& tile) {
  const auto piece = tile ? tile->BoardPiece() : nullptr;
  return piece ? piece->BoardPosition : BoardCoord{-1, -1};
}

bool Contains(const TileList& tiles, const Ref<AbstractTile>& tile) {
  return std::ranges::find(tiles, tile) != tiles.end();
}

/// The pipes of the match in that row, or in that column, in match order.
TileList LineOf(const TileList& match, BoardCoord through, bool row) {
  TileList line;
  for (const auto& pipe : match) {
    const auto cell = CellOf(pipe);
    if (row ? cell.row == through.row : cell.col == through.col) line.push_back(pipe);
  }
  return line;
}

/// The screen's long side is its width.
bool IsLandscapeScreen() { return Screen::Width() >= Screen::Height(); }

}  // namespace

// Later steps start from where earlier tweens left the pipes, so the waits must cover the tweens.
// Assembly's first wait, scaleUpTime + waitTimeAfterPopOut = 0.65 s, outlasts the first step out
// (0.25 s), the growth (0.5 s) and the turn of each pipe (0.5 s).
void PipeEffect::Awake() {
  doubleEffectSeparationValue = 0.8f;
  doubleEffectSeparationTime = 0.5f;
  initialGapValue = 0.4f;
  individualRotateTime = 0.5f;
  scaleUpValue = 0.9375f;
  initialStepOutTime = 0.25f;
  stepOutGapValue = 0.75f;
  scaleUpTime = 0.5f;
  stepInGapValue = 1.05f;
  waitTimeAfterPopOut = 0.15f;
  extraStepInIfSquased = 0.08f;
  stepOutTime = 0.083f;
  extraStepInForSquaser = 0.095f;
  stepInTime = 0.05f;
  strechValue = 0.15f;
  squashTime = 0.1f;
  expandValue = 0.15f;
  waitTimeAfterJoined = 0.5f;
  fullPipeRotateTime = 0.3f;
  travelAwayFromUiTime = 0.125f;
  travelToUiTime = 0.375f;
}

// The finish is announced here and not in LogicChain, so it is also raised when the effect is
// destroyed early, and with 0 for an empty match.
void PipeEffect::OnDestroy() {
  OnPipeEffectFinished(pipesInEffect);
  StopAllRoutines();
}

void PipeEffect::InitializeEffect(TileList match) {
  if (Match3Manager::IsInstanceValid()) transform->SetParent(Match3Manager::Instance()->fxPool);
  // Nulls go first, because the steps below read each pipe's transform unchecked.
  std::erase_if(match, [](const auto& pipe) { return !pipe; });
  pipesMatch = std::move(match);
  pipesInEffect = std::ssize(pipesMatch);
  if (pipesMatch.empty()) return Destroy(sceneObject);
  // Drawn by the camera that draws the pipes.
  if (const auto renderer = pipesMatch.front().As<PipeTile_Old>()
                                ? pipesMatch.front().As<PipeTile_Old>()->TileRenderer()
                                : nullptr)
    sceneObject->SetLayerRecursively(renderer->sceneObject->Layer());

  // The split must precede the event, so that listeners get just the pipes this effect keeps. The
  // second effect raises its own event during this call, ahead of this one.
  SplitEffectInTwoEffectsIfNeeded();
  OnPipesMatch(pipesMatch);

  // The ends of the match decide, while it is still in match order; a single pipe counts as
  // horizontal.
  effectOrientation = CellOf(pipesMatch.back()).row != CellOf(pipesMatch.front()).row
                          ? PipeOrientation::Vertical
                          : PipeOrientation::Horizontal;
  const bool vertical = effectOrientation == PipeOrientation::Vertical;
  // From here index 0 is the lowest row or column, the end from which Axis() points towards the
  // others.
  std::ranges::stable_sort(pipesMatch, std::less{}, [vertical](const Ref<AbstractTile>& pipe) {
    const auto cell = CellOf(pipe);
    return vertical ? cell.row : cell.col;
  });

  // The centre is the midpoint of the extremes, not the average: pipes at x = 1, 2 and 4 give 2.5.
  Vec3 lowest = pipesMatch.front()->transform->Position(), highest = lowest;
  for (const auto& pipe : pipesMatch) {
    lowest = glm::min(lowest, pipe->transform->Position());
    highest = glm::max(highest, pipe->transform->Position());
  }
  const Vec3 centre = (lowest + highest) * 0.5f;
  transform->SetPosition({centre.x, centre.y, pipesMatch.front()->transform->Position().z});

  // The second effect has already centred itself while it was spawned, so its position can be read
  // here. Each side moves 0.8, which widens the gap by 1.6; the length test keeps a zero vector
  // from being normalized.
  if (needsDoubleEffectSeparation && effectB) {
    const Vec3 towardsB = effectB->transform->Position() - transform->Position();
    if (glm::length(towardsB) > 0) {
      const Vec3 d = glm::normalize(towardsB) * doubleEffectSeparationValue;
      tween::Move(transform, transform->Position() - d, doubleEffectSeparationTime)
          .SetEase(Ease::InOutQuart);
      tween::Move(effectB->transform, effectB->transform->Position() + d,
                  doubleEffectSeparationTime)
          .SetEase(Ease::InOutQuart);
    }
  }
  InitializeSprites();
  StartRoutine(LogicChain());
}

// Finds the longest row line and the longest column line of the match, the first found winning a
// tie, and hands one of them, without the pipe they share, to a second effect.
void PipeEffect::SplitEffectInTwoEffectsIfNeeded() {
  TileList rowLine, columnLine;
  for (const auto& pipe : pipesMatch) {
    const auto cell = CellOf(pipe);
    auto row = LineOf(pipesMatch, cell, true);
    auto column = LineOf(pipesMatch, cell, false);
    if (row.size() > rowLine.size()) rowLine = std::move(row);
    if (column.size() > columnLine.size()) columnLine = std::move(column);
  }
  const auto v = std::ssize(columnLine), h = std::ssize(rowLine);
  // A split needs two lines of at least two pipes, one of them of three or more. A straight match
  // has a line of one and a 2x2 block has two lines of two, so both stay whole.
  if (!(v >= 2 && (h >= 3 || (h == 2 && v >= 3)))) return;
  const auto crossing =
      std::ranges::find_if(rowLine, [&](const auto& pipe) { return Contains(columnLine, pipe); });
  if (crossing == rowLine.end()) return;
  const int crossingRow = CellOf(*crossing).row;
  const bool above =
      std::ranges::any_of(columnLine, [&](auto& p) { return CellOf(p).row < crossingRow; });
  const bool below =
      std::ranges::any_of(columnLine, [&](auto& p) { return CellOf(p).row > crossingRow; });
  // A crossing inside the column stays with it; one at the column's end stays with the row.
  TileList second = above && below ? rowLine : columnLine;
  // The shared pipe must belong to one effect only. An L of three across and three down keeps the
  // row of three and sends two; a plus of five keeps the column of three and sends the two outer
  // pipes of the row.
  std::erase(second, *crossing);
  std::erase_if(pipesMatch, [&](const auto& pipe) { return Contains(second, pipe); });
  // Counted again because Assembly picks its offsets by this number and OnDestroy reports it.
  pipesInEffect = std::ssize(pipesMatch);
  needsDoubleEffectSeparation = true;
  SpawnPipeEffect(std::move(second));
}

// The copy runs InitializeEffect in full. It gets pipes of a single row or column, which never
// meet the condition for a split, so the spawning stops at one level.
void PipeEffect::SpawnPipeEffect(TileList pipes) {
  if (!pipeEffectPrefab) return;
  effectB = Instantiate(pipeEffectPrefab);
  if (const auto effect = effectB->GetComponent<PipeEffect>()) effect->InitializeEffect(pipes);
}

int PipeEffect::ShownPipes() const {
  return static_cast<int>(std::min(pipesMatch.size(), fakePipes.size()));
}

// Points from the first sorted pipe to the last; for a column that is downwards, as rows are
// numbered from the top.
Vec3 PipeEffect::Axis() const {
  return effectOrientation == PipeOrientation::Vertical ? Vec3{0, -1, 0} : Vec3{1, 0, 0};
}

void PipeEffect::InitializeSprites() {
  for (const auto& fake : fakePipes)
    if (fake) fake->SetActive(false);
  spriteRenderers.clear();
  const int n = ShownPipes();
  for (int i = 0; i < n; ++i) {
    const auto& fake = fakePipes[i];
    const auto sprite = fake ? fake->GetComponent<SpriteRenderer>() : nullptr;
    if (!sprite) continue;
    fake->SetActive(true);
    const auto pipe = pipesMatch[i].As<PipeTile_Old>();
    const auto renderer = pipe ? pipe->TileRenderer() : nullptr;
    const Ref<Transform> look = renderer ? renderer->transform : pipesMatch[i]->transform;
    if (renderer && renderer->spriteRenderer) sprite->sprite = renderer->spriteRenderer->sprite;
    // One unit off the real pipe in z, with its world scale taken over as local scale.
    fake->transform->SetPosition(look->Position() + Vec3{0, 0, -1});
    fake->transform->SetRotation(look->Rotation());
    fake->transform->SetLocalScale(look->LossyScale());
    sprite->sortingLayer = "TileParticles";
    // Earlier pipes get the higher order, so that overlaps are consistent: three pipes get 7, 6
    // and 5. Other counts keep the order they had.
    if (n >= 2 && n <= 5) sprite->sortingOrder = 5 + (n - 1 - i);
    spriteRenderers.push_back(sprite);
  }
}

// Evens out the sizes, assembles, turns the joined pipe, then flies it away. The order matters, as
// each step reads the scale or position the last one left.
Routine PipeEffect::LogicChain() {
  co_await NormalScale();
  if (effectOrientation == PipeOrientation::Vertical) {
    for (const auto& fake : fakePipes) {
      if (!fake) continue;
      // For a pipe that starts unrotated, -90 degrees about z brings its local x onto the vertical
      // Axis(), which lets Squash flatten x in both orientations. The turn runs on during
      // Assembly.
      tween::LocalRotate(fake->transform, fake->transform->LocalEulerAngles() - 90.f * kViewAxis,
                         individualRotateTime)
          .SetEase(Ease::InOutQuart);
    }
  }
  co_await Assembly();

  const bool vertical = effectOrientation == PipeOrientation::Vertical;
  // Turns the pipe to lie along the screen's long side: a vertical one on a landscape screen, or a
  // horizontal one on a portrait screen. The wait below applies either way.
  if (vertical == IsLandscapeScreen()) {
    tween::LocalRotate(transform, transform->LocalEulerAngles() + 90.f * kViewAxis,
                       fullPipeRotateTime)
        .SetEase(Ease::InOutQuart);
  }
  co_await Seconds(fullPipeRotateTime);

  const Vec3 target = TurnsIndicatorInBoard();
  const Vec3 here = transform->Position();
  Vec3 away{here.x - target.x, here.y - target.y, here.z};
  if (glm::length(away) > 0) away = glm::normalize(away);
  // Draws back half a unit for 0.125 s, then flies to the target in 0.375 s while shrinking to
  // 0.3. The wait below is the sum of both, so the object outlives the flight.
  tween::LocalMove(transform, transform->LocalPosition() + 0.5f * away, travelAwayFromUiTime)
      .SetEase(Ease::OutQuad)
      .OnComplete(this, [this, target] {
        tween::Move(transform, target, travelToUiTime).SetEase(Ease::InQuad);
        tween::Scale(transform, 0.3f, travelToUiTime).SetEase(Ease::InQuad);
      });
  co_await Seconds(travelAwayFromUiTime + travelToUiTime);
  Destroy(sceneObject);
}

// Brings the one pipe whose size differs from the others to their scale. Of two pipes the larger
// shrinks to the smaller.
Routine PipeEffect::NormalScale() {
  const int n = ShownPipes();
  Ref<SceneObject> chosen;
  float scale = 0;
  const auto scaleOf = [&](int i) -> Vec3 {
    return i >= 0 && i < std::ssize(fakePipes) && fakePipes[i]
               ? fakePipes[i]->transform->LocalScale()
               : Vec3{};
  };
  if (n == 2) {
    const bool firstLarger = scaleOf(0).x > scaleOf(1).x;
    chosen = fakePipes[firstLarger ? 0 : 1];
    scale = scaleOf(firstLarger ? 1 : 0).x;
  } else {
    // A pipe is the odd one when it differs from two others; the ends look at the two nearest on
    // their one side. With scales 1, 1, 1.2 the first two each match a neighbour, so the third is
    // chosen and goes to 1.
    for (int i = 0; i < n && !chosen; ++i) {
      const int a = i == 0 ? 1 : i - 1;
      const int b = i == 0 ? 2 : (i == n - 1 ? i - 2 : i + 1);
      const Vec3 own = scaleOf(i);
      if (own != scaleOf(a) && own != scaleOf(b)) {
        chosen = fakePipes[i];
        scale = scaleOf(a).x;
      }
    }
  }
  if (!chosen) co_return co_await NextFrame();
  const float seconds =
      Match3Manager::IsInstanceValid() && Match3Manager::Instance()->boardAnimations
          ? Match3Manager::Instance()->boardAnimations->TileSwitchAnimDuration()
          : 0.f;
  tween::Scale(chosen->transform, scale, seconds).SetEase(Ease::InOutQuart);
  co_await Seconds(seconds);
}

std::vector<float> PipeEffect::AssemblyOffsets(int pipes) {
  switch (pipes) {
    case 2:
      return {-0.5f, 0.5f};
    case 3:
      return {-1, 0, 1};
    case 4:
      return {-1.5f, -0.5f, 0.5f, 1.5f};
    // Not -2 and +2 at the ends: five pipes spread as far as three.
    case 5:
      return {-1, -0.5f, 0, 0.5f, 1};
    default:
      return {};
  }
}

// With a = 0.095 and b = 0.08, three pipes give 0.095, 0, 0.095; four give 0.175, 0.08, 0.08,
// 0.175; five give 0.23, 0.135, 0, 0.135, 0.23. Other counts have no push.
std::vector<float> PipeEffect::SquashPushes(int pipes) const {
  const float a = extraStepInForSquaser, b = extraStepInIfSquased;
  switch (pipes) {
    case 3:
      return {a, 0, a};
    case 4:
      return {a + b, b, b, a + b};
    case 5:
      return {2 * a + b / 2, a + b / 2, 0, a + b / 2, 2 * a + b / 2};
    default:
      return {};
  }
}

// Offsets are relative to where each pipe stands at the call, so successive calls add up. Extra
// offsets without a fake pipe are ignored.
void PipeEffect::MoveAlongAxis(const std::vector<float>& offsets, float gap, float seconds,
                               Ease ease) {
  for (int i = 0; i < std::ssize(offsets) && i < std::ssize(fakePipes); ++i) {
    if (!fakePipes[i]) continue;
    const auto moved = fakePipes[i]->transform;
    tween::LocalMove(moved, moved->LocalPosition() + Axis() * offsets[i] * gap, seconds)
        .SetEase(ease);
  }
}

Routine PipeEffect::Assembly() {
  for (const auto& fake : fakePipes)
    if (fake) tween::Scale(fake->transform, scaleUpValue, scaleUpTime).SetEase(Ease::InOutQuart);
  const auto offsets = AssemblyOffsets(pipesInEffect);
  if (!offsets.empty()) {
    MoveAlongAxis(offsets, initialGapValue, initialStepOutTime, Ease::OutQuart);
    co_await Seconds(scaleUpTime + waitTimeAfterPopOut);
    MoveAlongAxis(offsets, stepOutGapValue, stepOutTime, Ease::Linear);
    co_await Seconds(stepOutTime);
    // Per unit of offset the pipes went out 0.4 + 0.75 and come back 1.05, ending 0.1 outside
    // their start. Since the scaled-up pipes are placed by these sums, change the three gaps
    // together.
    MoveAlongAxis(offsets, -stepInGapValue, stepInTime, Ease::Linear);
    co_await Seconds(stepInTime);
  }
  LaunchSparks();
  // Not awaited: its two phases of about 0.1 s each fit in the 0.5 s wait that follows.
  StartRoutine(Squash());
  co_await Seconds(waitTimeAfterJoined);
}

void PipeEffect::LaunchSparks() {
  if (!sparksParticles) return;
  // Each pipe but the last carries the joint to the next one, so three pipes spark twice.
  for (int i = 0; i + 1 < ShownPipes(); ++i) {
    const auto& fake = fakePipes[i];
    if (!fake || fake->transform->ChildCount() == 0) continue;
    const auto joint = fake->transform->Child(0);
    // Offsets the -90 degrees that LogicChain turned the vertical pipe by.
    if (effectOrientation == PipeOrientation::Vertical)
      joint->SetLocalEulerAngles(joint->LocalEulerAngles() + 90.f * kViewAxis);
    const auto sparks = Instantiate(sparksParticles, joint);
    sparks->transform->SetLocalPosition({});
    sparks->SetLayerRecursively(sceneObject->Layer());
    Destroy(sparks, 5.f);
  }
}

Routine PipeEffect::Squash() {
  const int n = ShownPipes();
  // Only inner pipes are flattened, to 0.85 of their x and 1.15 of their y, and then restored;
  // with two pipes there are none.
  for (int i = 1; i + 1 < n; ++i) {
    const auto squashed = fakePipes[i]->transform;
    const Vec3 was = squashed->LocalScale();
    const Vec3 flat{was.x - strechValue * was.x, was.y + expandValue * was.y, was.z};
    tween::Scale(squashed, flat, squashTime)
        .SetEase(Ease::Linear)
        .OnComplete(this, [squashed, was, seconds = squashTime] {
          if (squashed) tween::Scale(squashed, was, seconds).SetEase(Ease::Linear);
        });
  }
  auto pushes = SquashPushes(n);
  if (pushes.empty()) co_return;
  // Towards the middle: the first half moves along the axis, the second half against it.
  for (int i = 0; i < n; ++i)
    if (2 * i >= n) pushes[i] = -pushes[i];
  MoveAlongAxis(pushes, 1, squashTime, Ease::Linear);
  co_await Seconds(squashTime - 0.01f);
  MoveAlongAxis(pushes, -1, squashTime, Ease::Linear);
  co_await Seconds(squashTime);
}

Vec3 PipeEffect::TurnsIndicatorInBoard() const {
  const auto manager = Match3Manager::Current();
  const auto hud = ZRGame::CurrentUI();
  if (!manager || !manager->gameCamera || !hud || !hud->uiCamera || !hud->turnsIndicator)
    return transform->Position();
  // The two cameras share only screen space, so the indicator goes through it. Its depth is
  // replaced by the effect's distance from the game camera, which puts the target at about the
  // effect's depth.
  Vec3 screen = hud->uiCamera->WorldToScreenPoint(hud->turnsIndicator->transform->Position());
  screen.z = glm::distance(manager->gameCamera->transform->Position(), transform->Position());
  return manager->gameCamera->ScreenToWorldPoint(screen);
}

}  // namespace quillmoor
