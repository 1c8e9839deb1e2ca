/*
 * Draws small scenes off screen and reads the pixels back, to check sorting, masks, blending,
 * cameras, canvases, effects and the number of draw calls. A test describes its scene as content,
 * shows it, and compares a string with one letter for each of the five squares. Capturing draws
 * the scene as it stands, so sprites and cameras changed by hand need no step before it, while the
 * tests with canvases step first to bring them up to date.
 */
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/lines/TrailRenderer.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/window/OffscreenDisplay.h"
#include "engine/window/Screen.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// Draws on a screen of five unit squares side by side, from x = -2 to x = 2.
class RenderingTest : public EngineTest {
 protected:
  // An orthographic size of 0.5 is half the height, so 16 pixels make one unit and 80 pixels show
  // x = -2.5 to 2.5. The coloured templates differ from White in their tint alone.
  RenderingTest() {
    Screen::SetSize(80, 16);
    AddContent(R"([
      {"template": "Eye", "position": [0, 0, -10], "components": {"Camera": {"orthographicSize": 0.5}}},
      {"template": "White", "components": {"SpriteRenderer": {"sprite": "Shape_Square"}}},
      {"template": "Red", "base": "White", "components": {"SpriteRenderer": {"color": "#f00"}}},
      {"template": "Green", "base": "White", "components": {"SpriteRenderer": {"color": "#0f0"}}},
      {"template": "Blue", "base": "White", "components": {"SpriteRenderer": {"color": "#00f"}}}])");
    _camera = Spawn("Eye")->GetComponent<Camera>();
  }

  /// Replaces what is shown with these children of a template.
  void Show(std::string_view children) {
    // Removed at once, not at the end of a frame, or the old scene would still be in the next
    // capture. At the first call there is nothing to remove.
    DestroyImmediate(_shown);
    // A new name each time, so that no template is defined twice.
    const std::string name = fmt::format("Shown{}", ++_shownCount);
    // Doubled braces come out as single ones, so the children end up inside an object of their
    // own.
    AddContent(fmt::format(R"({{"template": "{}", "children": {{{}}}}})", name, children));
    _shown = Spawn(name);
  }

  /// A letter for the colour in the middle of each square.
  static std::string Squares(Graphics::Capture what = Graphics::Capture::Game) {
    const Bitmap screen = Graphics::CaptureScreen(what)->ReadPixels();
    std::string letters;
    // Samples x = 8, 24, 40, 56 and 72, the middles of squares 16 pixels wide.
    for (int x = 8; x < screen.width; x += 16) {
      const glm::u8vec4 pixel = screen.GetPixel(x, 8);
      // Red adds 1, green 2 and blue 4: red with green is 3, "Y", and all three are 7, "W". A
      // channel counts from 128 up, so dark colours read as ".".
      letters += ".RGYBMCW"[(pixel.r > 127) + 2 * (pixel.g > 127) + 4 * (pixel.b > 127)];
    }
    return letters;
  }

  OffscreenDisplay _display;
  Ref<Camera> _camera;
  Ref<SceneObject> _shown;
  int _shownCount = 0;
};

