/*
 * Runs a room character's registration, visibility and chatter anchor, and a separate player of
 * idle animations. While enabled, the character is listed in NPCManager and, unless immune,
 * follows the game-wide show setting. Show and Hide share one list of fades, which each empties
 * before adding its own. The tick player waits for its model, then loops: PlayNextTick picks a
 * tick and a delay, PlayTick plays it and calls PlayNextTick again.
 */
#include "game/meta/world/characters/NPCCharacter.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/loop/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Random.h"
#include "game/common/components/RenderersProvider.h"
#include "game/meta/world/characters/ModelLoader.h"
#include "game/meta/world/characters/NPCManager.h"
#include "game/startup/boot/GameManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(NPCCharacter) {
  ENGINE_FIELDS(_id, _chatterBubbleAttachPoint, _chatterBubbleOffset, _renderersProvider,
                _immuneToDebugHide);
  ENGINE_METHODS(Show, Hide);
}
ENGINE_DESCRIBE(NPCTicksPlayer::TickConfiguration) {
  ENGINE_FIELDS(animatorTrigger, tickWeight, repeatingCooldownInSeconds);
}
ENGINE_DESCRIBE(NPCTicksPlayer) { ENGINE_FIELDS(_modelLoader, _tickCooldown, _tickList); }

namespace {

constexpr float kFadeSeconds = 1;

std::vector<Ref<Renderer>> RenderersOf(const Ref<RenderersProvider>& provider,
                                       const NPCCharacter& character) {
  if (provider) return provider->renderers();
  return character.GetComponentsInChildren<Renderer>(Inactive::Include);
}

}  // namespace

// The character.

void NPCCharacter::OnEnable() {
  if (const auto npcs = NPCManager::Instance()) npcs->RegisterNPC(this);
  if (_immuneToDebugHide) return;
  if (const auto game = GameManager::Instance()) {
    game->ShowMetaCharactersChanged.Add(this, &NPCCharacter::OnShowMetaCharactersChanged);
    // The event reports later changes only, so the current setting is applied once here.
    if (!game->ShowMetaCharacters) SetRenderersEnabled(false);
  }
}

void NPCCharacter::OnDisable() {
  if (GameManager::IsInstanceValid())
    GameManager::Instance()->ShowMetaCharactersChanged.Remove(
        this, &NPCCharacter::OnShowMetaCharactersChanged);
  if (NPCManager::IsInstanceValid()) NPCManager::Instance()->UnregisterNPC(this);
}

void NPCCharacter::OnShowMetaCharactersChanged() {
  if (const auto game = GameManager::Instance()) SetRenderersEnabled(game->ShowMetaCharacters);
}

void NPCCharacter::SetRenderersEnabled(bool enabled) {
  for (const auto& renderer : RenderersOf(_renderersProvider, *this))
    if (renderer) renderer->SetEnabled(enabled);
}

Ref<Transform> NPCCharacter::GetChatterAttachTransform() const {
  return _chatterBubbleAttachPoint ? _chatterBubbleAttachPoint : transform;
}

Vec3 NPCCharacter::GetChatterAttachPoint() const {
  const auto attach = GetChatterAttachTransform();
  const Vec3 offset = _chatterBubbleOffset;
  if (glm::dot(offset, offset) < 1e-10f) return attach->Position();
  // The offset follows the attach point's own axes: (0, 2, 0) moves two units along its up
  // direction, however it is turned.
  return attach->Position() + attach->Right() * offset.x + attach->Up() * offset.y +
         attach->Forward() * offset.z;
}

void NPCCharacter::OnDecoChoiceObjectSelected(Ref<DecoUpdateData> newObjectData) {
  if (const auto character = newObjectData.As<DecoUpdateCharacterData>())
    _chatterBubbleAttachPoint = character->chatterBubbleAttachPoint;
}

void NPCCharacter::Show() {
  _isHidden = false;
  // Stops a fade-out that is still running, which would otherwise work against the new fade-in.
  RemoveAndKillAllHideShowTweens();
  for (const auto& renderer : RenderersOf(_renderersProvider, *this)) {
    if (!renderer) continue;
    renderer->SetEnabled(true);
    const auto sprite = renderer.As<SpriteRenderer>();
    if (!sprite) continue;
    _materialTweenForHideable.push_back(tween::Fade(sprite, 1, kFadeSeconds));
  }
}

