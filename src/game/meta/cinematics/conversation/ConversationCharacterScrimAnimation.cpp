/*
 * Moves a character's tint, scale and height between a speaking and a listening look. Scrim and
 * UndoScrim both go through Animate, which stops the running routine and then either applies the
 * end look at once or starts AnimationRoutine, which calls Apply each frame. Until the first
 * dialogue line event after Awake, changes are instant, so characters take their opening looks
 * without a visible transition.
 */
#include "game/meta/cinematics/conversation/ConversationCharacterScrimAnimation.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/components/RenderersProvider.h"
#include "game/meta/cinematics/tracks/DialogueTracks.h"

namespace quillmoor {

ENGINE_DESCRIBE(ConversationCharacterScrimAnimation) {
  ENGINE_FIELDS(_renderersProvider, _scaleTransform, _positionTransform, _endingScaleValue,
                _endYPositionValue);
}

void ConversationCharacterScrimAnimation::Awake() {
  DialogueLineBehaviour::OnDialogueLineBehaviourPlay.Add(
      this, &ConversationCharacterScrimAnimation::OnConversationHasStarted);
}

void ConversationCharacterScrimAnimation::OnDestroy() {
  DialogueLineBehaviour::OnDialogueLineBehaviourPlay.Remove(
      this, &ConversationCharacterScrimAnimation::OnConversationHasStarted);
}

// One event is enough, because the flag is not cleared again; the removal in OnDestroy matters for
// a character destroyed before any line played.
void ConversationCharacterScrimAnimation::OnConversationHasStarted() {
  DialogueLineBehaviour::OnDialogueLineBehaviourPlay.Remove(
      this, &ConversationCharacterScrimAnimation::OnConversationHasStarted);
  _conversationHasStarted = true;
}

void ConversationCharacterScrimAnimation::Scrim() {
  Animate(_startingColorRGB, _endingColorRGB, 1.f, _endingScaleValue, 0.f, _endYPositionValue);
}

void ConversationCharacterScrimAnimation::UndoScrim() {
  Animate(_endingColorRGB, _startingColorRGB, _endingScaleValue, 1.f, _endYPositionValue, 0.f);
}

void ConversationCharacterScrimAnimation::KillAnimation() {
  if (_animation) _animation.Stop();
  _animation = nullptr;
}

void ConversationCharacterScrimAnimation::Animate(Color from, Color to, float fromScale,
                                                  float toScale, float fromY, float toY) {
  // Stopped before either branch, so that an older routine cannot write over the new look in a
  // later frame.
  KillAnimation();
  if (!_conversationHasStarted || !IsActiveAndEnabled()) {
    Apply(to, toScale, toY);
    return;
  }
  _animation = StartRoutine(AnimationRoutine(from, to, fromScale, toScale, fromY, toY));
}

void ConversationCharacterScrimAnimation::Apply(Color tint, float scale, float y) {
  tint.a = 1.f;
  if (_renderersProvider) {
    if (_renderersProvider->renderers().empty()) _renderersProvider->SetupRenderers();
    for (const Ref<Renderer>& renderer : _renderersProvider->renderers()) {
      if (!renderer) continue;
      if (const auto sprite = renderer.As<SpriteRenderer>()) {
        // A sprite keeps its own alpha, so a part that is partly transparent stays so; other
        // renderers get the tint with alpha 1.
        sprite->color = Color{tint.r, tint.g, tint.b, sprite->color.a};
      } else {
        renderer->OwnMaterial()->SetColor("_Color", tint);
      }
    }
  }
  if (_scaleTransform) _scaleTransform->SetLocalScale(Vec3(scale));
  // X and z are set to 0, so an offset on those axes has to sit on another transform.
  if (_positionTransform) _positionTransform->SetLocalPosition({0.f, y, 0.f});
}

// The last frame inside the animation's time may fall short of its end, so the end values are
// applied once the time is up; otherwise a slow frame leaves a listener looking like a speaker.
Routine ConversationCharacterScrimAnimation::AnimationRoutine(Color from, Color to, float fromScale,
                                                              float toScale, float fromY,
                                                              float toY) {
  float elapsed = 0.f;
  while (elapsed <= _timeInSecondsForAnimation) {
    // With 0.1 s in all and frames of 0.04 s, t is 0, 0.4 and 0.8, so a scale going from 1 to 0.85
    // passes 0.94 and 0.88. At 0.12 s the loop ends.
    const float t = std::clamp(elapsed / _timeInSecondsForAnimation, 0.f, 1.f);
    Apply(Color{from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                from.b + (to.b - from.b) * t, 1.f},
          fromScale + (toScale - fromScale) * t, fromY + (toY - fromY) * t);
    co_await NextFrame();
    elapsed += Time::DeltaTime();
  }
  Apply(to, toScale, toY);
}

}  // namespace quillmoor
