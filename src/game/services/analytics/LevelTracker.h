#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "engine/time/DateTime.h"
#include "game/Game.h"
#include "sdk/analytics/events/Builders.h"

namespace quillmoor {

class AbstractPowerUp;
class DynamicDifficultyController;
class MatchesFinder;
class TileTypeAsset;

/// Counts what happens on the board during a round, and reports the round when it ends by a win,
/// a final loss, a quit or the app closing. It lives and dies with the level's scene.
class LevelTracker : public Component {
  ENGINE_TYPE(LevelTracker, Component)

 public:
  using CustomData = std::vector<std::pair<std::string, std::string>>;

  /// Adds what the running live events counted in the round to its custom data. The events answer
  /// it; without them there is nothing to add.
  static inline std::function<void(CustomData& custom)> addEventCounts;

  /// Adds a value to a round's custom data: a whole number as its digits, anything else as text.
  template <typename Value>
  static void AddCustom(CustomData& custom, std::string key, const Value& value) {
    if constexpr (std::is_integral_v<Value>)
      custom.emplace_back(std::move(key), std::to_string(value));
    else
      custom.emplace_back(std::move(key), std::string(value));
  }

  void CallRoundEndZuraEvent(qv::analytics::event::ResultType resultType);

  /// The round's custom data as it stands, in the order it is reported.
  std::vector<std::pair<std::string, std::string>> RoundCustomData(int attemptAtLevel,
                                                                   double durationSeconds);

 protected:
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  void HandleAppQuitting();
  Ref<DynamicDifficultyController> RoundsDifficulty() const;
  void HandleOnWinGame();
  void HandleOnStartGame(int);
  void HandleExtenderClosed(bool wasFinal);
  void HandleQuit();
  void HandleMatchesFound(Ref<MatchesFinder> finder);
  void HandleShuffleFinished();
  void HandleTriggerTilesCombined(int kindA, int kindB);
  void HandleTriggerTileCreated(Ref<AbstractTile> tile, bool madeByPlayer);
  void HandlePowerUpToggled(Ref<AbstractPowerUp> powerUp);
  void HandleTileDestroyed(Ref<AbstractTile> tile);
  void HandleTileInitialised(Ref<AbstractTile> tile);
  bool IsTrigger(int kind) const;
  /// The count of made or fired pieces of that special kind; none for other kinds.
  int* SpecialCounter(int kind, bool fired);

  int _levelNumber = 0;
  std::string _characterID;
  int _startingMoves = 0;
  int _extraMoves = 0;
  bool _levelWin = false;
  int _numberOfUnitsUntilLoseCondition = 0;
  int _characterPowerFired = 0;
  std::vector<int> _tileColorCleared;
  int _lineClearSpawned = 0, _butterflySpawned = 0, _diamondBombSpawned = 0,
      _rainbowStarSpawned = 0;
  int _lineClearFired = 0, _butterflyFired = 0, _diamondBombFired = 0, _rainbowStarFired = 0;
  std::set<int> _matchUIDs;
  int _matchesFound = 0;
  int _boardShufflesCount = 0;
  int _cascadingSpecialsCount = 0;
  int _appBackgroundedCount = 0;
  std::optional<DateTime> _roundStartTime;  ///< None until a round has started.
  OrderedMap<std::string, int> _triggerTileCombinations;
  std::uint32_t _totalRoundFrames = 0;
  bool _roundStarted = false;
  Shared<TileTypeAsset> _tileTypeAsset;
};

/// Stands in a scene only to leave it at once.
class SceneLoadingTracker : public Component {
  ENGINE_TYPE(SceneLoadingTracker, Component)

 protected:
  void Awake() override;
};

}  // namespace quillmoor
