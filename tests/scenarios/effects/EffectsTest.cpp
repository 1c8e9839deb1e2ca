/*
 * Fires match-3 destroy effects on live boards and checks which tiles they remove, when they
 * strike and what state they leave behind. Footprint tests start a level, place pieces, take a
 * snapshot with Freeze, set off the effect, wait until no effect is alive, and then compare two
 * text pictures drawn from that snapshot. Freeze has to follow the placing, so that the snapshot
 * holds the placed pieces, and precede the launch. Refill tests leave out Freeze, because the
 * tiles must fall and match again for ExpectBoardWhole to pass. Tests that leave a level in the
 * middle of an effect use the same check to show that nothing carries over into the next one.
 */
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/match3/effects/common/EffectTargets.h"
#include "game/match3/effects/lines/NivoraDirectionalDestroyEffect.h"
#include "game/match3/effects/rainbow/NivoraRainbowDestroyEffectProjectile.h"
#include "game/match3/effects/replace/CharacterPowerUpEffects.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/match3/matching/spawning/TileSpawnerBehavior.h"
#include "game/match3/obstacles/walls/WallPiecesManager.h"
#include "game/match3/specials/combinations/AbstractTriggersCombined.h"
#include "game/match3/specials/combinations/TriggersCombinedController.h"
#include "game/match3/tiles/TriggerTile.h"
#include "game/presentation/cameras/CameraShake.h"
#include "scenarios/specials/SpecialsTest.h"

namespace quillmoor {
namespace {

// Row first, then column. The two cells are side by side, so a piece on one can be swapped with a
// piece on the other.
constexpr BoardCoord kCenter{4, 4}, kLeftOfCenter{4, 3};

/// Whether a cell so many rows and columns from the centre is cleared.
using Footprint = bool (*)(int rows, int columns);
// The footprints receive absolute distances, so the sum is zero only on the centre itself.
bool OneCell(int rows, int columns) { return rows + columns == 0; }
bool Square3(int rows, int columns) { return std::max(rows, columns) <= 1; }
// A distance of at most 2 in both directions gives 5 by 5 cells: (2, 2) is inside, (0, 3) is
// outside.
bool Square5(int rows, int columns) { return std::max(rows, columns) <= 2; }
// Steps along rows and columns add up: (1, 1) and (0, 2) are inside, (1, 2) is outside.
bool Diamond(int rows, int columns) { return rows + columns <= 2; }
bool Row(int rows, int) { return rows == 0; }
bool Column(int, int columns) { return columns == 0; }
bool Cross(int rows, int columns) { return std::min(rows, columns) == 0; }
// The smaller distance decides, which gives three full rows and three full columns: (1, 4) is
// inside because its row is next to the centre's, (2, 2) is outside.
bool TripleCross(int rows, int columns) { return std::min(rows, columns) <= 1; }
bool Everything(int, int) { return true; }

class EffectsTest : public SpecialsTest {
 protected:
  void Restart() {
    StartLevel("power-yard");
    Game().StepSeconds(1);
  }

  /// Pins the plain tiles, so that nothing but the effect removes one, and notes every tile.
  void Freeze() {
    // A test may restart the level several times, and cells noted on an earlier board must not
    // show up in the next picture.
    _before.clear();
    for (const auto& tile : Manager()->gameBoard()->GetAllTilesInBoard()) {
      // The colour is copied beside the reference because the tile may be gone by the time the
      // colour is asked for.
      _before[tile->BoardPiece()->BoardPosition] = {tile, tile->tileColor};
      // Power pieces are noted like the rest but keep their gravity and matching flags.
      if (tile->isTrigger) continue;
      tile->gravity->SetAffectedByGravity(false);
      tile->canBeTileMatched = tile->canBeSquareMatched = false;
    }
  }

  static Ref<SceneObject> Template(std::string_view name) { return Assets::Get<SceneObject>(name); }
  // Finds an effect of any derived type, so a wait on this also covers effects that another effect
  // has launched.
  static bool IsEffectAlive() { return bool(FindComponent<DestroyEffect>()); }

  void WaitForEffects() {
    // This also holds before an effect has begun, so tests that call Level().Swap first step until
    // IsEffectAlive. A failed assertion returns from this helper only; the calling test goes on to
    // its own checks.
    ASSERT_TRUE(Game().StepUntil([] { return !IsEffectAlive(); }, 20));
    Game().StepSeconds(0.1);
  }