void NPCCharacter::Hide() {
  _isHidden = true;
  RemoveAndKillAllHideShowTweens();
  for (const auto& renderer : RenderersOf(_renderersProvider, *this)) {
    if (!renderer) continue;
    const auto sprite = renderer.As<SpriteRenderer>();
    if (!sprite) {
      // Only sprites are faded; other renderers switch off at once.
      renderer->SetEnabled(false);
      continue;
    }
    _materialTweenForHideable.push_back(
        tween::Fade(sprite, 0, kFadeSeconds).OnComplete(this, [renderer] {
          // Disabled only at the end so the fade stays visible; tested again because the renderer
          // may be gone a second later.
          if (renderer) renderer->SetEnabled(false);
        }));
  }
}

void NPCCharacter::RemoveAndKillTween(const tween::Tween& fade) {
  fade.Kill();
  std::erase_if(_materialTweenForHideable,
                [&](const tween::Tween& each) { return each.GetPlayback() == fade.GetPlayback(); });
}

void NPCCharacter::RemoveAndKillAllHideShowTweens() {
  for (const auto& fade : _materialTweenForHideable) fade.Kill();
  _materialTweenForHideable.clear();
}

// Idle ticks.

void NPCTicksPlayer::Awake() {
  if (!_modelLoader) return;
  // A model that is already there will not raise the event again, so it is handled directly.
  if (_modelLoader->isLoaded())
    OnModelLoaded(_modelLoader);
  else
    _modelLoader->OnModelLoaded.Add(this, &NPCTicksPlayer::OnModelLoaded);
}

void NPCTicksPlayer::OnModelLoaded(Ref<ModelLoader>) {
  if (_modelLoader) _modelLoader->OnModelLoaded.Remove(this, &NPCTicksPlayer::OnModelLoaded);
  PlayNextTick(_tickCooldown);
}

int NPCTicksPlayer::PickTick(const std::vector<TickConfiguration>& ticks, float now,
                             float random01) {
  std::vector<int> candidates;
  // A tick last played at 10 s with a 5 s cooldown is ready from 15 s on. One never played holds
  // the lowest float, so it is ready from the start.
  for (int i = 0; i < std::ssize(ticks); ++i)
    if (ticks[i].lastPlayed <= now - ticks[i].repeatingCooldownInSeconds) candidates.push_back(i);
  // With everything cooling down, all ticks compete again; only an empty list gives -1.
  if (candidates.empty())
    for (int i = 0; i < std::ssize(ticks); ++i) candidates.push_back(i);
  if (candidates.empty()) return -1;
  float total = 0;
  for (const int i : candidates) total += ticks[i].tickWeight;
  // With weights 1 and 3 and a random value of 0.5, pick is 2: the running sum goes 1, then 4, so
  // the second tick wins.
  const float pick = random01 * total;
  float running = 0;
  for (const int i : candidates) {
    running += ticks[i].tickWeight;
    if (running >= pick) return i;
  }
  return candidates.back();
}

void NPCTicksPlayer::PlayNextTick(Vec2 cooldown) {
  if (_tickPlayerCoroutine) return;
  const int tick = PickTick(_tickList, Time::SinceSceneLoad(), Random::Cosmetic().Value());
  if (tick < 0) return;  // Nothing to play.
  const float delay = Random::Cosmetic().Range(cooldown.x, std::max(cooldown.x, cooldown.y));
  _tickPlayerCoroutine = StartRoutine(PlayTick(tick, delay));
}

Routine NPCTicksPlayer::PlayTick(int tickIndex, float delay) {
  co_await Seconds(delay);
  const auto animator = _modelLoader ? _modelLoader->animator : nullptr;
  if (animator) {
    animator->SetTrigger(_tickList.at(tickIndex).animatorTrigger);
    // Gives the trigger a frame to start a transition, then waits it out, so the state read below
    // is not the one being left.
    co_await NextFrame();
    while (animator && animator->IsInTransition(0)) co_await NextFrame();
    if (animator) {
      const auto state = animator->GetCurrentStateInfo(0);
      // A state 3 s long at speed 1.5 holds the routine for 2 s. Zero speed would divide by zero,
      // and an endless length would never finish.
      if (state.speed != 0 && std::isfinite(state.length))
        co_await Seconds(state.length / state.speed);
    }
  }
  // Must be cleared before PlayNextTick, which returns at once while it is set and would end the
  // loop.
  _tickPlayerCoroutine = nullptr;
  // Stamped after the animation, so the cooldown counts from its end.
  _tickList.at(tickIndex).lastPlayed = Time::SinceSceneLoad();
  PlayNextTick(_tickCooldown);
}

}  // namespace quillmoor
