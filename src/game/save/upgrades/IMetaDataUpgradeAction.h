#pragma once

#include "game/Game.h"

namespace quillmoor {

class MetaUpgradeChapterDataRepresentation;

/// One step that a meta-save upgrade runs on a chapter's rebuilt story state.
class IMetaDataUpgradeAction {
 public:
  virtual ~IMetaDataUpgradeAction() = default;
  virtual Task<> ExecuteUpgradeAction(
      Shared<MetaUpgradeChapterDataRepresentation> chapterDataUpgradeRepresentation) = 0;
};

}  // namespace quillmoor
