/*
 * Sends moves, specials and coins flying across the HUD and books them when they land. Bought
 * moves fly to the moves counter and raise its text one by one, special flyers leave that counter
 * for a point on the board, and coins fly to a counter that is created on first use. Coin landings
 * feed LevelCoins and lower skipCoinTotal, which the end of the level uses to work out what a skip
 * still owes.
 */
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/text/Strings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "game/audio/AudioManager.h"
#include "game/economy/flights/HudPrizeAnimation.h"
#include "game/match3/board/score/ScoreSystem.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/flights/TileFlights.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/presentation/curves/BezierCurveAnimator.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/goals/ObjectiveInfoView.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

namespace {

// Offsets that spread the flyers around their origin. They are used in turn, so with five entries
// the sixth flyer starts in the middle again.
constexpr Vec3 kMoveFlyerStarts[] = {
    {0, 0, 0}, {2, 0, 0}, {-2, 0, 0}, {0, 0.65f, 0}, {0, -0.65f, 0}};
constexpr float kNoiseOffsetScale = 4;
constexpr float kNoiseScrollScale = 0.5f;
constexpr float kBurstLifetime = 2;

// The layer is set on the children too, so that no part of the template stays on the layer it was
// made with.
Ref<SceneObject> CreateFlyer(Ref<SceneObject> flyerTemplate, Vec3 position) {
  const Ref<SceneObject> flyer = Instantiate(flyerTemplate, position);
  flyer->SetLayerRecursively(Layers::Index("UI"));
  return flyer;
}

}  // namespace

// Sends one flyer per move and runs the callback once the last has landed. With no effect to fly
// or no moves to show, the callback runs at once; if there were moves, the counter jumps straight
// to the lose condition's number.
void GameUiController::SendExtenderMoveFlyers(Vec3 origin, int moves, Action<> callback,
                                              bool useBezierCurve) {
  if (!_projectileFX || moves < 1) {
    if (const auto limit = Match3Manager::Instance()->LoseCondition(); limit && moves > 0)
      loseConditionText->SetText(std::to_string(limit->NumberOfUnitsUntilLoseCondition()));
    if (callback) callback();
    return;
  }
  // Shared between the landing handlers, which run long after this method has returned.
  const auto completedFlyers = std::make_shared<int>(0);
  const auto arrive = Bind(this, [=, this](Ref<Transform> flyer) {
    LandMoveFlyer();
    Destroy(flyer->sceneObject);
    if (++*completedFlyers == moves && callback) callback();
  });

  const Ref<SceneObject> flyerTemplate = Assets::Get<SceneObject>(_projectileFX.address);
  const Vec3 counter = _movesCounterTransform->Position();
  const bool followsCurve = useBezierCurve && _movesBezierCurveAnimator;
  if (followsCurve) _movesBezierCurveAnimator->SetEndPoint(counter, true);
  for (int i = 0; i < moves; ++i) {
    const Vec3 start = origin + kMoveFlyerStarts[i % std::size(kMoveFlyerStarts)];
    const Ref<Transform> flyer = CreateFlyer(flyerTemplate, start)->transform;
    const float delay = EXTENDER_MOVE_FLYER_INTERVAL * i;
    if (followsCurve) {
      // A negative start time holds the flyer back: the third one begins two intervals before
      // zero.
      _movesBezierCurveAnimator->AddObject(flyer, arrive)->animationTime = -delay;
      continue;
    }
    // These start on a window, so they fly in front of the windows' camera.
    const Vec3 target = WindowManager::Instance()->canvasCamera->ScreenToWorldPoint(
        uiCamera->WorldToScreenPoint(counter));
    // These flyers all set off together, and the delay lengthens their journey instead, so they
    // arrive one interval apart.
    TileFlights::DOMoveNoise(flyer, start, target, EXTENDER_MOVE_FLYER_TRAVEL_TIME + delay,
                             kNoiseOffsetScale, kNoiseScrollScale)
        .OnComplete([land = Action<Ref<Transform>>(arrive), flyer] { land(flyer); });
  }
}

