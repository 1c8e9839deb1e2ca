#include "game/meta/world/characters/NPCCharacter.h"

#include "engine/reflect/Describe.h"
#include "game/meta/world/characters/ModelLoader.h"
#include "game/startup/components/RenderersProvider.h"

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

Ref<Transform> NPCCharacter::GetChatterAttachTransform() const {
  return _chatterBubbleAttachPoint ? _chatterBubbleAttachPoint : transform;
}
Vec3 NPCCharacter::GetChatterAttachPoint() const {
  const auto attach = GetChatterAttachTransform();
  const Vec3 offset = _chatterBubbleOffset;
  if (glm::dot(offset, offset) < 1e-10f) return attach->Position();
  return attach->Position() + attach->Right() * offset.x + attach->Up() * offset.y +
         attach->Forward() * offset.z;
}
void NPCCharacter::OnDecoChoiceObjectSelected(Shared<DecoUpdateData>) { NotBuiltYet("rooms"); }
void NPCCharacter::Show() {
  _isHidden = false;
  NotBuiltYet("rooms");
}
void NPCCharacter::Hide() {
  _isHidden = true;
  NotBuiltYet("rooms");
}
void NPCCharacter::RemoveAndKillAllHideShowTweens() { ++_fadeGeneration; }
void NPCCharacter::OnEnable() { NotBuiltYet("rooms"); }
void NPCCharacter::OnDisable() {}
void NPCCharacter::OnShowMetaCharactersChanged() {}
void NPCCharacter::SetRenderersEnabled(bool) {}

void NPCTicksPlayer::Awake() { NotBuiltYet("rooms"); }
void NPCTicksPlayer::OnModelLoaded(Ref<ModelLoader>) {}
void NPCTicksPlayer::PlayNextTick(Vec2) {}
Routine NPCTicksPlayer::PlayTick(int, float) { co_return; }
int NPCTicksPlayer::PickTick(const std::vector<TickConfiguration>&, float, float) { return 0; }

}  // namespace quillmoor
