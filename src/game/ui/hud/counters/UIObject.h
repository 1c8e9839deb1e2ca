#pragma once

#include "engine/render/Sprite.h"
#include "game/Game.h"

namespace quillmoor {

/// A widget on the level's HUD that may follow an object on the board.
class UIObject : public Component {
  ENGINE_TYPE(UIObject, Component)

 public:
  Ref<Transform> transformToFollow;
  float fadeTime = 0.5f;
  Ref<Camera> originCamera;  ///< Renders the followed object's layer.

  Ref<RectTransform> RectTransform() const { return rectTransform; }
  virtual void Init() {}
  virtual void FadeIn() {}
  virtual void FadeOut() {}
  void SetVisible(bool /*visible*/) {}
  void SetTransformToFollow(Ref<Transform> follow);
  void FollowTransform();

 protected:
  void Awake() override;
  void LateUpdate() override { FollowTransform(); }
  /// Fades a graphic's opacity to that value.
  void FadeGraphic(Ref<SceneNode> graphic, float alpha);
  virtual void FindParts() {}

  Ref<engine::RectTransform> rectTransform;
  Ref<Transform> _trasform;
};

/// A picture, hidden while it has none.
class UIImage : public UIObject {
  ENGINE_TYPE(UIImage, UIObject)

 public:
  Shared<Sprite> image;
  Vec2 size{20, 20};

  void Init() override;
  void FadeIn() override;
  void FadeOut() override;
  void SetImage(Shared<Sprite> picture);
  void SetSize(Vec2 value);

 protected:
  void FindParts() override;

  Ref<Image> uiImage;
};

class UIText : public UIObject {
  ENGINE_TYPE(UIText, UIObject)

 public:
  std::string text;
  Color textColor = Color::White();

  void Init() override;
  void FadeIn() override;
  void FadeOut() override;
  void SetText(const std::string& value);
  void SetColor(Color color);

 protected:
  void FindParts() override;

  Ref<Text> uiText;
};

/// A background with the pictures drawn over it.
class UIPanel : public UIObject {
  ENGINE_TYPE(UIPanel, UIObject)

 public:
  Shared<Sprite> backgroundImage;

  void Init() override { SetBackground(backgroundImage); }
  void FadeIn() override;
  void FadeOut() override;
  void SetBackground(Shared<Sprite> picture);

 protected:
  void FindParts() override;

  Ref<Image> uiImage;
  std::vector<Ref<Image>> otherImages;
};

/// A progress bar, with separators for a count of two or three.
class UIBar : public UIObject {
  ENGINE_TYPE(UIBar, UIObject)

 public:
  Shared<Sprite> barImage;
  Shared<Sprite> progressBarImage;
  float ammount = 0;
  std::vector<Ref<Image>> imageDecorators;
  std::vector<Ref<Image>> separators;

  void Init() override;
  void FadeIn() override { Fade(1); }
  void FadeOut() override { Fade(0); }
  void SetBarImage(Shared<Sprite> picture);
  void SetBarProgressImage(Shared<Sprite> picture);
  void SetProgress(float value);
  void PlaceSeparators(int count);

 protected:
  void FindParts() override;

 private:
  void Fade(float alpha);

  Ref<Image> bar;
  Ref<Image> progressBar;
};

class UIArrow : public UIObject {
  ENGINE_TYPE(UIArrow, UIObject)

 public:
  void FadeIn() override;
  void FadeOut() override;
  void SetArrowRotation(float degrees);

 protected:
  void FindParts() override;

  Ref<Image> uiImage;
};

}  // namespace quillmoor
