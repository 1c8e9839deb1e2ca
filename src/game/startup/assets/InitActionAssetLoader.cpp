/*
 * Reports a content catalogue that turns out empty, then completes its step either way, so later
 * steps still run.
 */
#include "engine/assets/Catalogue.h"
#include "game/startup/init/StartUpStep.h"

namespace quillmoor {

/// Opens the catalogue of content.
QUILLMOOR_START_UP_STEP(InitActionAssetLoader, "InitActionServerEnvironmentManager")

Routine InitActionAssetLoader::Perform() {
  if (Catalogue::All().empty()) Log::Error("There is no content in {}", Catalogue::Folder());
  OnComplete();
  co_return;
}

}  // namespace quillmoor
