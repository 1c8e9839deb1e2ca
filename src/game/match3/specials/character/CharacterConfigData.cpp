/*
 * Registers the fields of a playable character and of the character list with the engine's
 * reflection, and looks a character up in that list by name.
 */
#include "game/match3/specials/character/CharacterConfigData.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "game/match3/specials/powerups/effects/PowerUpEffect.h"

namespace quillmoor {

ENGINE_DESCRIBE(CharacterConfigData) {
  ENGINE_FIELDS(displayName, characterName, characterDescription, nivoraCharacter, chargeFullAmount,
                characterSelectionButtonSprite, characterType, nameLocalizationKey, wayToCharge,
                SpecificPieceColor, isPowerupAutoTriggered, isPowerupInstant, powerUpEffectPrefab,
                effectExecutingTimes, effectExecutingDelay, powerUpImminentEffectPrefab,
                powerUpImminentEffectDestroyDelay, effectDestroysSetNumberOfTiles, targetName,
                isRandom, tileColor, canSpawnTogether, chanceToSpawnTogether,
                numberOfTilesToDestroy, numberOfMovesToAdd);
}

ENGINE_DESCRIBE(CharacterConfigDataList) { ENGINE_FIELDS(characterConfigDataList); }

// Compares the exact `characterName`, not `displayName`, and the first match wins if two share a
// name. An unknown name gives null, which `SetCharacter` turns into the first character through
// `InitCharacterPowerUp`.
Shared<CharacterConfigData> CharacterConfigDataList::FindConfigDataByName(
    std::string_view name) const {
  for (const auto& character : characterConfigDataList) {
    if (character->characterName == name) return character;
  }
  return nullptr;
}

}  // namespace quillmoor
