#pragma once

#include <string_view>

#include "engine/core/Object.h"

namespace engine::detail {

/// The asset that a described field names, as `Assets::Find` gives it, but asked for by content:
/// the catalogue may let go of it once the scenes whose content alone asked for it are gone.
Shared<Object> FindAssetForContent(std::string_view key, Caster cast);

}  // namespace engine::detail
