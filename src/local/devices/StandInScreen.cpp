/*
 * Makes a hidden screen from a named template and fills in its labels, so that callers share one
 * way to handle gaps: a missing template is logged and gives an empty reference, a missing label
 * is skipped.
 */
#include "local/devices/StandInScreen.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Ui.h"

namespace local {

engine::Ref<engine::SceneObject> OpenStandInScreen(std::string_view templateName,
                                                   std::string_view what) {
  const auto original = engine::Assets::Find<engine::SceneObject>(templateName);
  if (!original) {
    engine::Log::Error("{} \"{}\" is missing", what, templateName);
    return {};
  }
  const engine::Ref<engine::SceneObject> screen = engine::Instantiate(original);
  screen->KeepAcrossScenes();
  return screen;
}

void WriteLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace local
