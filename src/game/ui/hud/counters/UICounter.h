#pragma once

#include "game/ui/hud/counters/UIObject.h"

namespace quillmoor {

/// How a counter shows a value out of a range.
enum class RenderType { None, Counter, Bar, RangedCounter, DescendentCounter };

/// A counter that a board character or mechanic places on the HUD: a panel, a picture, a text, a
/// bar and an arrow, each optional. Its setters are ignored while it is blocked.
class UICounter : public UIObject {
  ENGINE_TYPE(UICounter, UIObject)

 public:
  Shared<Sprite> background;
  Shared<Sprite> image;
  std::string text;
  float progress = 0;
  std::vector<RenderType> renderTypes;
  bool isBlocked = false;

  void Init() override;
  void FadeIn() override;
  void FadeOut() override;
  void SetData(Shared<Sprite> backgroundPicture, Shared<Sprite> picture, const std::string& value,
               float progressValue);
  void SetBackground(Shared<Sprite> picture);
  void SetImage(Shared<Sprite> picture);
  void SetText(const std::string& value);
  void SetProgress(float value);
  void SetPosition(float x, float y, float z);
  void SetArrowRotation(float degrees);
  void Block(bool blocked) { isBlocked = blocked; }
  /// Shows the value out of the range in each of its render types.
  void RenderData(int value, int range);
  void UpdateData(int value, int range) { RenderData(value, range); }

 protected:
  void FindParts() override;

  Ref<UIPanel> uiPanel;
  Ref<UIImage> uiImage;
  Ref<UIText> uiText;
  Ref<UIBar> uiBar;
  Ref<UIArrow> uiArrow;

 private:
  std::vector<Ref<UIObject>> Parts() const;
};

/// A counter that pulses through its animator's flag while its owner asks it to.
class UICounterSuvolt : public UICounter {
  ENGINE_TYPE(UICounterSuvolt, UICounter)

 public:
  Ref<engine::Animator> animator;
  std::string pulstateBool = "Pulse";

  void Pulsate();
  void Idle();
};

/// The one thing that owners of a counter share.
class IUICounterOwner {
 public:
  virtual ~IUICounterOwner() = default;
  virtual Ref<UICounter> GetUICounter() = 0;
};

/// An effect placed on a board cell, which may take itself away after a while.
class BoardEffect : public Component {
  ENGINE_TYPE(BoardEffect, Component)

 public:
  float startDestroyDelay = -1;  ///< Seconds; never when -1 or less.

  Vec2 BoardPos() const { return boardPos; }
  void SetOnBoard(Vec2 position, Vec2 size, bool overrideDefaultSize);

 protected:
  void Start() override;

 private:
  Vec2 boardPos{-1, -1};
};

}  // namespace quillmoor
