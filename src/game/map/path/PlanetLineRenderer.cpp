/*
 * Draws the path as two standing lines whose points are chosen from the level buttons' flags, one
 * for the reached nodes and one for those ahead. StartLineAnimation lays a second, temporary pair
 * over the newest segment and fades one in as the other fades out. The next DrawOrUpdatePathLine
 * sets the standing lines anew and destroys that pair. The lines hang under one group object, so
 * Init must run before a line is made.
 */
#include "game/map/path/PlanetLineRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/map/MapController.h"
#include "game/map/buttons/AbstractLevelButton.h"
#include "game/match3/config/BlackBoard.h"

namespace quillmoor {

ENGINE_DESCRIBE(PlanetLineRenderer) {
  ENGINE_FIELDS(lineOnPrefab, lineOffPrefab, lineAnimationEaseType);
}

namespace {

Vec3 LocalPosition(const Ref<AbstractLevelButton>& button) {
  // Buttons sit on the node objects, so these positions are relative to the nodes' shared parent,
  // not to the world.
  return button->transform->LocalPosition();
}

}  // namespace

void PlanetLineRenderer::Init() {
  // Both the drawer's Awake and DrawOrUpdatePathLine can call Init; the guard keeps a second call
  // from creating another group.
  if (Initialized) {
    Log::Warning("PathLineRenderer already initialized, skipping.");
    return;
  }
  _lineGroup = SceneObject::Create(PATHLINERENDERER_NAME);
  _lineGroup->transform->SetParent(transform, false);
  Initialized = true;
}

Ref<LineRenderer> PlanetLineRenderer::MakeLine(Ref<SceneObject> original, const char* name) {
  // A prefab that is not set gives a null line, which is why the callers test the result.
  if (!original) return nullptr;
  const Ref<SceneObject> line = Instantiate(original, _lineGroup->transform);
  line->SetName(name);
  line->SetLayerRecursively(Layers::Index("Background"));
  return line->GetComponent<LineRenderer>();
}

// The active button belongs to both stretches, so the two lines meet at it. With 1 and 2 unlocked,
// 3 unlocked and active, and 4 and 5 visible but locked, this gives 3, 4, 5 and UnlockedStretch
// gives 1, 2, 3.
std::vector<Vec3> PlanetLineRenderer::LockedStretch(
    const std::vector<Ref<AbstractLevelButton>>& buttons) const {
  std::vector<Vec3> points;
  for (const auto& button : buttons)
    if (button && (button->isActive || (button->isVisible && !button->isUnlocked)))
      points.push_back(LocalPosition(button));
  return points;
}

std::vector<Vec3> PlanetLineRenderer::UnlockedStretch(
    const std::vector<Ref<AbstractLevelButton>>& buttons) {
  std::vector<Vec3> points;
  for (const auto& button : buttons)
    if (button && (button->isUnlocked || button->isActive)) points.push_back(LocalPosition(button));
  return points;
}

void PlanetLineRenderer::DrawOrUpdatePathLine(
    const std::vector<Ref<AbstractLevelButton>>& buttons) {
  const Ref<MapController> map = MapController::Find();
  const int next = MapController::NextLevelIndex();
  const int count = map && map->pathDrawer ? map->pathDrawer->GetNodeCount() : 0;
  if (!Initialized) Init();
  if (!lineRendererOn) lineRendererOn = MakeLine(lineOnPrefab, LINE_ON_NAME);
  if (!lineRendererOff) lineRendererOff = MakeLine(lineOffPrefab, LINE_OFF_NAME);

  std::vector<Vec3> locked = LockedStretch(buttons);
  const bool fromGame = map && map->cameFromGameBlackBoardCached;
  // A single point makes no segment, so the node before the next level is put in front of it. With
  // next at 4, buttons[3] is added; next != 0 keeps that index from going below the list.
  if (locked.size() == 1 && next < count - 1 && !fromGame && map &&
      map->pathDrawer.Is<PathDrawerPlanet>() && next != 0 && next < int(buttons.size()) &&
      buttons[next] && buttons[next]->Stars() == 0 && buttons[next - 1])
    locked.insert(locked.begin(), LocalPosition(buttons[next - 1]));
  // After a win on the farthest level SetCurrentLevelAsActive does not activate the next button,
  // so the level just played is put in front to join the line ahead to the reached path.
  if (map && map->cameFromGameBlackBoardCached && map->isWinBlackboardCached &&
      map->isFarthestLevelBlackBoardCached) {
    const int played = BlackBoard::Instance()->levelNumber;
    for (const auto& button : buttons)
      if (button && button->levelNumber() == played) {
        locked.insert(locked.begin(), LocalPosition(button));
        break;
      }
  }
  if (lineRendererOff) lineRendererOff->positions = locked;
  if (lineRendererOn) lineRendererOn->positions = UnlockedStretch(buttons);
  // The offset is set on the group, which shifts the standing and the animated lines together.
  _lineGroup->transform->SetLocalPosition(linesOffsetPosition);
  if (lineRendererOnAnimation) Destroy(lineRendererOnAnimation->sceneObject);
  if (lineRendererOffAnimation) Destroy(lineRendererOffAnimation->sceneObject);
  // Clearing the references makes the next StartLineAnimation create a fresh pair.
  lineRendererOnAnimation = lineRendererOffAnimation = nullptr;
}

// With fewer than two reached nodes there is no segment to grow: the animation ends at once.
void PlanetLineRenderer::StartLineAnimation(const std::vector<Ref<AbstractLevelButton>>& buttons) {
  if (!lineRendererOnAnimation)
    lineRendererOnAnimation = MakeLine(lineOnPrefab, LINE_ANIMATION_ON_NAME);
  if (!lineRendererOffAnimation)
    lineRendererOffAnimation = MakeLine(lineOffPrefab, LINE_ANIMATION_OFF_NAME);
  // The standing reached line is not refreshed here, so the newest segment is shown by the
  // animated line alone until the next DrawOrUpdatePathLine.
  if (lineRendererOff) lineRendererOff->positions = LockedStretch(buttons);
  const std::vector<Vec3> unlocked = UnlockedStretch(buttons);
  if (unlocked.size() < 2 || !lineRendererOnAnimation || !lineRendererOffAnimation) {
    // Completion must be raised here too, because the drawer unsubscribes and raises its own end
    // event in response.
    LineAnimationCompleted();
    return;
  }
  // Takes the last reached segment: for nodes 1, 2 and 3 it runs from 2 to 3.
  const Vec3 from = unlocked[unlocked.size() - 2], to = unlocked.back();
  lineRendererOnAnimation->positions = {from, to};
  const Shared<Material> on = lineRendererOnAnimation->OwnMaterial();
  on->SetFloat(SHADER_PROPERTY, 0);
  // Both fades last equally long, so just this one reports completion.
  tween::MaterialFloat(on, SHADER_PROPERTY, SHADER_MAX_VALUE, lineAnimationDuration)
      .SetEase(lineAnimationEaseType)
      .OwnedBy(this)
      .OnComplete(this, [this] { LineAnimationCompleted(); });
  lineRendererOffAnimation->positions = {to, from};
  const Shared<Material> off = lineRendererOffAnimation->OwnMaterial();
  off->SetFloat(SHADER_PROPERTY, SHADER_MAX_VALUE);
  tween::MaterialFloat(off, SHADER_PROPERTY, 0, lineAnimationDuration)
      .SetEase(lineAnimationEaseType)
      .OwnedBy(this);
}

}  // namespace quillmoor