  /// A picture of the board with a # wherever `isMarked` holds.
  std::string Draw(const std::function<bool(Cell)>& isMarked) const {
    std::string picture;
    // Only cells noted by Freeze are drawn, so a cell that held no tile is missing from both
    // pictures of a comparison and cannot make them differ. A new line begins at column 0, which
    // relies on the map going through the cells row by row.
    for (const auto& [cell, tile] : _before) {
      if (cell.col == 0) picture += '\n';
      picture += isMarked(cell) ? '#' : '.';
    }
    return picture;
  }
  std::string Cleared() const {
    return Draw([this](Cell cell) {
      // The noted tile is followed, not the cell: if another tile has since come to the cell, it
      // still counts as cleared. The lookup cannot fail, because Draw passes only cells taken from
      // the same map.
      const auto tile = _before.at(cell).first;
      return !tile || tile->isDestroying;  // A goal tile lives on while it flies to its goal.
    });
  }
  std::string Around(Footprint footprint) const {
    return Draw([=](Cell cell) {
      // Cell {3, 6} becomes (1, 2), for example, which Square5 accepts and Square3 rejects.
      return footprint(std::abs(cell.row - kCenter.row), std::abs(cell.col - kCenter.col));
    });
  }
  std::string RedAndCenter() const {
    // Uses the colour noted by Freeze, so the picture is the same before and after the red tiles
    // are destroyed. The centre is added because the piece or target that starts the effect goes
    // too, whatever its colour.
    return Draw([this](Cell cell) { return cell == kCenter || _before.at(cell).second == kRed; });
  }

  // Not for use after Freeze: the tiles it pinned would fail the gravity check below.
  void ExpectBoardWhole() {
    Level().WaitForStableBoard();
    // This flag is static, so it outlives the level that set it; left on, it would hold back the
    // refill of a later board.
    EXPECT_FALSE(TileSpawnerBehavior::forceStopSpawn);
    EXPECT_FALSE(Manager()->boardShuffleController->IsShufflingBlocked());
    int tiles = 0;
    for (const auto& piece : Manager()->gameBoard()->GetAllPiecesInBoard()) {
      const auto tile = piece->Tile();
      // Has to be fatal, since the next check reads through the tile.
      ASSERT_TRUE(tile) << piece->ToString();
      EXPECT_TRUE(piece->allowTileFalling && tile->gravity->AffectedByGravity() &&
                  tile->isDestructible() && !tile->cantBeTarget() && !tile->isBroken() &&
                  !tile->IsMatched())
          << piece->ToString();
      ++tiles;
    }
    // By now each cell has been seen to hold a tile, so a higher count in the scene means a tile
    // that belongs to no cell.
    EXPECT_EQ(std::ssize(FindComponents<AbstractTile>()), tiles) << "A tile is left on no cell";
  }

  // Swaps in the effects of another combination asset by position: combination 0 takes entry 0,
  // and so on. The asset therefore needs at least as many entries, in the same order. It changes
  // the manager of the level that is running, so it has to come after Restart.
  static void UseCombinations(std::string_view assetName) {
    const auto asset = Assets::Get<AssetTriggersCombined>(assetName);
    const auto& combinations = Manager()->triggersCombinedController->triggersCombined;
    for (std::size_t i = 0; i < combinations.size(); ++i) {
      combinations[i]->UseEffect(asset->destroyEffects[i].destroyEffect);
    }
  }

  void DragThrough(const std::vector<Cell>& cells) {
    Vec2 point{};
    for (const Cell& cell : cells) {
      // The cell must hold a tile, as the touch is aimed at the tile's own position on the screen.
      // The point is declared outside the loop because the release at the end reuses the last one.
      point = Manager()->gameCamera->WorldToScreenPoint(TileAt(cell)->transform->Position());
      &cell == &cells.front() ? Input::InjectTouchDown(point) : Input::InjectTouchMove(point);
      // Time passes between the points so that the game sees each one; without it the moves would
      // pile up before a single step.
      Game().StepSeconds(0.1);
    }
    Input::InjectTouchUp(point);
  }

