/*
 * Lays out the levels of an off-map event as nodes along a curve. InitializePath rebuilds the
 * nodes, asks the path for each position and derives each state by comparing the level number with
 * the next level and the last unlock seen. A node turns its state into an animator trigger and a
 * tappable or inert button, carries the chest of its prize and hands a tap on to OffMapController.
 * Level numbers start at 1, while the path counts its nodes from 0.
 */
#include "game/events/offmap/map/OffMapEventNodePath.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "game/economy/rewards/RewardData.h"
#include "game/events/offmap/EventInstanceMatch3OffMap.h"
#include "game/events/offmap/OffMapController.h"
#include "game/match3/config/BlackBoard.h"
#include "game/meta/progression/meter/RoomProgressionMeterPrize.h"
#include "game/presentation/curves/BezierSpline.h"
#include "game/ui/windows/input/InputManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(OffMapEventNodePath::NodeData) {
  ENGINE_FIELDS(name, _normalizedDistance, _position, _init);
}
ENGINE_DESCRIBE(OffMapEventNodePath) { ENGINE_FIELDS(_curve, _reset, _init, _customNodeData); }
ENGINE_DESCRIBE(OffMapEventNodeController) {
  ENGINE_FIELDS(prizeCanvasGroup, _levelNumberText, _animator, _prizeTooltipPrefab, _button);
  ENGINE_METHODS(OnButtonClick);
}
ENGINE_DESCRIBE(OffMapEventNodePathController) {
  ENGINE_FIELDS(_path, _nodePrefab, _nodeContainer);
}
ENGINE_DESCRIBE(OffMapEventNodesController) { ENGINE_FIELDS(nodes, currentNode); }

// The path.

void OffMapEventNodePath::Awake() {
  if (!_curve) _curve = GetComponent<bezier::BezierCurve>();
}

Vec3 OffMapEventNodePath::GetPointAt(int index, int totalNodes) const {
  if (!_curve) return transform->Position();
  // The custom places count only when there is exactly one for each node. With 6 places and 5
  // nodes the list is ignored and the nodes are spread evenly.
  if (totalNodes == int(_customNodeData.size()) && index >= 0 && index < totalNodes)
    return _curve->GetPointAt(_customNodeData[size_t(index)]._normalizedDistance);
  // A lone node stands at the start rather than dividing by zero.
  if (totalNodes <= 1) return _curve->GetPointAt(0);
  // Five nodes stand at 0, 0.25, 0.5, 0.75 and 1, so the last one reaches the end of the curve.
  return _curve->GetPointAt(float(index) / float(totalNodes - 1));
}

// A node.

const int OffMapEventNodeController::COMPLETED_HASH = Animator::StringToHash("Completed");
const int OffMapEventNodeController::CURRENT_HASH = Animator::StringToHash("Current");
const int OffMapEventNodeController::BLOCKED_HASH = Animator::StringToHash("Blocked");

void OffMapEventNodeController::Awake() {
  if (_button) _button->onClick.Add(this, &OffMapEventNodeController::OnButtonClick);
}

void OffMapEventNodeController::OnDestroy() {
  if (_button) _button->onClick.Remove(this, &OffMapEventNodeController::OnButtonClick);
}

void OffMapEventNodeController::Init(int levelIndex, nodeEstate state, Shared<RewardData> prize,
                                     bool isLast, bool useTooltip, bool claimedReward) {
  _levelIndex = levelIndex;
  if (_levelNumberText) _levelNumberText->SetText(std::to_string(levelIndex));
  // Called directly, not through SetState: a new node already holds BLOCKED, so SetState would
  // skip that state and its trigger would not fire.
  SetupNodeEstate(state);
  _cachedPrize = std::move(prize);
  _isLast = isLast;
  _useTooltip = useTooltip;
  if (prizeCanvasGroup) prizeCanvasGroup->sceneObject->SetActive(bool(_cachedPrize));
  if (_cachedPrize) ShowChest(claimedReward);
}

void OffMapEventNodeController::SetupNodeEstate(nodeEstate state) {
  int trigger = 0;
  switch (state) {
    case nodeEstate::BLOCKED:
    // The two passing states keep the look they are about to leave: UNLOCKING still fires Blocked
    // and COMPLETING still fires Current.
    case nodeEstate::UNLOCKING:
      trigger = BLOCKED_HASH;
      break;
    case nodeEstate::CURRENT:
    case nodeEstate::COMPLETING:
      trigger = CURRENT_HASH;
      break;
    case nodeEstate::COMPLETED:
      trigger = COMPLETED_HASH;
      break;
  }
  if (_animator && trigger != 0) _animator->SetTrigger(AnimatorId(trigger));
  // COMPLETING shares the trigger of CURRENT but takes no taps.
  if (_button) _button->SetInteractable(state == nodeEstate::CURRENT);
  _nodeEstate = state;
}

