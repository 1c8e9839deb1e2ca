#pragma once

#include "game/meta/decoration/model/DecoChoiceObject.h"

namespace quillmoor {

class ConversationCharacterScrimAnimation;
class ModelLoader;

/// The sides of the conversation stage.
enum class Side { None = -1, Left = 0, Right = 1 };

/// What a conversation speaker is: its asset name is its identity on the stage.
class ConversationCharacterData : public Asset {
  ENGINE_TYPE(ConversationCharacterData, Asset)

 public:
  enum class Gender { None, Female, Male };

  std::string developmentId;
  std::string nameLocalizationKey;
  /// The character's template; it carries (or is given) a `ConversationCharacter`.
  Ref<SceneObject> model;
  /// The speaker's height as a share of its stand strip, for the conversation camera.
  float yOffset = 0.f;
  Shared<Sprite> nameplateBackgroundSprite;
  Gender gender = Gender::None;
};

/// A character on the conversation stage: its emotes, its side, and whether it speaks.
class ConversationCharacter : public Component, public IDecoChangeUpdater {
  ENGINE_TYPE(ConversationCharacter, Component)

 public:
  enum class EmoteType {
    Nothing = -1,
    Idle,
    Favor,
    Cheerful,
    Delighted,
    Frustrated,
    Laughing,
    Listening,
    Sad,
    Shy,
    Surprised,
    Thinking,
    Thankyou,
    Favor2,
    Cheerful2,
    Delighted2,
  };

  static constexpr std::string_view EMOTE_PARAMETER = "emote";
  static constexpr std::string_view RIGHT_SIDE_PARAMETER = "isRightSideOfStage";

  Event<Ref<ConversationCharacter>> OnConversationCharacterInitialized;

  /// Loads the model, when there is a loader, and takes its animator.
  Task<> Initialize();
  void DoEmote(EmoteType emote);
  EmoteType activeEmote() const;
  void SetAsCurrentSpeaker();
  void SetAsCurrentListener();
  void SetCharacterSideOfStage(Side side);
  /// A decoration placed on the character's object brings its own animator.
  void OnDecoChoiceObjectSelected(Ref<DecoUpdateData> newObjectData) override;
  Ref<Animator> animator() const { return _animator; }

 protected:
  void Awake() override;

 private:
  Ref<ConversationCharacterScrimAnimation> _conversationCharacterScrimAnimation;
  Ref<ModelLoader> _modelLoader;
  Ref<Animator> _animator;
};

}  // namespace quillmoor
