/*
 * Sorts the named templates into interface and world ones, loads the named scenes, and lays each
 * kind of template out in a grid shaped like the screen. The size of the world grid then goes to a
 * camera, which is made only when nothing shown has brought one.
 */
#include "apps/harness/commands/Stage.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Catalogue.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/window/Screen.h"

namespace harness {

using namespace engine;

namespace {

constexpr float kCameraDistance = 100;
// Leaves a fifth more room than the measured size, both in a grid cell and in the camera's fit.
constexpr float kMargin = 1.2f;
/// For what has no size of its own, such as an effect that has not begun.
constexpr float kUsualSize = 4;

// The larger of width and height, so that a square cell holds the thing: 3 by 5 gives 5. Depth is
// ignored.
float SizeOf(const Bounds& bounds) {
  const float size = std::max(bounds.size.x, bounds.size.y);
  return size > 0 ? size : kUsualSize;
}

// Grows from the first renderer's bounds, not from a default Bounds, whose own centre would be
// drawn into the result.
Bounds BoundsOf(const std::vector<Ref<Renderer>>& renderers) {
  if (renderers.empty()) return {};
  Bounds bounds = renderers.front()->WorldBounds();
  for (Ref<Renderer> renderer : renderers) bounds.Encapsulate(renderer->WorldBounds());
  return bounds;
}

/// Columns and rows for that many things, about as wide as the screen is.
Vec2Int GridFor(int count) {
  // Seven things at 16:9 give sqrt(7 / 1.78), about 1.98, so 2 rows and, rounded up, 4 columns. At
  // least one row is kept because the next line divides by it; a count of 0 gives 0 columns.
  const int rows = std::max(1, RoundToInt(std::sqrt(count / Screen::Aspect())));
  return {(count + rows - 1) / rows, rows};
}

/// The middle of a place in the grid, in cells from the grid's middle.
Vec2 CellOf(int index, Vec2Int grid) {
  // Index 0 is the top left. In a 4 by 2 grid index 5 is column 1 of the lower row: 1 - 1.5 and
  // 0.5 - 1, so (-0.5, -0.5).
  return {index % grid.x - (grid.x - 1) / 2.f, (grid.y - 1) / 2.f - index / grid.x};
}

void PlaceOnCanvas(const std::vector<Ref<SceneObject>>& templates) {
  if (templates.empty()) return;
  const Ref<RectTransform> canvas = RectTransform::Create("Stage canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>();
  Canvas::ForceUpdateAll();
  const Vec2Int grid = GridFor(templates.size());
  for (int index = 0; index < std::ssize(templates); ++index) {
    // Turns cells into shares of the canvas: (-0.5, -0.5) in a 4 by 2 grid becomes (0.375, 0.25),
    // and the anchors run from (0.25, 0) to (0.5, 0.5).
    const Vec2 middle = CellOf(index, grid) / Vec2(grid) + 0.5f;
    const Ref<RectTransform> cell = RectTransform::Create("Cell", canvas);
    cell->SetAnchors(middle - 0.5f / Vec2(grid), middle + 0.5f / Vec2(grid));
    cell->SetSizeDelta({0, 0});
    Instantiate(templates[index], cell)->SetActive(true);
  }
}

/// Returns the size of the grid.
Vec2 PlaceInWorld(const std::vector<Ref<SceneObject>>& templates) {
  // The copies are kept for a second pass, since the cell size is known only once the largest of
  // them has been measured.
  std::vector<Ref<SceneObject>> copies;
  float cellSize = 0;
  for (Ref<SceneObject> original : templates) {
    copies.push_back(Instantiate(original));
    copies.back()->SetActive(true);
    const Bounds bounds = BoundsOf(copies.back()->GetComponentsInChildren<Renderer>());
    cellSize = std::max(cellSize, SizeOf(bounds) * kMargin);
  }
  const Vec2Int grid = GridFor(copies.size());
  for (int index = 0; index < std::ssize(copies); ++index) {
    copies[index]->transform->SetPosition({CellOf(index, grid) * cellSize, 0});
  }
  return Vec2(grid) * cellSize;
}

void AddCamera(const Stage& stage, Vec2 gridSize) {
  const Bounds bounds = BoundsOf(FindComponents<Renderer>());
  const Vec2 size = glm::max(gridSize, Vec2(bounds.size) * kMargin);
  // The view has to hold the width too: 24 by 12 at 16:9 needs a height of 13.5, not 12. The floor
  // of 1 keeps the view from shrinking to nothing when there is nothing to measure.
  const float fitting = std::max({size.y, size.x / Screen::Aspect(), 1.f});
  const Ref<Camera> camera = SceneObject::Create("Stage camera")->AddComponent<Camera>();
  camera->sceneObject->SetTag("MainCamera");
  camera->backgroundColor = stage.background;
  camera->orthographicSize = (stage.viewHeight > 0 ? stage.viewHeight : fitting) / 2;
  camera->transform->SetEulerAngles(stage.viewAngles);
  // Backs away along the view direction, so the middle of what is shown stays centred at any pitch
  // and yaw. The angles must therefore be set first.
  camera->transform->SetPosition(bounds.center - camera->transform->Forward() * kCameraDistance);
}

}  // namespace

void Stage::Show(apps::HeadlessGame& game, const std::vector<std::string>& names) const {
  std::vector<Ref<SceneObject>> widgets, things;
  for (const std::string& name : names) {
    if (const Ref<SceneObject> original = Assets::Find<SceneObject>(name)) {
      if (original->GetComponent<CanvasScaler>()) {
        // Only a root canvas fits itself to the screen.
        Instantiate(original)->SetActive(true);
      } else {
        (RectOf(original) ? widgets : things).push_back(original);
      }
    } else if (Catalogue::Find(name, EntryKind::Scene)) {
      // Only the first name may replace what is loaded; a later scene is added, so that it does
      // not clear away what earlier names brought.
      Scenes::Load(name, name == names.front() ? SceneMode::Replace : SceneMode::Additive);
      game.Step();
    } else {
      throw std::runtime_error(fmt::format("there is no template or scene \"{}\"", name));
    }
  }
  // Placing waits until every name is sorted, because the grid's shape depends on the full count.
  PlaceOnCanvas(widgets);
  const Vec2 gridSize = PlaceInWorld(things);
  // When a camera exists already, the stage's height, angles and background are not applied.
  if (Camera::All().empty()) AddCamera(*this, gridSize);
}

}  // namespace harness
