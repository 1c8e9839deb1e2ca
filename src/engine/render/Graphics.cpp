#include "engine/render/Graphics.h"

#include <fmt/format.h>

#include <span>

#include "engine/core/CodePages.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/device/GlDevice.h"
#include "engine/render/sorting/DrawableSet.h"
#include "engine/scene/Scenes.h"
#include "engine/window/Screen.h"

namespace engine {
namespace {

/// How far one pass of the blur shader spreads a texel.
constexpr float kBlurRadius = 3;
/// How often the code in memory is looked at, in frames, and by how much it must have grown since
/// it was last handed back to be handed back again.
constexpr int kCodeLookedAtEvery = 30;
constexpr std::size_t kCodeGrowth = std::size_t{8} << 20;
/// Frames drawn after a change of scene before the textures that it has not used go.
constexpr int kFormerScenesTexturesKept = 60;

Graphics::Output frameOutput = Graphics::Output::None;

DrawList& ScratchList() {
  static DrawList list;
  return list;
}

/// Keeps a texture from frame to frame for as long as its size is right.
const RenderTexture& Reuse(std::unique_ptr<RenderTexture>& texture, int width, int height) {
  if (!texture || texture->Width() != width || texture->Height() != height) {
    texture = std::make_unique<RenderTexture>(width, height);
  }
  return *texture;
}

Rect Whole(Vec2 size) { return Rect::FromMinMax({0, 0}, size); }

View OverlayView() {
  View view;
  const Vec2 size = Screen::Size();
  view.projection = glm::orthoLH_NO(0.f, size.x, 0.f, size.y, -10000.f, 10000.f);
  return view;
}

/// Covers the current viewport, or the part of it that `clip` gives, from -1 to 1.
void DrawFullScreen(GlDevice& device, const Texture& source, const Material* material,
                    std::optional<Rect> clip = std::nullopt) {
  static const Vertex kCorners[] = {
      {{-1, -1, 0}, {0, 0}}, {{-1, 1, 0}, {0, 1}}, {{1, 1, 0}, {1, 1}}, {{1, -1, 0}, {1, 0}}};
  DrawList& list = ScratchList();
  list.Reset(Mat4(1));
  if (clip) list.PushClip(clip->Min(), clip->Max());
  list.AddQuads({&source, material}, kCorners);
  if (clip) list.PopClip();
  device.ClearDepth();
  device.Submit(list, Time::Now());
}

void DrawView(GlDevice& device, const View& view) {
  DrawableSet::Collect(view, ScratchList());
  device.Submit(ScratchList(), Time::Now());
}

void DrawCamera(GlDevice& device, const Camera& camera, const RenderTexture* screen,
                const DrawList* collected = nullptr, std::size_t first = 0) {
  const RenderTexture* own = camera.targetTexture.get();
  device.SetTarget(own ? own : screen, camera.PixelRect());
  if (camera.clearFlags == CameraClearFlags::SolidColor) {
    device.ClearColor(own ? camera.backgroundColor : camera.backgroundColor.WithAlpha(1));
  }
  if (own || camera.clearFlags != CameraClearFlags::Nothing) device.ClearDepth();
  if (collected) {
    device.Submit(*collected, Time::Now(), first);
  } else {
    DrawView(device, camera.MakeView());
  }
  for (const Shared<Material>& effect : camera.effects) {
    static std::unique_ptr<RenderTexture> copy;
    device.CopyViewportTo(Reuse(copy, camera.PixelWidth(), camera.PixelHeight()));
    DrawFullScreen(device, *copy, effect.get());
  }
}

/// What the screen shows: the views of the cameras that draw on it, then the overlay, each
/// collected before any is drawn, so that whatever an opaque picture over the whole screen hides
/// is left out.
struct ScreenViews {
  std::vector<Ref<Camera>> cameras;  ///< The overlay's view follows theirs.
  std::size_t firstView = 0;
  std::size_t firstCall = 0;

  const DrawList& List(std::size_t view) const { return *Lists()[view]; }
  std::size_t Count() const { return cameras.size() + 1; }
  std::size_t FirstCallOf(std::size_t view) const { return view == firstView ? firstCall : 0; }

