#pragma once

#include <string>
#include <vector>

#include "game/Game.h"

namespace quillmoor {

class IEventSetProvider;

/// The uids of the chapters whose first location is `provider`, the last chapter first. Empty when
/// the provider is no location's data, or outside the story world. Reads `provider` before it
/// first waits.
Task<std::vector<std::string>> FindChaptersOpeningAt(const IEventSetProvider& provider);

}  // namespace quillmoor
