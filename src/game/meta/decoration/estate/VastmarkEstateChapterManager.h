#pragma once

#include "game/Game.h"
#include "game/meta/world/chapters/ChapterManager.h"

namespace quillmoor {

/// The manager of an estate chapter's scene. It remembers the set the player last looked at in the
/// store front, so that the store reopens on it; the bookmark is not saved.
class VastmarkEstateChapterManager : public ChapterManager {
  ENGINE_TYPE(VastmarkEstateChapterManager, ChapterManager)

 public:
  void BookMarkDecoSet(Shared<DecoSet> decoSet) { _bookMarkedDecoSet = std::move(decoSet); }
  const Shared<DecoSet>& GetDecoSetBookMark() const { return _bookMarkedDecoSet; }

 private:
  Shared<DecoSet> _bookMarkedDecoSet;
};

}  // namespace quillmoor
