#pragma once

#include "game/Game.h"

namespace quillmoor {

class LevelMapSkinData;
class LevelReplacementData;

/// Where a game mode's lives come from.
class IMatch3LifeStrategy {
 public:
  virtual ~IMatch3LifeStrategy() = default;

  virtual bool HasLife() const = 0;
  virtual int numLives() const = 0;
  virtual int maxLives() const = 0;
  /// A level takes a life with its first destroyed tile, and gives it back when it is won.
  virtual void AddLives(int lives, bool allowOverflow) = 0;
  virtual void ConsumeLife() = 0;
  virtual void ShowOutOfLivesPopup() = 0;
};

/// Which levels a game mode plays, and where it keeps its progress. Numbers count from 1.
class IMatch3LevelStrategy {
 public:
  virtual ~IMatch3LevelStrategy() = default;

  virtual std::string mapName() const = 0;
  virtual int nextLevelNumber() const = 0;
  virtual int numLevels() const = 0;
  virtual void SetLevelProgress(int newLevel) = 0;
  virtual void ShowEndOfLevelsPopup() = 0;
};

/// The rules that a level is played under: those of the main map, or a live event's.
class IMatch3GameMode : public IMatch3LifeStrategy, public IMatch3LevelStrategy {
 public:
  /// The mode of the level in hand, else the game's default one.
  static Shared<IMatch3GameMode> Current();

  virtual bool HasLevelsToPlay() const = 0;
  virtual bool HasWonPreviously(int levelNumber) const = 0;

  /// Loads a level and notes its node on the `BlackBoard`; nothing when the map has no such level.
  /// An empty map name is the mode's own.
  virtual Task<Shared<LevelInfo>> GetLevelInfo(int levelNumber, std::string newMapName) = 0;
  virtual Task<Shared<LevelInfo>> GetLevelInfo(const LevelReplacementData& replacement) = 0;

  /// After a win the next level starts without a return to the meta game.
  virtual bool useContinuousPlayMode() const = 0;
  virtual bool useWinPopup() const = 0;
  /// Whether the player's period of unlimited lives counts here.
  virtual bool hasUnlimitedLives() const = 0;
  /// Replaces the usual location in analytics, unless empty.
  virtual std::string specialZuraLocationID() const = 0;
  /// The id of the live event whose levels these are; empty for the game's own.
  virtual std::string liveEventId() const { return {}; }
  virtual bool hasReducedMovesAtEndGame() const = 0;
  /// Adds to the parameters of the pre-level and retry popups.
  virtual void UpdatePrelevelPopupParameters(ValueMap& paramDictionary) = 0;

  // How the screens around a level dress for the mode; the main map's mode keeps them as they are.
  /// The windows before a level and after a lost one.
  virtual std::string preLevelPopup() const { return "NivoraPreLevelPopup"; }
  virtual std::string retryPopup() const { return "NivoraRetryPopup"; }
  /// Adds to the parameters of the screen that offers an event's moves after a lost level.
  virtual void UpdateEventExtenderParameters(ValueMap& /*parameters*/) const {}
  /// Adds to the parameters of the screen that offers moves when they run out.
  virtual void UpdateExtenderParameters(ValueMap& /*parameters*/) const {}
  /// Whether leaving a level returns to the mode's level map, in `levelMapSkin`, rather than to
  /// the story world.
  virtual bool leavesToLevelMap() const { return false; }
  virtual Shared<LevelMapSkinData> levelMapSkin() const { return nullptr; }
  /// The music cross-faded in as the mode's level map opens; none leaves the music playing.
  virtual std::optional<std::string> levelMapMusic() const { return std::nullopt; }
};

}  // namespace quillmoor