TEST_F(RenderingTest, SortingMaskingAndBlending) {
  // Name, expected squares, children. In "a group sorts as one" the child's 99 counts only inside
  // its group, which itself stays below A's 1. In "a mask's range and group" the low mask reaches
  // A alone, and the group's mask reaches B alone. The depth mask covers x = -1.5 to 0.5 at z =
  // 1.5: it hides the red at z = 3 but not the green at z = 0. Green tinted with blue is black and
  // adds nothing. The line ends at 1.5, short of the middle of the last square.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"nearer wins", "..R..", R"(
        "A": {"base": "Red", "position": [0, 0, -1]}, "B": {"base": "Green"})"},
      {"order beats depth", "..G..", R"(
        "A": {"base": "Green", "components": {"SpriteRenderer": {"sortingOrder": 1}}},
        "B": {"base": "Red", "position": [0, 0, -1]})"},
      {"layer beats order", "..B..", R"(
        "A": {"base": "Blue", "components": {"SpriteRenderer": {"sortingLayer": "Tiles"}}},
        "B": {"base": "Red", "components": {"SpriteRenderer": {"sortingOrder": 99}}})"},
      {"a group sorts as one", "..G..", R"(
        "A": {"base": "Green", "components": {"SpriteRenderer": {"sortingOrder": 1}}},
        "Group": {"components": {"SortingGroup": {}}, "children": {
          "B": {"base": "Red", "components": {"SpriteRenderer": {"sortingOrder": 99}}}}})"},
      {"mirrored sprites show", ".RG..", R"(
        "A": {"base": "Red", "position": [-1, 0], "rotation": [0, 180, 0]},
        "B": {"base": "Green", "scale": [-1, 1, 1]})"},
      {"inside and outside a mask", ".GRG.", R"(
        "Mask": {"components": {"SpriteMask": {"sprite": "Shape_Circle"}}},
        "A": {"base": "Red", "scale": 5, "components": {"SpriteRenderer": {"maskInteraction": "VisibleInsideMask"}}},
        "B": {"base": "Green", "scale": 3, "components": {"SpriteRenderer": {"maskInteraction": "VisibleOutsideMask"}}})"},
      {"a mask's range and group", "R.G..", R"(
        "Low": {"position": [-2, 0], "components": {"SpriteMask": {"sprite": "Shape_Square",
          "isCustomRangeActive": true, "backSortingOrder": -1, "frontSortingOrder": 0}}},
        "A": {"base": "Red", "scale": 5, "components": {"SpriteRenderer": {"maskInteraction": "VisibleInsideMask"}}},
        "Group": {"components": {"SortingGroup": {"sortingOrder": 1}, "SpriteMask": {"sprite": "Shape_Square"}},
          "children": {"B": {"base": "Green", "scale": 5,
                             "components": {"SpriteRenderer": {"maskInteraction": "VisibleInsideMask"}}}}})"},
      {"a depth mask hides what is behind it", "RG.RR", R"(
        "A": {"base": "Red", "scale": 5, "position": [0, 0, 3]}, "B": {"base": "Green", "position": [-1, 0]},
        "Mask": {"base": "White", "scale": 2, "position": [-0.5, 0, 1.5],
                 "components": {"SpriteRenderer": {"material": "DepthMask"}}})"},
      {"adding light", "..Y..", R"(
        "A": {"base": "Red"}, "B": {"base": "Green", "components": {"SpriteRenderer": {"material": "Additive"}}})"},
      {"adding light tinted away", "..R..", R"(
        "A": {"base": "Red"}, "B": {"base": "Green", "components": {"SpriteRenderer": {
          "material": {"blend": "Additive", "properties": {"_Color": "#00f"}}}}})"},
      {"a line", "RRRR.", R"(
        "A": {"components": {"LineRenderer": {"positions": [[-3, 0], [0, 0], [1.5, 0]],
                                              "startColor": "#f00", "endColor": "#f00"}}})"},
  };
  for (const auto& [name, expected, children] : cases) {
    Show(children);
    EXPECT_EQ(Squares(), expected) << name;
  }
}

TEST_F(RenderingTest, LightThatAddsSharesTheCallsOfTheRestAndLeavesTheAlphaBelow) {
  Show(
      R"("A": {"base": "Green", "position": [-1, 0], "components": {"SpriteRenderer": {"material": "Additive"}}},
          "B": {"base": "Red"},
          "C": {"base": "Green", "components": {"SpriteRenderer": {"material": "Additive"}}},
          "D": {"base": "Blue", "position": [1, 0]})");
  // Additive and ordinary sprites alternate here, yet they go out as one call, so the way of
  // blending must not split a batch.
  EXPECT_EQ(Graphics::MeasureFrame().drawCalls, 1);
  EXPECT_EQ(Squares(), ".GYB.");

  // A clear background has alpha 0, which makes any alpha added by the light visible.
  _camera->backgroundColor = Color::Clear();
  _camera->targetTexture = std::make_shared<RenderTexture>(80, 16);
  _camera->Render();
  const Bitmap picture = _camera->targetTexture->ReadPixels();
  // Green light over nothing: its colour is added and the alpha stays 0.
  EXPECT_EQ(picture.GetPixel(24, 8), glm::u8vec4(0, 255, 0, 0));
  // Over the red square the light makes yellow, and the alpha is the 255 of the red.
  EXPECT_EQ(picture.GetPixel(40, 8), glm::u8vec4(255, 255, 0, 255));
}

