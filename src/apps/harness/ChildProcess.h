#pragma once

#include <functional>

#include "engine/json/Json.h"

namespace harness {

/// One process runs one game, so a command that needs several runs each in a copy of itself, made
/// while no game has been started. Returns what `work` returned there; throws when it threw or
/// crashed.
engine::Json RunInChildProcess(const std::function<engine::Json()>& work);
/// The same, with an empty data folder of its own.
engine::Json RunWithNewSave(const std::function<engine::Json()>& work);

}  // namespace harness
