/*
 * Builds a map's path from its level list: one numbered node object per level, a button on each
 * node, and one button marked as the level to play next. InitPath runs the whole chain, while
 * UpdatePathStatus repeats its later steps on nodes that already exist. The chain shares
 * `levelsButtons`, kept in node-number order, which the line renderer reads through isUnlocked,
 * isActive and isVisible; the line is therefore drawn after those flags are settled. Subclasses
 * decide which button a node gets and how it is configured.
 */
#include "game/map/path/AbstractPathDrawer.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Strings.h"
#include "game/map/MapController.h"
#include "game/map/buttons/AbstractLevelButton.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/levels/LevelDataController.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

ENGINE_DESCRIBE(MapNodePosition) {
  ENGINE_FIELDS(distance, xPos, yPos, zPos, xRot, yRot, zRot, xNodePos, yNodePos, zNodePos);
}
ENGINE_DESCRIBE(AbstractPathDrawer) {
  ENGINE_FIELDS(nodes, _nodeStartPosition, loadFromLocal);
  ENGINE_METHODS(StartPathLineAnimation);
}
ENGINE_DESCRIBE(PathDrawerPlanet) { ENGINE_FIELDS(coreMemoryOneTierBase, coreMemoryBase); }
ENGINE_DESCRIBE(AbstractLineRenderer) { ENGINE_FIELDS(linesOffsetPosition, lineAnimationDuration); }

namespace {

// A name that is not a number gives -1, which sorts ahead of the real nodes and falls outside the
// range PlaceNodes keeps.
int NodeNumber(const Ref<Transform>& node) {
  return strings::TryParseInt(node->Name()).value_or(-1);
}

LevelNodeList CurrentMapNodes() {
  const auto list = LevelDataController::GetMatch3LevelList(BlackBoard::Instance()->currentMap());
  return list ? list->levelNodes() : LevelNodeList{};
}

}  // namespace

void AbstractPathDrawer::Awake() {
  levelsButtons.clear();
  coreMemories = transform->Find("progression");
  pathLineRenderer = GetComponent<AbstractLineRenderer>();
  if (pathLineRenderer) {
    pathLineRenderer->Init();
  } else {
    Log::Warning("There is no component PathLineRenderer attached to " + GetType().Name() +
                 ". Skipping drawing path line");
  }
}

std::vector<Ref<Transform>> AbstractPathDrawer::NodeObjects() const {
  std::vector<Ref<Transform>> found =
      coreMemories ? coreMemories->Children() : std::vector<Ref<Transform>>{};
  // Sorting by parsed number puts "10" after "9", which a sort by name would not. The result is a
  // separate vector, so PlaceNodes can destroy children while walking it.
  std::stable_sort(found.begin(), found.end(),
                   [](const Ref<Transform>& a, const Ref<Transform>& b) {
                     return NodeNumber(a) < NodeNumber(b);
                   });
  return found;
}

void AbstractPathDrawer::ComputeNodes() {
  nodeNumberToStart = 0;
  const LevelNodeList levels = CurrentMapNodes();
  nodes.clear();
  for (size_t i = 0; i < levels.size(); ++i) {
    MapNodePosition node;
    // Nodes step back along z by 3.5 while x sways by at most 1 around the start, with z taken as
    // radians. From the default start (7, 2, 263), node 0 lies at z 263 and x about 6.22, node 1
    // at z 259.5 and x about 7.95.
    node.zNodePos = _nodeStartPosition.z - DISTANCE_BETWEEN_NODES * float(i);
    node.xNodePos = _nodeStartPosition.x + std::sin(node.zNodePos);
    node.yNodePos = _nodeStartPosition.y;
    nodes.push_back(node);
  }
  if (!coreMemories) coreMemories = SceneObject::Create("progression", transform)->transform;
  // Adds just the objects that are lacking: with 3 children and 5 levels it creates "4" and "5".
  // This counts on the existing children being numbered from 1 without gaps.
  for (int number = coreMemories->ChildCount() + 1; number <= int(nodes.size()); ++number)
    SceneObject::Create(std::to_string(number), coreMemories)->SetLayer("Background");
}

