#pragma once

#include <string>
#include <vector>

#include "game/Game.h"
#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

class BoardCharacterEntry;
class Character;

/// Puts a level's characters, board actors and board components onto its boards, once the boards
/// are built and before the first of them becomes the active one. A bad entry is logged and left
/// out; the level stays playable.
class BoardCharacterPlacement {
 public:
  static void PlaceAll(const std::vector<std::string>& names,
                       const std::vector<Ref<Board>>& boards);
  /// Throws, naming what is wrong, when the entry cannot be placed.
  static void Place(const BoardCharacterEntry& entry, const std::vector<Ref<Board>>& boards);

  static Ref<Character> PlaceScript(const BoardCharacterEntry& entry, Ref<Board> board);
  static void PlaceActor(const BoardCharacterEntry& entry, Ref<Board> board);
  static void PlaceComponent(const BoardCharacterEntry& entry, Ref<Board> board);
};

}  // namespace quillmoor
