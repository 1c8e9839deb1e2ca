/*
 * Gathers the strings and numbers that separate parts of the game must spell alike. Values that
 * depend on the device or the settings are functions, evaluated when called, while fixed ones are
 * compile-time constants. The constants are inline, so every source file that includes them shares
 * one definition. Several are parts of longer names or paths that are joined at run time, so a
 * change to one can alter names built elsewhere.
 */
#pragma once

#include <string>

/// The names, addresses and folders that the whole game shares.
namespace quillmoor::QuillmoorConstants {

// Folders, each ending with "/".
std::string JSON_PERSISTENT_FULL_PATH();
std::string MISSIONS_PERSISTENT_FULL_PATH();
std::string LEVELS_PERSISTENT_FULL_PATH();
std::string TEMP_PERSISTENT_FULL_PATH();
// This folder and the next are built on APPLICATION_DATA_PATH and move with its setting, unlike
// the persistent ones above, which lie in the device's data folder.
std::string JSON_RESOURCES_FULL_PATH();
std::string CHARACTERS_FULL_PATH();
/// Where the shipped content lies; without a trailing "/".
std::string APPLICATION_DATA_PATH();

// Settings of the build.
std::string ENCRYPTION_PASSPHRASE();
// These too are looked up on each call, so a caller that needs one steady value should keep its
// own copy.
std::string GAME_ID();
std::string URL_ASSETS();
std::string PRIVACY_POLICY_URL();
std::string PRIVACY_POLICY_URL_CCPA();
std::string TERMS_OF_SERVICE_URL();
std::string PRIVO_URL();
std::string GDPR_UTL();

// Save and settings
inline constexpr char APP_VERSION_KEY[] = "APP_VERSION";
inline constexpr char MEMORY_CARD[] = "MemoryCard";
// Begins with the whole of MEMORY_CARD, so a search by prefix for the save also finds the backup.
inline constexpr char MEMORY_CARD_BACKUP[] = "MemoryCard_BackUp";
inline constexpr char MEMORY_DECO_INVENTORY_SYSTEM[] = "DecoInventorySystem";
inline constexpr char RETRIES_CONVERSION[] = "RetriesConversion";
inline constexpr char ENCRYPTED_VERSION[] = "1.2.0";
inline constexpr int EVENTS_AND_SALES_TO_ERASE_PERIOD_IN_MONTHS = 6;

// Resource folders and files
inline constexpr char LOCALIZATION_PATH[] = "Localization/";
inline constexpr char TIPS_PATH[] = "Game/Tips/";
inline constexpr char JSON_PATH[] = "Json/";
// This and the next carry no extension, whereas the file names below include ".json". The two
// forms are not interchangeable.
inline constexpr char RESOURCES_CONFIGURATION_FILE[] = "Json/Configuration";
inline constexpr char RESOURCES_LEVELS_FILE[] = "Json/Levels";
inline constexpr char CONFIGURATION_FILENAME[] = "Configuration.json";
inline constexpr char LEVELS_FILENAME[] = "Levels.json";
inline constexpr char DELTA_FILENAME[] = "Delta.json";
inline constexpr char JSON_EXTENSION[] = ".json";
inline constexpr char ZIP_EXTENSION[] = ".zip";
inline constexpr char LEVELS_JSON_PATH[] = "Editor/Game/Levels/";

// Asset addresses
inline constexpr char MATCH3_CONFIG_PATH[] = "Assets/Data/Quillmoor/Match3/Config/";
// Spells out MATCH3_CONFIG_PATH followed by LEVELS_FILENAME, and the next does the same with
// DELTA_FILENAME. Nothing ties them together, so a moved folder has to be changed in all three.
inline constexpr char MAP_CONFIG_JSON_PATH[] = "Assets/Data/Quillmoor/Match3/Config/Levels.json";
inline constexpr char DELTA_JSON_OUTPUT[] = "Assets/Data/Quillmoor/Match3/Config/Delta.json";
inline constexpr char MATCH3_LEVELS_BASE_ADDRESS[] = "match3_levels";
// Starts with the base address above, so a test by prefix for "match3_levels" matches both;
// compare the full text to tell them apart.
inline constexpr char MATCH3_LEVELS_REMOTE_BASE_ADDRESS[] = "match3_levels_remote";

// Scenes
inline constexpr char MAIN_SCENE[] = "1_Main";
// The leading number does not identify a scene: three names here begin with "2_".
inline constexpr char METAGAME_SCENE[] = "2_Metagame";
inline constexpr char LEVEL_MAP_SCENE[] = "2_LevelMap";
inline constexpr char GIZMETBAY_SCENE_FTUE[] = "2_GizmetBay_FTUE";
inline constexpr char GAME_SCENE[] = "3_Game";
inline constexpr char EVENT_SCENE[] = "4_Event";
inline constexpr char GAME_EMPTY[] = "9_Empty";
inline constexpr char CONTENT_UPDATE_SCENE[] = "Scene_ContentUpdate";

// Level documents and maps
inline constexpr char LEVEL_NODES[] = "levelNodes";
inline constexpr char LEVEL_KEY[] = "level";
// Differs from LEVEL_KEY in the capital letter alone, so the two keys are distinct wherever case
// counts.
inline constexpr char LEVEL_TUNNING_KEY[] = "Level";
inline constexpr char EXTRAMOVES_KEY[] = "ExtraMoves";
inline constexpr char PRIMARY_MAP_NAME[] = "Primary";
inline constexpr char ALWAYS_INCLUDE_MAP_NAME[] = "AlwaysInclude";
inline constexpr char WIN_COLLECT_SERIALIZER_NAMESPACE[] =
    "Pelvar.Quillmoor.MatchGame.WinCollectSerializer";

// Loading pictures and UI
inline constexpr char LOADING_IMAGE_MAP_POSTFIX[] = "_Loading";
inline constexpr char LOADING_DEFAULT_IMAGE[] = "Generic_Loading";
inline constexpr char TAG_TUTORIAL_BUTTON[] = "TutorialButton";
inline constexpr char SCRIM_LAYER_NAME[] = "Scrim";

// Tile kinds
inline constexpr char EMPTY_TILE_NAME[] = "Empty";
inline constexpr char CONVEYOR_BELT_TILE_NAME[] = "ConveyorBeltEmptyTile";
inline constexpr char ICE_TILE_NAME[] = "BlockerIce";
inline constexpr char PINE_CONE_TILE_NAME[] = "Pinecone";
inline constexpr char COLLECTIBLESPAWNER_TILE_NAME[] = "CollectibleSpawner";
inline constexpr char JELLY_TILE_NAME[] = "Snow";
inline constexpr char ROPE_TILE_NAME[] = "Rope";
inline constexpr char DROP_TILE_NAME[] = "PetitFour";
inline constexpr char CRATE_TILE_NAME[] = "Crate";
inline constexpr char HOT_COAL_TILE_NAME[] = "HotCoals";
inline constexpr char MOSS_TILE_NAME[] = "Moss";
inline constexpr char CHERRY_TILE_NAME[] = "LingonBerry";
inline constexpr char SUPER_CHARGER_TILE_NAME[] = "SuperCharger";
inline constexpr char WALL_PIECE_TILE_NAME[] = "WallPiece";
inline constexpr char BELL_TILE_NAME[] = "Bell";
inline constexpr char LANTERN_TILE_NAME[] = "Lantern";
inline constexpr char SPLITTER_TILE_NAME[] = "Splitters";
// Also the beginning of ICE_TILE_NAME, "BlockerIce", so a prefix test would take the one for the
// other.
inline constexpr char BLOCKER_TILE_TYPE_NAME[] = "Blocker";
inline constexpr char FROST_CRYSTAL_TILE_NAME[] = "FrostCrystal";
inline constexpr char TROLL_BALL_TILE_NAME[] = "TrollBall";
inline constexpr char SNOW_CONE_TILE_NAME[] = "SnowCone";
inline constexpr char BROKEN_TILE_NAME[] = "BrokenTile";
inline constexpr char QUILTS_TILE_NAME[] = "Quilts";
inline constexpr char WOOD_CARVING_TILE_NAME[] = "WoodCarvingTile";
inline constexpr char SURPRISE_BOX_TILE_NAME[] = "SurpriseBoxTile";
inline constexpr char BELL_PROJECTILE_PREFAB[] = "FakeBellPrefab";
inline constexpr int NORMAL_TILE_CYAN = 3;

// Tile behaviours
inline constexpr char CLEARABLE_BEHAVIOR_NAME[] = "Clearable";
inline constexpr char LIGHT_BEHAVIOR_NAME[] = "Light";
inline constexpr char PORTAL_BEHAVIOR_NAME[] = "Portal";
inline constexpr char STATIONARY_BEHAVIOR_NAME[] = "Stationary";
inline constexpr char DARKNESS_BEHAVIOR_NAME[] = "Darkness";
inline constexpr char FOG_BEHAVIOR_NAME[] = "Fog";
inline constexpr char TILE_SPAWNER_BEHAVIOR_NAME[] = "TileSpawner";

// Combinations, boosts and effects
inline constexpr char COLOR_BOMB[] = "ColorBomb";
// The name of the pair is the single name written twice, "ColorBomb" and "ColorBomb" without a
// separator.
inline constexpr char COLOR_BOMB_COLOR_BOMB[] = "ColorBombColorBomb";
inline constexpr char TROLL_CRYSTAL_COLOR_BOMB[] = "TrollCrystalColorBomb";
inline constexpr char ICE_PICK_BOOST_NAME[] = "IcePick";
// Easily confused with RAINBOW_BOMB_BOOST_NAME: this one is "ColorClear", and that one is
// "Rainbow".
inline constexpr char RAINBOW_CLEAR_BOOST_NAME[] = "ColorClear";
inline constexpr char CHARACTER_POWER_UP_BOOST_NAME[] = "CharacterPowerUp";
inline constexpr char BOMB_AND_LINE_CLEAR_BOOST_NAME[] = "BombAndLineClear";
inline constexpr char RAINBOW_BOMB_BOOST_NAME[] = "Rainbow";
inline constexpr char CROSS_CLEAR_BOOST_NAME[] = "CrossClear";
inline constexpr char DOUBLE_BUTTERFLY_BOOST_NAME[] = "DoubleButterfly";
inline constexpr char EXTENDER_BOMB_BOOST_NAME[] = "ExtenderBomb";
inline constexpr char EXTENDER_BUTTERFLY_BOOST_NAME[] = "ExtenderButterfly";
// Has the same text as EXTRAMOVES_KEY but is a separate constant, so changing one leaves the other
// as it was.
inline constexpr char EXTRA_MOVES_BOOST_NAME[] = "ExtraMoves";
inline constexpr char WIN_STREAK_BOOSTS[] = "WinStreakBoosts";
inline constexpr char NIVORA_DIRECTIONAL_DESTROY_EFFECT[] = "NivoraDirectionalDestroyEffect";

// Ages and timing
inline constexpr int MINIMUM_COPPA_AGE = 13;
inline constexpr int MINIMUM_CCPA_AGE = 16;
inline constexpr float AUDIO_FADE_TIME = 0.5f;

// Environments and remote services
inline constexpr char FORCE_PROD_ENVIRONMENT[] = "FORCE_DEV";
inline constexpr char CONFIG_ROOT[] = "nivora-root-debug";

}  // namespace quillmoor::QuillmoorConstants
