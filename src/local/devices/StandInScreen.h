#pragma once

#include <string>
#include <string_view>

#include "engine/Engine.h"

namespace engine {
class Text;
}  // namespace engine

namespace local {

/// A copy of the template of a screen that a stand-in draws over the game, kept across scenes
/// until it goes, and not yet shown; empty, with an error that calls the screen `what`, when
/// there is no such template.
engine::Ref<engine::SceneObject> OpenStandInScreen(std::string_view templateName,
                                                   std::string_view what);

/// Writes one of such a screen's labels, if it has that one.
void WriteLabel(const engine::Ref<engine::Text>& label, const std::string& text);

}  // namespace local
