/*
 * Checks that destroying the tile at {0, 6} brings the very tile from {6, 1} there, with its
 * teleport finished.
 */
#include "game/match3/tiles/AbstractTile.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

using PortalTest = LevelTest;

TEST_F(PortalTest, TheTileOnTheEntryFillsTheExit) {
  StartLevel("fairy-rings");
  const auto traveller = TileAt({6, 1});
  TileAt({0, 6})->Destroy();
  EXPECT_TRUE(StepUntil([&] { return TileAt({0, 6}) == traveller && !traveller->isTeleporting; }));
}

}  // namespace
