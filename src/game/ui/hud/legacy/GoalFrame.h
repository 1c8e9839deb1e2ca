/*
 * Declares a HUD component that is set up through InitComponent and then driven by events rather
 * than by polling. Its own static events are shared by every frame and pass the frame concerned,
 * so a listener must check which one it got.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "game/Game.h"

namespace quillmoor {

/// The older display of a goal, which floats a "-1" at each change. See `ObjectiveInfoView`.
class GoalFrame : public Component {
  ENGINE_TYPE(GoalFrame, Component)

 public:
  // Ready is raised at the end of InitComponent, Completed once the tick has replaced the label,
  // and Updated before the label's text changes.
  static inline Event<Ref<GoalFrame>> OnGoalFrameReady, OnGoalCompleted, OnGoalUpdated;

  Ref<Text> label;
  Ref<Image> image;
  Ref<AbstractWinCondition> winCondition;
  int order = 0;  ///< Of the goal within its condition.

  void InitComponent(Ref<AbstractWinCondition> condition, Shared<Sprite> sprite,
                     const std::string& text, bool usesFlyer, Shared<DestroyTilesPair> tilePair,
                     int goalOrder);
  void SetImage(Shared<Sprite> sprite);
  void SetLabelText(const std::string& text, bool showEffect,
                    const std::string& decrementText = {});
  void InitializeSendSpecificTile(const Shared<DestroyTilesPair>& entry);
  void DesubscribeAndShutDownSpecificTileSender();

 private:
  void HandleOnSpecificTileLaunchedToUI(Ref<SendSpecificTileToUI> sender,
                                        const ObjectiveTileIdentity& tile);
  void HandleOnSpecificTileReachedUI(Ref<SendSpecificTileToUI> sender,
                                     const ObjectiveTileIdentity& tile);
  void HandleOnUpdateGoalInfo(Ref<AbstractWinCondition> condition, const std::string& text,
                              const std::string& decrementText, Ref<AbstractTile> tile);
  void HandleOnWinGame();
  void OnTileRequirementChanged();
  void Complete();
  void SpawnDecrement(const std::string& text);
  void SpawnParticlesUiEffect();
  void ScaleFrame();

  Ref<SceneObject> tickComplete, goalUpdatedParticlesPrefab;
  Ref<SendSpecificTileToUI> sendSpecificTileToUI;
  tween::Tween tweener;
  Vec3 punch{};
  float tweenTime = 1;
  int vibrato = 10;
  float elasticity = 1;
  // The condition's own pair, or a private clone when pieces fly to the frame. It may be null.
  Shared<DestroyTilesPair> _tilePair;
  // While set, condition updates raise OnGoalUpdated but leave the label to the landing pieces.
  bool _usesSendSpecificTileToUi = false;
  bool _hasReachedZero = false;
};

}  // namespace quillmoor
