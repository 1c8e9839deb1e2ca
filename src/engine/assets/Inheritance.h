#pragma once

#include "engine/assets/Catalogue.h"

namespace engine {

/// An entry's document with every "base" in it resolved. Worked out once for each entry, and kept
/// until it is forgotten. Throws `JsonError`, naming the file, for malformed text, a missing base
/// or an entry that includes itself.
const Json& ResolvedDocument(const CatalogueEntry& entry);
/// Lets go of the document of an entry whose one object has been built, unless another entry has
/// inherited from it: the object no longer needs it, and every template that a level brings would
/// otherwise stay in memory twice. It is worked out again if it is asked for.
void ForgetResolvedDocument(const CatalogueEntry& entry);
/// Whether another entry has inherited from this one, so that its document is kept for the next.
bool IsInheritedFrom(const CatalogueEntry& entry);
/// Lets go of every document kept, those kept for later heirs among them. For the end of a burst
/// of loads, such as a scene's, since each scene brings templates of its own.
void ForgetResolvedDocuments();

}  // namespace engine
