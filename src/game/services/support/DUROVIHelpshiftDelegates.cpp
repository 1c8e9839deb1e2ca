#include "game/services/support/DUROVIHelpshiftDelegates.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(DUROVIHelpshiftDelegates) {}

}  // namespace quillmoor
