#pragma once

#include "game/Game.h"

namespace quillmoor {

namespace bezier {
class BezierCurve;
}
class OffMapEventLevelData;

/// The curve a journey's nodes stand on, with an optional place for each node.
class OffMapEventNodePath : public Component {
  ENGINE_TYPE(OffMapEventNodePath, Component)

 public:
  /// A node's place on the curve.
  struct NodeData {
    ENGINE_STRUCT(NodeData)

    std::string name;
    float _normalizedDistance = 0;  ///< 0 to 1 along the curve.
    Vec3 _position{};               ///< Where that is, for reading only.
    bool _init = false;
  };

  static constexpr char kCustomNodesHelp[] =
      "Nodes will be placed in these positions if the amount of level nodes matches these, "
      "otherwise they will distribute evenly along the path";

  /// The world position of node `index` of `totalNodes`: at its own place when the list has one
  /// place a node, else evenly from the start of the curve to its end.
  Vec3 GetPointAt(int index, int totalNodes) const;

  Ref<bezier::BezierCurve> _curve;
  bool _reset = false, _init = false;
  std::vector<NodeData> _customNodeData;

 protected:
  void Awake() override;
};

/// One level of a journey's map: its number, its state and the chest of a prize on it.
class OffMapEventNodeController : public Component {
  ENGINE_TYPE(OffMapEventNodeController, Component)

 public:
  enum class nodeEstate { BLOCKED = 0, UNLOCKING = 1, CURRENT = 2, COMPLETING = 3, COMPLETED = 4 };

  static const int COMPLETED_HASH, CURRENT_HASH, BLOCKED_HASH;

  void Init(int levelIndex, nodeEstate state, Shared<RewardData> prize, bool isLast,
            bool useTooltip, bool claimedReward);
  /// Fires the state's trigger, lets the button take taps only for the current level.
  void SetupNodeEstate(nodeEstate state);
  nodeEstate State() const { return _nodeEstate; }
  void SetState(nodeEstate state) {
    if (state != _nodeEstate) SetupNodeEstate(state);
  }
  int LevelIndex() const { return _levelIndex; }
  Shared<RewardData> prize() const { return _cachedPrize; }
  /// Puts the prize's chest on the node, open when `claimedReward`.
  void ShowChest(bool claimedReward);
  void OnButtonClick();

  Ref<CanvasGroup> prizeCanvasGroup;
  Ref<Text> _levelNumberText;
  Ref<Animator> _animator;
  Ref<SceneObject> _prizeTooltipPrefab;
  Ref<Button> _button;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  nodeEstate _nodeEstate = nodeEstate::BLOCKED;
  int _levelIndex = 0;
  bool _isLast = false;
  bool _useTooltip = false;
  Shared<RewardData> _cachedPrize;
  Ref<SceneObject> _prizeTooltip;
};

/// The path of a journey's map: places one node for each level of the list, in its state.
class OffMapEventNodePathController : public Component {
  ENGINE_TYPE(OffMapEventNodePathController, Component)

 public:
  void InitializePath(Shared<OffMapEventLevelData> levelData);
  void Initialize(Shared<OffMapEventLevelData> levelData) { InitializePath(levelData); }
  const std::map<int, Ref<OffMapEventNodeController>>& NodesDict() const { return _nodesDict; }

  Ref<OffMapEventNodePath> _path;
  Ref<SceneObject> _nodePrefab;
  Ref<Transform> _nodeContainer;

 private:
  std::map<int, Ref<OffMapEventNodeController>> _nodesDict;
};

/// An older keeper of a map's nodes; the map no longer asks anything of it.
class OffMapEventNodesController : public Component {
  ENGINE_TYPE(OffMapEventNodesController, Component)

 public:
  void Init(int /*nodesCount*/, int /*currentNode*/) {}
  void OnCompleteLevel() {}
  void OnLoseAllLives() {}

  std::vector<Ref<SceneObject>> nodes;
  int currentNode = 0;
};

}  // namespace quillmoor
