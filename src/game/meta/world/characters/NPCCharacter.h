#pragma once

#include "engine/tween/Tween.h"
#include "game/Game.h"
#include "game/meta/decoration/model/DecoChoiceObject.h"
#include "game/meta/world/IHideable.h"

namespace quillmoor {

class ModelLoader;
class RenderersProvider;

/// A story character standing in a room, found by id when it has something to say.
class NPCCharacter : public Component, public IHideable, public IDecoChangeUpdater {
  ENGINE_TYPE(NPCCharacter, Component)

 public:
  Ref<Component> chatterBubble;  ///< Set by the chatter.

  const std::string& id() const { return _id; }
  Ref<Transform> GetChatterAttachTransform() const;
  Vec3 GetChatterAttachPoint() const;
  /// Takes a new attach point from a decoration that replaces the character.
  void OnDecoChoiceObjectSelected(Ref<DecoUpdateData> newObjectData) override;
  void SetChatterBubbleAttachPoint(Ref<Transform> attachPoint) {
    _chatterBubbleAttachPoint = attachPoint;
  }

  bool isHidden() const override { return _isHidden; }
  void Show() override;
  void Hide() override;
  void RemoveAndKillAllHideShowTweens();
  void RemoveAndKillTween(const tween::Tween& fade);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnShowMetaCharactersChanged();
  void SetRenderersEnabled(bool enabled);

  std::string _id;
  Ref<Transform> _chatterBubbleAttachPoint;
  Vec3 _chatterBubbleOffset = kOne;
  Ref<RenderersProvider> _renderersProvider;
  bool _immuneToDebugHide = false;
  bool _isHidden = false;
  std::vector<tween::Tween> _materialTweenForHideable;
};

/// Plays short idle animations at random moments, one at a time.
class NPCTicksPlayer : public Component {
  ENGINE_TYPE(NPCTicksPlayer, Component)

 public:
  struct TickConfiguration {
    ENGINE_STRUCT(TickConfiguration)
    std::string animatorTrigger;
    float tickWeight = 1;
    float repeatingCooldownInSeconds = 0;  ///< Not picked again so soon while others can be.
    float lastPlayed = std::numeric_limits<float>::lowest();  ///< Seconds into the scene.
  };

  void OnModelLoaded(Ref<ModelLoader> loader);
  void PlayNextTick(Vec2 cooldown);
  Routine PlayTick(int tickIndex, float delay);
  /// The candidate that a uniform value in [0, 1) picks, by weight.
  static int PickTick(const std::vector<TickConfiguration>& ticks, float now, float random01);
  bool isPlaying() const { return bool(_tickPlayerCoroutine); }

 protected:
  void Awake() override;

 private:
  Ref<ModelLoader> _modelLoader;
  Vec2 _tickCooldown{1, 1};
  std::vector<TickConfiguration> _tickList;
  RoutineHandle _tickPlayerCoroutine;
};

}  // namespace quillmoor
