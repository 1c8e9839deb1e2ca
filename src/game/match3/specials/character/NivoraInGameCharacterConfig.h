#pragma once

#include "engine/assets/Assets.h"
#include "game/Game.h"
#include "game/match3/render/camera/CharacterAspectRatioCamera.h"

namespace quillmoor {

/// How the character beside the board looks and moves.
class NivoraInGameCharacterConfig : public Asset {
  ENGINE_TYPE(NivoraInGameCharacterConfig, Asset)

 public:
  enum class AnimationType {
    None = -1,
    GoodMove,
    GreatMove,
    BestMove,
    Fail,
    Win,
    PowerUpIntro,
    PowerUpTrigger,
    IdleTic,
    NervousTic,
    Wave,
    Purchase,
    ResetToIdle,
    Celebration,
    StayAliveTic,
  };

  enum class Gender { None, Female, Male };

  /// The reaction to a move whose cascade cleared so many tiles.
  struct MoveTypeConfig {
    ENGINE_STRUCT(MoveTypeConfig)

    AnimationType animationType = AnimationType::None;
    int minimumTilesCleared = 0;
    int maximumTilesCleared = 0;  ///< No limit when 0 or less.
  };

  /// One of the animations of a type.
  struct AnimationConfig {
    ENGINE_STRUCT(AnimationConfig)

    AnimationType animationType = AnimationType::None;
    std::string animationTriggerName;
    int animationWeight = 2;
    std::string animationAudioKey;
    float animationAudioDelay = 0;
    Vec2 animationCooldown{};  ///< The least and most seconds until a tic comes again.
    Ref<SceneObject> animationEffectParticleSystem;
    float animationEffectDelay = 0;
  };

  Ref<SceneObject> model;
  Vec2 capsuleColliderOffset{};
  float capsuleColliderRadius = 0.5f;
  float capsuleColliderHeight = 2;
  Shared<AnimatorController> animator;
  std::vector<MoveTypeConfig> moveTypeConfigs;
  std::vector<AnimationConfig> animationConfigs;
  CharacterConfigurationAspectRatio characterConfigurationAspectRatio;

  AssetReference powerupInGameUIRef;  ///< The picture on the meter.
  Ref<SceneObject> chargePieceCollectedEffect;
  Ref<SceneObject> powerUpAwaitingActivationEffect;
  Ref<SceneObject> powerUpActivationEffect;
  float powerUpActivationDelay = 0.25f;
  Gender gender = Gender::None;
};

}  // namespace quillmoor
