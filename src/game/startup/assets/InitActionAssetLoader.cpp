#include "engine/assets/Catalogue.h"
#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Opens the catalogue of content.
class InitActionAssetLoader : public InitAction {
  ENGINE_TYPE(InitActionAssetLoader, InitAction)

 public:
  InitActionAssetLoader() : InitAction({"InitActionServerEnvironmentManager"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionAssetLoader) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionAssetLoader");
}

Routine InitActionAssetLoader::Perform() {
  if (Catalogue::All().empty()) Log::Error("There is no content in {}", Catalogue::Folder());
  OnComplete();
  co_return;
}

}  // namespace quillmoor
