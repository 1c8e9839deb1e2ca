#pragma once

#include "engine/tween/Tween.h"
#include "game/Game.h"
#include "game/match3/flow/game/ActionQueue.h"

namespace quillmoor {

/// The camera whose view a counter panel's anchor is seen in.
enum class OriginCamera { LayoutCamera, BoardCamera, UICamera };

/// How a counter panel leaves when its level or its actor is done.
enum class UICounterPanelExitMode { InstantDisable, FadeOut, StuckOnGrey, InstantDestroy };

/// What one actor's counter panel shows, and how it comes and goes.
class UICounterPanelData : public Object {
  ENGINE_TYPE(UICounterPanelData, Object)

 public:
  UICounterPanelData() = default;
  UICounterPanelData(const UICounterPanelData& other);

  Shared<Sprite> characterIcon;
  Shared<Sprite> gemIcon;
  Shared<DestroyTilesPair> tilePair;
  bool usesBar = false;
  bool usesText = false;
  Ref<SceneObject> goalUpdatedParticlesPrefab;
  bool isDecrementing = false;  ///< The label of an arrival is "-1" rather than "+1".
  bool usesUIAnchors = false;
  Ref<Transform> panelUiTransform;
  float scaleModifier = 1;
  OriginCamera originCamera = OriginCamera::LayoutCamera;
  ActionMoments stageToAppear = ActionMoments::None;
  UICounterPanelExitMode exitMode = UICounterPanelExitMode::InstantDisable;
  float tintOrFadeTime = 0.5f;
  bool UICounterFollowsTransform = false;
  Ref<Transform> trasnformToFollow;
  bool isTurnPanel = false;
  int turnsToAct = 0;
  bool isRepresentingPanel = false;  ///< Shows a big number and counts nothing itself.
};

/// The panel of a board actor's progress towards its next act: tiles that fly into it, or turns.
/// The actor blocks it while it acts, and the count then drops by the requirement.
class UICounterPanel : public Component {
  ENGINE_TYPE(UICounterPanel, Component)

 public:
  static inline Event<int> OnUpdatedCurrentTurn;

  Ref<engine::Image> frameBackground, characterIcon, gemIcon, bar, progressBar;
  Ref<engine::Text> score, bigScore;
  Shared<Sprite> noBarBackground, withBarBackground, withBarBackgroundRed;
  Shared<engine::Material> blackAndWhiteMaterial;
  Ref<Transform> withTurnCounterTransform;

  Shared<UICounterPanelData> panelData;
  Shared<DestroyTilesPair> destroyTile;
  Ref<SendSpecificTileToUI> sendSpecificTileToUI;
  int tilesToReachCount = 0;
  bool isFinished = false;
  tween::Tween barFillTween;
  bool isBlocked = false;
  int turnsToAct = 0;
  int currentTurns = 0;
  bool isTurnsCounterBlocked = false;
  int excessValue = 0;

  bool IsInit() const { return isInit; }
  bool IsBlocked() const { return isBlocked; }

  void InitComponent(Shared<UICounterPanelData> data);
  void BlockUIPanel();
  void UnBlockUIPanel();
  void FinishPanelUI();
  void SetCurrentDestroyTiles(int value);
  void SetCurrentTurns(int turns);
  void ResetUI();
  void BlockTurnCount();
  void UnblockTurnCount();
  void HitPanelUI();
  void SpawnParticlesUiEffect();
  bool CheckIsUIFull() const;
  int GetCurrentTurns() const { return currentTurns; }
  Ref<SendSpecificTileToUI> GetSendSpecificTileToUI() const { return sendSpecificTileToUI; }
  /// The text that shows the count.
  Ref<engine::Text> CountText() const { return _countText; }

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool isInit = false;
  Ref<engine::Text> _countText;
  Ref<SceneObject> _anchorClaim;  ///< Under the HUD anchor it stands at, so that no other takes it.

  bool Appear();
  void FadeIn();
  void FadeOut();
  std::vector<Ref<SceneNode>> FadedParts() const;
  void Follow();
  Ref<Camera> SourceCamera(bool anchorRule) const;
  Vec3 ToUiWorld(Ref<Camera> source, Vec3 position) const;
  void CapCount(int& count, int required);
  void UpdateUI(bool isInitialization, bool showLabel, const std::string& labelText = {});
  void UpdateBar();
  void UpdateText();
  void HandleOnTileLaunched(Ref<SendSpecificTileToUI> sender, const ObjectiveTileIdentity& tile);
  void HandleOnTileReached(Ref<SendSpecificTileToUI> sender, const ObjectiveTileIdentity& tile);
  void HandleOnNewMove(Ref<AbstractTile>, Ref<AbstractTile>);
  void Unsubscribe();
  Routine DelayedSenderStop();
  Routine Block();
  Routine Unblock();
  Routine Finish();
};

}  // namespace quillmoor
