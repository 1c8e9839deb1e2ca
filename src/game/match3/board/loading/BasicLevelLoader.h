#pragma once

#include "game/match3/board/loading/AbstractMatch3Loader.h"

namespace quillmoor {

/// Plays a level that already stands in the scene, or else the built-in example.
class BasicLevelLoader : public AbstractMatch3Loader {
  ENGINE_TYPE(BasicLevelLoader, AbstractMatch3Loader)

 protected:
  Task<> LoadLevelAsync() override;
};

}  // namespace quillmoor
