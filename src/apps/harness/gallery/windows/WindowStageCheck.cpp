// The gallery's stages follow the window database: a stage whose window was renamed or removed
// would otherwise leave that window to open bare, or hide it from every picture.
#include <algorithm>

#include "apps/harness/checks/ContentCheck.h"
#include "apps/harness/commands/Exhibit.h"
#include "apps/harness/gallery/windows/WindowStage.h"
#include "engine/core/Log.h"

namespace harness {
namespace {

void CheckStages() {
  const std::vector<std::string> ids = WindowIds();
  for (const auto& [name, stage] : Registered<WindowStage>::All()) {
    if (std::ranges::find(ids, name) == ids.end())
      engine::Log::Error("the gallery stages the window \"{}\", which the window database lacks",
                         name);
    if (!stage.shownBy.empty() && !Registered<Exhibit>::Find(stage.shownBy))
      engine::Log::Error("the gallery leaves the window \"{}\" to pictures \"{}\", which it lacks",
                         name, stage.shownBy);
  }
}

const Registered<ContentCheck> kStages({"gallery stages", CheckStages});

}  // namespace
}  // namespace harness