void AbstractPathDrawer::PlaceNodes() {
  for (const Ref<Transform>& node : NodeObjects()) {
    // With loadFromLocal the nodes keep the positions they have, and surplus ones are kept too.
    if (loadFromLocal) continue;
    const int number = NodeNumber(node);
    if (number >= 1 && number - 1 < GetNodeCount()) {
      const MapNodePosition& place = nodes[number - 1];
      node->SetLocalPosition({place.xNodePos, place.yNodePos, place.zNodePos});
    } else {
      // The removal has to be immediate, because BuildButtons lists the children again right after
      // this and would give a doomed node a button.
      DestroyImmediate(node->sceneObject);
    }
  }
}

void AbstractPathDrawer::BuildButtons() {
  levelsButtons.clear();
  for (const Ref<Transform>& node : NodeObjects())
    levelsButtons.push_back(InitAbstractButton(node));
}

// Clears the list first so that it holds no destroyed buttons. A node without a button is left
// untouched; one with a button also loses its first child.
void AbstractPathDrawer::DeleteButtons() {
  levelsButtons.clear();
  for (const Ref<Transform>& node : NodeObjects()) {
    const auto button = node->GetComponent<AbstractLevelButton>();
    if (!button) continue;
    if (node->ChildCount() > 0) DestroyImmediate(node->Child(0)->sceneObject);
    DestroyImmediate(button);
  }
}

void AbstractPathDrawer::DrawLine() {
  if (pathLineRenderer) pathLineRenderer->DrawOrUpdatePathLine(levelsButtons);
}

void AbstractPathDrawer::InitPath() {
  // Nodes given by the scene are kept, and then no node objects are created either. Placing comes
  // before building because it removes surplus nodes, and the line comes last because
  // SetCurrentLevelAsActive can still change the flags it is drawn from.
  if (nodes.empty()) ComputeNodes();
  PlaceNodes();
  BuildButtons();
  ConfigureNodes();
  SetCurrentLevelAsActive();
  OnLevelButtonsReady();
  DrawLine();
}

void AbstractPathDrawer::UpdatePathStatus(bool redraw) {
  if (redraw) {
    DeleteButtons();
    BuildButtons();
  }
  ConfigureNodes();
  SetCurrentLevelAsActive();
  OnLevelButtonsReady();
  // Fresh buttons also need InitNode, which is reached through the map controller's drawer and is
  // skipped when there is no map controller.
  if (redraw)
    if (const auto map = MapController::Find(); map && map->pathDrawer)
      map->pathDrawer->InitNodes();
  DrawLine();
}

void AbstractPathDrawer::InitNodes() {
  for (const auto& button : levelsButtons)
    if (button) button->InitNode();
}

void AbstractPathDrawer::SetCurrentLevelAsActive() {
  const auto save = Service::Get<MemoryCard>();
  if (!save || !save->planetProgression || GetNodeCount() == 0) return;
  const Ref<BlackBoard> context = BlackBoard::Instance();
  // With 20 nodes, a next level of 20 or more is held at index 19. The count was checked above
  // because std::clamp needs its upper bound not to be below the lower one.
  const int index =
      std::clamp(save->planetProgression->GetNextLevelFromChapter(context->currentMap()), 0,
                 GetNodeCount() - 1);
  // There can be fewer buttons than nodes, for instance when the scene gives `nodes` but not all
  // the objects.
  if (index >= int(levelsButtons.size()) || !levelsButtons[index]) return;
  const Ref<AbstractLevelButton> button = levelsButtons[index];
  // After a win on the farthest level the button is neither unlocked nor activated here, so it
  // keeps the state it had.
  if (context->cameFromGame && context->isWin && context->isFarthestLevel) return;
  // Past the last level of a map the next stop is a gate, which no level stands behind.
  if (const auto planet = button.As<PlanetLevelButton>(); planet && !planet->hasLevelInfo()) return;
  // Unlocking comes first because activation requires isUnlocked. A level already completed is not
  // made active.
  if (!button->isUnlocked) button->SetIsUnlocked(true);
  if (index < GetNodeCount() && !button->wasAlreadyCompleted && button->isUnlocked)
    button->SetIsActive(true);
}

