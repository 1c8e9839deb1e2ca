#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "game/match3/render/neighbours/ZRNeighbourRender.h"
#include "game/match3/tiles/AbstractTile.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

using Piece = NeighbourSlotLook::Piece;

/// content/levels/tests/stones.level
class StoneWallTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    StartLevel("stones");
  }

  /// What a quarter of the stone on a cell shows: its sprite, mirroring and turn.
  struct Shown {
    std::string sprite;
    bool flipX = false, flipY = false;
    float turn = 0;
  };
  static Shown Quarter(Cell cell, PieceSlot slot) {
    const auto tile = TileAt(cell);
    if (!tile) return {"no tile"};
    const auto wall = tile->GetComponentInChildren<ZRTileNeighbourRenderer>();
    if (!wall) return {"no wall"};
    const auto quarter = wall->slotsRenderer[static_cast<int>(slot)];
    if (!quarter || !quarter->sprite) return {"no sprite"};
    const float z = quarter->transform->LocalEulerAngles().z;
    return {quarter->sprite->name, quarter->flipX, quarter->flipY, z > 180 ? z - 360 : z};
  }
};

TEST_F(StoneWallTest, EachQuarterShowsItsPieceByTheStonesBesideIt) {
  using enum PieceSlot;
  struct Case {
    Cell cell;
    PieceSlot slot;
    const char* sprite;
    bool flipX, flipY;
    float turn;
  };
  const Case cases[] = {
      // A lone stone, with plain pieces beside it: four rounded corners, mirrored into place.
      {{0, 0}, TOPLEFT, "Stone_Rounded", false, false, 0},
      {{0, 0}, TOPRIGHT, "Stone_Rounded", true, false, 0},
      {{0, 0}, BOTTOMLEFT, "Stone_Rounded", false, true, 0},
      {{0, 0}, BOTTOMRIGHT, "Stone_Rounded", true, true, 0},
      // A pair side by side: the quarters facing the other stone are borders, turned.
      {{0, 3}, TOPRIGHT, "Stone_Border", false, false, -90},
      {{0, 3}, BOTTOMRIGHT, "Stone_Border", false, false, 90},
      {{0, 4}, TOPLEFT, "Stone_Border", false, false, -90},
      {{0, 4}, BOTTOMLEFT, "Stone_Border", false, false, 90},
      {{0, 4}, TOPRIGHT, "Stone_Rounded", true, false, 0},
      // A block of four: each stone's inner quarter is full; one above another, a border.
      {{2, 0}, BOTTOMRIGHT, "Stone_Inner", false, false, 0},
      {{3, 1}, TOPLEFT, "Stone_Inner", false, false, 0},
      {{2, 0}, BOTTOMLEFT, "Stone_Border", false, false, 0},
      {{3, 1}, BOTTOMRIGHT, "Stone_Rounded", true, true, 0},
      // An L: the inner quarter whose diagonal is open is an inverted corner.
      {{3, 4}, TOPRIGHT, "Stone_Corner", true, false, 0},
      {{3, 4}, TOPLEFT, "Stone_Border", false, false, 0},
      {{2, 4}, BOTTOMRIGHT, "Stone_Border", true, false, 0},
      {{3, 5}, BOTTOMLEFT, "Stone_Border", false, false, 90},
  };
  for (const auto& c : cases) {
    const auto shown = Quarter(c.cell, c.slot);
    SCOPED_TRACE(testing::Message() << "cell " << c.cell.row << "," << c.cell.col << " quarter "
                                    << static_cast<int>(c.slot));
    EXPECT_EQ(shown.sprite, c.sprite);
    EXPECT_EQ(shown.flipX, c.flipX);
    EXPECT_EQ(shown.flipY, c.flipY);
    EXPECT_NEAR(shown.turn, c.turn, 0.01);
  }
}

TEST_F(StoneWallTest, WhenAStoneBreaksTheStonesBesideItRedraw) {
  TileAt({0, 4})->ForceTileDestroy();
  Game().StepSeconds(1);
  Level().WaitForStableBoard();
  const auto shown = Quarter({0, 3}, PieceSlot::TOPRIGHT);
  EXPECT_EQ(shown.sprite, "Stone_Rounded");
  EXPECT_TRUE(shown.flipX);
  EXPECT_NEAR(shown.turn, 0, 0.01);
}

TEST_F(StoneWallTest, AMeshWallMirrorsItsQuartersByScaleAndTurnsItsBorders) {
  // The stone at the corner of the L, drawn with meshes: a border below the stone above it, an
  // inverted corner towards the open diagonal, a rounded corner at the bottom left and a border
  // turned along the bottom at the bottom right, in both the front and the background meshes.
  const auto holder = SceneObject::Create("MeshWall");
  holder->transform->SetParent(TileAt({3, 4})->transform);
  const auto wall = holder->AddComponent<ZRMeshNeighbourRenderer>();
  wall->rounded = std::make_shared<Mesh>();
  wall->normalBorder = std::make_shared<Mesh>();
  wall->normal = std::make_shared<Mesh>();
  wall->corner = std::make_shared<Mesh>();
  for (int i = 0; i < 4; ++i) {
    for (auto* slots : {&wall->slotsRenderer, &wall->slotsRendererbg}) {
      const auto quarter = SceneObject::Create("Quarter");
      quarter->transform->SetParent(holder->transform);
      (*slots)[i] = quarter->AddComponent<MeshRenderer>();
    }
  }
  Game().Step(3);

  struct Expected {
    Shared<Mesh> mesh;
    Vec3 scale;
  };
  const Expected expected[] = {{wall->normalBorder, {1, 1, 1}},
                               {wall->corner, {-1, 1, 1}},
                               {wall->rounded, {1, -1, 1}},
                               {wall->normalBorder, {1, 1, 1}}};
  for (int i = 0; i < 4; ++i) {
    for (const auto& quarter : {wall->slotsRenderer[i], wall->slotsRendererbg[i]}) {
      SCOPED_TRACE(testing::Message() << "quarter " << i);
      EXPECT_EQ(quarter->mesh, expected[i].mesh);
      EXPECT_TRUE(Approximately(quarter->transform->LocalScale(), expected[i].scale));
    }
  }
  // The border drawn along the left side now runs along the bottom.
  const Vec3 left = wall->slotsRenderer[3]->transform->LocalRotation() * Vec3{-1, 0, 0};
  EXPECT_TRUE(Approximately(left, Vec3{0, -1, 0}));
  EXPECT_TRUE(Approximately(wall->slotsRenderer[0]->transform->LocalRotation() * Vec3{-1, 0, 0},
                            Vec3{-1, 0, 0}));
}

}  // namespace
