#pragma once

#include "game/ui/windows/window/WindowLogic.h"

namespace quillmoor {

/// The title screen, whose play button leads to the village.
class HomeMainWindow : public WindowLogic {
  ENGINE_TYPE(HomeMainWindow, WindowLogic)

 public:
  Event<> OnPlayTitleMusic, OnPlayTitleToMetaMusic;

  void WindowPreShow(Ref<Window> window, bool forward) override;

  /// The play button. Only its first press counts.
  void MetaButton();
  void EnablePlayButton(bool enable) { playButton->SetActive(enable); }

 protected:
  void Start() override { OnPlayTitleMusic(); }

 private:
  Ref<SceneObject> playButton;

  bool _hasThePlayButtonBeenPressed = false;
};

}  // namespace quillmoor
