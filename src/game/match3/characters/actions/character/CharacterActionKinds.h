#pragma once

#include "game/match3/characters/actions/StoredSettings.h"

namespace quillmoor {

class CharacterActions;

enum class AnimationType { ManualFinish, AutoFinishByTime, AutoFinishByNormalizedTime };

class AnimationActionData : public StoredRecord<AnimationActionData> {
  ENGINE_TYPE(AnimationActionData, StoredRecord<AnimationActionData>)

 public:
  AnimationType animType = AnimationType::ManualFinish;
  std::string methodToCall;  ///< An operation of the character's animator.
  float delayToStart = 0;
  float normalizedTime = 1;
  float timeToNextAction = 1;

  void InitFlags() override { showInLevelEditor = false, needAnimator = true; }
  static const StoredSettings<AnimationActionData> kSettings;
};

/// Has the character's animator do something, and finishes by time, by the animation's progress
/// or when told.
class AnimationAction : public ActionOf<AnimationActionData> {
  ENGINE_TYPE(AnimationAction, ActionOf<AnimationActionData>)

 public:
  float timer = 0;
  bool AnimationInitiated = false;

  void OnEnter() override;
  void OnUpdate() override;
  std::string GetName() const override;
  virtual void FinishAnimation() { RaiseOnFinishAction(); }

 private:
  void Call();
};

struct CharacterState {
  ENGINE_STRUCT(CharacterState)

  std::string characterName;  ///< Empty for this character.
  std::string stateName;
  float delay = 0;
};

class ChangeStateActionData : public StoredRecord<ChangeStateActionData> {
  ENGINE_TYPE(ChangeStateActionData, StoredRecord<ChangeStateActionData>)

 public:
  std::vector<CharacterState> changeState;
  bool loop = false;
  int index = 0;  ///< Not stored.

  static const StoredSettings<ChangeStateActionData> kSettings;
  void InitFlags() override { showInLevelEditor = true, needAnimator = false; }
  Json Serialize() const override;
  void Deserialize(const Json& jsonData) override;
};

/// Sends this character or another to a named state of its script, one change an entry.
class ChangeStateAction : public ActionOf<ChangeStateActionData> {
  ENGINE_TYPE(ChangeStateAction, ActionOf<ChangeStateActionData>)

 public:
  Event<> OnFinishStates;

  void OnEnter() override;
  void RaiseOnFinishAction() override;

 private:
  Routine ChangeOther(Ref<CharacterActions> other, CharacterState change);
};

enum class DisplayType { boardPosition, boardPath, screen };

class DisplayEffectActionData : public StoredRecord<DisplayEffectActionData> {
  ENGINE_TYPE(DisplayEffectActionData, StoredRecord<DisplayEffectActionData>)

 public:
  std::string effectPrefabName;
  ActionKey boardPieceKey = ActionKey::currentBoardPiece;
  DisplayType displayType = DisplayType::boardPosition;

  static const StoredSettings<DisplayEffectActionData> kSettings;
};

/// Shows effects on the cells that the script has chosen.
class DisplayEffectAction : public ActionOf<DisplayEffectActionData> {
  ENGINE_TYPE(DisplayEffectAction, ActionOf<DisplayEffectActionData>)

 public:
  std::vector<Ref<SceneObject>> effectsInPath;
  bool created = false;

  void OnEnter() override;
  void DestroyComponent() override;
  void CreateOnPos();
  void CreateOnPath();
};

class DestroyCharacterActionData : public StoredRecord<DestroyCharacterActionData> {
  ENGINE_TYPE(DestroyCharacterActionData, StoredRecord<DestroyCharacterActionData>)

 public:
  float delay = 0;

  static const StoredSettings<DestroyCharacterActionData> kSettings;
};

/// Takes the character off the board after a delay; it never finishes.
class DestroyCharacterAction : public ActionOf<DestroyCharacterActionData> {
  ENGINE_TYPE(DestroyCharacterAction, ActionOf<DestroyCharacterActionData>)

 public:
  void OnEnter() override;
};

}  // namespace quillmoor