// Counts from the number on display, and text that is no number counts as 0. The text may not pass
// the moves really left: with 5 left, a landing turns "4" into "5", and one more leaves "5" and
// skips the punch and the burst.
void GameUiController::LandMoveFlyer() {
  int turnCount = strings::TryParseInt(loseConditionText->GetText()).value_or(0) + 1;
  const auto limit = Match3Manager::Instance()->LoseCondition().As<LoseMoves>();
  if (limit && turnCount > limit->remainingMoves()) {
    turnCount = limit->remainingMoves();
  } else {
    // Finishes a punch still running from the previous flyer, so that quick landings do not build
    // on a half-scaled counter.
    tween::Kill(_loseCondition, true);
    tween::PunchScale(_loseCondition, kOne * 0.6f, 0.2f, 1, 0);
    FireBuyMovesCounterBurst();
  }
  loseConditionText->SetText(std::to_string(turnCount));
}

void GameUiController::FireMovesCounterBurst() {
  if (_numberFX) Instantiate(_numberFX, _movesCounterTransform);
  AudioManager::Play(_hudEnergySpawnedAudioKey);
}

void GameUiController::FireBuyMovesCounterBurst() {
  if (_buyMovesFX) Destroy(Instantiate(_buyMovesFX, _movesCounterTransform), kBurstLifetime);
  AudioManager::Play(_hudEnergySpawnedAudioKey);
}

// Without an effect an empty object makes the journey, so onFinish still comes at the right time.
// The end point keeps the start's depth, and only x and y come from the destination.
void GameUiController::SendSpecialFlyer(Vec3 destination, float duration,
                                        Action<Ref<SceneObject>> onFinish) {
  const Vec3 start = _movesCounterTransform->Position();
  const Ref<SceneObject> flyer =
      _projectileFX ? CreateFlyer(Assets::Get<SceneObject>(_projectileFX.address), start)
                    : SceneObject::Create("SpecialFlyer");
  const Vec3 end{Vec2(TileFlights::GamePointToUIPoint(destination)), start.z};
  TileFlights::DOMoveNoise(flyer->transform, start, end, duration, kNoiseOffsetScale,
                           kNoiseScrollScale)
      .OnComplete([flyer, onFinish] {
        // The flyer shrinks while its trail fades and is destroyed when that time is up, so
        // onFinish receives an object that will soon be gone.
        tween::Scale(flyer, 0.f, WAIT_FOR_TRAIL_TIME);
        Destroy(flyer, WAIT_FOR_TRAIL_TIME);
        if (onFinish) onFinish(flyer);
      });
}

void GameUiController::SendCoinFlyer(CoinFlyerType kind, Vec3 origin) {
  int amount = GetCoinAmount(kind);
  // Relies on the order of CoinFlyerType: the level rewards must stay at its front, up to
  // EndGameSuperHard. The modifier applies to them alone.
  const bool isLevelReward = kind <= CoinFlyerType::EndGameSuperHard;
  if (isLevelReward && ScoreSystem::CoinAmountModifier)
    amount = ScoreSystem::CoinAmountModifier(amount);
  objectiveInfoViewCanvasGroup->alpha = 0;
  // The very first coins have no counter to fly to, so they create it and land at once without a
  // flight.
  if (!coinCounter) {
    CreateCoinCounter();
    return LandCoins(amount);
  }
  const Ref<HudPrizeAnimation> flight =
      Instantiate(Assets::Get<HudPrizeAnimation>(_hudPrizeAnimation.address), mainCanvasTransform);
  flight->AddOnAnimationCompleteListener(Bind(this, [this, amount] { LandCoins(amount); }));
  flight->PrepareAndLaunchAnimation(Vec3(Vec2(TileFlights::GamePointToUIPoint(origin)), 0));
}

// Starts at zero size and swings slightly past full size before it settles.
void GameUiController::CreateCoinCounter() {
  coinCounter = Instantiate(_coinCounterPrefab, coinCounterParent);
  coinCounter->Initialize(coinCounter->objectiveImage()->sprite, "0", nullptr, nullptr, nullptr,
                          true);
  if (_coinAppearFX) Instantiate(_coinAppearFX, coinCounter->transform);
  coinCounter->transform->SetLocalScale(kZero);
  tween::Scale(coinCounter, 1.f, _coinAppearDuration).SetEase(Ease::OutBack);
}

// The visible counter rises in any case, but LevelCoins does so only without a skip. If a skip has
// paid 9 and a flyer worth 3 then lands, the counter shows 3 more and LevelCoins stays the same.
void GameUiController::LandCoins(int amount) {
  coinCounter->Increment(amount);
  // A skip has paid for all that was still on its way.
  if (!skipButtonePressed) Match3Manager::Instance()->scoreSystem->LevelCoins += amount;
  ActivateAllPowerUps();
  skipCoinTotal -= amount;
}

}  // namespace quillmoor
