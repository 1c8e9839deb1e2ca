/*
 * Checks a sprite whose texture comes from an atlas that arrives after the sprite is loaded. The
 * first need for the sprite raises a request with an answer to call; the tests keep that answer
 * and so decide when, and with what, it is given. Until an atlas is registered the sprite has no
 * texture and is not drawn.
 */
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/window/OffscreenDisplay.h"
#include "engine/window/Screen.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// A white square whose atlas is bound late, on a screen of five unit squares.
class SpriteAtlasTest : public EngineTest {
 protected:
  SpriteAtlasTest() {
    Screen::SetSize(80, 16);
    // The sprite takes 2 by 2 pixels from (1, 1) of a 4 by 4 page. At 2 pixels per unit it fills
    // one square of the screen.
    AddContent(R"([
      {"asset": "LateSquare", "type": "Sprite", "lateAtlas": "Squares", "page": "atlases/squares.pixels",
       "pageSize": [4, 4], "pageRect": [1, 1, 2, 2], "resolution": 1, "pixelsPerUnit": 2},
      {"template": "Eye", "position": [0, 0, -10], "components": {"Camera": {"orthographicSize": 0.5}}},
      {"template": "Square", "components": {"SpriteRenderer": {"sprite": "LateSquare"}}}])");
    Spawn("Eye");
    sprite = Assets::Get<Sprite>("LateSquare");
  }

  static std::string Squares() {
    const Bitmap screen = Graphics::CaptureScreen()->ReadPixels();
    std::string letters;
    for (int x = 8; x < screen.width; x += 16) letters += screen.GetPixel(x, 8).r > 127 ? 'W' : '.';
    return letters;
  }
  // The page's path must be the one the sprite names, since the page is found by it.
  static Shared<SpriteAtlas> SquaresAtlas() {
    return SpriteAtlas::Create("Squares", {{"atlases/squares.pixels", Texture::White()}});
  }

  OffscreenDisplay _display;
  Shared<Sprite> sprite;
  // Answers not yet given, one for each request.
  std::vector<SpriteAtlasManager::Answer> requests;
};

TEST_F(SpriteAtlasTest, ASpriteIsDrawnOnlyOnceItsAtlasHasArrived) {
  SpriteAtlasManager::atlasRequested.AddOwnerless(
      [this](std::string tag, SpriteAtlasManager::Answer answer) {
        EXPECT_EQ(tag, "Squares");
        requests.push_back(std::move(answer));
      });
  std::vector<Shared<SpriteAtlas>> registered;
  SpriteAtlasManager::atlasRegistered.AddOwnerless(
      [&](Shared<SpriteAtlas> atlas) { registered.push_back(atlas); });
  EXPECT_EQ(sprite->LateAtlas(), "Squares");
  EXPECT_FALSE(sprite->texture);
  // Placed on its page before the page is there.
  EXPECT_EQ(sprite->uv, Rect(0.25f, 0.25f, 0.5f, 0.5f));
  EXPECT_EQ(sprite->size, Vec2(2, 2));

  Spawn("Square");
  // Two frames need the sprite and must still lead to a single request.
  Step(2);
  EXPECT_EQ(Squares(), ".....");
  ASSERT_EQ(requests.size(), 1u) << "asked once, however often it is needed";

  // Giving the answer registers the atlas, which tells the second listener at once, before the
  // next step.
  requests[0](SquaresAtlas());
  ASSERT_EQ(registered.size(), 1u);
  EXPECT_EQ(registered[0]->Tag(), "Squares");
  Step();
  EXPECT_EQ(Squares(), "..W..");
  // The sprite takes over the page's own texture.
  EXPECT_EQ(sprite->texture, Texture::White());
  EXPECT_EQ(requests.size(), 1u);
}

TEST_F(SpriteAtlasTest, AnAtlasThatCannotBeHadLeavesItsSpritesUnboundUntilItIsRegistered) {
  // Nobody listens yet: the need is not forgotten.
  EXPECT_FALSE(sprite->Ready());
  SpriteAtlasManager::atlasRequested.AddOwnerless(
      [this](std::string, SpriteAtlasManager::Answer answer) { requests.push_back(answer); });
  // The earlier need raised no request that anyone heard, so asking again, now with a listener,
  // has to raise one.
  EXPECT_FALSE(sprite->Ready());
  ASSERT_EQ(requests.size(), 1u);
  // A null atlas is a refusal: it is logged, and the sprite stays unbound.
  requests[0](nullptr);
  EXPECT_TRUE(Logged("\"Squares\" could not be had"));
  EXPECT_FALSE(sprite->Ready());
  EXPECT_EQ(requests.size(), 1u) << "a refused atlas is not asked for at every frame";

  // Registering by hand works without a request and makes up for the refusal.
  SpriteAtlasManager::Register(SquaresAtlas());
  EXPECT_TRUE(sprite->Ready());
  EXPECT_EQ(SpriteAtlasManager::Find("Squares")->Tag(), "Squares");
}

}  // namespace
}  // namespace engine
