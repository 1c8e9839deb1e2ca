/*
 * Points a list of cameras at one shared texture and displays it through an interface image or a
 * renderer's material. Init builds the texture while the quad is hidden, and Rebuild replaces it
 * whenever the orientation changes or a camera is added. Rebuild also fills `_originals`, from
 * which ResetCameras writes targets and enabled flags back.
 */
#include "game/presentation/cameras/RenderTextureBuilder.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Ui.h"
#include "engine/window/Screen.h"
#include "game/ui/windows/widgets/ScreenUtilities.h"

namespace quillmoor {

ENGINE_DESCRIBE(RenderTextureBuilder) {
  ENGINE_FIELDS(MainTexProperty, quad, quadRenderer, sourceCameras, superSampling, isUi,
                fixedAspectRatio, fixedResolution);
}

void RenderTextureBuilder::Init() {
  superSampling = 1;
  SetQuadVisible(false);
  Rebuild();
  // The cameras and the quad are switched on only at the end of the frame, after Rebuild has given
  // the cameras their target.
  CallAfter(this, EndOfFrame(), [this] {
    for (const Ref<Camera>& camera : sourceCameras) {
      if (camera) camera->SetEnabled(true);
    }
    SetQuadVisible(true);
  });
}

void RenderTextureBuilder::Start() {
  OrientationListener::OnOrientationChanged.Add(this, &RenderTextureBuilder::Rebuild);
}

void RenderTextureBuilder::OnDestroy() {
  for (const Ref<Camera>& camera : sourceCameras) {
    if (!camera) continue;
    // Disabling comes first, so no camera is left enabled with its target gone.
    camera->SetEnabled(false);
    camera->targetTexture = nullptr;
  }
}

Ref<Renderer> RenderTextureBuilder::QuadRenderer() {
  // A renderer assigned beforehand wins; otherwise the one on this object is looked up once and
  // kept.
  if (!quadRenderer) quadRenderer = GetComponent<Renderer>();
  return quadRenderer;
}

void RenderTextureBuilder::AddCamera(Ref<Camera> camera) {
  sourceCameras.push_back(camera);
  Rebuild();
}

void RenderTextureBuilder::ResetCameras() {
  for (const auto& [camera, original] : _originals) {
    if (!camera) continue;
    camera->SetEnabled(original.enabled);
    camera->targetTexture = original.target;
  }
}

void RenderTextureBuilder::Rebuild() {
  // A fixed resolution ignores supersampling. Otherwise a screen of 800 by 600 with a factor of 2
  // gives 1600 by 1200.
  const Vec2 size = fixedAspectRatio ? fixedResolution : Screen::Size() * float(superSampling);
  // The old texture is held in `previous` so the loop below can recognise it. Each side is at
  // least 1, even when the fixed resolution is left at zero.
  const auto previous =
      std::exchange(texture, std::make_shared<RenderTexture>(std::max(RoundToInt(size.x), 1),
                                                             std::max(RoundToInt(size.y), 1)));
  texture->filterMode = FilterMode::Point;
  ShowTexture();

  for (const Ref<Camera>& camera : sourceCameras) {
    if (!camera) continue;
    Original& original = _originals[camera];
    original.enabled = camera->IsEnabled();
    // Our own last texture is no original: remembering it would keep it from being released.
    if (camera->targetTexture != previous) original.target = camera->targetTexture;
    camera->targetTexture = texture;
  }
  ResizeQuad();
}

void RenderTextureBuilder::ShowTexture() {
  if (isUi) {
    GetComponent<Image>()->texture = texture;
  } else if (const Ref<Renderer> renderer = GetComponent<Renderer>()) {
    renderer->OwnMaterial()->SetTexture(MainTexProperty, texture);
  }
}

void RenderTextureBuilder::ResizeQuad() {
  if (fixedAspectRatio || !quad) return;
  const Vec3 scale = quad->LocalScale();
  // The height is kept and the width follows the screen: a height of 10 at an aspect of 1.5 gives
  // a width of 15.
  quad->SetLocalScale({scale.y * Screen::Aspect(), scale.y, scale.z});
}

void RenderTextureBuilder::SetQuadVisible(bool visible) {
  if (const Ref<Renderer> renderer = QuadRenderer()) renderer->SetEnabled(visible);
}

}  // namespace quillmoor
