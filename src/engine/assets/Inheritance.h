#pragma once

#include "engine/assets/Catalogue.h"

namespace engine {

/// An entry's document with every "base" in it resolved. Worked out once for each entry. Throws
/// `JsonError`, naming the file, for malformed text, a missing base or an entry that includes
/// itself.
const Json& ResolvedDocument(const CatalogueEntry& entry);

}  // namespace engine
