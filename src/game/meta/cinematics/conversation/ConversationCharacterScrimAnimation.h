/*
 * Declares the component that takes a conversation character between its speaking and listening
 * looks, holding both looks and the handle of the one routine that may run between them.
 */
#pragma once

#include "game/Game.h"

namespace quillmoor {

class RenderersProvider;

/// Darkens, shrinks and lowers a conversation character while it listens.
class ConversationCharacterScrimAnimation : public Component {
  ENGINE_TYPE(ConversationCharacterScrimAnimation, Component)

 public:
  static constexpr float _timeInSecondsForAnimation = 0.1f;

  void OnConversationHasStarted();
  void Scrim();
  void UndoScrim();
  void KillAnimation();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Animate(Color from, Color to, float fromScale, float toScale, float fromY, float toY);
  void Apply(Color tint, float scale, float y);
  Routine AnimationRoutine(Color from, Color to, float fromScale, float toScale, float fromY,
                           float toY);

  Ref<RenderersProvider> _renderersProvider;
  Ref<Transform> _scaleTransform, _positionTransform;
  float _endingScaleValue = 0.85f;
  float _endYPositionValue = 0.17f;
  // The speaker's tint: Scrim starts from it and UndoScrim ends on it.
  Color _startingColorRGB{0.698f, 0.698f, 0.698f, 1.f};
  Color _endingColorRGB{0.34f, 0.31f, 0.38f, 1.f};
  RoutineHandle _animation;
  // While false, a change of look is applied at once instead of animated.
  bool _conversationHasStarted = false;
};

}  // namespace quillmoor
