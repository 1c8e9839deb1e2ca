/*
 * Fills a draw list with quads and checks the calls that remain after merging, what is culled,
 * which call covers the view and how large a unit is on the screen. Most tests reset the list to
 * an identity view, so positions are clip coordinates from -1 to 1. Merging changes the list in
 * place: the order of the quads is read after the calls have been counted, and so shows the merged
 * order.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/math/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

/// Quads in clip space, each named by its texture, and the draw calls that come of them.
class DrawListTest : public testing::Test {
 protected:
  /// A square of side `size` whose lower left corner is at (x, y).
  void Add(const Texture& texture, float x, float y, float size = 0.5f) {
    // The lower left corner comes first, which is what lets the drawing order be read back from
    // the first index of a quad.
    const Vertex corners[] = {
        {{x, y, 0}}, {{x, y + size, 0}}, {{x + size, y + size, 0}}, {{x + size, y, 0}}};
    _list.AddQuads({&texture, nullptr}, corners);
  }

  /// A letter for each draw call's texture and its count of quads: "A2 B1".
  std::string Calls() {
    _list.MergeBatches();
    std::string text;
    for (const DrawList::Batch& batch : _list.Batches()) {
      if (!text.empty()) text += ' ';
      text += batch.state.paint.texture ? batch.state.paint.texture->name : "-";
      // A quad is two triangles, hence six indices.
      text += std::to_string(batch.indexCount / 6);
    }
    return text;
  }

  /// The lower left corners of the quads, in the order that they are drawn.
  std::vector<Vec2> Corners() const {
    std::vector<Vec2> corners;
    // Steps from quad to quad; the first index of each leads to its lower left corner.
    for (std::size_t index = 0; index < _list.Indices().size(); index += 6)
      corners.push_back(Vec2(_list.Vertices()[_list.Indices()[index]].position));
    return corners;
  }

  DrawListTest() {
    _a.name = "A";
    _b.name = "B";
  }

  Texture _a{1, 1}, _b{1, 1};
  DrawList _list;
};

TEST_F(DrawListTest, ACallJoinsAnEarlierOneOfItsPaintWhenNothingBetweenOverlapsIt) {
  Add(_a, -1, -1);    // A button...
  Add(_b, -1, -1);    // ...its label...
  Add(_a, 0.5, 0.5);  // ...and another button, far from both.
  Add(_b, 0.5, 0.5);
  EXPECT_EQ(Calls(), "A2 B2");
  // Merging moved the second A ahead of the first B, so both buttons are drawn before both labels.
  EXPECT_EQ(Corners(), (std::vector<Vec2>{{-1, -1}, {0.5, 0.5}, {-1, -1}, {0.5, 0.5}}));
}

// A label alone, a tile of a card, its label and a badge, and another tile whose label lies under
// its card: the last label passes the tile's label, of its own paint but apart from it, to join
// the first, and the last card then joins the other card.
TEST_F(DrawListTest, ACallJoinsTheEarliestCallOfItsPaintThatNothingAfterItOverlaps) {
  Texture c(1, 1);
  c.name = "C";
  Add(c, -0.25, -1);
  Add(_a, 0.5, -1);
  Add(c, 0.5, -1);
  Add(_b, 0.5, -1);
  Add(c, -1, -1);
  Add(_a, -1, -1);
  // The card at x = -1 still comes after the label it covers: that label is now in the first call
  // and the card in the second.
  EXPECT_EQ(Calls(), "C2 A2 C1 B1");
  EXPECT_EQ(Corners(),
            (std::vector<Vec2>{{-0.25, -1}, {-1, -1}, {0.5, -1}, {-1, -1}, {0.5, -1}, {0.5, -1}}));
}

TEST_F(DrawListTest, NothingMovesPastWhatItOverlapsOrTouchesOrAMask) {
  // Each case adds something between two A quads that lie side by side, from x = -1 to -0.5 and
  // from -0.5 to 0. They end up in one call unless the thing between holds the second one back. An
  // edge in common, as with the B that starts at x = 0, is enough to do so. The mask's single quad
  // comes out as two calls, and the last A does not cross them although it is far from both.
  const std::tuple<const char*, std::function<void()>, const char*> cases[] = {
      {"overlapping", [&] { Add(_b, -0.75, -0.75); }, "A1 B1 A1"},
      {"touching", [&] { Add(_b, 0, -1); }, "A1 B1 A1"},
      {"far away", [&] { Add(_b, 0.5, 0.5); }, "A2 B1"},
      {"a mask far away",
       [&] {
         _list.BeginMask();
         Add(_b, 0.5, 0.5);
         _list.EndMask();
         _list.PopMask();
       },
       "A1 B1 B1 A1"},
  };
  for (const auto& [between, add, expected] : cases) {
    // Empties the list, so that no case sees the quads of the one before.
    _list.Reset(Mat4(1));
    Add(_a, -1, -1);
    add();
    Add(_a, -0.5, -1);
    EXPECT_EQ(Calls(), expected) << between;
  }
}

TEST_F(DrawListTest, WhatLiesOffTheScreenOrOutsideItsClipIsLeftOut) {
  // The two A quads join in each case, so the result tells whether B was kept. Past the corner, B
  // ends at x = -1.25 and begins at y = 1.25, beyond the view both ways.
  const std::tuple<const char*, std::function<void()>, const char*> cases[] = {
      {"off the screen", [&] { Add(_b, 1.5, -0.25); }, "A2"},
      {"past a corner", [&] { Add(_b, -1.75, 1.25); }, "A2"},
      {"partly on the screen", [&] { Add(_b, 0.75, -0.25); }, "A2 B1"},
      {"outside its clip",
       [&] {
         _list.PushClip({-1, -1}, {-0.75, -0.75});
         Add(_b, 0.5, 0.5);
         // Must come before the second A, which lies outside this clip too and would be dropped
         // with B.
         _list.PopClip();
       },
       "A2"},
  };
  for (const auto& [where, add, expected] : cases) {
    _list.Reset(Mat4(1));
    Add(_a, -1, -1);
    add();
    Add(_a, 0, -1);
    EXPECT_EQ(Calls(), expected) << where;
  }
}

TEST_F(DrawListTest, OnlyAnOpaqueQuadOverTheWholeViewHidesWhatCameBeforeIt) {
  Texture picture(4, 4);
  picture.opaque = true;
  // Same texture as a plain sprite, but it writes depth, which could keep a later picture from
  // showing over it.
  const Shared<Material> depth = MakeShared<Material>();
  depth->depthWrite = true;
  struct Case {
    const char* name;
    std::function<void()> add;
    // The place, among the merged calls, of the last one that hides all before it; none if there
    // is no such call.
    std::optional<std::size_t> cover;
  };
  // Reaches from (from, from) to (1, 1): -1 fits the view exactly, -1.5 goes past it, and -0.9
  // leaves a strip bare on the left and at the bottom.
  const auto whole = [&](const Texture& texture, std::uint8_t alpha = 255, float from = -1) {
    Vertex corners[] = {{{from, from, 0}}, {{from, 1, 0}}, {{1, 1, 0}}, {{1, from, 0}}};
    for (Vertex& corner : corners) corner.color.a = alpha;
    _list.AddQuads({&texture, nullptr}, corners);
  };
  // Places count from 0. In the second case the calls are picture, A, picture, B: the second
  // picture overlaps A and cannot join the first, so the cover is 2. An alpha of 254 is already
  // see-through. A clip does no harm as long as it holds the whole view, as from (-1.2, -1) to (1,
  // 1.5).
  const Case cases[] = {
      {"an opaque picture over a sprite", [&] { Add(_a, 0, 0), whole(picture); }, 1},
      {"the last of two", [&] { whole(picture), Add(_a, 0, 0), whole(picture), Add(_b, 0, 0); }, 2},
      {"larger than the view", [&] { Add(_a, 0, 0), whole(picture, 255, -1.5f); }, 1},
      {"a plain colour", [&] { Add(_a, 0, 0), whole(*Texture::White()); }, 1},
      {"a texture not known to be opaque", [&] { Add(_a, 0, 0), whole(_b); }, std::nullopt},
      {"see-through", [&] { Add(_a, 0, 0), whole(picture, 254); }, std::nullopt},
      {"short of the view", [&] { Add(_a, 0, 0), whole(picture, 255, -0.9f); }, std::nullopt},
      {"clipped",
       [&] {
         Add(_a, 0, 0);
         _list.PushClip({-1, -1}, {0.5f, 1});
         whole(picture);
         _list.PopClip();
       },
       std::nullopt},
      {"clipped to the whole view, as a scroll list that fills the screen is",
       [&] {
         Add(_a, 0, 0);
         _list.PushClip({-1.2f, -1}, {1, 1.5f});
         whole(picture);
         _list.PopClip();
       },
       1},
      {"after something that writes depth",
       [&] {
         const Vertex corners[] = {{{0, 0, 0}}, {{0, 1, 0}}, {{1, 1, 0}}, {{1, 0, 0}}};
         _list.AddQuads({&_a, depth.get()}, corners);
         whole(picture);
       },
       std::nullopt},
      {"two triangles that leave a corner out",
       [&] {
         const Vertex corners[] = {{{-1, -1, 0}}, {{-1, 1, 0}}, {{1, 1, 0}}, {{1, -1, 0}}};
         // All four corners are used, so the bounds fill the view, yet the triangles overlap on
         // the left and leave the wedge between (0, 0), (1, 1) and (1, -1) bare.
         const std::uint32_t triangles[] = {0, 1, 2, 0, 1, 3};
         _list.AddTriangles({&picture, nullptr}, corners, triangles);
       },
       std::nullopt},
  };
  for (const Case& test : cases) {
    _list.Reset(Mat4(1));
    test.add();
    // The expected places are those after merging, so this has to come first.
    _list.MergeBatches();
    EXPECT_EQ(_list.LastCover(), test.cover) << test.name;
  }
}

TEST_F(DrawListTest, TheFewestPixelsAUnitSpansFollowTheViewsScaleAndTurnButNotPerspective) {
  // 400 pixels for 200 units is 2 across, and 100 for 100 is 1 upwards; the smaller counts.
  _list.Reset(glm::ortho(0.f, 200.f, 0.f, 100.f), {400, 100});
  EXPECT_NEAR(*_list.LeastPixelsPerUnit(), 1, 1e-5f);
  // The turn is applied first and the scale after it, so the turn changes nothing: the least is
  // 0.5 * 1 upwards, against 3 * 2 across. Measuring the turned axes instead would give nearly 4.
  _list.SetTransform(glm::rotate(glm::scale(Mat4(1), Vec3(3, 0.5f, 1)), 0.7f, Vec3(0, 0, 1)));
  EXPECT_NEAR(*_list.LeastPixelsPerUnit(), 0.5f, 1e-5f);
  // In perspective the size of a unit depends on its distance, so there is no one answer.
  _list.Reset(glm::perspective(1.f, 1.f, 0.1f, 10.f), {100, 100});
  EXPECT_EQ(_list.LeastPixelsPerUnit(), std::nullopt);
  // No size in pixels is given here, so there is nothing to measure by.
  _list.Reset(Mat4(1));
  EXPECT_EQ(_list.LeastPixelsPerUnit(), std::nullopt);
}

}  // namespace
}  // namespace engine
