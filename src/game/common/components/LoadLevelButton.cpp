#include "engine/reflect/Describe.h"
#include "game/match3/config/BlackBoard.h"
#include "game/ui/screens/loading/LoadingScreen.h"

namespace quillmoor {

/// A button that starts a level, or the viewer of models, behind the loading screen.
class LoadLevelButton : public Component {
  ENGINE_TYPE(LoadLevelButton, Component)

 public:
  void GotoGame() {
    if (BlackBoard::isLoadingLevel) return;
    BlackBoard::Instance()->levelNumber = levelIndex;
    Load(sceneToLoad);
  }

  void GotoModels() {
    if (!BlackBoard::isLoadingLevel) Load("Trophy Viewer");
  }

 private:
  static void Load(const std::string& scene) {
    BlackBoard::isLoadingLevel = true;
    LoadingScreen::PushLoadingScreen()->LoadScene(scene, true);
  }

  int levelIndex = 0;
  std::string sceneToLoad = "Game";
};

ENGINE_DESCRIBE(LoadLevelButton) {
  ENGINE_FIELDS(levelIndex, sceneToLoad);
  ENGINE_METHODS(GotoGame, GotoModels);
}

}  // namespace quillmoor
