#pragma once

#include "game/ui/windows/window/PopupWindowView.h"
#include "game/ui/windows/window/WindowLogic.h"

namespace quillmoor {

/// The animated layers behind a reward.
class BackgroundPopupWindowView : public PopupWindowView {
  ENGINE_TYPE(BackgroundPopupWindowView, PopupWindowView)

 public:
  void SetTrigger(std::string_view trigger);

 private:
  std::vector<Ref<Animator>> backgroundAnimators;
};

/// A popup of those layers, which anyone can show and hide by raising its events.
class BackgroundPopUpWindowLogic : public WindowLogic {
  ENGINE_TYPE(BackgroundPopUpWindowLogic, WindowLogic)

 public:
  static inline Event<> OnOpen, ShowBackground, HideBackground;

  void WindowShown(Ref<Window> window) override;

 protected:
  void Awake() override;
};

/// Shows a character's model, to be collected or passed over.
class CharacterProgressPopupWindowLogic : public WindowLogic {
  ENGINE_TYPE(CharacterProgressPopupWindowLogic, WindowLogic)

 public:
  static inline Event<> OnOpen;
  static inline Event<bool> OnClose;  ///< Whether it was collected.

  /// The model appears with the next update.
  void InstantiateCharacter(std::string modelPath) { prefabName = std::move(modelPath); }
  Ref<Animator> CharacterAnimator() const { return characterAnimator; }
  void CollectLogic() { Close(true); }
  void ContinueLogic() { Close(false); }

  void WindowShown(Ref<Window> window) override;
  void WindowHidden(Ref<Window> window) override;

 protected:
  void Update() override;

 private:
  void Close(bool collected);

  Ref<Transform> characterReference;
  Ref<Animator> characterAnimator;
  std::string prefabName;
  bool isLaunched = false;
  bool isCollect = false;
};

/// An advertisement of a bundle, which can only be closed.
class BundlePromotionPopupWindowLogic : public WindowLogic {
  ENGINE_TYPE(BundlePromotionPopupWindowLogic, WindowLogic)

 public:
  void ClosePopup();
};

}  // namespace quillmoor
