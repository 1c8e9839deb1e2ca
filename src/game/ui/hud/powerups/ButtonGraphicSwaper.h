#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The pictures of a power-up's button, and the popup that explains it while it is armed.
class ButtonGraphicSwaper : public Component {
  ENGINE_TYPE(ButtonGraphicSwaper, Component)

 public:
  enum class SwaperStatus { NONE, NORMAL, HIGHLIGHT, DISABLED, LOCKED };

  SwaperStatus currentStatus = SwaperStatus::NONE;
  Ref<SceneObject> popUp;

  void SetNormalSprite() { Show(normalSprite, SwaperStatus::NORMAL); }
  void SetDisableSprite() { Show(disabledSprite, SwaperStatus::DISABLED); }
  void SetLockedSprite() { Show(lockedSprite, SwaperStatus::LOCKED); }
  void SetHighlightSprite();

 protected:
  void Awake() override;

 private:
  void Show(const Shared<Sprite>& sprite, SwaperStatus status);
  void SetStatus(SwaperStatus status);

  Ref<Image> image;
  Shared<Sprite> normalSprite, highlightSprite, disabledSprite, lockedSprite;
  Ref<SceneObject> powerUpCounter;
  std::string popUpTitleText, popUpText;  ///< Keys.
};

}  // namespace quillmoor
