#pragma once

namespace quillmoor {

/// A chapter of the story, or one of the estate.
enum class ChapterType { StoryRoom = 0, VastmarkEstate = 1 };

}  // namespace quillmoor