Vec3 AbstractPathDrawer::GetNodePosition(int nodeIndex) const {
  if (nodeIndex < 1 || nodeIndex >= GetNodeCount()) return kZero;
  const MapNodePosition& node = nodes[nodeIndex];
  return {node.xNodePos, node.yNodePos, node.zNodePos};
}

// Takes a zero-based index and matches on the level number, not the place in the list: index 4
// finds level 5 even if earlier entries are null.
Ref<AbstractLevelButton> AbstractPathDrawer::GetAbstractLevelButtonFromLevelIndex(int index) const {
  for (const auto& button : levelsButtons)
    if (button && button->levelNumber() == index + 1) return button;
  return nullptr;
}

int AbstractPathDrawer::LastLevelNumberOnMap() const {
  return levelsButtons.empty() || !levelsButtons.back() ? 0 : levelsButtons.back()->levelNumber();
}

// Returns the last unlocked button in list order, which is the highest number as long as the list
// is sorted. Gaps do not stop it: with 1, 2 and 4 unlocked it gives 4, and with none it gives 0.
int AbstractPathDrawer::MaxUnlockedLevelNumber() const {
  int last = 0;
  for (const auto& button : levelsButtons)
    if (button && button->isUnlocked) last = button->levelNumber();
  return last;
}

int AbstractPathDrawer::MaxVisibleLevelNumber() const {
  int last = 0;
  for (const auto& button : levelsButtons)
    if (button && button->isVisible) last = button->levelNumber();
  return last;
}

void AbstractPathDrawer::StartPathLineAnimation() {
  if (!pathLineRenderer) return OnLineAnimationEnded();
  // Subscribes before starting, since the renderer may report completion from inside
  // StartLineAnimation. Without a renderer the end event is raised at once, so listeners are not
  // left waiting.
  pathLineRenderer->LineAnimationCompleted.Add(this, &AbstractPathDrawer::OnLineAnimationCompleted);
  pathLineRenderer->StartLineAnimation(levelsButtons);
}

void AbstractPathDrawer::OnLineAnimationCompleted() {
  // Unsubscribing here keeps the next animation from calling this handler twice.
  pathLineRenderer->LineAnimationCompleted.Remove(this,
                                                  &AbstractPathDrawer::OnLineAnimationCompleted);
  OnLineAnimationEnded();
}

void AbstractPathDrawer::SetPathDrawerActive(bool enable) {
  // Hides the path by scaling it to zero, which leaves the object and its components active.
  transform->SetLocalScale(enable ? kOne : kZero);
}

// --- The planet's path ---

std::vector<Ref<PlanetLevelButton>> PathDrawerPlanet::PlanetLevels() const {
  std::vector<Ref<PlanetLevelButton>> planets;
  for (const auto& button : levelsButtons)
    if (const auto planet = button.As<PlanetLevelButton>()) planets.push_back(planet);
  return planets;
}

int PathDrawerPlanet::GetNumberOfLevelsInCurrentChapter() {
  // Without a game manager the count is 0, so nodes numbered from 1 get coreMemoryBase.
  if (!GameManager::IsInstanceValid()) return 0;
  return LevelDataController::GetCoreLevelsCount(GameManager::Instance()->mapConfig,
                                                 BlackBoard::Instance()->currentMap());
}

Ref<AbstractLevelButton> PathDrawerPlanet::InitAbstractButton(Ref<Transform> node) {
  // A node may still carry a button from an earlier build; removing it keeps a single button per
  // node.
  if (const auto old = node->GetComponent<AbstractLevelButton>()) DestroyImmediate(old);
  const int number = NodeNumber(node);
  const Ref<PlanetLevelButton> button = node->sceneObject->AddComponent<PlanetLevelButton>();
  // With 10 core levels, node 10 gives 9 < 10 and takes coreMemoryOneTierBase, while node 11 takes
  // coreMemoryBase.
  button->levelbuttonRenderer =
      number - 1 < GetNumberOfLevelsInCurrentChapter() ? coreMemoryOneTierBase : coreMemoryBase;
  button->InitComponent("NivoraPreLevelPopup");
  return button;
}

void PathDrawerPlanet::ConfigureNodes() {
  for (const auto& planet : PlanetLevels()) planet->ConfigureButton();
}

}  // namespace quillmoor
