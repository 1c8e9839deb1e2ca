// Reads every level document and looks for the templates that it names.
#include "apps/harness/Registered.h"
#include "apps/harness/checks/ContentCheck.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Catalogue.h"
#include "game/match3/levels/document/LevelInfo.h"

namespace harness {
namespace {

using namespace quillmoor;

void CheckLevel(const CatalogueEntry& entry) {
  const auto require = [&](std::string_view folder, const std::string& name) {
    const std::string address = fmt::format("Match3/{}/{}.prefab", folder, name);
    if (!Assets::Exists(address))
      Log::Error("{}: there is no template at {}", entry.source, address);
  };
  const Shared<LevelInfo> level = LevelInfo::CreateLevelFromString(entry.body);
  if (!level->layoutPrefab.empty()) require("Layouts", level->layoutPrefab);
  for (const BoardInfo& board : level->boards) {
    for (const std::string& piece : board.BoardPiecePrefabNames) require("BoardPieces", piece);
    for (const std::string& tile : board.TilePrefabNames) {
      if (tile != TileInfo::DEFAULT_ID_TOKEN && tile != TileInfo::EMPTY_ID_TOKEN)
        require("Tiles", tile);
    }
  }
}

void CheckLevels() {
  for (const CatalogueEntry* entry : Catalogue::WithLabel("match3_levels")) {
    Guarded(entry->source, [&] { CheckLevel(*entry); });
  }
}

const Registered<ContentCheck> kLevels({"levels", CheckLevels});

}  // namespace
}  // namespace harness
