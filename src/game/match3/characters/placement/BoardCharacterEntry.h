#pragma once

#include "engine/assets/Asset.h"
#include "engine/json/Json.h"
#include "game/Game.h"
#include "game/match3/config/legacy/LegacyConfigurationData.h"

namespace quillmoor {

/// What a name in a level's "characters" list places, and on which board: a scripted character
/// from a character template, a board actor from its level-data record, or a component template
/// attached under the board. Exactly one of the three is given.
class BoardCharacterEntry : public Asset {
  ENGINE_TYPE(BoardCharacterEntry, Asset)

 public:
  static constexpr std::string_view kAddressPrefix = "Characters/";

  int board = 0;                                 ///< The board's place in the level, from 0.
  std::string script;                            ///< A character template's name.
  std::string templates = "CharacterTemplates";  ///< The text resource that lists the script.
  Json actor;                                    ///< A board actor's level-data record.
  std::string actorType = "CharacterCollectSerializer";  ///< The record's kind.
  /// What the actor is: whether it is immortal, and which abilities its record configures.
  CharacterInfo description;
  std::string component;  ///< A template placed under the board.
  std::string layer =
      "BoardTile";  ///< Where a scripted character stands, and the camera that shows it.
};

}  // namespace quillmoor
