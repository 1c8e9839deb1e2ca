/*
 * Sorts cells into islands by the colours they can receive. While a board is set up, cells with
 * equal first-tile rules share an island; later, each spawner's colours flood along the links from
 * its cell. An island's number is its index in the island list, and a map from position to number
 * answers the queries. The islands last until the next reset, and a set dirty flag makes the next
 * reshuffle grouping rebuild them from the spawners.
 */
#include "game/match3/board/BoardColorIslandsSeparator.h"

#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/BoardPieceKinds.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/spawning/TileSpawnerBehavior.h"

namespace quillmoor {
namespace {

/// The entries that tell an island's colours; a random colour stands for all.
RuleEntryList ExtractSignature(const RuleEntryList& entries) {
  RuleEntryList signature;
  for (const auto& entry : entries) {
    // An entry is passed over only when its tile type is not 0 and neither flag is set.
    if (entry->RuleTileType() != 0 && !entry->isTrigger && !entry->isNotNormalNorTrigger) continue;
    // Drops the colours gathered so far: entries 1, random, 3 give just the random one.
    if (entry->randomColor) return {entry};
    signature.push_back(entry);
  }
  return signature;
}

bool AreSameSignature(const RuleEntryList& first, const RuleEntryList& second) {
  // Order does not matter, so colours 1, 2 equal 2, 1. For two random entries the colour field is
  // ignored, as it does not limit what they make.
  return first.size() == second.size() && std::ranges::all_of(first, [&](const auto& a) {
           return std::ranges::any_of(second, [&](const auto& b) {
             return a->randomColor == b->randomColor && (a->randomColor || a->color == b->color);
           });
         });
}

void MergeIntoSignature(RuleEntryList& signature, const RuleEntryList& entries) {
  // A signature led by a random colour already covers every colour, so there is nothing to add.
  if (entries.empty() || (!signature.empty() && signature.front()->randomColor)) return;
  if (entries.front()->randomColor) {
    signature = entries;
    return;
  }
  for (const auto& entry : entries) {
    const auto equal = [&](const auto& known) { return known->Equals(*entry); };
    // Entries added earlier in this loop count as known too, so repeats within the new entries are
    // also left out.
    if (std::ranges::none_of(signature, equal)) signature.push_back(entry);
  }
}

RuleEntryList NormalEntries(Ref<TileSpawnerBehavior> spawner) {
  // The rules are read after a restart, so asking for the entries resets the spawner as a side
  // effect. At least one rule must exist by then, because front() on an empty vector is undefined.
  spawner->Restart();
  return spawner->tileSpawnRules.front()->ruleEntries;
}

std::string Describe(const RuleEntryList& signature) {
  std::string text;
  for (const auto& entry : signature) {
    text += " " + (entry->randomColor ? "random" : std::to_string(entry->color));
  }
  return text;
}

}  // namespace

BoardColorIslandsSeparator* BoardColorIslandsSeparator::Instance() {
  // Built on the first call and shared by all boards, so islands of an earlier board remain until
  // a reset replaces them.
  static BoardColorIslandsSeparator instance;
  return &instance;
}

void BoardColorIslandsSeparator::ResetColorIslandsConfiguration(Ref<GameBoard> board,
                                                                bool useInitialSpawnRules) {
  // The visited set, the islands and the position map are cleared together: the map holds indices
  // into the island list, and a stale visited cell would stop a flood.
  ResetCache();
  _islands.clear();
  _pieceIslandPairs.clear();
  if (useInitialSpawnRules) {
    BuildFromInitialRules(*board);
  } else {
    BuildFromSpawners(false);
    // Blocked spawners count only if some tile was left without colours. The second pass adds to
    // the first: visited cells stay visited, and open spawners merge their entries again without
    // creating repeats.
    if (!EveryTileHasAnIsland(*board)) BuildFromSpawners(true);
  }
  // What the cells started with says nothing about what falls into them later.
  isDirty = useInitialSpawnRules;
}

void BoardColorIslandsSeparator::BuildFromInitialRules(const GameBoard& board) {
  for (const auto& piece : board.GetAllPiecesInBoard()) {
    if (piece.Is<EmptyBoardPiece>()) continue;
    RuleEntryList& entries = piece->initialTileSpawnRule->ruleEntries;
    // The list is a reference, so the default entry is stored in the piece's own rule and is still
    // there after the build.
    if (entries.empty()) entries.push_back(MakeShared<RuleEntry>());
    // The signature alone decides here; links are not followed, so cells far apart can share an
    // island.
    Join(piece, FindOrAddIsland(ExtractSignature(entries)));
  }
}

void BoardColorIslandsSeparator::BuildFromSpawners(bool includeBlocked) {
  const auto board = Match3Manager::Instance()->gameBoard();
  for (const auto& piece : Match3Manager::Instance()->logic->tileSpawners) {
    // The logic's list can hold empty entries and pieces of other boards; both are skipped.
    if (!piece || piece->Board != board || (!includeBlocked && piece->IsBlocked())) continue;
    const RuleEntryList entries = NormalEntries(piece->GetOrAddComponent<TileSpawnerBehavior>());
    // A spawner on an unvisited cell starts its own flood. One on a visited cell feeds an area
    // already claimed, so its colours widen that island: a flood from a spawner of 1 and 2 that
    // reaches a spawner of 3 ends with 1, 2 and 3.
    if (!_visited.contains(piece->BoardPosition)) {
      Flood(piece, FindOrAddIsland(ExtractSignature(entries)));
    } else if (const auto island = IslandOf(piece); !island) {
      Log::Error("board coord not found");
    } else if (*island >= std::ssize(_islands)) {
      Log::Error("Rule not found");
    } else {
      MergeIntoSignature(_islands[*island].signature, entries);
    }
  }
}

bool BoardColorIslandsSeparator::EveryTileHasAnIsland(const GameBoard& board) const {
  return std::ranges::all_of(board.GetAllPiecesInBoard(), [this](auto piece) {
    // Cells without a tile need no island. An island with an empty signature counts as none here.
    return !piece->Tile() || !GetBoardPieceAvailableRuleEntries(piece).empty();
  });
}

void BoardColorIslandsSeparator::Flood(Ref<Match3BoardPiece> piece, int island) {
  Join(piece, island);
  // Marked before the links are followed; otherwise two cells linked to each other would recurse
  // forever.
  _visited.insert(piece->BoardPosition);
  for (const auto& link : piece->links) {
    // The flood stays among cells with the same colorIslandIndex, so a differing index acts as a
    // border even between linked cells.
    if (link && link->colorIslandIndex == piece->colorIslandIndex &&
        !_visited.contains(link->BoardPosition)) {
      Flood(link, island);
    }
  }
}

void BoardColorIslandsSeparator::Join(Ref<Match3BoardPiece> piece, int island) {
  // Both directions are recorded together, and the map is keyed by position, so the piece must
  // already have its place on the board.
  _islands[island].pieces.push_back(piece);
  _pieceIslandPairs[piece->BoardPosition] = island;
}

std::optional<int> BoardColorIslandsSeparator::FindIsland(const RuleEntryList& signature) const {
  for (int island = 0; island < std::ssize(_islands); ++island) {
    if (AreSameSignature(_islands[island].signature, signature)) return island;
  }
  return std::nullopt;
}

int BoardColorIslandsSeparator::FindOrAddIsland(const RuleEntryList& signature) {
  // Floods from separate spawners with the same colours therefore end up in one island, linked or
  // not.
  if (const auto island = FindIsland(signature)) return *island;
  _islands.push_back({signature, {}});
  // Islands are only appended between resets, so a number handed out stays valid until then.
  return static_cast<int>(_islands.size()) - 1;
}

std::optional<int> BoardColorIslandsSeparator::IslandOf(Ref<Match3BoardPiece> piece) const {
  const auto pair = _pieceIslandPairs.find(piece->BoardPosition);
  return pair == _pieceIslandPairs.end() ? std::nullopt : std::optional(pair->second);
}

RuleEntryList BoardColorIslandsSeparator::GetBoardPieceAvailableRuleEntries(
    Ref<Match3BoardPiece> boardPiece) const {
  const auto island = IslandOf(boardPiece);
  return island ? _islands[*island].signature : RuleEntryList();
}

bool BoardColorIslandsSeparator::AreBoardPiecesInSameIsland(
    Ref<Match3BoardPiece> boardPiece1, Ref<Match3BoardPiece> boardPiece2) const {
  for (const auto& piece : {boardPiece1, boardPiece2}) {
    // Both pieces need an island before the comparison below, since two empty optionals compare
    // equal and would pass as the same island.
    if (IslandOf(piece)) continue;
    std::string positions;
    for (const auto& [position, island] : _pieceIslandPairs) {
      positions +=
          fmt::format("{}{}: {}", positions.empty() ? "" : ", ", position.ToString(), island);
    }
    Log::Error("KeyNotFound: The given key {} was not present in the dictionary {{{}}}",
               piece->BoardPosition.ToString(), positions);
    return false;
  }
  return IslandOf(boardPiece1) == IslandOf(boardPiece2);
}

std::map<int, PieceList> BoardColorIslandsSeparator::GetBoardPiecesToReshuffleByColorIsland(
    const PieceList& piecesToReshuffle, Ref<GameBoard> board) {
  if (isDirty) ResetColorIslandsConfiguration(board, false);
  std::map<int, PieceList> groups;
  // Every island gets a group, even an empty one, so with three islands the keys are always 0, 1
  // and 2.
  for (int island = 0; island < std::ssize(_islands); ++island) groups[island] = {};
  for (const auto& piece : piecesToReshuffle) {
    if (const auto island = IslandOf(piece)) groups[*island].push_back(piece);
  }
  return groups;
}

void BoardColorIslandsSeparator::CheckIfColorSignatureHasChangedForBoardPiece(
    Ref<Match3BoardPiece> boardPiece, Ref<TileSpawnerBehavior> tileSpawnerBehavior) {
  const auto island = IslandOf(boardPiece);
  // FindIsland is empty when no island has these colours, which differs from the piece's number
  // and so also marks the islands dirty. The flag is only set here, never cleared.
  if (!island || island != FindIsland(NormalEntries(tileSpawnerBehavior))) isDirty = true;
}

std::string BoardColorIslandsSeparator::ToString() const {
  std::string text;
  for (int number = 0; const Island& island : _islands) {
    text += fmt::format("Island {}:{}\n{} Pieces:", number++, Describe(island.signature),
                        island.pieces.size());
    for (const auto& piece : island.pieces) text += " " + piece->BoardPosition.ToString();
    text += '\n';
  }
  text += "Pieces: ";
  for (const auto& [coord, island] : _pieceIslandPairs) {
    text += coord.ToString() + " - " + Describe(_islands[island].signature);
  }
  return text;
}

}  // namespace quillmoor
