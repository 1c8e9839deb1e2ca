#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace apps {

/// Finds things as a player would: by what is on the screen. A name may leave out "(Clone)", and
/// may be narrowed by names of ancestors at any distance: "SettingsPopup/Close".
class Onlooker {
 public:
  /// The active objects of that name, then those whose label reads so.
  static std::vector<engine::Ref<engine::SceneObject>> Find(std::string_view nameOrLabel);
  static bool Sees(std::string_view nameOrLabel) { return !Find(nameOrLabel).empty(); }

  /// The active labels, without their rich tags.
  static std::vector<std::string> Texts();
  /// Whether a label contains the text.
  static bool Reads(std::string_view text);

  /// The middle of an object on the screen, if it is there.
  static std::optional<engine::Vec2> PointOf(engine::Ref<engine::SceneObject> object);
  /// Where a tap would reach it now: nothing while it is absent, covered or switched off.
  static std::optional<engine::Vec2> TapPoint(std::string_view nameOrLabel);
  /// The controls that a tap would reach now.
  static std::vector<engine::Ref<engine::SceneObject>> Controls();

  /// The scenes, the controls within reach and the texts, a line each.
  static std::string DescribeScreen();
  /// The active hierarchy under the named objects, or all of it, one object a line.
  static std::string DescribeTree(std::string_view name = {});
};

}  // namespace apps