// A model whose light is laid into its colours looks, drawn in plain colours, as it does lit: a
// turned box and a faceted ball, each face in its own light, differ by no more than rounding.
TEST_F(RenderingTest, AModelWithItsLightLaidInLooksAsItDoesLit) {
  // 80 pixels for 2 units give 40 to the unit, enough to show the single faces of both models.
  Screen::SetSize(160, 80);
  _camera->orthographicSize = 1;
  // The baked mesh is built from the first one, so the two share their shape and differ in how
  // they get their light.
  AddContent(R"([
    {"asset": "TestModel", "type": "Mesh", "parts": [
      {"size": 0.9, "position": [-0.9, 0, 0], "rotation": [30, 40, 10], "color": "#5E9440"},
      {"shape": "Sphere", "size": 0.9, "position": [0.9, 0, 0], "segments": 8, "color": "#EED8A9"}]},
    {"asset": "TestModelBaked", "type": "Mesh", "bakeLight": true, "parts": [{"mesh": "TestModel"}]}])");
  const auto picture = [&](const char* mesh, const char* material) {
    Show(fmt::format(
        R"("Model": {{"components": {{"MeshRenderer": {{"mesh": "{}", "material": "{}"}}}}}})",
        mesh, material));
    return Graphics::CaptureScreen()->ReadPixels();
  };
  const Bitmap lit = picture("TestModel", "Lit"), baked = picture("TestModelBaked", "Baked");
  int shown = 0, most = 0;
  for (int y = 0; y < lit.height; ++y)
    for (int x = 0; x < lit.width; ++x) {
      const glm::ivec4 a(lit.GetPixel(x, y)), b(baked.GetPixel(x, y));
      // The corner pixel stands for the background. Counting those that differ from it guards
      // against two empty pictures, which would agree perfectly.
      shown += a != glm::ivec4(lit.GetPixel(0, 0));
      for (int channel = 0; channel < 4; ++channel)
        most = std::max(most, std::abs(a[channel] - b[channel]));
    }
  EXPECT_GT(shown, 2000) << "both models are in sight";
  // Two steps of 255 leave room for rounding, in the worst channel of the worst pixel.
  EXPECT_LE(most, 2);

  const auto model = Assets::Get<Mesh>("TestModelBaked");
  // With the light already in the colours, normals are no longer needed.
  EXPECT_TRUE(model->normals.empty());
  // One vertex for each index: neighbouring faces have different light, so they cannot share a
  // corner's colour.
  EXPECT_EQ(model->vertices.size(), model->triangles.size()) << "no corner is shared";
}

TEST_F(RenderingTest, AFramesDescriptionListsEachOfItsCallsInDrawingOrder) {
  // The mask's early queue puts it first, and the two squares around it then share one call.
  Show(
      R"("A": {"base": "Red"}, "B": {"base": "Green", "components": {"SpriteRenderer": {"material": "DepthMask"}}},
          "C": {"base": "Blue"})");
  const std::vector<std::string> calls = Graphics::DescribeFrame();
  // The description has to agree with the count that the other tests rely on.
  ASSERT_EQ(std::ssize(calls), Graphics::MeasureFrame().drawCalls);
  // Stops the test here if the number is wrong, as both entries are read below.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_NE(calls[0].find("material DepthMask, 2 triangles"), std::string::npos) << calls[0];
  // Two squares of two triangles each, so A and C did share the call.
  EXPECT_NE(calls[1].find("material default, 4 triangles"), std::string::npos) << calls[1];
}

TEST_F(RenderingTest, AnOpaquePictureOverTheWholeScreenLeavesOutWhatLiesUnderIt) {
  // Both squares share one call, so a second call can only be that of the picture.
  Show(R"("A": {"base": "Red", "position": [-1, 0]}, "B": {"base": "Green", "position": [1, 0]})");
  AddContent(R"({"template": "Cover", "base": "UiCanvas", "children": {
    "Picture": {"anchor": "stretch", "components": {"Image": {"raycastTarget": false}}}}})");
  const Ref<SceneObject> cover = Spawn("Cover");
  const Ref<Image> image = cover->transform->FindDeep("Picture")->GetComponent<Image>();
  Bitmap blue = Bitmap::Blank(2, 2);
  for (std::size_t pixel = 0; pixel < blue.bytes.size(); pixel += 4) {
    // Four bytes a pixel: sets blue and alpha to full and leaves red and green at 0.
    blue.bytes[pixel + 2] = blue.bytes[pixel + 3] = 255;
  }
  image->texture = Texture::FromBitmap(std::move(blue));
  Step();
  // Name, opaque, alpha, calls, squares. The first two cases look alike and differ in the calls:
  // only a picture marked opaque lets the squares below be skipped. At an alpha of 0.3 blue
  // reaches about 77, too dark to count, while the squares keep about 178 of their own colour.
  const std::tuple<const char*, bool, float, int, const char*> cases[] = {
      {"not known to be opaque", false, 1, 2, "BBBBB"},
      {"opaque", true, 1, 1, "BBBBB"},
      {"seen through", true, 0.3f, 2, ".R.G."},
  };
  for (const auto& [name, opaque, alpha, calls, squares] : cases) {
    image->texture->opaque = opaque;
    image->color = Color::White().WithAlpha(alpha);
    // The changed colour has to pass through the canvas before the frame is measured.
    Step();
    EXPECT_EQ(Graphics::MeasureFrame().drawCalls, calls) << name;
    EXPECT_EQ(Squares(), squares) << name;
  }
}

