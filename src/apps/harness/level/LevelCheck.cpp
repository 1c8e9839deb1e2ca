// Reads every level document and looks for the templates that it names, and for what would stall
// or swamp play: boards past the largest the game plays, fewer than two colours, limits and goals
// out of range or of the wrong type.
#include <optional>
#include <set>

#include "apps/harness/Registered.h"
#include "apps/harness/checks/ContentCheck.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Catalogue.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "platform/storage/Files.h"

namespace harness {
namespace {

using namespace quillmoor;

// As docs/levels.md says, and as the content build refuses beyond them.
constexpr int kLargestBoard = 12;
constexpr int kFewestColors = 2;
constexpr std::int64_t kMostMoves = 500, kMostSeconds = 3600, kMostOfAGoal = 5000;

/// The number of the first line of the level's source that starts with `word` (a directive), or
/// with white space (the grid), where the source is at hand.
std::optional<int> LineOf(const CatalogueEntry& entry, std::string_view word) {
  const auto text = platform::files::TryRead(entry.source);
  if (!text) return std::nullopt;
  int number = 0;
  for (std::size_t start = 0; start < text->size();) {
    const std::size_t end = std::min(text->find('\n', start), text->size());
    const std::string_view line(text->data() + start, end - start);
    ++number;
    const bool matches =
        word.empty()
            ? line.find_first_not_of(" \t") > 0 && line.find_first_not_of(" \t") != line.npos
            : line.starts_with(word) && (line.size() == word.size() || line[word.size()] == ' ');
    if (matches) return number;
    start = end + 1;
  }
  return std::nullopt;
}

void Fault(const CatalogueEntry& entry, std::string_view word, std::string_view fault) {
  if (const auto line = LineOf(entry, word)) {
    Log::Error("{}:{}: {}", entry.source, *line, fault);
  } else {
    Log::Error("{}: {}", entry.source, fault);
  }
}

/// A count of a limit or a goal: a whole number from 1 to `most`.
void CheckCount(const CatalogueEntry& entry, std::string_view word, std::string_view what,
                const Json& count, std::int64_t most) {
  if (!count.IsInt()) {
    Fault(entry, word, fmt::format("{} must be a whole number, not {}", what, count.Dump()));
  } else if (count.AsInt64() < 1 || count.AsInt64() > most) {
    Fault(entry, word, fmt::format("{} must be from 1 to {}, not {}", what, most, count.AsInt64()));
  }
}

void CheckGoals(const CatalogueEntry& entry, const Json& goals) {
  static const std::set<std::string, std::less<>> kCounts = {"numberRequired", "notesToCollect",
                                                             "quiltsToCollect"};
  if (goals.IsArray()) {
    for (const Json& item : goals.Items()) CheckGoals(entry, item);
    return;
  }
  if (!goals.IsObject()) return;
  for (const auto& [key, value] : goals.Members()) {
    if (kCounts.contains(key)) {
      CheckCount(entry, "goal", "a goal", value, kMostOfAGoal);
    } else {
      CheckGoals(entry, value);
    }
  }
}

/// What the source language cannot say but a document may hold.
void CheckPlayable(const CatalogueEntry& entry) {
  const Json document = Json::Parse(entry.body, entry.source);
  bool first = true;
  for (const Json& board : document["boards"].Items()) {
    const Json& rows = board["NumRows"];
    const Json& columns = board["NumCols"];
    if (!rows.IsInt() || !columns.IsInt() || rows.AsInt64() < 1 || columns.AsInt64() < 1 ||
        rows.AsInt64() > kLargestBoard || columns.AsInt64() > kLargestBoard) {
      Fault(entry, "",
            fmt::format("the board is {} by {}, and the game plays at most {} by {}", rows.Dump(),
                        columns.Dump(), kLargestBoard, kLargestBoard));
    }
    const Json& usual = board["spawnRules"][0]["ruleEntries"];
    std::set<std::string> colors;
    for (const Json& rule : usual.Items()) colors.insert(rule["tileToSpawn"].StringOr(""));
    if (static_cast<int>(colors.size()) < kFewestColors) {
      Fault(entry, "colors",
            fmt::format("a board needs at least {} colours, or no tile could ever be matched",
                        kFewestColors));
    }
    if (first) {
      const Json limit = Json::Parse(board["LoseConditions"].StringOr("{}"), entry.source);
      for (const auto& [name, payload] : limit.Members()) {
        if (payload.Contains("startMoves"))
          CheckCount(entry, "moves", "moves", payload["startMoves"], kMostMoves);
        if (payload.Contains("totalTime"))
          CheckCount(entry, "seconds", "seconds", payload["totalTime"], kMostSeconds);
      }
    }
    CheckGoals(entry, Json::Parse(board["WinConditions"].StringOr("{}"), entry.source));
    first = false;
  }
}

/// The templates that cells hide in their tiles, such as a crate's ("NVTile_Crate" holding
/// "A;1;0").
std::vector<std::string> HiddenTiles(const BoardInfo& board) {
  std::vector<std::string> hidden;
  for (const CellInfo& cell : board.Cells) {
    for (const PropertyInfo& property : cell.Tile.Properties.Properties) {
      if (property.ValueType != PropertyType::TILE) continue;
      const std::string text = property.StringValue();
      if (!text.empty()) hidden.push_back(text.substr(0, text.find(';')));
    }
  }
  return hidden;
}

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
    for (const std::string& tile : HiddenTiles(board)) require("Tiles", tile);
  }
  CheckPlayable(entry);
}

void CheckLevels() {
  for (const CatalogueEntry* entry : Catalogue::WithLabel("match3_levels")) {
    Guarded(entry->source, [&] { CheckLevel(*entry); });
  }
}

const Registered<ContentCheck> kLevels({"levels", CheckLevels});

}  // namespace
}  // namespace harness
