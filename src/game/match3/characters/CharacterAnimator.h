#pragma once

#include "game/match3/characters/CharacterActions.h"

namespace quillmoor {

class RootInformation;

/// Wears a character's model and makes it move. Each kind prepares its own look in
/// `InitCustomRenderer` and reports when it is ready; the runner starts only then.
class CharacterAnimator : public CharacterController {
  ENGINE_TYPE(CharacterAnimator, CharacterController)

 public:
  static constexpr const char* defaultLayer = "FirstLayer";

  std::string rendererPrefab;  ///< The model's template; none when the kind draws itself.
  std::string rendererBundle;
  Ref<Transform> UITransform;  ///< Where counters attach.
  Ref<Transform> characterTranform;
  Ref<Transform> spawnTransform;  ///< Where thrown things start.
  Vec2 sizeOnBoard{1, 1};         ///< Columns and rows it covers.
  bool wasRendererInitializated = false;
  Ref<SceneObject> modelGo;
  Ref<RootInformation> rootInformation;

  void InitController(Ref<quillmoor::Character> owner) override;
  Ref<engine::Animator> MyAnimator();

  template <class T>
  T GetTemporalData(std::string_view key, T fallback) {
    const Value value = TemporalData(key);
    return value.IsEmpty() ? fallback : value.As<T>(std::move(fallback));
  }
  /// The blackboard's value; empty without a character or runner.
  Value TemporalData(std::string_view key);

 protected:
  virtual void InitCustomRenderer() = 0;

  Ref<engine::Animator> myAnimator;
};

/// The marker on the root of a character's model, with the model's three anchors.
class RootInformation : public Component {
  ENGINE_TYPE(RootInformation, Component)

 public:
  Ref<class AbsoluteParentPosition> absoluteParentPosition;
  Ref<Transform> uiTransform;
  Ref<Transform> characterTransform;
  Ref<Transform> spawnTransform;

  void InitComponent();
  Ref<Transform> GetUITransform() const { return uiTransform; }
  Ref<Transform> GetCharacterTransform() const { return characterTransform; }
  Ref<Transform> GetSpawnTransform() const { return spawnTransform; }
};

/// Follows another object's world position, at an offset; not its rotation or scale.
class AbsoluteParentPosition : public Component {
  ENGINE_TYPE(AbsoluteParentPosition, Component)

 public:
  Ref<Transform> parent;
  Vec3 offset{};

  void SetParent(Ref<Transform> follow) { parent = follow; }

 protected:
  void LateUpdate() override;
};

/// A plain helper that knows a character's animator.
class AnimHelper {
 public:
  virtual ~AnimHelper() = default;
  virtual void Init(Ref<CharacterAnimator> charAnimator) { characterAnimator = charAnimator; }

 protected:
  Ref<CharacterAnimator> characterAnimator;
};

}  // namespace quillmoor
