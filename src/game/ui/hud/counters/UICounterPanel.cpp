/*
 * Runs a panel that counts either tiles flying into it or turns, up to a required number.
 * InitComponent fills the panel from its data and places it, then Appear, at once or as a queued
 * flow action, fades it in and subscribes it to the events that drive the count. Handlers and
 * setters change the count, keep the surplus in excessValue or in the count itself, and redraw
 * through UpdateUI. Blocking, finishing and stopping the sender are routines that first wait until
 * tilesToReachCount is 0, so that tiles in flight still land. Finishing happens once and cannot be
 * undone here.
 */
#include "game/ui/hud/counters/UICounterPanel.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/match3/board/score/ScoreSpawner.h"
#include "game/match3/flow/GameFlowLogic.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/flights/SendSpecificTileToUI.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"
#include "game/match3/tiles/ObjectiveTileData.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/labels/ZRFloatingLabelManager.h"

namespace quillmoor {

namespace {

constexpr float kBarFillTime = 0.25f;
constexpr float kLabelTime = 1;
constexpr float kHitFlashTime = 0.3f;
constexpr float kParticlesLifetime = 5;

// Sets the alpha at once, without a tween; a part that is null or no Graphic is skipped.
void SetAlpha(Ref<SceneNode> part, float alpha) {
  if (const auto graphic = part.As<Graphic>()) graphic->color.a = alpha;
}

}  // namespace

ENGINE_DESCRIBE(UICounterPanelData) {
  ENGINE_FIELDS(characterIcon, gemIcon, tilePair, usesBar, usesText, goalUpdatedParticlesPrefab,
                isDecrementing, usesUIAnchors, panelUiTransform, scaleModifier, originCamera,
                stageToAppear, exitMode, tintOrFadeTime);
  ENGINE_FIELDS(UICounterFollowsTransform, trasnformToFollow, isTurnPanel, turnsToAct,
                isRepresentingPanel);
}

// The base is built afresh instead of being copied. Each field is listed by hand, so a new one
// must be added here too, or copies will carry its default.
UICounterPanelData::UICounterPanelData(const UICounterPanelData& other)
    : Object(),
      characterIcon(other.characterIcon),
      gemIcon(other.gemIcon),
      tilePair(other.tilePair),
      usesBar(other.usesBar),
      usesText(other.usesText),
      goalUpdatedParticlesPrefab(other.goalUpdatedParticlesPrefab),
      isDecrementing(other.isDecrementing),
      usesUIAnchors(other.usesUIAnchors),
      panelUiTransform(other.panelUiTransform),
      scaleModifier(other.scaleModifier),
      originCamera(other.originCamera),
      stageToAppear(other.stageToAppear),
      exitMode(other.exitMode),
      tintOrFadeTime(other.tintOrFadeTime),
      UICounterFollowsTransform(other.UICounterFollowsTransform),
      trasnformToFollow(other.trasnformToFollow),
      isTurnPanel(other.isTurnPanel),
      turnsToAct(other.turnsToAct),
      isRepresentingPanel(other.isRepresentingPanel) {}

ENGINE_DESCRIBE(UICounterPanel) {
  ENGINE_FIELDS(frameBackground, characterIcon, gemIcon, bar, progressBar, score, bigScore,
                noBarBackground, withBarBackground, withBarBackgroundRed, blackAndWhiteMaterial,
                withTurnCounterTransform);
}

// The panel hides itself here and stays inactive until FadeIn activates it.
void UICounterPanel::Awake() {
  sendSpecificTileToUI = GetComponent<SendSpecificTileToUI>();
  isFinished = false;
  tilesToReachCount = 0;
  currentTurns = 0;
  isTurnsCounterBlocked = false;
  excessValue = 0;
  sceneObject->SetActive(false);
}

// Null data leaves the panel hidden and IsInit() false.
void UICounterPanel::InitComponent(Shared<UICounterPanelData> data) {
  panelData = std::move(data);
  if (!panelData) return;
  // Counting happens on a clone, so the progress of this panel does not change the pair in the
  // data.
  destroyTile = panelData->tilePair ? panelData->tilePair->Clone() : nullptr;
  if (characterIcon) characterIcon->sprite = panelData->characterIcon;
  _countText = score;
  if (panelData->isRepresentingPanel) {
    if (gemIcon) gemIcon->sceneObject->SetActive(false);
    if (score) score->sceneObject->SetActive(false);
    if (bigScore) bigScore->sceneObject->SetActive(true);
    _countText = bigScore;
  } else {
    if (bigScore) bigScore->sceneObject->SetActive(false);
    if (gemIcon) gemIcon->sprite = panelData->gemIcon;
    if (panelData->isTurnPanel) {
      turnsToAct = panelData->turnsToAct;
      if (gemIcon) gemIcon->SetEnabled(false);
      if (score && withTurnCounterTransform) {
        // Only x is taken from the marker; the text keeps its own height and depth.
        Vec3 place = score->transform->Position();
        place.x = withTurnCounterTransform->Position().x;
        score->transform->SetPosition(place);
      }
    } else if (sendSpecificTileToUI && destroyTile) {
      // The sender is to pick tiles by the pair's colour and type, not by family. The filter is
      // complete before Enable, so the sender never starts with an old one.
      SpecificSenderData& filter = sendSpecificTileToUI->specificSenderData;
      filter.isByColor = destroyTile->isByColor;
      filter.specificColor = destroyTile->tileColor;
      filter.tileType = destroyTile->tileType;
      filter.isByFamily = false;
      filter.familyType.clear();
      sendSpecificTileToUI->Enable();
    }
  }
  if (frameBackground) frameBackground->sprite = noBarBackground;
  if (bar) bar->sceneObject->SetActive(panelData->usesBar);
  if (progressBar) progressBar->sceneObject->SetActive(panelData->usesBar);
  // This comes after _countText is chosen, so it hides whichever of the two texts would have shown
  // the count.
  if (_countText && !panelData->usesText) _countText->sceneObject->SetActive(false);

  const auto hud = ZRGame::CurrentUI();
  // The parent is changed before the position is set below, because the new parent could otherwise
  // move the panel from its place.
  if (hud && !hud->characterUiAnchors.empty() && hud->characterUiAnchors.front())
    transform->SetParent(hud->characterUiAnchors.front()->Parent(), false);
  const Ref<Transform> anchor =
      panelData->usesUIAnchors && hud ? hud->GetAnchorAvailable() : panelData->panelUiTransform;
  // Without an anchor the panel stays where its parent puts it.
  if (anchor) transform->SetPosition(ToUiWorld(SourceCamera(true), anchor->Position()));
  // The panel itself sits beside the anchors, so an anchor would look free for ever and every
  // actor's panel would stack on the first: it is marked as taken while this panel lives.
  if (anchor && panelData->usesUIAnchors) {
    _anchorClaim = SceneObject::Create("CounterPanelClaim");
    _anchorClaim->transform->SetParent(anchor, false);
  }

  // Draws the starting count before the panel can be seen, with no floating label.
  UpdateUI(true, false);
  const auto flow = ZRGame::IsInstanceValid() ? ZRGame::Instance()->Logic : nullptr;
  // With no stage given, or no flow to queue in, the panel appears immediately.
  if (panelData->stageToAppear != ActionMoments::None && flow) {
    flow->AddActionSpecified(panelData->stageToAppear, GameFlowAction(this, &Self::Appear), 0);
  } else {
    Appear();
  }
  // This is set even if Appear is still waiting in the queue, so IsInit() does not mean that the
  // panel is visible or subscribed.
  isInit = true;
}

// Picks the camera that sees the position to convert. InitComponent passes true, since a HUD
// anchor is seen by the UI camera whatever originCamera says; Follow passes false, since its
// target need not be on the HUD. LayoutCamera falls through to the world camera. panelData must be
// set.
Ref<Camera> UICounterPanel::SourceCamera(bool anchorRule) const {
  const auto hud = ZRGame::CurrentUI();
  if ((anchorRule && panelData->usesUIAnchors) || panelData->originCamera == OriginCamera::UICamera)
    return hud ? hud->uiCamera : nullptr;
  if (panelData->originCamera == OriginCamera::BoardCamera)
    return Match3Manager::IsInstanceValid() ? Match3Manager::Instance()->gameCamera : nullptr;
  return ZRGame::CurrentWorldCamera();
}

// Converts by way of the screen. If a camera is missing, the position comes back unchanged.
Vec3 UICounterPanel::ToUiWorld(Ref<Camera> source, Vec3 position) const {
  const auto hud = ZRGame::CurrentUI();
  if (!source || !hud || !hud->uiCamera) return position;
  return hud->uiCamera->ScreenToWorldPoint(source->WorldToScreenPoint(position));
}

// Subscribes by kind: tile panels to launches and arrivals, turn panels to moves, and a
// representing panel to neither. A turn panel whose count is already blocked skips the moves, and
// UnblockTurnCount adds that handler later. The last three events end a panel of any kind.
bool UICounterPanel::Appear() {
  FadeIn();
  if (!panelData->isRepresentingPanel) {
    if (!panelData->isTurnPanel) {
      SendSpecificTileToUI::OnSpecificTileLaunchedToUI.Add(this, &Self::HandleOnTileLaunched);
      SendSpecificTileToUI::OnSpecificTileReachedUI.Add(this, &Self::HandleOnTileReached);
    } else if (!isTurnsCounterBlocked) {
      Match3TurnDirector::OnNewMove.Add(this, &Self::HandleOnNewMove);
    }
  }
  Match3Logic::OnFreeFallStateEnter.Add(this, &Self::FinishPanelUI);
  Match3Logic::OnWinGame.Add(this, &Self::FinishPanelUI);
  Match3Logic::OnLoseGame.Add(this, &Self::FinishPanelUI);
  return true;
}

// Entries may be null, so users of the list test each one.
std::vector<Ref<SceneNode>> UICounterPanel::FadedParts() const {
  return {frameBackground, characterIcon, gemIcon, score, bar, progressBar};
}

// The order avoids a flash: the parts are made transparent and the panel is moved to its target
// before it is activated, and then the tweens bring the parts up.
void UICounterPanel::FadeIn() {
  for (const auto& part : FadedParts()) SetAlpha(part, 0);
  Follow();
  sceneObject->SetActive(true);
  for (const auto& part : FadedParts()) {
    if (part) tween::Fade(part, 1, panelData->tintOrFadeTime).OwnedBy(this);
  }
}

// Changes only the alpha. The object stays active, which UnBlockUIPanel requires later.
void UICounterPanel::FadeOut() {
  for (const auto& part : FadedParts()) {
    if (part) tween::Fade(part, 0, panelData->tintOrFadeTime).OwnedBy(this);
  }
}

void UICounterPanel::LateUpdate() { Follow(); }

void UICounterPanel::Follow() {
  if (!panelData || !panelData->UICounterFollowsTransform || !panelData->trasnformToFollow) return;
  Vec3 place = ToUiWorld(SourceCamera(false), panelData->trasnformToFollow->Position());
  place.z = 0;
  transform->SetPosition(place);
}

// Moves the surplus over the requirement into excessValue: a count of 12 with 10 required becomes
// 10, and excessValue grows by 2. It adds to what is there, so callers that have already used the
// old surplus must clear it first.
void UICounterPanel::CapCount(int& count, int required) {
  if (count <= required) return;
  excessValue += count - required;
  count = required;
}

// The bar and the text are redrawn independently, but the floating label needs the text to be in
// use. An empty labelText falls back to "-1" or "+1".
void UICounterPanel::UpdateUI(bool isInitialization, bool showLabel, const std::string& labelText) {
  if (!panelData) return;
  if (panelData->usesBar) UpdateBar();
  if (!panelData->usesText) return;
  UpdateText();
  if (isInitialization || !showLabel) return;
  const std::string text = !labelText.empty() ? labelText : panelData->isDecrementing ? "-1" : "+1";
  const auto hud = ZRGame::CurrentUI();
  if (hud && hud->scoreSpawner && hud->scoreSpawner->floatingLabelManager)
    hud->scoreSpawner->floatingLabelManager->ManageDecrementLabel(
        text, transform, kLabelTime, nullptr, ZRFloatingLabelManager::kDecrementLabel);
}

void UICounterPanel::UpdateBar() {
  if (!bar) return;
  float fill = 0;
  if (panelData->isTurnPanel) {
    // The cast comes before the division, which would otherwise be done in integers and give 0
    // until full: 3 of 4 gives 0.75. A requirement of 0 gives an empty bar instead of a division
    // by zero.
    fill = turnsToAct > 0 ? static_cast<float>(currentTurns) / turnsToAct : 0;
  } else if (destroyTile && destroyTile->numberRequired > 0) {
    fill = static_cast<float>(destroyTile->current) / destroyTile->numberRequired;
  }
  // A running fill goes on from where it is to the new value.
  if (barFillTween.IsPlaying()) barFillTween.Kill();
  barFillTween =
      tween::Field(bar, "fillAmount", fill, kBarFillTime).SetEase(Ease::Linear).OwnedBy(this);
}

// A turn panel and a tile panel show "3/10", while a representing panel shows just the current
// number.
void UICounterPanel::UpdateText() {
  if (!_countText) return;
  if (panelData->isTurnPanel) {
    _countText->SetText(fmt::format("{0}/{1}", currentTurns, turnsToAct));
  } else if (!destroyTile) {
    _countText->SetText("");
  } else if (panelData->isRepresentingPanel) {
    _countText->SetText(std::to_string(destroyTile->current));
  } else {
    _countText->SetText(fmt::format("{0}/{1}", destroyTile->current, destroyTile->numberRequired));
  }
}

// The event is shared by all senders, so each panel picks out its own.
void UICounterPanel::HandleOnTileLaunched(Ref<SendSpecificTileToUI> sender,
                                          const ObjectiveTileIdentity&) {
  if (sender != sendSpecificTileToUI || !sender->IsEnabled() || !destroyTile) return;
  tilesToReachCount += 1;
  // Tiles in flight count as if landed: with 10 required, 8 landed and 2 on their way, the sender
  // is told to stop. DelayedSenderStop does so once those have arrived.
  if (tilesToReachCount + destroyTile->current >= destroyTile->numberRequired)
    StartRoutine(DelayedSenderStop());
}

// The sender need not be enabled here, unlike at launch: a tile already in flight must still lower
// tilesToReachCount, or the routines that wait for 0 would not go on.
void UICounterPanel::HandleOnTileReached(Ref<SendSpecificTileToUI> sender,
                                         const ObjectiveTileIdentity& tile) {
  if (sender != sendSpecificTileToUI || !destroyTile) return;
  tilesToReachCount = std::max(0, tilesToReachCount - 1);
  if (destroyTile->current < destroyTile->numberRequired) {
    // The last tile may overshoot: 9 of 10 and a tile worth 3 gives 12. That surplus stays in
    // current and is carried over when Block subtracts the requirement.
    destroyTile->current += tile.tileValue;
  } else {
    excessValue += 1;
  }
  // A label is shown as long as the count is not past the requirement, so the overshooting tile
  // above gets none.
  if (destroyTile->numberRequired >= destroyTile->current) {
    UpdateUI(false, true, fmt::format("-{0}", tile.tileValue));
  } else {
    UpdateUI(false, false);
  }
}

Routine UICounterPanel::DelayedSenderStop() {
  while (tilesToReachCount > 0) co_await NextFrame();
  if (sendSpecificTileToUI) sendSpecificTileToUI->Disable();
}

// Moves beyond the requirement are kept: with turnsToAct 3, a fourth move leaves the count at 3
// and adds 1 to excessValue. The static event carries only the count, not which panel sent it.
void UICounterPanel::HandleOnNewMove(Ref<AbstractTile>, Ref<AbstractTile>) {
  currentTurns += 1;
  CapCount(currentTurns, turnsToAct);
  UpdateUI(false, false);
  OnUpdatedCurrentTurn(currentTurns);
}

void UICounterPanel::SetCurrentTurns(int turns) {
  currentTurns = turns;
  CapCount(currentTurns, turnsToAct);
  UpdateUI(false, false);
  OnUpdatedCurrentTurn(currentTurns);
}

// Adds the kept surplus to the given value. With value 3, a surplus of 2 and 4 required, the total
// is 5, so current becomes 4 and 1 is kept again. excessValue is cleared before CapCount, or the
// old surplus would count twice.
void UICounterPanel::SetCurrentDestroyTiles(int value) {
  if (!destroyTile) return;
  const int total = value + excessValue;
  excessValue = 0;
  destroyTile->current = total;
  CapCount(destroyTile->current, destroyTile->numberRequired);
  UpdateUI(false, false);
}

// Drops the surplus as well, so nothing carries over into the next count.
void UICounterPanel::ResetUI() {
  if (panelData && panelData->isTurnPanel) {
    currentTurns = 0;
  } else if (destroyTile) {
    destroyTile->current = 0;
  }
  excessValue = 0;
  UpdateUI(false, false);
}

// Moves made while the count is blocked are not recorded, not even as surplus.
void UICounterPanel::BlockTurnCount() {
  if (!panelData || !panelData->isTurnPanel || isTurnsCounterBlocked) return;
  Match3TurnDirector::OnNewMove.Remove(this, &Self::HandleOnNewMove);
  isTurnsCounterBlocked = true;
}

// The flag test keeps the handler from being added twice, which would count each move double. The
// surplus is then taken in: a count of 0 with a surplus of 2 becomes 2. Nothing is redrawn here;
// UnBlockUIPanel leaves that to its routine.
void UICounterPanel::UnblockTurnCount() {
  if (!panelData || !panelData->isTurnPanel || !isTurnsCounterBlocked) return;
  Match3TurnDirector::OnNewMove.Add(this, &Self::HandleOnNewMove);
  isTurnsCounterBlocked = false;
  currentTurns += excessValue;
  excessValue = 0;
  CapCount(currentTurns, turnsToAct);
}

// Block sets isBlocked at its end, so IsBlocked() still returns false while tiles are in flight.
void UICounterPanel::BlockUIPanel() {
  if (isFinished || isBlocked || !sceneObject->ActiveInHierarchy()) return;
  StartRoutine(Block());
}

Routine UICounterPanel::Block() {
  while (tilesToReachCount > 0) co_await NextFrame();
  if (destroyTile) {
    // Pays the requirement and keeps the rest: 10 of 10 with a surplus of 3 leaves 3. If the rest
    // again exceeds the requirement, CapCount splits it once more. The new count is not drawn yet,
    // so the panel fades out with the old one.
    destroyTile->current = excessValue + destroyTile->current - destroyTile->numberRequired;
    excessValue = 0;
    CapCount(destroyTile->current, destroyTile->numberRequired);
  }
  StartRoutine(DelayedSenderStop());
  FadeOut();
  isBlocked = true;
}

void UICounterPanel::UnBlockUIPanel() {
  if (isFinished || !isBlocked || !sceneObject->ActiveInHierarchy()) return;
  UnblockTurnCount();
  if (destroyTile) CapCount(destroyTile->current, destroyTile->numberRequired);
  StartRoutine(Unblock());
}

// Redraws before fading in, so the panel comes back with the new count. The sender is enabled only
// after the fade and one more frame.
Routine UICounterPanel::Unblock() {
  UpdateUI(false, false);
  FadeIn();
  isBlocked = false;
  co_await Seconds(panelData->tintOrFadeTime);
  // The panel may have finished during the fade, and a finished panel must not switch its sender
  // on again.
  if (isFinished) co_return;
  co_await NextFrame();
  if (!panelData->isTurnPanel && sendSpecificTileToUI) sendSpecificTileToUI->Enable();
}

// Several events lead here, and the flag lets only the first start the exit.
void UICounterPanel::FinishPanelUI() {
  if (isFinished) return;
  isFinished = true;
  StartRoutine(Finish());
}

Routine UICounterPanel::Finish() {
  while (tilesToReachCount > 0) co_await NextFrame();
  StartRoutine(DelayedSenderStop());
  // Missing data counts as InstantDisable, so the FadeOut case can read panelData without a test.
  switch (panelData ? panelData->exitMode : UICounterPanelExitMode::InstantDisable) {
    case UICounterPanelExitMode::InstantDisable:
      sceneObject->SetActive(false);
      break;
    case UICounterPanelExitMode::FadeOut:
      FadeOut();
      co_await Seconds(panelData->tintOrFadeTime);
      break;
    case UICounterPanelExitMode::StuckOnGrey:
      if (bar) bar->sceneObject->SetActive(false);
      if (progressBar) progressBar->sceneObject->SetActive(false);
      if (frameBackground) frameBackground->material = blackAndWhiteMaterial;
      break;
    case UICounterPanelExitMode::InstantDestroy:
      Destroy(sceneObject);
      break;
  }
}

void UICounterPanel::HitPanelUI() {
  if (!panelData || !panelData->usesBar || !frameBackground || !IsActiveAndEnabled()) return;
  frameBackground->sprite = withBarBackgroundRed;
  // The flash ends on the normal bar background, whatever sprite was there before the hit.
  tween::DelayedCall(this, kHitFlashTime, [this] { frameBackground->sprite = withBarBackground; });
}

void UICounterPanel::SpawnParticlesUiEffect() {
  if (!panelData || !panelData->goalUpdatedParticlesPrefab || !Match3Manager::IsInstanceValid())
    return;
  // The effect is a child of the board's effect pool, not of this panel, and is destroyed after
  // its fixed lifetime.
  Destroy(Instantiate(panelData->goalUpdatedParticlesPrefab, transform->Position(),
                      transform->Rotation(), Match3Manager::Instance()->fxPool),
          kParticlesLifetime);
}

// A panel with neither turns nor a tile pair is never full, while a turn panel with turnsToAct 0
// is full from the start.
bool UICounterPanel::CheckIsUIFull() const {
  if (panelData && panelData->isTurnPanel) return currentTurns >= turnsToAct;
  return destroyTile && destroyTile->current >= destroyTile->numberRequired;
}

// These events are static and outlive the panel, so a handler left behind would be called on an
// object that is gone. Enabling the object again does not restore the handlers: only Appear and
// UnblockTurnCount add them.
void UICounterPanel::Unsubscribe() {
  RemoveAll(this, SendSpecificTileToUI::OnSpecificTileLaunchedToUI,
            SendSpecificTileToUI::OnSpecificTileReachedUI, Match3TurnDirector::OnNewMove,
            Match3Logic::OnFreeFallStateEnter, Match3Logic::OnWinGame, Match3Logic::OnLoseGame);
}

void UICounterPanel::OnDisable() { Unsubscribe(); }

void UICounterPanel::OnDestroy() {
  Unsubscribe();
  StopAllRoutines();
  // The claim hangs under the HUD anchor and not under this panel, so it has to be destroyed
  // separately for the anchor to become free again.
  if (_anchorClaim) Destroy(_anchorClaim);
}

}  // namespace quillmoor
