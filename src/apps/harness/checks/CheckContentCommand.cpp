/*
 * Checks all content in one command and makes the number of logged errors its verdict. The
 * catalogue checks itself first, then the registered checks run one after another, each through
 * Guarded. They return nothing, so a fault counts only when it is logged as an error.
 */
#include "apps/harness/Command.h"
#include "apps/harness/checks/ContentCheck.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/window/OffscreenDisplay.h"

namespace harness {
namespace {

using namespace engine;

int CheckContent(Arguments& arguments) {
  arguments.ExpectEnd();
  Catalogue::CheckAll();
  for (const auto& [name, check] : Registered<ContentCheck>::All()) Guarded(name, check.run);
  // The shutdown comes before the count, so errors logged during it fail the run too.
  FrameLoop::Shutdown();
  fmt::print("{} entries, {} faults\n", Catalogue::All().size(), Log::ErrorCount());
  return Log::ErrorCount() == 0 ? 0 : 1;
}

void CompileShaders() {
  // Optional, so that its construction can fail inside the try block while the display itself
  // lives on through the loop below.
  std::optional<OffscreenDisplay> display;
  try {
    display.emplace();
  } catch (const std::exception& error) {
    return Log::Warning("Shaders are not checked: {}", error.what());
  }
  for (const CatalogueEntry* entry : Catalogue::All()) {
    if (entry->type == "Shader") Graphics::Prepare(*Material::Create(entry->name));
  }
}

const Registered<Command> kCheckContent({
    .name = "check-content",
    .usage = "",
    .help = "Loads all content and names the file of every fault.",
    .run = CheckContent,
});

const Registered<ContentCheck> kShaders({"shaders", CompileShaders});

}  // namespace
}  // namespace harness