TEST_F(RenderingTest, TheGamesPictureLeavesOutTheDevicesScreensThatCoverIt) {
  Show(R"("A": {"base": "Red", "position": [-1, 0]}, "B": {"base": "Green", "position": [1, 0]})");
  // The inner canvas sorts on its own, apart from its parent, which makes it the one that could
  // slip into the game's picture. Its strip runs from 0.6 of the width, x = 48, over the last two
  // squares.
  AddContent(R"({"template": "DeviceScreen", "base": "UiCanvas",
    "components": {"Canvas": {"deviceScreen": true}}, "children": {
    "Film": {"anchor": "stretch", "components": {"Image": {"color": "#00f"}}},
    "Inner": {"anchor": "stretch", "components": {"Canvas": {"overrideSorting": true, "sortingOrder": 5}},
              "children": {"Strip": {"anchorMin": [0.6, 0], "anchorMax": [1, 1], "size": 0,
                                     "components": {"Image": {"color": "#0ff"}}}}}}})");
  Spawn("DeviceScreen");
  Step();
  // What is seen on the device has the film and, on its right, the strip.
  EXPECT_EQ(Squares(Graphics::Capture::Seen), "BBBCC");
  // The nested canvas goes with the device screen it belongs to, though it is not marked itself.
  EXPECT_EQ(Squares(), ".R.G.");
}

TEST_F(RenderingTest, CamerasStackByDepthAndSeeTheirOwnLayers) {
  Show(
      R"("A": {"base": "Red", "scale": 3, "position": [0, 0, -5]}, "B": {"base": "Green", "layer": "UI"})");
  const Ref<Camera> front = Spawn("Eye")->GetComponent<Camera>();
  front->cullingMask = LayerMask::Of({"UI"});
  // Clears depth but keeps the picture so far. Without that, the red at z = -5 would hide the
  // green behind it.
  front->clearFlags = CameraClearFlags::Depth;
  // Everything but the UI layer, so neither camera draws what the other does.
  _camera->cullingMask = ~front->cullingMask;
  EXPECT_EQ(Squares(), ".RGR.");
  // Now it draws first, and the main camera's red goes over its green.
  front->depth = -1;
  EXPECT_EQ(Squares(), ".RRR.");
}

TEST_F(RenderingTest, NestedMasksAndClipsAreUndone) {
  // Draws straight into the list, with no sprite or canvas between, so the nesting of masks and
  // clips is exactly what is written here.
  struct Stripes : Drawable {
    Stripes() { SetDrawn(true); }
    // Takes part only in views that have a camera.
    bool Place(const View& view, SortKey&) const override { return view.camera; }
    void Draw(const View&, DrawList& list) override {
      // Takes the middles of the first and last square and adds half a unit at each side: from 0
      // to 1 fills x = -0.5 to 1.5.
      const auto fill = [&](float from, float to, Color color) {
        Sprite::Create(nullptr)->Draw(list, nullptr, {from - 0.5f, -1, to - from + 1, 2}, color);
      };
      // Two masks, one inside the other: squares -1 to 1, then 0 to 2. Both together leave 0 and
      // 1.
      for (float from : {-1, 0}) {
        list.BeginMask();
        fill(from, from + 2, {});
        list.EndMask();
      }
      fill(-2, 2, {1, 0, 0});
      list.PopMask();
      // With the inner mask gone the outer one still holds, so of squares -2 and -1 only -1 turns
      // green.
      fill(-2, -1, {0, 1, 0});
      list.PopMask();
      // Both masks are gone by now, or square 2 would stay empty. The clip starts at x = 0.5, so
      // blue takes squares 1 and 2, over the red of 1.
      list.PushClip({0.5, -1}, {3, 1});
      fill(-2, 2, {0, 0, 1});
      list.PopClip();
    }
  } stripes;
  EXPECT_EQ(Squares(), ".GRBB");
}

