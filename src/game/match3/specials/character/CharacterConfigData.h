#pragma once

#include "game/match3/specials/character/NivoraInGameCharacterConfig.h"

namespace quillmoor {

class PowerUpEffect;

enum class CharacterType { Orlith, Tumbo, Ulvetta };

/// Which destroyed tiles charge the meter.
enum class ChargeType {
  ClearAnyColorToCharge,
  ClearSpecificColorToCharge,
  ClearPowerupPieceToCharge,  ///< Plain tiles and super chargers of the character's colour.
  ClearUniquePieceToCharge,
};

/// A playable character: how its meter charges and what its power-up does.
class CharacterConfigData : public Asset {
  ENGINE_TYPE(CharacterConfigData, Asset)

 public:
  std::string displayName = "New Character";
  std::string characterName = "New Character";  ///< What levels call it.
  std::string characterDescription;
  Shared<NivoraInGameCharacterConfig> nivoraCharacter;
  int chargeFullAmount = 100;  ///< Unless the level gives a charge.
  Shared<Sprite> characterSelectionButtonSprite;
  CharacterType characterType = CharacterType::Orlith;
  std::string nameLocalizationKey;
  ChargeType wayToCharge = ChargeType::ClearAnyColorToCharge;
  int SpecificPieceColor = 0;

  bool isPowerupAutoTriggered = false;
  bool isPowerupInstant = true;  ///< Otherwise it waits for a tap on the board.
  Ref<PowerUpEffect> powerUpEffectPrefab;
  int effectExecutingTimes = 1;
  float effectExecutingDelay = 0;
  Ref<SceneObject> powerUpImminentEffectPrefab;
  float powerUpImminentEffectDestroyDelay = 1;

  bool effectDestroysSetNumberOfTiles = false;
  std::string targetName;  ///< The kind of tile that the effect looks for, or makes.
  bool isRandom = false;   ///< The colour or direction of what it makes.
  int tileColor = 0;
  bool canSpawnTogether = false;
  int chanceToSpawnTogether = 0;  ///< Percent.
  int numberOfTilesToDestroy = 0;
  int numberOfMovesToAdd = 0;
};

/// All playable characters; the first is the default.
class CharacterConfigDataList : public Asset {
  ENGINE_TYPE(CharacterConfigDataList, Asset)

 public:
  std::vector<Shared<CharacterConfigData>> characterConfigDataList;

  Shared<CharacterConfigData> FindConfigDataByName(std::string_view name) const;
};

}  // namespace quillmoor
