#pragma once

#include "game/Game.h"

namespace quillmoor {

class NumberRenderer;

/// The look of a level button: it turns the button's changes of state into animator triggers.
class AbstractLevelButtonRenderer : public Component {
  ENGINE_TYPE(AbstractLevelButtonRenderer, Component)

 public:
  /// The render queue that puts the pins over the map's models.
  static constexpr int kPinRenderQueue = 3002;
  static constexpr char kFontMaterialName[] = "Exo-ExtraBold SDF Material";

  Vec3 rendererScale{0.8f, 0.8f, 0.8f};
  Shared<Material> fontMaterial;

  virtual void InitComponent() {}
  virtual void Activate() {}
  virtual void Enable() {}
  virtual void Disable() {}
  virtual void DirectActivate() {}
  virtual void Desactivate() {}
  virtual void Unlock() {}
  virtual void Lock() {}
  virtual void SetTier(int) {}
  virtual void SetAnimateTier(int) {}
  virtual void SetAsPurchasable() {}
  virtual void ShowHard() {}
  virtual bool HasTileToCollect() { return false; }
  virtual void ShowTileToCollect(Shared<Sprite>) {}

 protected:
  void Awake() override;
  void OnDestroy() override;
};

/// A pin that stands on a node and turns to face the map camera.
class PinButtonRendererBase : public AbstractLevelButtonRenderer {
  ENGINE_TYPE(PinButtonRendererBase, AbstractLevelButtonRenderer)

 public:
  Ref<Animator> animator;
  Ref<SceneObject> hardRibbon;
  Ref<NumberRenderer> levelIndexRenderer;
  Ref<Collider> buttonCollider;

  void InitComponent() override;
  void Activate() override;
  void DirectActivate() override;
  void Desactivate() override;
  void Unlock() override;
  void Lock() override;
  void Enable() override;
  void Disable() override;
  void SetTier(int tier) override;
  void SetAnimateTier(int tier) override;
  void AnimationTier(const std::string& name);
  void ShowHard() override;

 protected:
  void LateUpdate() override;
  virtual bool SkipsFacing() const { return false; }

 private:
  void Trigger(const std::string& name);
  void ShowNumber(bool show);

  Ref<Transform> _transform;
  Ref<Transform> _cameraTransform;
  Vec3 _previousCameraPosition{};
};

/// The pin of a level.
class PinLevelButtonRenderer : public PinButtonRendererBase {
  ENGINE_TYPE(PinLevelButtonRenderer, PinButtonRendererBase)

 public:
  Ref<SceneObject> tileToCollect;
  Ref<SpriteRenderer> tileSpriteRenderer;
  Ref<Renderer> shadow;

  void InitComponent() override;
  bool HasTileToCollect() override { return tileToCollect && tileSpriteRenderer; }
  void ShowTileToCollect(Shared<Sprite> sprite) override;

 protected:
  bool SkipsFacing() const override;

 private:
  bool _shadowExist = false;
};

/// The pin of a gate, which may be bought open.
class PinGateButtonRenderer : public PinButtonRendererBase {
  ENGINE_TYPE(PinGateButtonRenderer, PinButtonRendererBase)

 public:
  void SetAsPurchasable() override;
};

/// Draws a number of up to three digits from a table of digit sprites.
class NumberRenderer : public Component {
  ENGINE_TYPE(NumberRenderer, Component)

 public:
  std::vector<Shared<Sprite>> levelNumbers;  ///< By digit, 0 to 9.
  Ref<SpriteRenderer> levelSingleDecimal;
  Ref<SpriteRenderer> levelDoubleFirstDecimal, levelDoubleSecondDecimal;
  Ref<SpriteRenderer> levelTripleFirstDecimal, levelTripleSecondDecimal, levelTripleThirdDecimal;
  std::string m_value;

  void SetValue(std::string value);
  void Activate();
  void Deactivate();

 protected:
  void Awake() override { SetValue(m_value); }

 private:
  std::vector<Ref<SpriteRenderer>> All() const;
};

/// Draws a progress as two numbers of up to two digits, such as 3/10.
class NumberProgressRenderer : public Component {
  ENGINE_TYPE(NumberProgressRenderer, Component)

 public:
  std::vector<Shared<Sprite>> levelNumbers;
  Ref<SpriteRenderer> levelProgressFirstDecimal, levelProgressSecondDecimal;
  Ref<SpriteRenderer> levelTargetFirstDecimal, levelTargetSecondDecimal;
  std::string m_value;

  void SetValue(std::string value);

 protected:
  void Awake() override { SetValue(m_value); }
};

/// The sprite of a digit character, or none.
Shared<Sprite> DigitSprite(const std::vector<Shared<Sprite>>& digits, char character);

}  // namespace quillmoor