TEST_F(RenderingTest, AnOwnMaterialChangesOneRendererAndItsCopiesGetTheirs) {
  Show(R"("A": {"base": "Red"}, "B": {"base": "Red", "position": [1, 0]})");
  const Ref<Renderer> first = _shown->GetComponentInChildren<Renderer>();
  // Both squares share a material at first, and so a call.
  EXPECT_EQ(Graphics::MeasureFrame().drawCalls, 1);
  // Hides A alone; if the shared material were changed, B would vanish with it.
  first->OwnMaterial()->SetFloat("_Alpha", 0);
  EXPECT_EQ(Squares(), "...R.");
  // The copy is taken from a hidden renderer and made visible by its own material. The middle
  // square stays empty, so the original did not change along with it.
  Instantiate(first, Vec3(-1, 0, 0))->OwnMaterial()->SetFloat("_Alpha", 1);
  EXPECT_EQ(Squares(), ".R.R.");
}

// A flattened group is one call of one picture, which looks as its parts did, moves and scales with
// its object, fades as one (where its parts overlap, the lower ones no longer show through the
// upper), and shows no later change of its parts until it is drawn live again.
TEST_F(RenderingTest, AFlattenedGroupIsOnePictureThatMovesAndFadesAsOne) {
  // On 80 pixels, A covers 0 to 32, C 16 to 48 and B 48 to 64. C lies over A in the second square,
  // the one place where fading as one differs from fading each part.
  AddContent(R"({"template": "Panel", "base": "UiCanvas", "children": {
    "Group": {"anchor": "stretch", "components": {"CanvasGroup": {}}, "children": {
      "A": {"anchorMin": [0, 0], "anchorMax": [0.4, 1], "size": 0, "components": {"Image": {"color": "#f00"}}},
      "C": {"anchorMin": [0.2, 0], "anchorMax": [0.6, 1], "size": 0, "components": {"Image": {"sprite": "Shape_Square", "mode": "Stretched", "color": "#00f"}}},
      "B": {"anchorMin": [0.6, 0], "anchorMax": [0.8, 1], "size": 0, "components": {"Image": {"color": "#0f0"}}}}}}})");
  const Ref<SceneObject> panel = Spawn("Panel");
  const Ref<Transform> group = panel->transform->Find("Group");
  const Ref<CanvasGroup> fader = group->GetComponent<CanvasGroup>();
  // The largest difference in any byte; both pictures must have the same size.
  const auto largestStep = [](const Bitmap& a, const Bitmap& b) {
    int largest = 0;
    for (std::size_t byte = 0; byte != a.bytes.size(); ++byte)
      largest = std::max(largest, std::abs(int(a.bytes[byte]) - int(b.bytes[byte])));
    return largest;
  };
  const auto screen = [] { return Graphics::CaptureScreen()->ReadPixels(); };
  Step();
  // Measured before flattening, as the standard for what follows.
  const int liveCalls = Graphics::MeasureFrame().drawCalls;
  const Bitmap live = screen();
  EXPECT_EQ(Squares(), "RBBG.");
  fader->Flatten();
  ASSERT_TRUE(fader->IsFlattened());
  Step();
  EXPECT_GE(liveCalls, 2);
  EXPECT_EQ(Graphics::MeasureFrame().drawCalls, 1);
  EXPECT_LE(largestStep(screen(), live), 1);

  // Halved about the middle, x = 40: A now covers 20 to 36, C 28 to 44 and B 44 to 52. The samples
  // at 24 and 40 meet A and C, and B falls between two samples.
  group->SetLocalScale(Vec3(0.5f, 0.5f, 1));
  Step();
  EXPECT_EQ(Squares(), ".RB..") << "scaled as a picture";
  fader->Unflatten();
  Step();
  EXPECT_EQ(Squares(), ".RB..") << "scaled live";
  group->SetLocalScale(Vec3(1));

  fader->alpha = 0.5f;
  Step();
  const Bitmap fadedLive = screen();
  fader->Flatten();
  // The fade stays a setting of the group and is not drawn into its picture.
  EXPECT_EQ(fader->alpha, 0.5f);
  Step();
  const Bitmap faded = screen();
  // Here a single part covers the background, so both ways of fading must agree.
  for (const int x : {8, 40, 56}) {
    const glm::ivec4 step =
        glm::abs(glm::ivec4(faded.GetPixel(x, 8)) - glm::ivec4(fadedLive.GetPixel(x, 8)));
    EXPECT_LE(std::max({step.r, step.g, step.b, step.a}), 1) << "apart at " << x;
  }
  // Drawn live, red is halved by its own fade and again by the blue over it: 255 / 4 is about 64.
  // In one picture blue hides red before the fade, so hardly any is left.
  EXPECT_GT(fadedLive.GetPixel(24, 8).r, 40) << "red under blue, each faded";
  EXPECT_LT(faded.GetPixel(24, 8).r, 8) << "blue over red, faded as one";

  fader->alpha = 1;
  // Changes a part while the group is flattened; it shows only after the group is drawn live
  // again.
  group->Find("B")->GetComponent<Image>()->color = Color::White();
  Step();
  EXPECT_EQ(Squares(), "RBBG.") << "as it was flattened";
  fader->Unflatten();
  Step();
  EXPECT_EQ(Squares(), "RBBW.");
}

