/*
 * Turns an angle into an animator state and a bool parameter through two fixed tables, one for
 * rolling and one for the hop, then starts the pair in a routine one frame later. The tables
 * number the directions differently, so an angle meant for one must not be passed to the other: 90
 * rolls right but jumps up.
 */
#include "game/match3/obstacles/troll/TrollBallTileRenderer.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match3/effects/common/EffectVisuals.h"

namespace quillmoor {

namespace {

struct Animation {
  int degrees;
  const char* state;
  const char* parameter;
};

constexpr std::array kRolls{Animation{0, "TrollBall_Roll_Down", "RollBallDown"},
                            Animation{90, "TrollBall_Roll_Right", "RollBallRight"},
                            Animation{180, "TrollBall_Roll_Left", "RollBallLeft"},
                            Animation{270, "TrollBall_Roll_Up", "RollBallUp"}};
constexpr std::array kJumps{Animation{0, "TrollBall_Roll_Right_jump", "JumpBallRight"},
                            Animation{90, "TrollBall_Roll_Up_jump", "JumpBallUp"},
                            Animation{180, "TrollBall_Roll_Left_jump", "JumpBallLeft"},
                            Animation{270, "TrollBall_Roll_Down_jump", "JumpBallDown"}};

// The pointer leads into a table of static lifetime, so it stays valid after the return; an angle
// with no entry, such as 360, gives null and the callers start nothing.
const Animation* Find(const std::array<Animation, 4>& table, int degrees) {
  const auto found = std::ranges::find(table, degrees, &Animation::degrees);
  return found == table.end() ? nullptr : &*found;
}

}  // namespace

ENGINE_DESCRIBE(TrollBallTileRenderer) {
  ENGINE_FIELDS(_trollBallSpriteRenderer, _trollBallHitParticleSystem, _trollBallRollingAnimator);
}

void TrollBallTileRenderer::HitTrollBallParticleEffect() {
  EffectVisuals::Burst(_trollBallHitParticleSystem, transform->Position());
}

void TrollBallTileRenderer::SetTrollBallRollingAnimation(int degrees) {
  if (const auto roll = Find(kRolls, degrees))
    StartRoutine(TrollBallAnimationStart(roll->state, roll->parameter));
}

void TrollBallTileRenderer::SetTrollBallJumpAnimation(int degrees) {
  if (const auto jump = Find(kJumps, degrees))
    StartRoutine(TrollBallAnimationStart(jump->state, jump->parameter));
}

// The strings are taken by value because the routine goes on after its caller has returned;
// references to the temporaries made from the table's text would dangle after the first wait.
Routine TrollBallTileRenderer::TrollBallAnimationStart(std::string state, std::string parameter) {
  co_await NextFrame();
  const auto animator = _trollBallRollingAnimator;
  if (!animator) co_return;
  for (int layer = 0; layer < animator->LayerCount(); ++layer) {
    // The first layer that has the state plays it from time 0 and the search ends. The speed and
    // the bool are set even if no layer has it.
    if (!animator->HasState(state, layer)) continue;
    animator->Play(state, layer, 0.f);
    break;
  }
  animator->SetFloat(ROLL_SPEED, 1);
  animator->SetBool(parameter, true);
}

}  // namespace quillmoor