  static std::vector<std::unique_ptr<DrawList>>& Lists() {
    static std::vector<std::unique_ptr<DrawList>> lists;
    return lists;
  }
};

ScreenViews CollectScreen(bool withDeviceScreens) {
  ScreenViews screen;
  for (Ref<Camera> camera : Camera::All()) {
    if (!camera->targetTexture) screen.cameras.push_back(camera);
  }
  auto& lists = ScreenViews::Lists();
  while (lists.size() < screen.Count()) lists.push_back(std::make_unique<DrawList>());
  for (std::size_t view = 0; view != screen.cameras.size(); ++view) {
    View seen = screen.cameras[view]->MakeView();
    seen.withDeviceScreens = withDeviceScreens;
    DrawableSet::Collect(seen, *lists[view]);
  }
  View overlay = OverlayView();
  overlay.withDeviceScreens = withDeviceScreens;
  DrawableSet::Collect(overlay, *lists[screen.cameras.size()]);
  const Rect whole = Whole(Screen::Size());
  for (std::size_t view = screen.Count(); view-- > 0;) {
    // A camera's cover hides the rest only where the camera fills the screen and starts afresh.
    if (view < screen.cameras.size()) {
      const Camera& camera = *screen.cameras[view];
      const Rect area = camera.PixelRect();
      if (camera.clearFlags == CameraClearFlags::Nothing || area.x > 0 || area.y > 0 ||
          area.width < whole.width || area.height < whole.height) {
        continue;
      }
    }
    if (const auto cover = lists[view]->LastCover()) {
      screen.firstView = view;
      screen.firstCall = *cover;
      break;
    }
  }
  return screen;
}

/// `screen` is null for the window.
void DrawScreen(GlDevice& device, const RenderTexture* screen, bool withDeviceScreens = true) {
  for (Ref<Camera> camera : Camera::All()) {
    if (camera->targetTexture) DrawCamera(device, *camera, screen);
  }
  const ScreenViews views = CollectScreen(withDeviceScreens);
  // An effect reads the view that it changes, so none of that may be left out.
  std::vector<GlDevice::ScreenView> drawn;
  bool withEffects = false;
  for (std::size_t view = views.firstView; view != views.Count(); ++view) {
    const Camera* camera = view < views.cameras.size() ? views.cameras[view].Get() : nullptr;
    withEffects = withEffects || (camera && !camera->effects.empty());
    drawn.push_back({.list = &views.List(view),
                     .viewport = camera ? camera->PixelRect() : Whole(Screen::Size()),
                     .first = views.FirstCallOf(view),
                     .depthCleared = !camera || camera->clearFlags != CameraClearFlags::Nothing});
  }
  // What the cover hides is still on the screen, and its textures stay.
  for (std::size_t view = 0; view != views.firstView; ++view) device.NoteUse(views.List(view));
  if (!withEffects) device.FindCover(screen, drawn);
  device.SetTarget(screen, Whole(Screen::Size()));
  device.ClearColor(Color::Black());
  device.ClearDepth();
  for (std::size_t view = views.firstView; view < views.cameras.size(); ++view) {
    DrawCamera(device, *views.cameras[view], screen, &views.List(view), views.FirstCallOf(view));
  }
  device.SetTarget(screen, Whole(Screen::Size()));
  device.ClearDepth();
  const std::size_t overlay = views.cameras.size();
  device.Submit(views.List(overlay), Time::Now(), views.FirstCallOf(overlay));
  device.ForgetCover();
}

/// Once the scene that replaced another has been drawn for a second, the textures that it has not
/// used since it came are let go of: those of the scene before, such as the village's behind the
/// journey's map. In that second, those that it had used when it was shown before, as the village's
/// when the player comes back to it, are sent again, one a frame, while its loading screen stands.
struct SceneChange {
  float sinceLoad = 0;
  /// The frame in which a scene came whose former one's textures are still held.
  std::optional<int> loadedIn;
  /// Numbers for the names of the scenes seen, from 1.
  std::map<std::string, int, std::less<>> scenes;
};

SceneChange& TheSceneChange() {
  static SceneChange change;
  return change;
}

void LetGoOfTheFormerScenesTextures(GlDevice& device) {
  SceneChange& change = TheSceneChange();
  const float since = Time::SinceSceneLoad();
  if (since < std::exchange(change.sinceLoad, since)) change.loadedIn = Time::FrameCount();
  // The scene that replaces another is often a blank one, which opens the next beside it.
  const std::string& name = Scenes::Active()->Name();
  device.SetScene(change.scenes.try_emplace(name, change.scenes.size() + 1).first->second);
  if (!change.loadedIn) return;
  if (Time::FrameCount() - *change.loadedIn < kFormerScenesTexturesKept) {
    return device.BringBackOneTexture();
  }
  device.LetGoOfTexturesUnusedSince(*std::exchange(change.loadedIn, std::nullopt));
}

const FrameSystem kForgetSceneChange(Phase::Shutdown, "scene change seen by drawing",
                                     [] { TheSceneChange() = {}; });

void DrawFrame() {
  GlDevice* device = GlDevice::Current();
  if (!device || frameOutput == Graphics::Output::None) return;
  LetGoOfTheFormerScenesTextures(*device);
  // The driver's compiler runs mostly once for each new way of drawing, and is read again where it
  // runs again.
  if (Time::FrameCount() % kCodeLookedAtEvery == 0) CodePages::HandBackOnceGrown(kCodeGrowth);
  if (frameOutput == Graphics::Output::Window) return DrawScreen(*device, nullptr);
  static std::unique_ptr<RenderTexture> screen;
  DrawScreen(*device, &Reuse(screen, Screen::Width(), Screen::Height()));
  device->Finish();
}

const FrameSystem kDrawing(Phase::Draw, "drawing", &DrawFrame);

}  // namespace

bool Graphics::HasDisplay() { return GlDevice::Current() != nullptr; }
void Graphics::SetOutput(Output output) { frameOutput = output; }

std::shared_ptr<RenderTexture> Graphics::CaptureScreen(Capture what, const Transform* under) {
  auto capture = std::make_shared<RenderTexture>(Screen::Width(), Screen::Height());
  if (GlDevice* device = GlDevice::Current()) {
    DrawableSet::EndBefore(under);
    DrawScreen(*device, capture.get(), what == Capture::Seen);
    DrawableSet::EndBefore(nullptr);
    // The picture is only read from here on.
    device->ReleaseDepth(*capture);
  }
  return capture;
}

void Graphics::Render(const Camera& camera) {
  GlDevice* device = GlDevice::Current();
  if (device && camera.targetTexture) DrawCamera(*device, camera, nullptr);
}

void Graphics::Blit(const Texture& source, const RenderTexture& target, const Material* material) {
  GlDevice* device = GlDevice::Current();
  if (!device) return;
  device->SetTarget(&target, Whole(target.Size()));
  device->ClearColor(Color::Clear());
  DrawFullScreen(*device, source, material);
}

void Graphics::Blit(const Texture& source, const RenderTexture& target, const Material* material,
                    const Rect& area) {
  GlDevice* device = GlDevice::Current();
  if (!device) return;
  const Rect whole = Whole(target.Size());
  const Rect shown =
      Rect::FromMinMax(glm::max(area.Min(), whole.Min()), glm::min(area.Max(), whole.Max()));
  if (shown.width <= 0 || shown.height <= 0) return;
  device->SetTarget(&target, whole);
  DrawFullScreen(*device, source, material,
                 Rect::FromMinMax(shown.Min() / whole.Max() * 2.f - 1.f,
                                  shown.Max() / whole.Max() * 2.f - 1.f));
}

Graphics::Part Graphics::DrawPart(const Camera* camera, Vec3 at,
                                  const std::function<void(DrawList&)>& paint) {
  GlDevice* device = GlDevice::Current();
  if (!device) return {};
  const View view = camera ? camera->MakeView() : OverlayView();
  const Vec2 size = camera ? camera->PixelRect().Size() : Screen::Size();
  static DrawList list;
  const Mat4 viewProjection = view.projection * view.worldToView;
  list.Reset(viewProjection, size);
  paint(list);
  list.MergeBatches();
  // The box of the view's whole pixels that the triangles reach.
  Vec2 low(kInfinity), high(-kInfinity);
  for (const std::uint32_t index : list.Indices()) {
    const Vec4 projected = viewProjection * Vec4(list.Vertices()[index].position, 1.f);
    const Vec2 pixel = (Vec2(projected) / projected.w * 0.5f + 0.5f) * size;
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
  }
  const Vec2 from = glm::max(glm::floor(low), Vec2(0)), to = glm::min(glm::ceil(high), size);
  if (to.x <= from.x || to.y <= from.y) return {};
  Part part{.picture = std::make_shared<RenderTexture>(static_cast<int>(to.x - from.x),
                                                       static_cast<int>(to.y - from.y))};
  device->SetTarget(part.picture.get(), {-from.x, -from.y, size.x, size.y});
  device->ClearColor(Color::Clear());
  device->ClearDepth();
  device->Submit(list, Time::Now());
  device->ReleaseDepth(*part.picture);
  // The corners on the plane through `at` that faces the view.
  const Mat4 toWorld = glm::inverse(viewProjection);
  const Vec4 atProjected = viewProjection * Vec4(at, 1.f);
  const float depth = atProjected.z / atProjected.w;
  const Vec2 corners[] = {from, {from.x, to.y}, to, {to.x, from.y}};
  for (int corner = 0; corner != 4; ++corner) {
    const Vec4 world = toWorld * Vec4(corners[corner] / size * 2.f - 1.f, depth, 1.f);
    part.corners[corner] = Vec3(world) / world.w;
  }
  return part;
}

std::shared_ptr<RenderTexture> Graphics::Blur(const Texture& source, float radius) {
  // Halving the picture doubles the reach of a pass, at a quarter of its cost.
  std::shared_ptr<RenderTexture> result;
  do {
    const Texture& larger = result ? *result : source;
    auto half = std::make_shared<RenderTexture>(larger.Width() / 2, larger.Height() / 2);
    Blit(larger, *half);
    result = std::move(half);
    radius /= 2;
  } while (radius > kBlurRadius && result->Width() > 1);

  const Shared<Material> pass = Material::Create("Blur");
  const RenderTexture across(result->Width(), result->Height());
  pass->SetVector("_Direction", {radius / kBlurRadius, 0, 0, 0});
  Blit(*result, across, pass.get());
  pass->SetVector("_Direction", {0, radius / kBlurRadius, 0, 0});
  Blit(across, *result, pass.get());
  return result;
}

double Graphics::TextureMegabytes() {
  const GlDevice* device = GlDevice::Current();
  return device ? static_cast<double>(device->TextureBytes()) / (1 << 20) : 0;
}

DrawStatistics Graphics::MeasureFrame() {
  DrawStatistics statistics;
  const auto count = [&](const DrawList& list, std::size_t first) {
    for (const DrawList::Batch& batch : std::span(list.Batches()).subspan(first)) {
      statistics.drawCalls += batch.indexCount > 0;
      statistics.triangles += static_cast<int>(batch.indexCount / 3);
    }
  };
  for (Ref<Camera> camera : Camera::All()) {
    if (!camera->targetTexture) continue;
    DrawableSet::Collect(camera->MakeView(), ScratchList());
    count(ScratchList(), 0);
  }
  const ScreenViews views = CollectScreen(true);
  for (std::size_t view = views.firstView; view != views.Count(); ++view) {
    count(views.List(view), views.FirstCallOf(view));
  }
  return statistics;
}

std::vector<std::string> Graphics::DescribeFrame() {
  std::vector<std::string> lines;
  const auto describe = [&](const DrawList& list, std::size_t first, const Camera* camera) {
    const std::string viewName = camera ? camera->Name() : "overlay";
    for (const DrawList::Batch& batch : std::span(list.Batches()).subspan(first)) {
      if (batch.indexCount == 0) continue;
      const Paint& paint = batch.state.paint;
      const Material* material = paint.material;
      const Texture* texture = paint.texture;
      std::shared_ptr<Texture> own;
      if (!texture && material) texture = (own = material->GetTexture()).get();
      lines.push_back(fmt::format("{}: texture {}, material {}{}{}, {} triangles", viewName,
                                  texture ? texture->name : "white",
                                  material ? material->name : "default",
                                  batch.state.clip ? ", clipped" : "",
                                  batch.state.maskDepth ? ", masked" : "", batch.indexCount / 3));
    }
  };
  for (Ref<Camera> camera : Camera::All()) {
    if (!camera->targetTexture) continue;
    DrawableSet::Collect(camera->MakeView(), ScratchList());
    describe(ScratchList(), 0, camera.Get());
  }
  const ScreenViews views = CollectScreen(true);
  for (std::size_t view = views.firstView; view != views.Count(); ++view) {
    describe(views.List(view), views.FirstCallOf(view),
             view < views.cameras.size() ? views.cameras[view].Get() : nullptr);
  }
  return lines;
}

void Graphics::Prepare(const Material& material) {
  if (GlDevice* device = GlDevice::Current()) {
    device->ProgramOf(material.shader.get(), material.alphaCutoff > 0);
  }
}

}  // namespace engine