void OffMapEventNodeController::ShowChest(bool claimedReward) {
  if (!_cachedPrize) return;
  // Without a tooltip the chest lets taps through to whatever lies beneath it; InitializePath asks
  // for this on the current node.
  if (prizeCanvasGroup) prizeCanvasGroup->blocksRaycasts = _useTooltip;
  if (_prizeTooltip) Destroy(_prizeTooltip);
  const Ref<Transform> parent = prizeCanvasGroup ? prizeCanvasGroup->transform : transform;
  _prizeTooltip = _prizeTooltipPrefab ? Instantiate(_prizeTooltipPrefab, parent, false) : nullptr;
  const auto chest =
      _prizeTooltip ? _prizeTooltip->GetComponent<RoomProgressionMeterPrize>() : nullptr;
  if (chest) chest->Init(_cachedPrize, _isLast, false, false, claimedReward, true);
}

void OffMapEventNodeController::OnButtonClick() {
  // The stone is a plain button: while the map's sequences hold the input it waits like the rest.
  if (InputManager::IsInstanceValid() &&
      InputManager::Instance()->State == InputManagerState::InputLocked)
    return;
  if (const Ref<OffMapController> map = OffMapController::Instance())
    map->HandleOnLevelButtonClicked(this);
}

// The path's nodes.

void OffMapEventNodePathController::InitializePath(Shared<OffMapEventLevelData> levelData) {
  const Ref<BlackBoard> context = BlackBoard::Instance();
  const auto journey = context ? context->gameMode.As<EventInstanceMatch3OffMap>() : nullptr;
  if (!journey || !levelData) return;
  _nodesDict.clear();
  if (!_nodeContainer) {
    const Ref<SceneObject> container =
        SceneObject::Create("NodeContainer", nullptr, RectTransform::StaticType());
    container->transform->SetParent(transform, false);
    if (const auto rect = container->transform.As<RectTransform>()) rect->SetAnchoredPosition({});
    _nodeContainer = container->transform;
  } else {
    // Counting down keeps the remaining indexes right whether or not Destroy removes the child at
    // once.
    for (int i = _nodeContainer->ChildCount() - 1; i >= 0; --i)
      Destroy(_nodeContainer->Child(i)->sceneObject);
  }

  const int levels = levelData->GetNumLevels();
  const int last = journey->currencyToObtainLastPrizeInPrizeTrack();
  const int next = journey->nextLevelNumber();
  const int seen = journey->LastLevelUnlockSeen();
  // When the next level falls back to 1 after later ones were seen, the old position is drawn.
  // With seen 4 and next 1, levels 1 to 3 are COMPLETED and 4 is CURRENT.
  const int shown = seen > 1 && next == 1 ? seen : next;  // A break not yet shown.
  const auto track = journey->journeyProcessor();
  using State = OffMapEventNodeController::nodeEstate;
  for (int k = 1; k <= levels; ++k) {
    const Ref<SceneObject> made = Instantiate(_nodePrefab, _nodeContainer, false);
    const auto node = made ? made->GetComponent<OffMapEventNodeController>() : nullptr;
    // A level whose node could not be made gets no entry, so readers of NodesDict must allow for
    // gaps.
    if (!node) continue;
    made->SetName(std::to_string(k));
    made->transform->SetPosition(_path ? _path->GetPointAt(k - 1, levels) : transform->Position());
    const Shared<RewardData> prize = track ? track->GetPrizeAtProgressValue(k) : nullptr;
    const bool claimed = !journey->GetUncollectedPrizeAtProgressValue(k);
    State state = State::BLOCKED;
    bool tooltip = true;
    // With seen 3 and next 4, levels 1 and 2 are COMPLETED, 3 is COMPLETING, 4 is UNLOCKING and
    // the rest stay BLOCKED. Once seen is 4 as well, 3 becomes COMPLETED and 4 CURRENT.
    if (k < shown)
      state = k < seen ? State::COMPLETED : State::COMPLETING;
    else if (k == shown) {
      state = k <= seen ? State::CURRENT : State::UNLOCKING;
      tooltip = false;
    }
    node->Init(k, state, prize, k == last, tooltip, claimed);
    _nodesDict[k] = node;
  }
}

}  // namespace quillmoor
