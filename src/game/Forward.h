/*
 * Declares game classes without defining them, so that headers can name them in pointers,
 * references and handles without including one another. Game.h includes it, so these names reach
 * each header that includes Game.h. Code that reads a member, derives from a class or holds one by
 * value needs the full definition.
 */
#pragma once

// The game's classes that its headers name most by reference (`Ref<AbstractTile>`,
// `Shared<MemoryCard>`) without needing their definitions. The .cpp file that uses one
// includes it.

namespace quillmoor {

// A name declared here hides an engine class of the same name throughout this namespace, even
// where the game's definition is not included.
class AbstractLoseCondition;
class AbstractTile;
class AbstractWinCondition;
class ABTestService;
class BezierCurveAnimator;
class BoostConfig;
struct CaptureGrantRewardPopupEvents;
class ChapterData;
class ChapterLocation;
class CharacterConfigData;
class Cinematic;
class DecoChoice;
class DecoQuestion;
class DecoSet;
class DestroyEffect;
class DestroyTilesPair;
class FSM;
class InGameBoostConfig;
struct InputEventArgs;
class InventoryService;
class LevelCharacterInfo;
class LevelInfo;
class LocalizationService;
class Match3BoardPiece;
class Match3SystemInformation;
class MemoryCard;
class MetaBlackboard;
class MetaDecoService;
class MetaGameController;
class MetaGameService;
class ObjectiveInfoView;
class ObjectivesViewer;
struct ObjectiveTileIdentity;
class PlayFabRequestService;
class PopupService;
class ProgressBar;
class Quest;
class QuestData;
class QuestManager;
class RewardData;
class RewardService;
class RoomProgressionManager;
class RoomProgressionMeter;
class SelfContainedAnimation;
class SendSpecificTileToUI;
class SocialService;
class StateMachine;
class TileSpawnRule;
class TilesTriggerListener;
class TimerWidget;
class TimeService;
class TutorialDialogScreen;
class UIElementTag;
class WallPiecesManager;
class ZuraService;

}  // namespace quillmoor
