/*
 * Reads the LevelsList asset into a flat list, map after map, and looks levels up in it. Find
 * calls All each time, so every lookup parses the list again.
 */
#include "apps/shared/level/ListedLevel.h"

#include "engine/assets/Assets.h"
#include "game/match3/levels/LevelsJson.h"

namespace apps {

using namespace engine;
using namespace quillmoor;

std::vector<ListedLevel> ListedLevel::All() {
  std::vector<ListedLevel> levels;
  const Json list = Json::Parse(Assets::Get<TextAsset>("LevelsList")->text);
  for (const Json& map : list["maps"].Items()) {
    // Begins again for each map, so the same number can occur on several.
    int number = 0;
    for (const Json& node : map["levelNodes"].Items()) {
      const std::filesystem::path file = node["filename"].AsString();
      levels.push_back({file.stem(), map["mapName"].AsString(), ++number});
    }
  }
  return levels;
}

ListedLevel ListedLevel::Find(std::string_view nameOrNumber) {
  for (const ListedLevel& level : All()) {
    // Numbers are compared as text: "7" finds level 7, "07" does not.
    const bool hasNumber =
        level.map == Match3LevelList::kPrimaryMap && std::to_string(level.number) == nameOrNumber;
    if (hasNumber || level.name == nameOrNumber) return level;
  }
  throw std::runtime_error(fmt::format("There is no level \"{}\"", nameOrNumber));
}

}  // namespace apps
