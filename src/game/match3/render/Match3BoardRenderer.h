#pragma once

#include "game/match3/render/AbstractBoardRenderer.h"

namespace quillmoor {

/// Lays a board's cells out, links them and fills them, and from then on makes all of its tiles.
class Match3BoardRenderer : public AbstractBoardRenderer {
  ENGINE_TYPE(Match3BoardRenderer, AbstractBoardRenderer)

 public:
  /// Runs on a new tile before it initialises.
  using PreInit = Action<Ref<AbstractTile>>;

  static inline Event<> OnDetermineBoardLinksAndNeighbors;
  static inline Event<> OnFinishInit;
  static inline Event<> OnBordersNeedRecalculation;

  // The layout of the level's first board, for code that has no renderer at hand.
  static inline float horizTileDistance = 1.008f, vertTileDistance = 1.008f;
  static inline float horizTileOffset = 0, vertTileOffset = 0;
  static inline float halfHorizTileDistance = 0.504f, halfVertTileDistance = 0.504f;
  static inline float sqrVertTileDistance = 1.008f * 1.008f;
  static inline float maxBoardRowSize = 0, maxBoardColSize = 0;
  static inline float boardYDirectionSign = -1;
  static inline int levelIdx = 0;

  float horizontalTileDistance = 1.008f;
  float horizontalTileOffset = 0;
  float verticalTileDistance = 1.008f;
  float verticalTileOffset = 0;
  float maxTimeDelayedForTilesToAppear = 1;

  Ref<AbstractWinCondition> winConditions;
  Ref<AbstractLoseCondition> loseCondition;
  PieceList pieces;
  std::map<BoardSpawnRuleType, Shared<TileSpawnRule>> spawnRules;
  std::map<int, int> numSpawnedTiles;  ///< By tile type.

  /// Publishes the layout and collects `pieces`.
  void InitializeBoardRenderer();
  void InitComponent() override;
  /// Where a cell lies within the board's object.
  Vec3 CellPosition(BoardCoord coord) const;

  /// While this holds, tiles keep back their appear effects.
  bool hasToWaitToDoAppearEffect() const { return _hasToWaitToDoAppearEffect; }
  void SetHasToWaitToDoAppearEffect(bool wait);
  Routine TilesHaveAppeared(float delay);
  float GetLongestAppearEffect();

  /// The template of a tile type, or nothing.
  Ref<AbstractTile> FindTileTemplate(int tileType) const;
  /// Makes a tile that is on no cell yet. A template with a colour of its own keeps it. Logs an
  /// error and gives nothing for a type without a template.
  Ref<AbstractTile> SpawnSpecificTile(int tileType, int defaultColor, bool isBoardSetup = false,
                                      const PreInit& preInit = {}, bool spawnedByMonolith = false);
  Ref<AbstractTile> SpawnSpecificTileAt(BoardCoord coord, int tileType, int defaultColor,
                                        bool offBoardTile = false, bool isBoardSetup = false,
                                        const PreInit& preInit = {});
  Ref<AbstractTile> SpawnSpecificTileAt(int row, int column, int tileType, int defaultColor,
                                        bool offBoardTile = false, bool isBoardSetup = false,
                                        const PreInit& preInit = {});
  Ref<AbstractTile> SpawnSpecificTileByMonolithAt(BoardCoord coord, int tileType, int defaultColor);

  void AttachTileToBoardAt(Ref<Match3BoardPiece> piece, Ref<AbstractTile> tile, bool offBoardTile,
                           bool isBoardSetup = false, bool resetTilePosition = true);
  void AttachTileToBoardAt(BoardCoord coord, Ref<AbstractTile> tile, bool offBoardTile,
                           bool isBoardSetup = false, bool resetTilePosition = true);
  void ReplaceTileToBoardAt(Ref<Match3BoardPiece> piece, Ref<AbstractTile> tile, bool offBoardTile,
                            bool isBoardSetup = false, bool resetTilePosition = true);

  void IncrementTileCounter(int tileType);
  void DecrementTileCounter(int tileType);

  void InitSpawnRules() { spawnRules.clear(); }
  /// The first rule of a type stays.
  void AddSpawnRule(BoardSpawnRuleType ruleType, Shared<TileSpawnRule> rule);
  Shared<TileSpawnRule> GetSpawnRule(BoardSpawnRuleType ruleType) const;

  /// Replaces a cell by a new piece of that class.
  Ref<Match3BoardPiece> SpawnBoardPiece(int row, int column, const Type& pieceClass,
                                        bool destroyOld);
  void SetupUpdateNewBoardPiece(Ref<Match3BoardPiece> piece, bool recursive);
  void SpawnDarknessSheetRenderer();

  /// To be called whenever cells are added, removed, disabled or enabled.
  static void LaunchEventBordersNeedRecalculation();
  /// Grows `bounds` around everything that is drawn under `root`.
  static void CalculateRecursiveAABB(Ref<SceneObject> root, Bounds& bounds);

 protected:
  void Awake() override;
  void SetupBoardTiles() override { ResetNumTiles(); }
  void SetupBoardRendering() override;
  void RaiseBoardStartedSetupEvent() override;

 private:
  void IndexPieceTemplates();
  void LoadBoardSetupFromHierarchy();
  void ResetNumTiles();
  void DetermineBoardLinksAndNeighbors();
  void FillPiece(Ref<Match3BoardPiece> piece);
  void InitBoardTiles();
  Ref<AbstractTile> PlaceNewTile(BoardCoord coord, Ref<AbstractTile> tile, bool offBoardTile,
                                 bool isBoardSetup);

  std::map<std::string, Ref<Match3BoardPiece>> _piecesDictionary;  ///< By class name.
  bool _hasToWaitToDoAppearEffect = true;
};

}  // namespace quillmoor
