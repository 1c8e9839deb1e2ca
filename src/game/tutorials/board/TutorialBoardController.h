#pragma once

#include "game/match3/board/BoardTypes.h"
#include "game/match3/matching/moves/PossibleMatch.h"
#include "game/startup/boot/Singleton.h"
#include "game/tutorials/board/TutorialBoardTilesLayerController.h"

namespace quillmoor {

class Match;
class ZRConnectionSpawner;

/// A cell of the scripted match, and the kind and layers of what is spawned there.
struct TutorialTile {
  ENGINE_STRUCT(TutorialTile)
  int row = 0;
  int col = 0;
  int tileType = 0;
  int layers = 0;
};

/// The piece the player moves, and which way.
struct TutorialTileToMove {
  ENGINE_STRUCT(TutorialTileToMove)
  int row = 0;
  int col = 0;
  int tileType = 0;
  DirectionToMoveTile dir = DirectionToMoveTile::None;
};

/// A further cell opened in the scrim; its piece is never repainted.
struct ExtraTutorialTile {
  ENGINE_STRUCT(ExtraTutorialTile)
  int row = 0;
  int col = 0;
  bool canBeLocked = true;
};

/// A scripted board: the match the player is to make, and the one move that makes it.
class TutorialBoardConfig : public Object {
  ENGINE_TYPE(TutorialBoardConfig, Object)

 public:
  bool useRandomColor = true;
  int specificColor = 1;
  bool spawnsTilesForTutorials = true;
  bool lockOppositeSwap = false;
  std::vector<TutorialTile> tutorialTiles;
  TutorialTileToMove tutorialTileToMove;
  std::vector<ExtraTutorialTile> extraTilesToHighlight;
  bool hasAutoCorrectNeighborTiles = false;
  bool turnScrimBackOnAfterMatch = true;
  bool lockBoardAfterMatch = false;
};

/// The level's scripted boards: builds the match a tutorial asks for, keeps every other piece from
/// being dragged and the hints quiet, and says when the scripted match has gone.
class TutorialBoardController : public Singleton<TutorialBoardController> {
  ENGINE_TYPE(TutorialBoardController, Component)

 public:
  static constexpr int AUTO_CORRECT_NEIGHBOUR_ITERATIONS = 3;
  /// Draws of a colour, and passes that break stray matches, before the board is left as it is.
  static constexpr int kMostColourDraws = 32;
  static constexpr int kMostMatchBreakingPasses = 8;

  static inline Event<> OnMatchDone;
  static inline Event<> OnSwitchDone;

  /// The cell one step that way; none for `None`.
  static std::optional<BoardCoord> Step(BoardCoord cell, DirectionToMoveTile dir);

  Ref<TutorialBoardTilesLayerController> tutorialBoardTilesLayerController;
  std::string currentGroupId;

  void RunBoardConfigTutorialSetup(Shared<TutorialBoardConfig> config);
  bool InitializeBoard(Shared<TutorialBoardConfig> config);
  void SpawnAndProtectTutorialMatch(Shared<TutorialBoardConfig> config);
  void LockBoard(Shared<TutorialBoardConfig> config, bool applyDarkness, bool force);
  void UnlockInvolvedTiles(Shared<TutorialBoardConfig> config);
  void HighlightInvolvedTiles(Shared<TutorialBoardConfig> config);
  Routine HintMatch(Shared<TutorialBoardConfig> config);
  void UnLockBoard();
  void SetupTapAtTile(BoardCoord tilePos, int tileType);
  void SetupDoubleTapAtTile(Vec2Int tilePos, int tileType);
  void LockInput();
  void UnlockInput();
  void LockHints();
  void UnlockHints();

  void LockTilesLayer(bool applyDarkness, bool force);
  void UnlockTiles(const std::vector<TutorialTileLayerInfo>& tiles);
  void HighlightTiles(const std::vector<TutorialTileLayerInfo>& tiles);
  void DarkenTiles(const std::vector<TutorialTileLayerInfo>& tiles);
  void DarkenHighlightedTiles();
  bool IsHighlightedTile(int row, int col) const;

  /// The scripted match: the tutorial pieces, then the moved one, which moves in `dir`.
  PossibleMatch GetPossibleMatch(const Shared<TutorialBoardConfig>& config);
  Vec3 GetMatchPosition(Shared<TutorialBoardConfig> config);
  DirectionToMoveTile GetMatchDirection(Shared<TutorialBoardConfig> config);
  std::optional<TutorialTileLayerInfo> SearchTutorialLayerInfo(Ref<AbstractTile> tile) const;
  std::vector<Vec3> GetTilesInfoPosition(const std::vector<TutorialTileLayerInfo>& cells) const;
  Vec3 GetTileInfoPosition(TutorialTileLayerInfo cell) const;
  Ref<Match3BoardPiece> GetBoardPiece(int row, int col) const;
  Ref<ZRConnectionSpawner> GetConnectionSpawner();
  void SetBoardExtenderControllerCurrentTiles(int count);

  void HandleOnChangeGroupId(std::string groupId) { currentGroupId = std::move(groupId); }
  void HandleOnStartRunningTutorials();
  void HandleOnFinishRunningTutorials();

  const TileList& allInvolvedTiles() const { return _allInvolvedTiles; }
  Ref<AbstractTile> auxMatchTile() const { return _auxMatchTile; }
  int tutorialColor() const { return _tutorialColor; }
  int smallMatchDestroyedCount() const { return _smallMatchDestroyedCount; }

 protected:
  void OnDestroy() override;

 private:
  static Ref<AbstractTile> TileAt(int row, int col);
  void OnDestroyMatch(Shared<Match> match);
  void OnAnyTileDestroyed(Ref<AbstractTile> tile);
  void OnNewMove(Ref<AbstractTile> tileA, Ref<AbstractTile> tileB);
  void Detach();
  int DrawColourOtherThan(int avoid, int alsoAvoid) const;
  bool ReplaceTileWithOtherColorTile(Ref<AbstractTile> tile, int colorToAvoid,
                                     int secondaryColorToAvoid);
  void AutoCorrectNeighborTilesOfMatch(const TileList& permanent, const TileList& extra);
  void BreakStrayMatches(const TileList& permanent);
  std::vector<TutorialTileLayerInfo> InvolvedCells(const Shared<TutorialBoardConfig>& config,
                                                   bool withTutorialTiles) const;

  Shared<TutorialBoardConfig> _currentTutorialBoardConfig;
  Shared<TutorialBoardConfig> _lastLockedTutorialBoardConfig;
  Shared<TutorialBoardConfig> _highlighterTutorialBoardConfig;
  Shared<TutorialBoardConfig> _lastSpawnedTutorialBoardConfig;
  TileList _allInvolvedTiles;
  Ref<AbstractTile> _auxMatchTile;
  int _tutorialColor = 0;
  int _auxTileColor = 0;
  int _smallMatchDestroyedCount = 0;
  bool _hintsLocked = false;
  bool _inputLocked = false;
  std::vector<TutorialTileLayerInfo> _highlightedTiles;
  Ref<ZRConnectionSpawner> _connectionSpawner;
  /// The piece a tap tutorial made tap-only; it can be moved again once the board is let go.
  Ref<AbstractTile> _tapOnlyTile;
};

}  // namespace quillmoor
