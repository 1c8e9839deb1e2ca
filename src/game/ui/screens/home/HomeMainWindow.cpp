#include "game/ui/screens/home/HomeMainWindow.h"

#include "engine/reflect/Describe.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/ui/screens/loading/LoadingScreen.h"

namespace quillmoor {

ENGINE_DESCRIBE(HomeMainWindow) {
  ENGINE_FIELDS(playButton);
  ENGINE_METHODS(MetaButton);
}

void HomeMainWindow::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  _hasThePlayButtonBeenPressed = false;
}

void HomeMainWindow::MetaButton() {
  if (std::exchange(_hasThePlayButtonBeenPressed, true)) return;
  OnPlayTitleToMetaMusic();
  LoadingScreen::PushLoadingScreen()->LoadScene(QuillmoorConstants::METAGAME_SCENE, false);
}

}  // namespace quillmoor
