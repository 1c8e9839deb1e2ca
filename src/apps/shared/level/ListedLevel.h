#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace apps {

/// A level of the levels list. These can be asked for before a game has started.
struct ListedLevel {
  std::string name;
  std::string map;
  int number = 0;  ///< On its map, from 1.

  static std::vector<ListedLevel> All();
  /// By its name, or by its number on the main map. Throws when there is none.
  static ListedLevel Find(std::string_view nameOrNumber);
};

}  // namespace apps
