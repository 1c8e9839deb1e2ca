#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/window/OffscreenDisplay.h"
#include "engine/window/Screen.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

using namespace engine;

/// Four inner quarters of a wall stone, drawn as a stone in the middle of the wall shows them.
class StoneArtTest : public EngineTest {
 protected:
  StoneArtTest() {
    Screen::SetSize(128, 128);
    AddContent(R"([
      {"template": "StoneEye", "position": [0, 0, -10],
       "components": {"Camera": {"orthographicSize": 0.5, "backgroundColor": "#1E3A44"}}},
      {"template": "InnerQuarter", "base": "StoneQuarter",
       "components": {"SpriteRenderer": {"sprite": "Stone_Inner"}}}])");
    Spawn("StoneEye");
    for (const float x : {-0.25f, 0.25f}) {
      for (const float y : {-0.25f, 0.25f})
        Spawn("InnerQuarter")->transform->SetPosition({x, y, 0});
    }
  }

  OffscreenDisplay _display;
};

int Brightness(glm::u8vec4 pixel) { return pixel.r + pixel.g + pixel.b; }

TEST_F(StoneArtTest, QuartersMeetWithoutALightSeam) {
  const Bitmap screen = Graphics::CaptureScreen()->ReadPixels();
  // The brightest stone well inside a quarter, against the lines where the quarters meet.
  int inside = 0;
  for (int y = 8; y < 56; ++y) {
    for (int x = 8; x < 56; ++x) inside = std::max(inside, Brightness(screen.GetPixel(x, y)));
  }
  std::vector<std::string> seams;
  for (int along = 8; along < 120; ++along) {
    for (const int across : {62, 63, 64, 65}) {
      for (const auto [x, y] : {std::pair(across, along), std::pair(along, across)}) {
        if (Brightness(screen.GetPixel(x, y)) > inside + 12)
          seams.push_back(fmt::format("{},{}", x, y));
      }
    }
  }
  EXPECT_THAT(seams, testing::IsEmpty()) << "brighter than the stone inside: " << inside;
}

}  // namespace
}  // namespace quillmoor
