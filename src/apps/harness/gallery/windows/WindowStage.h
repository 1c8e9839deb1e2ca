#pragma once

#include <functional>
#include <string>
#include <vector>

#include "apps/harness/Registered.h"
#include "apps/shared/HeadlessGame.h"
#include "engine/core/Object.h"

namespace quillmoor {
class WindowViewConfiguration;
}  // namespace quillmoor

namespace harness {

/// What stands behind a window in the gallery.
enum class Backdrop {
  start,    ///< Whatever start-up shows first, before the terms are accepted.
  home,     ///< The home screen, past the terms and the age.
  village,  ///< The village, with its welcome reward taken.
  level,    ///< A level of the main map, waiting for a move.
};

/// How the gallery shows one window as a player would meet it: over the screen that opens it, with
/// the data that the game would give it. A window without one opens over the home screen with no
/// parameters. Add one beside the others of its area with `Registered<WindowStage>`.
struct WindowStage {
  std::string name;  ///< The window's id.
  Backdrop backdrop = Backdrop::home;
  /// Runs before the game starts, for what start-up reads: the device, the settings.
  std::function<void()> prepare;
  /// Opens the window once the backdrop is up; by default with no parameters.
  std::function<void(apps::HeadlessGame&)> open;
  /// The parameters that the window opens with, where opening it with them is all there is to do.
  std::function<engine::Shared<quillmoor::WindowViewConfiguration>()> parameters;
  /// Seconds of play between the opening and the picture, for the window's entrance.
  double settle = 3;
  /// The family of pictures that shows the window with each of its kinds of data, if one does;
  /// the windows leave it to that one.
  std::string shownBy;
};

/// The ids of the window database, in its order.
std::vector<std::string> WindowIds();

/// Brings the game to that backdrop.
void ReachBackdrop(apps::HeadlessGame& game, Backdrop backdrop);

/// Opens the estate's store front over the screen, showing the estate's sets as the game would.
void OpenTheEstateStoreFront(apps::HeadlessGame& game);

}  // namespace harness
