#pragma once

#include <string>

#include "engine/json/Json.h"

namespace platform {

/// The JSON object in a file. A missing file reads as an empty object; so does a damaged one,
/// which is first set aside as "<path>.damaged" so that the next write does not destroy it.
engine::Json ReadJsonObject(const std::string& path);

}  // namespace platform
