/*
 * Drives a stage character through one animator, which receives the emote and the stage side as
 * parameters, while speaking and listening are handed to the scrim animation. The animator can be
 * replaced after Awake, by Initialize with the loaded model's or by a decoration choice with its
 * own. Parameters set before such a swap are not copied to the new animator.
 */
#include "game/meta/cinematics/conversation/ConversationCharacter.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "game/meta/cinematics/conversation/ConversationCharacterScrimAnimation.h"
#include "game/meta/world/characters/ModelLoader.h"

namespace quillmoor {

ENGINE_DESCRIBE(ConversationCharacterData) {
  ENGINE_FIELDS(developmentId, nameLocalizationKey, model, yOffset, nameplateBackgroundSprite,
                gender);
}
ENGINE_DESCRIBE(ConversationCharacter) {
  ENGINE_FIELDS(_conversationCharacterScrimAnimation, _modelLoader, _animator);
}

void ConversationCharacter::Awake() {
  if (!_animator) _animator = GetComponentInChildren<Animator>();
}

Task<> ConversationCharacter::Initialize() {
  if (_modelLoader) {
    co_await _modelLoader->LoadAsset();
    const Ref<SceneObject> model = _modelLoader->modelInstance();
    // A loader that yields no model clears the animator; emotes and side changes then do nothing,
    // and activeEmote answers Nothing.
    _animator = model ? model->GetComponentInChildren<Animator>() : nullptr;
    if (model) model->SetLayerRecursively(sceneObject->Layer());
  }
  // Raised without a loader too, so a listener hears of each Initialize that runs to its end.
  OnConversationCharacterInitialized(this);
}

void ConversationCharacter::DoEmote(EmoteType emote) {
  if (emote == EmoteType::Nothing || !_animator) return;
  _animator->SetInteger(EMOTE_PARAMETER, int(emote));
}

ConversationCharacter::EmoteType ConversationCharacter::activeEmote() const {
  return _animator ? EmoteType(_animator->GetInteger(EMOTE_PARAMETER)) : EmoteType::Nothing;
}

void ConversationCharacter::SetAsCurrentSpeaker() {
  if (_conversationCharacterScrimAnimation) _conversationCharacterScrimAnimation->UndoScrim();
}

void ConversationCharacter::SetAsCurrentListener() {
  if (_conversationCharacterScrimAnimation) _conversationCharacterScrimAnimation->Scrim();
}

void ConversationCharacter::OnDecoChoiceObjectSelected(Ref<DecoUpdateData> newObjectData) {
  if (const auto character = newObjectData.As<DecoUpdateCharacterData>())
    _animator = character->animator;
}

void ConversationCharacter::SetCharacterSideOfStage(Side side) {
  if (_animator) _animator->SetBool(RIGHT_SIDE_PARAMETER, side == Side::Right);
}

}  // namespace quillmoor
