#include "game/meta/world/story/ChapterEntrances.h"

#include "engine/core/Log.h"

namespace quillmoor {

Task<std::vector<std::string>> FindChaptersOpeningAt(const IEventSetProvider&) {
  NotBuiltYet("world");
  co_return {};
}

}  // namespace quillmoor