TEST_F(RenderingTest, EffectsTexturesAndBlur) {
  AddContent(R"({"asset": "Invert", "type": "Shader",
                 "source": "vec4 Shade() { return vec4(1.0 - Sample(v_uv).rgb, 1.0); }"})");
  Show(R"("A": {"base": "Red"})");
  const Bitmap blurred = Graphics::Blur(*Graphics::CaptureScreen(), 6)->ReadPixels();
  // The red square begins at pixel 32 of 80, so pixel 29 is red only if the blur carried it there.
  // Scaling by the width finds the place in a result of another size.
  EXPECT_GT(blurred.GetPixel(blurred.width * 29 / 80, 2).r, 20);
  EXPECT_EQ(blurred.GetPixel(0, 2).r, 0);

  _camera->effects = {Material::Create("Invert")};
  // Black becomes white and red becomes cyan: the effect runs over the whole picture, background
  // included.
  EXPECT_EQ(Squares(), "WWCWW");
  _camera->targetTexture = std::make_shared<RenderTexture>(4, 4);
  _camera->Render();
  // The small square target shows just the middle unit, all red, so the inverted picture is cyan
  // throughout.
  EXPECT_EQ(_camera->targetTexture->ReadPixels().GetPixel(1, 1), glm::u8vec4(0, 255, 255, 255));
  // A camera with a target of its own no longer draws on the screen.
  EXPECT_EQ(Squares(), ".....");
}

TEST_F(RenderingTest, FaultsAreLoggedOnceAndTheFrameGoesOn) {
  const int errorsBefore = Log::ErrorCount();
  AddContent(R"({"asset": "Broken", "type": "Shader", "source": "nonsense"})");
  Show(
      R"("A": {"base": "Red", "components": {"SpriteRenderer": {"material": {"shader": "Broken"}}}})");
  const Ref<MeshRenderer> model = Make<MeshRenderer>();
  model->mesh = MakeShared<Mesh>();
  // Three indices and no vertices, a mesh that cannot be drawn.
  model->mesh->triangles = {0, 1, 2};
  // Announced before the frames that raise them.
  ExpectError("Shader \"Broken\"");
  ExpectError("do not fit");
  EXPECT_EQ(Squares(), "..R..");
  // A second frame with the same faults: the square is still drawn, and the count below stays at
  // one error for each fault.
  EXPECT_EQ(Squares(), "..R..");
  EXPECT_EQ(Log::ErrorCount() - errorsBefore, 2);
}

TEST_F(RenderingTest, ATrailFollowsItsObjectAndFades) {
  const Ref<TrailRenderer> trail = Make<TrailRenderer>();
  // The trail is laid from step to step, so each position needs a step of its own.
  for (float x : {-1.5f, 0.f, 1.5f}) {
    trail->transform->SetPosition({x, 0, 0});
    Step();
  }
  // From -1.5 to 1.5 the trail passes the middles of the three inner squares.
  EXPECT_EQ(Squares(), ".WWW.");
  StepSeconds(1);
  EXPECT_EQ(Squares(), ".....");
}

}  // namespace
}  // namespace engine
