#pragma once

#include "game/Game.h"

namespace quillmoor {

class AbstractLevelButton;
class AbstractLineRenderer;
class PlanetLevelButton;

/// Where the map camera stood to look at a node, and where the node lies.
struct MapNodePosition {
  ENGINE_STRUCT(MapNodePosition)

  float distance = 0;
  float xPos = 0, yPos = 0, zPos = 0;
  float xRot = 0, yRot = 0, zRot = 0;
  float xNodePos = 0, yNodePos = 0, zNodePos = 0;
};

/// Owns the map's level nodes: the children of its object "progression", named by their level
/// numbers. It places them, gives each a level button, picks the current one, and hands the
/// unlocked and locked stretches of the path to its line renderer.
class AbstractPathDrawer : public Component {
  ENGINE_TYPE(AbstractPathDrawer, Component)

 public:
  static constexpr float DISTANCE_BETWEEN_NODES = 3.5f;

  static inline Event<> OnLineAnimationEnded;
  static inline Event<> OnLevelButtonsReady;

  std::vector<Ref<AbstractLevelButton>> levelsButtons;
  Ref<Transform> coreMemories;
  std::vector<MapNodePosition> nodes;  ///< Computed when the scene gives none.
  Ref<AbstractLineRenderer> pathLineRenderer;
  Vec3 _nodeStartPosition{7, 2, 263};
  int nodeNumberToStart = 0;
  bool loadFromLocal = false;

  virtual void InitPath();
  virtual void SetCurrentLevelAsActive();
  void UpdatePathStatus(bool redraw);
  void InitNodes();

  int GetNodeCount() const { return int(nodes.size()); }
  static float GetNodeDistance(int nodeIndex) { return float(nodeIndex) * DISTANCE_BETWEEN_NODES; }
  /// The zero vector for node 0 and outside the path.
  Vec3 GetNodePosition(int nodeIndex) const;
  Ref<AbstractLevelButton> GetAbstractLevelButtonFromLevelIndex(int index) const;

  int LevelCount() const { return int(levelsButtons.size()); }
  int LastLevelNumberOnMap() const;
  int MaxUnlockedLevelNumber() const;
  int MaxVisibleLevelNumber() const;

  void StartPathLineAnimation();
  void SetPathDrawerActive(bool enable);

  /// The node objects, by their numbers.
  std::vector<Ref<Transform>> NodeObjects() const;

 protected:
  void Awake() override;
  virtual Ref<AbstractLevelButton> InitAbstractButton(Ref<Transform> node) = 0;
  virtual void ConfigureNodes() = 0;

 private:
  void ComputeNodes();
  void PlaceNodes();
  void BuildButtons();
  void DeleteButtons();
  void DrawLine();
  void OnLineAnimationCompleted();
};

/// The path of a planet's map.
class PathDrawerPlanet : public AbstractPathDrawer {
  ENGINE_TYPE(PathDrawerPlanet, AbstractPathDrawer)

 public:
  Ref<SceneObject> coreMemoryOneTierBase;
  Ref<SceneObject> coreMemoryBase;

  std::vector<Ref<PlanetLevelButton>> PlanetLevels() const;
  static int GetNumberOfLevelsInCurrentChapter();

 protected:
  Ref<AbstractLevelButton> InitAbstractButton(Ref<Transform> node) override;
  void ConfigureNodes() override;
};

/// Draws the path between the level nodes.
class AbstractLineRenderer : public Component {
  ENGINE_TYPE(AbstractLineRenderer, Component)

 public:
  Vec3 linesOffsetPosition{};
  float lineAnimationDuration = 1;
  bool Initialized = false;
  Event<> LineAnimationCompleted;

  virtual void Init() = 0;
  virtual void DrawOrUpdatePathLine(const std::vector<Ref<AbstractLevelButton>>& buttons) = 0;
  virtual void StartLineAnimation(const std::vector<Ref<AbstractLevelButton>>& buttons) = 0;
};

}  // namespace quillmoor
