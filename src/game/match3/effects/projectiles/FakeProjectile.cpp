/*
 * Flies a sprite along a Bezier curve and tells the sender when it arrives. Start subscribes to
 * the curve's finish event; the arrival handler then calls the sender's callback and, unless the
 * object is set to stay, destroys it. Subclasses extend the arrival handler and share the static
 * helpers for sounds and goals.
 */
#include "game/match3/effects/projectiles/FakeProjectile.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/common/extensions/ListExtensions.h"
#include "game/match3/effects/common/EffectVisuals.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/flights/SendSpecificLayerPieceToUI.h"
#include "game/presentation/curves/BezierCurveAnimator.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/goals/ObjectiveInfoView.h"

namespace quillmoor {

ENGINE_DESCRIBE(FakeProjectile) {
  ENGINE_FIELDS(curveObject, _spriteRenderer, _doNotDestroyOnCompletion, _fakePieceLaunchedAudio);
}

void FakeProjectile::PlayAudioEvent(const std::string& audioKey) {
  // Tested first, so that Instance() is not called when there is no valid manager.
  if (!Match3Manager::IsInstanceValid()) return;
  const auto manager = Match3Manager::Instance();
  if (manager->logic->isMatch3EngineGameStarted && !manager->gameOver) AudioManager::Play(audioKey);
}

void FakeProjectile::LowerGoal(std::string_view iconName, int amount) {
  const auto ui = ZRGame::CurrentUI();
  // An index of -1 covers a missing UI as well as an icon that matches no goal.
  const int index = ui ? ui->GetMatchingObjectiveInfoView(iconName) : -1;
  if (index < 0) return;
  ui->objectiveInfoViews.at(index)
      ->GetComponent<ObjectiveInfoView>()
      ->DecreaseObjectiveCountMultipleTimes(amount);
}

Ref<BezierCurveAnimator> FakeProjectile::CurveAnimator() const {
  return curveObject->GetComponent<BezierCurveAnimator>();
}

void FakeProjectile::AimAt(Vec3 destination) { EffectVisuals::Aim(this, curveObject, destination); }

void FakeProjectile::Start() {
  // The handler is virtual, so a subclass's override runs on arrival although it is bound here.
  CurveAnimator()->OnBezierAnimatorFinished.Add(this, &Self::HandleOnBezierAnimationFinished);
  if (_fakePieceLaunchedAudio.empty()) return;
  SendSpecificLayerPieceToUI::OnSpecificBoardPieceLaunchedToUI.Add(this,
                                                                   &Self::HandleOnPieceLaunched);
}

void FakeProjectile::HandleOnPieceLaunched() {
  // The event is static and shared by all copies, so this one unsubscribes at the first launch it
  // hears of and plays its sound at most once.
  SendSpecificLayerPieceToUI::OnSpecificBoardPieceLaunchedToUI.RemoveAll(this);
  PlayAudioEvent(_fakePieceLaunchedAudio);
}

void FakeProjectile::HandleOnBezierAnimationFinished() {
  CurveAnimator()->OnBezierAnimatorFinished.Remove(this, &Self::HandleOnBezierAnimationFinished);
  // Called before the destruction, so that the callback still receives a live object.
  if (_onFinish) _onFinish(sceneObject);
  if (!_doNotDestroyOnCompletion) Destroy(sceneObject);
}

void FakeProjectile::ChooseSprite(const std::vector<Shared<Sprite>>& choices, int index) {
  if (ListExtensions::IsValidIndex(choices, index)) _spriteRenderer->sprite = choices[index];
}

}  // namespace quillmoor