 private:
  // The board as Freeze found it: for each cell, its tile and that tile's colour. A reference
  // reads as empty once its tile is gone, which is how Cleared recognises a removed tile.
  std::map<Cell, std::pair<Ref<AbstractTile>, int>> _before;
};

TEST_F(EffectsTest, APowerPieceClearsItsFootprint) {
  const std::tuple<int, const char*, Footprint> cases[] = {
      {Kind::BOMB, "ZRDestroyEffect_Bomb", Square3},
      {Kind::BOMB, "ZRDestroyEffect_3x3Clear", Square3},
      {Kind::BOMB, "BombDestroyEffect", Square3},
      {Kind::BOMB, "NivoraButterflyDestroyEffect",
       [](int rows, int columns) { return rows + columns <= 1; }},
      {Kind::DIRECTIONAL_HOR, "NivoraDirectionalDestroyEffect", Row},
      {Kind::DIRECTIONAL_VER, "NivoraDirectionalDestroyEffect", Column},
      {Kind::DIRECTIONAL_HOR, "LineDestroyEffect", Row},
      {Kind::DIRECTIONAL_VER, "DirectionalDestroyEffect", Column},
      {Kind::COLORBOMB, "ZRDestroyEffect_BasicColorBomb", nullptr},
      {Kind::COLORBOMB, "ColorBombDestroyEffect", nullptr}};
  // A null footprint marks the effects that go by colour; they are expected to take the red tiles
  // and the bomb itself.
  for (const auto& [kind, effect, footprint] : cases) {
    SCOPED_TRACE(effect);
    Restart();
    const auto piece = Place(kCenter, kind).As<TriggerTile>();
    // The effect has to be replaced before Destroy, which is what sets it off. This lets one kind
    // of piece be tried with several effects.
    piece->triggerEffect = AssetReference(effect);
    Freeze();
    piece->Destroy();
    WaitForEffects();
    EXPECT_EQ(Cleared(), footprint ? Around(footprint) : RedAndCenter());
  }
}

TEST_F(EffectsTest, APowerPieceStrikesItsNeighbourOnTime) {
  // A bomb destroys what its volume holds 0.7 s after its launch; a line shatters each tile
  // 0.8 s after reaching it.
  const std::tuple<int, Cell, bool, float> cases[] = {{Kind::BOMB, {4, 5}, false, 0.7f},
                                                      {Kind::BOMB, {5, 5}, false, 0.7f},
                                                      {Kind::DIRECTIONAL_HOR, {4, 5}, true, 0.8f},
                                                      {Kind::DIRECTIONAL_VER, {5, 4}, true, 0.8f}};
  for (const auto& [kind, neighbour, fromReach, seconds] : cases) {
    SCOPED_TRACE(fmt::format("kind {} beside {},{}", kind, neighbour.row, neighbour.col));
    Restart();
    Place(kCenter, kind);
    Freeze();
    // Held from before the blast, so that the struck tile is watched even if its cell changes.
    const auto tile = TileAt(neighbour);
    TileAt(kCenter)->Destroy();
    // Each moment is stored only the first time it is seen, and the loop ends once the tile is
    // gone.
    std::optional<float> launched, reached, gone;
    for (int frame = 0; frame < 120 && !gone; ++frame) {
      Game().Step(1);
      if (!launched && IsEffectAlive()) {
        launched = Time::Now();
        EXPECT_TRUE(Manager()->boardShuffleController->IsShufflingBlocked());
      }
      // A tile that can no longer be a target counts as reached. This comes before the check for
      // being gone, so a tile that passes both in one frame still gets both times.
      if (!reached && tile && tile->cantBeTarget()) reached = Time::Now();
      if (!tile || tile->isDestroying) gone = Time::Now();
    }
    ASSERT_TRUE(launched && gone);
    // A line is timed from the moment it reaches the tile, so that moment must be known before it
    // is read below. A bomb is timed from its launch and may do without it.
    ASSERT_TRUE(reached || !fromReach);
    EXPECT_NEAR(*gone - (fromReach ? *reached : *launched), seconds, 0.035);
    WaitForEffects();
  }
}

TEST_F(EffectsTest, ABombSparesTimeBombsAndDropItems) {
  StartLevel("tea-time");
  Game().StepSeconds(1);
  // The cakes above stand in the corners of the bomb's square.
  const auto cakes = {TileAt({0, 3}), TileAt({0, 5})};
  Place({1, 4}, Kind::BOMB);
  const auto timeBomb = Place({1, 5}, Kind::TIMEBOMB, kRed);
  // The control: an ordinary neighbour that must be hit, so that the spared tiles cannot pass just
  // because no blast took place.
  const auto beside = TileAt({2, 4});
  Freeze();
  TileAt({1, 4})->Destroy();
  // Longer than the 0.7 s a bomb needs to strike.
  Game().StepSeconds(1);
  EXPECT_TRUE(!beside || beside->isDestroying);
  for (const auto& spared : {timeBomb, *cakes.begin(), *(cakes.begin() + 1)}) {
    ASSERT_TRUE(spared);
    // Being hit can show in three ways before a tile disappears, so all three are ruled out.
    EXPECT_FALSE(spared->isDestroying || spared->isBroken() || spared->cantBeTarget());
  }
}

TEST_F(EffectsTest, ALineTakesALayerBreaksTheWallsItCrossesAndStopsAtHotCoals) {
  StartLevel("line-stops");
  Game().StepSeconds(1);
  Place({3, 4}, Kind::DIRECTIONAL_HOR);
  Freeze();
  const auto crate = TileAt({3, 1}), coals = TileAt({3, 6});
  const auto beyond = {TileAt({3, 7}), TileAt({3, 8})};
  // Columns 0 and 2 lie beyond the wall and on both sides of the crate, so clearing them shows
  // that neither stops the line. On the other side it clears column 5 and ends at the coals in
  // column 6.
  const auto cleared = {TileAt({3, 0}), TileAt({3, 2}), TileAt({3, 3}), TileAt({3, 5})};
  TileAt({3, 4})->Destroy();
  WaitForEffects();
  // Checked first because the layers are read from the crate, which must have outlived the hit.
  ASSERT_TRUE(crate);
  EXPECT_EQ(EffectTargets::LayersOf(crate), 1);
  EXPECT_TRUE(coals);
  for (const auto& tile : beyond) EXPECT_TRUE(tile && !tile->isDestroying);
  for (const auto& tile : cleared) EXPECT_TRUE(!tile || tile->isDestroying);
  EXPECT_FALSE(EffectTargets::Walls()->DoesWallPieceExist(3, 3, WallPieces::Left));
}

TEST_F(EffectsTest, APairOfColourBombsBreaksEveryWallOnce) {
  StartLevel("walls");
  Game().StepSeconds(1);
  const auto walls = EffectTargets::Walls();
  Place({5, 0}, Kind::COLORBOMB);
  Place({5, 1}, Kind::COLORBOMB);
  Level().Swap({5, 0}, {5, 1});
  ASSERT_TRUE(Game().StepUntil(IsEffectAlive, 2));
  WaitForEffects();
  // This wall tells one hit from two: an effect that struck it twice would have removed it, while
  // the two walls below fall to a single hit.
  EXPECT_TRUE(walls->DoesWallPieceExist(1, 3, WallPieces::Left)) << "A strong wall takes two";
  EXPECT_FALSE(walls->DoesWallPieceExist(3, 1, WallPieces::Left));
  EXPECT_FALSE(walls->DoesWallPieceExist(4, 3, WallPieces::Top));
}

TEST_F(EffectsTest, TheBombsOfAColourBombAndABombGoOffInTurn) {
  Restart();
  Place(kLeftOfCenter, Kind::COLORBOMB);
  Place(kCenter, Kind::BOMB, kRed);
  std::vector<float> bangs;
  const auto listener =
      DestroyEffect::OnDestroyEffectCreated.AddOwnerless([&](Ref<DestroyEffect> effect) {
        // Compares only the start of the name, so an instance whose name carries a suffix is
        // counted too.
        if (effect->Name().starts_with("ZRDestroyEffect_Bomb")) bangs.push_back(Time::Now());
      });
  Level().Swap(kLeftOfCenter, kCenter);
  ASSERT_TRUE(Game().StepUntil(IsEffectAlive, 2));
  WaitForEffects();
  DestroyEffect::OnDestroyEffectCreated.Remove(listener);
  // At least four launches, and so at least three gaps to measure. Four bombs would go off at
  // about 0, 0.15, 0.30 and 0.45 s after the first.
  ASSERT_GT(bangs.size(), 3u);
  for (std::size_t bang = 1; bang < bangs.size(); ++bang) {
    EXPECT_NEAR(bangs[bang] - bangs[bang - 1], 0.15, 0.02);
  }
}

TEST_F(EffectsTest, AColourBombShootsCounterClockwiseFromTheRight) {
  Restart();
  constexpr int kOrange = 5;  // Orange does not spawn here: only these tiles have it.
  // All as far from the bomb, so that the sparks land in the order in which they leave.
  const Cell ring[] = {{3, 6}, {2, 5}, {2, 3}, {3, 2}, {5, 2}, {6, 3}, {6, 5}, {5, 6}};
  std::vector<Ref<AbstractTile>> targets;
  for (const Cell& cell : ring) targets.push_back(Place(cell, Kind::NORMAL, kOrange));
  // The owner has the colour of the ring, which makes the ring's tiles the targets.
  const auto owner = Place(kCenter, Kind::NORMAL, kOrange);
  Freeze();
  DestroyEffect::LaunchFrom(Template("ZRDestroyEffect_BasicColorBomb"), owner);
  std::vector<Cell> broken;
  for (int frame = 0; frame < 600 && broken.size() < std::size(ring); ++frame) {
    Game().Step(1);
    for (std::size_t i = 0; i < targets.size(); ++i) {
      // A broken tile stays broken in later frames, so a cell already in the list is not added
      // again.
      if ((!targets[i] || targets[i]->isBroken()) &&
          std::ranges::find(broken, ring[i]) == broken.end()) {
        broken.push_back(ring[i]);
      }
    }
  }
  EXPECT_TRUE(std::ranges::equal(broken, ring));
  WaitForEffects();
}

TEST_F(EffectsTest, AColourBombTakesItsAnglesFromItsCellAgainstItsOwnPlace) {
  // A tile's angle is that of its row and column against the bomb's local position, a place a
  // little off the bomb's own cell; so of three tiles in a row to its right, the nearest is a
  // degree higher than the other two, and is shot at last.
  Restart();
  constexpr int kOrange = 5;
  const Cell row[] = {{4, 5}, {4, 6}, {4, 7}};
  // The places are noted before the launch because the tiles themselves will be gone when the
  // shots are matched to them.
  std::map<Cell, Vec3> places;
  for (const Cell& cell : row)
    places[cell] = Place(cell, Kind::NORMAL, kOrange)->transform->Position();
  const auto owner = Place(kCenter, Kind::NORMAL, kOrange);
  Freeze();
  DestroyEffect::LaunchFrom(Template("ZRDestroyEffect_BasicColorBomb"), owner);
  std::vector<Ref<NivoraRainbowDestroyEffectProjectile>> shots;  // In the order they left.
  // Keyed by the number of the shot, not by its time of arrival: the nearest tile may be reached
  // early although it was shot at last.
  std::map<int, Cell> reached;                                   // By shot, for the row's cells.
  for (int frame = 0; frame < 600 && reached.size() < std::size(row); ++frame) {
    Game().Step(1);
    for (const auto& projectile : FindComponents<NivoraRainbowDestroyEffectProjectile>()) {
      if (std::ranges::find(shots, projectile) == shots.end()) shots.push_back(projectile);
    }
    for (std::size_t shot = 0; shot < shots.size(); ++shot) {
      // A projectile may already have been removed; its empty entry stays in the list so that the
      // later numbers do not shift.
      if (!shots[shot] || !shots[shot]->HasReachedDestination()) continue;
      for (const auto& [cell, place] : places) {
        if (Distance(shots[shot]->transform->Position(), place) < 0.1f) reached[shot] = cell;
      }
    }
  }
  std::vector<Cell> order;
  // The map goes through its keys in ascending order, which turns arrivals back into the order of
  // departure.
  for (const auto& [shot, cell] : reached) order.push_back(cell);
  EXPECT_THAT(order, testing::ElementsAre(Cell{4, 6}, Cell{4, 7}, Cell{4, 5}));
  WaitForEffects();
}

TEST_F(EffectsTest, ACrossSawClearsTheRowThenTheColumnInSixSeconds) {
  Restart();
  const auto target = Place(kCenter, Kind::NORMAL, kRed);
  Freeze();
  std::map<Cell, Ref<AbstractTile>> row, column;
  for (const auto& tile : Manager()->gameBoard()->GetAllTilesInBoard()) {
    const Cell cell = tile->BoardPiece()->BoardPosition;
    // The centre belongs to both lines and is left out of both, otherwise the column could not
    // count as untouched once the row is cleared.
    if (cell.row == kCenter.row && cell.col != kCenter.col) row[cell] = tile;
    if (cell.col == kCenter.col && cell.row != kCenter.row) column[cell] = tile;
  }
  const auto gone = [](const auto& tiles) {
    return std::ranges::all_of(
        tiles, [](const auto& entry) { return !entry.second || entry.second->isDestroying; });
  };
  // Not the opposite of `gone`: a line that is only partly cleared satisfies neither.
  const auto untouched = [](const auto& tiles) {
    return std::ranges::none_of(
        tiles, [](const auto& entry) { return !entry.second || entry.second->isDestroying; });
  };
  const float start = Time::Now();
  DestroyEffect::LaunchFrom(Template("CrossDirectionalSawDestroy"), target, {0.f});
  Game().StepSeconds(2.9);
  EXPECT_TRUE(gone(row));
  EXPECT_TRUE(untouched(column)) << "The column waits for the row";
  // Brings the time to 5.9 s, just short of the end, so the effect must still be alive while its
  // last tile is already taken.
  Game().StepSeconds(3);
  EXPECT_TRUE(gone(column));
  EXPECT_TRUE(IsEffectAlive());
  ASSERT_TRUE(Game().StepUntil([] { return !IsEffectAlive(); }, 1));
  EXPECT_NEAR(Time::Now() - start, 6, 0.2);
}

TEST_F(EffectsTest, ALineAndABombFireAsManyLinesAsTheBoardHoldsAroundThem) {
  // Three rows and three columns in the middle; in a corner only two of each are on the board.
  for (const auto& [line, bomb, lines] :
       {std::tuple<Cell, Cell, int>{kLeftOfCenter, kCenter, 6}, {{0, 1}, {0, 0}, 4}}) {
    SCOPED_TRACE(fmt::format("a bomb at {},{}", bomb.row, bomb.col));
    Restart();
    Place(line, Kind::DIRECTIONAL_HOR);
    Place(bomb, Kind::BOMB);
    // The launches are counted instead of the cleared cells, because a line fired outside the
    // board would leave no mark in a picture.
    int fired = 0;
    const auto listener = DestroyEffect::OnDestroyEffectCreated.AddOwnerless(
        [&](Ref<DestroyEffect> effect) { fired += effect.Is<NivoraDirectionalDestroyEffect>(); });
    Level().Swap(line, bomb);
    ASSERT_TRUE(Game().StepUntil(IsEffectAlive, 2));
    WaitForEffects();
    DestroyEffect::OnDestroyEffectCreated.Remove(listener);
    EXPECT_EQ(fired, lines);
  }
}

TEST_F(EffectsTest, APairClearsItsFootprintInEitherFamily) {
  const std::tuple<int, int, Footprint> cases[] = {
      {Kind::BOMB, Kind::BOMB, Square5},
      {Kind::DIRECTIONAL_HOR, Kind::DIRECTIONAL_HOR, Cross},
      {Kind::DIRECTIONAL_VER, Kind::BOMB, TripleCross},
      {Kind::COLORBOMB, Kind::COLORBOMB, Everything}};
  for (const char* family : {"TriggersCombined", "TriggersCombinedClassic"}) {
    for (const auto& [moved, other, footprint] : cases) {
      SCOPED_TRACE(fmt::format("{}: {} with {}", family, moved, other));
      Restart();
      UseCombinations(family);
      Place(kLeftOfCenter, moved);
      Place(kCenter, other);
      Freeze();
      // The swap carries the first piece into the centre, so the footprint is measured from there.
      // The other piece ends one column to the left, which lies inside each of the four
      // footprints.
      Level().Swap(kLeftOfCenter, kCenter);
      ASSERT_TRUE(Game().StepUntil(IsEffectAlive, 2));
      WaitForEffects();
      EXPECT_EQ(Cleared(), Around(footprint));
    }
  }
}

TEST_F(EffectsTest, APowerUpClearsItsFootprint) {
  const std::pair<const char*, Footprint> cases[] = {{"DestroySpecificTileDestroyEffect", OneCell},
                                                     {"BlasterDestroy", OneCell},
                                                     {"CrossDirectionalDestroyEffect", Cross},
                                                     {"CrossDirectionalSawDestroy", Cross},
                                                     {"DirectionalSawDestroy", Row},
                                                     {"DestroyEffectPowerUpDiamondBomb", Diamond},
                                                     {"OneColorDestroyEffect", nullptr},
                                                     {"ColorBombEmulationEffect", nullptr},
                                                     {"DestroyTilesByColorDestroyEffect", nullptr}};
  for (const auto& [effect, footprint] : cases) {
    SCOPED_TRACE(effect);
    Restart();
    // The red target gives the colour effects their colour; the others only use its place.
    const auto target = Place(kCenter, Kind::NORMAL, kRed);
    Freeze();
    DestroyEffect::LaunchFrom(Template(effect), target, {0.f});
    WaitForEffects();
    EXPECT_EQ(Cleared(), footprint ? Around(footprint) : RedAndCenter());
  }
}

TEST_F(EffectsTest, EveryPairLeavesTheBoardWhole) {
  constexpr int kKinds[] = {Kind::BOMB, Kind::DIRECTIONAL_VER, Kind::CRYSTALBOMB, Kind::COLORBOMB};
  for (const char* family : {"TriggersCombined", "TriggersCombinedClassic"}) {
    for (int first = 0; first < 4; ++first) {
      // Starting at `first` tries each pair once, in one order: 4 + 3 + 2 + 1 = 10 pairs for each
      // family.
      for (int second = first; second < 4; ++second) {
        SCOPED_TRACE(fmt::format("{}: {} with {}", family, kKinds[first], kKinds[second]));
        Restart();
        UseCombinations(family);
        Place(kLeftOfCenter, kKinds[first]);
        Place(kCenter, kKinds[second]);
        Swap(kLeftOfCenter, kCenter);
        WaitForEffects();
        ExpectBoardWhole();
      }
    }
  }
}

TEST_F(EffectsTest, EveryPowerUpLeavesTheBoardWhole) {
  const std::pair<const char*, int> cases[] = {
      {"CrossDirectionalSawDestroy", Kind::NORMAL},
      {"DirectionalSawDestroy", Kind::DIRECTIONAL_HOR},
      {"CenterVerticalClearDestroyEffect", Kind::NORMAL},
      {"RandomTriggerSpawnsDestroy", Kind::NORMAL},
      {"FrostCrystalCrossDirectionalDestroyEffect", Kind::NORMAL},
      {"SlowTimeRegularGravity", Kind::NORMAL},
      {"Q7T7_Bomb_DestroyEffect", Kind::NORMAL},
      {"Q7T7_Bomb_DestroyEffect", Kind::BOMB},
      {"Q7T7_Bomb_DestroyEffect", Kind::CRYSTALBOMB},
      {"Q7T7_Bomb_DestroyEffect", Kind::DIRECTIONAL_HOR},
      {"ColorBombEmulationEffect", Kind::BOMB},
      {"BoostReplaceTileWithRainbowDestroyEffect", Kind::BOMB},
      {"CrystalBombDestroyEffect", Kind::CRYSTALBOMB},
      {"TrailLinearDestroyEffect", Kind::CRYSTALBOMB},
      {"NivoraDirectionalDestroyEffect", Kind::NORMAL}};
  for (const auto& [effect, kind] : cases) {
    SCOPED_TRACE(fmt::format("{} on kind {}", effect, kind));
    Restart();
    DestroyEffect::LaunchFrom(Template(effect), Place(kCenter, kind, kRed));
    Game().StepSeconds(0.5);
    WaitForEffects();
    ExpectBoardWhole();
  }
}

TEST_F(EffectsTest, SlowTimeHalvesATimedLevelsClockForSixSeconds) {
  StartLevel("timed");
  const auto clock = Manager()->LoseCondition();
  clock->SetNumberOfUnitsUntilLoseCondition(100);
  DestroyEffect::LaunchFrom(Template("SlowTimeRegularGravity"), nullptr);
  Game().StepSeconds(6.1);
  // Six seconds at half speed take 3 units and the last 0.1 s takes 0.1, leaving about 96.9. At
  // full speed about 93.9 would be left, which is outside the tolerance.
  EXPECT_NEAR(clock->NumberOfUnitsUntilLoseCondition(), 97, 1);
  EXPECT_FALSE(IsEffectAlive());
  Game().StepSeconds(4);
  // Four more seconds at full speed bring it to about 92.9, which shows that the slowing has
  // ended.
  EXPECT_NEAR(clock->NumberOfUnitsUntilLoseCondition(), 93, 1);
}

TEST_F(EffectsTest, AChainOfFiveIsDestroyedAndOneOfTwoCancels) {
  Restart();
  // One snapshot serves both halves, since the cancelled chain must leave the board as it was.
  Freeze();
  DestroyEffect::LaunchFrom(Template("LinkAndDestroyEffect"), nullptr);
  DragThrough({{4, 4}, {4, 5}});
  WaitForEffects();
  EXPECT_EQ(std::ranges::count(Cleared(), '#'), 0);

  DestroyEffect::LaunchFrom(Template("LinkAndDestroyEffect"), nullptr);
  // Six cells are dragged through, but the chain closes at five, so {5, 5} must survive.
  DragThrough({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
  Game().StepSeconds(1.2);
  // The linked tiles are not destroyed at once: this long after the touch is lifted, all of them
  // still stand.
  EXPECT_EQ(std::ranges::count(Cleared(), '#'), 0);
  WaitForEffects();
  EXPECT_EQ(Cleared(), Draw([](Cell cell) { return cell.row == cell.col && cell.row < 5; }));
}

TEST_F(EffectsTest, LeavingDuringAColorBombDoesNotStopTheNextLevelsRefill) {
  Restart();
  Place(kCenter, Kind::COLORBOMB)->Destroy();
  Game().StepSeconds(0.1);
  // Proves that the level is left while spawning is held back; otherwise the rest of the test
  // would show nothing.
  ASSERT_TRUE(TileSpawnerBehavior::forceStopSpawn);
  Restart();
  Place(kCenter, Kind::BOMB)->Destroy();
  WaitForEffects();
  ExpectBoardWhole();
}

TEST_F(EffectsTest, LeavingDuringAnyPieceOrPairLeavesTheNextLevelWhole) {
  // A second kind of zero fires the first on its own.
  const std::pair<int, int> cases[] = {{Kind::BOMB, 0},
                                       {Kind::DIRECTIONAL_HOR, 0},
                                       {Kind::CRYSTALBOMB, 0},
                                       {31, 0},
                                       {Kind::BOMB, Kind::BOMB},
                                       {Kind::COLORBOMB, Kind::BOMB},
                                       {Kind::COLORBOMB, Kind::COLORBOMB},
                                       {Kind::COLORBOMB, Kind::CRYSTALBOMB},
                                       {Kind::COLORBOMB, Kind::DIRECTIONAL_VER},
                                       {Kind::CRYSTALBOMB, Kind::BOMB},
                                       {Kind::CRYSTALBOMB, Kind::CRYSTALBOMB},
                                       {Kind::CRYSTALBOMB, Kind::DIRECTIONAL_HOR},
                                       {Kind::DIRECTIONAL_HOR, Kind::BOMB},
                                       {Kind::DIRECTIONAL_HOR, Kind::DIRECTIONAL_VER}};
  for (const auto& [first, second] : cases) {
    SCOPED_TRACE(fmt::format("{} with {}", first, second));
    Restart();
    const auto piece = Place(kLeftOfCenter, first);
    // Without a second piece there is nothing to swap with, so the first is set off by destroying
    // it.
    if (second == 0) {
      piece->Destroy();
    } else {
      Place(kCenter, second);
      Level().Swap(kLeftOfCenter, kCenter);
    }
    ASSERT_TRUE(Game().StepUntil(IsEffectAlive, 2));
    // Short enough to leave in the middle: a bomb, for one, has not yet struck, as that takes 0.7
    // s.
    Game().StepSeconds(0.3);
    Restart();
    // The new board has to do some work of its own: clearing a square makes it drop and spawn
    // tiles, which would fail if anything were still held back.
    Place(kCenter, Kind::BOMB)->Destroy();
    WaitForEffects();
    ExpectBoardWhole();
  }
}

TEST_F(EffectsTest, LeavingDuringAnyPowerUpEffectLeavesTheNextLevelWhole) {
  // Early enough that the relay has yet to fire and the linked tiles are still going.
  const std::tuple<const char*, int, float> cases[] = {
      {"Q7T7_Bomb_DestroyEffect", Kind::BOMB, 0.2f},
      {"CrossDirectionalSawDestroy", Kind::NORMAL, 1},
      {"FrostCrystalCrossDirectionalDestroyEffect", Kind::NORMAL, 0.5f},
      {"RandomTriggerSpawnsDestroy", Kind::NORMAL, 0.5f},
      {"SlowTimeRegularGravity", Kind::NORMAL, 0.5f},
      {"UlvettaPowerUpDestroyEffect", Kind::NORMAL, 0.2f},
      {"TrailLinearDestroyEffect", Kind::CRYSTALBOMB, 0.5f},
      {"LinkAndDestroyEffect", 0, 0.6f}};
  for (const auto& [effect, kind, seconds] : cases) {
    SCOPED_TRACE(effect);
    Restart();
    DestroyEffect::LaunchFrom(Template(effect), kind ? Place(kCenter, kind, kRed) : nullptr);
    // A kind of zero means that the effect has no owner and takes its tiles from a drag. The five
    // points use up 0.5 s before the wait below begins.
    if (!kind) DragThrough({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}});
    Game().StepSeconds(seconds);
    Restart();
    Place(kCenter, Kind::BOMB)->Destroy();
    WaitForEffects();
    ExpectBoardWhole();
  }
}

TEST_F(EffectsTest, ACharacterEffectLaunchedAfterTheIceMagicIsReadyGoesOnAtOnce) {
  Restart();
  const auto early = DestroyEffect::LaunchFrom(Template("UlvettaPowerUpDestroyEffect"),
                                               Place(kCenter, Kind::NORMAL, kRed));
  ASSERT_TRUE(Game().StepUntil(
      [] {
        // The component does not exist at first, so it is tested for null before it is asked
        // whether it is ready.
        const auto magic = FindComponent<PowerUpDestroyEffectIceMagic>();
        return magic && magic->IsReady();
      },
      3));
  const auto late = DestroyEffect::LaunchFrom(Template("UlvettaPowerUpDestroyEffect"),
                                              Place({2, 2}, Kind::NORMAL, kRed));
  // Both references turn empty when their effects end. The later one must finish too, although it
  // started after the magic had become ready and so could not have seen that happen.
  EXPECT_TRUE(Game().StepUntil([&] { return !early && !late; }, 3));
  // The plain tile placed here has given way to a power piece, so the later effect did its work
  // and did not merely end.
  EXPECT_TRUE(TileAt({2, 2})->isTrigger);
  WaitForEffects();
  ExpectBoardWhole();
}

TEST_F(EffectsTest, ABombShakesTheBoardCameraAndLeavesItExactlyAtRest) {
  Restart();
  const Ref<Transform> camera = FindComponent<CameraShake>()->camTransform;
  // Taken before the blast, as the position to which the camera has to return.
  const Vec3 rest = camera->LocalPosition();
  Place(kCenter, Kind::BOMB)->Destroy();
  float farthest = 0;
  for (int frame = 0; frame < 90; ++frame) {
    Game().Step(1);
    // Keeps the largest distance over all the frames, since a shaking camera may be close to its
    // rest position in any single one.
    farthest = std::max(farthest, Distance(camera->LocalPosition(), rest));
  }
  EXPECT_GT(farthest, 0.01f);
  WaitForEffects();
  // Compared without a tolerance: even a tiny remainder would add up over many shakes.
  EXPECT_EQ(camera->LocalPosition(), rest);
}

}  // namespace
}  // namespace quillmoor
