#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The panel's page that opens each of the testers' windows, as its template lists them.
class DebugWindowsMenu : public Component {
  ENGINE_TYPE(DebugWindowsMenu, Component)

 public:
  struct Entry {
    ENGINE_STRUCT(Entry)

    std::string label;
    std::string window;
  };

  void OnMatch3SystemInformationPressedOpen(Ref<Match3SystemInformation> panel);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<Entry> _windows;
  Ref<SceneObject> _estateMenu;  ///< The estate's debug menu, made when asked for.
  std::string _qaScene;          ///< The testers' scene of small tools; none for no button.
};

}  // namespace quillmoor
