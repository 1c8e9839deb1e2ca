// The opaque part of a picture laid late in a screen, and what is left out under it.
#include "engine/render/device/GlDevice.h"

#include <GLES3/gl3.h>

#include "engine/render/Material.h"
#include "engine/render/device/GlDeviceParts.h"

namespace engine {
namespace {

using namespace gl;

/// An opaque box of a picture smaller than this hides too little to be worth leaving out.
constexpr int kLeastCoverPixels = 10000;

}  // namespace

void GlDevice::DrawElements(const DrawList& list, const Batch& batch, const Material& material) {
  const auto draw = [&] {
    glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
  };
  // Only colour is left out where the cover lies: depth and masks stay for what comes after it.
  const bool hides = _hiding && _cover && !_intoLayer && !_intoCopy && _target == _cover->target &&
                     batch.state.step == Step::Draw && !material.depthWrite;
  if (!hides) return draw();
  const glm::ivec4 box =
      _movedBox ? *_movedBox : PixelsOf(list, batch.firstIndex, batch.indexCount);
  const glm::ivec4& hidden = _cover->box;
  if (!Overlap(box, hidden)) return draw();
  glm::ivec4 shown = box;
  if (batch.state.clip) {
    const Vec4 size(_viewport.z, _viewport.w, _viewport.z, _viewport.w);
    const glm::ivec4 clip = glm::round((*batch.state.clip * 0.5f + 0.5f) * size);
    const glm::ivec4 origin(_viewport.x, _viewport.y, _viewport.x, _viewport.y);
    shown = Intersection(shown, origin + clip);
  }
  // What lies below the cover, above it, and on its left and right.
  const glm::ivec4 parts[] = {{shown.x, shown.y, shown.z, std::min(shown.w, hidden.y)},
                              {shown.x, std::max(shown.y, hidden.w), shown.z, shown.w},
                              {shown.x, std::max(shown.y, hidden.y), std::min(shown.z, hidden.x),
                               std::min(shown.w, hidden.w)},
                              {std::max(shown.x, hidden.z), std::max(shown.y, hidden.y), shown.z,
                               std::min(shown.w, hidden.w)}};
  glEnable(GL_SCISSOR_TEST);
  for (const glm::ivec4& part : parts) {
    if (IsEmpty(part)) continue;
    glScissor(part.x, part.y, part.z - part.x, part.w - part.y);
    draw();
  }
  ApplyClip(batch.state.clip);
}

void GlDevice::FindCover(const RenderTexture* target, std::span<const ScreenView> views) {
  _cover.reset();
  if (!_isSoftware) return;
  std::optional<Cover> best;
  for (std::size_t view = 0; view != views.size(); ++view) {
    const ScreenView& seen = views[view];
    const DrawList& list = *seen.list;
    const glm::ivec4 viewport = glm::round(
        Vec4(seen.viewport.x, seen.viewport.y, seen.viewport.width, seen.viewport.height));
    const Vec2 size(viewport.z, viewport.w);
    const std::span<const Batch> batches = list.Batches();
    for (std::size_t at = seen.first; at < batches.size(); ++at) {
      const Batch& batch = batches[at];
      const Material& material = MaterialOf(batch.state);
      // Depth written before it in its view could hide a part of it.
      if (material.depthWrite || !seen.depthCleared) break;
      const DrawList::State& state = batch.state;
      if (state.step != Step::Draw || state.maskDepth > 0 ||
          state.spriteMask != SpriteMaskInteraction::None ||
          (state.clip && !ClipsNothing(*state.clip, size)) || material.blend != BlendMode::Alpha ||
          !material.colorWrite) {
        continue;
      }
      for (const std::unique_ptr<Layer>& layer : _layers) {
        const glm::ivec4& opaque = layer->opaque;
        if (!layer->picture || layer->moves || opaque.z * opaque.w < kLeastCoverPixels ||
            layer->viewSize != glm::ivec2(viewport.z, viewport.w) ||
            layer->viewProjection != list.ViewProjection() || layer->call.state != state ||
            layer->call.texture != &TextureOf(state, material) ||
            batch.indexCount < layer->triangles * 3 ||
            (best &&
             opaque.z * opaque.w <= (best->box.z - best->box.x) * (best->box.w - best->box.y))) {
          continue;
        }
        // The triangles that the picture holds are drawn again, whether from it or not, and
        // give its opaque pixels.
        const std::optional<StillCall> call =
            Record(list, {state, batch.firstIndex, layer->triangles * 3});
        if (!call || !call->SamePaint(layer->call) ||
            SameTriangles(call->corners, layer->call.corners) < layer->triangles) {
          continue;
        }
        const glm::ivec2 low = glm::ivec2(viewport) + glm::ivec2(layer->box) + glm::ivec2(opaque);
        best = Cover{.target = target,
                     .view = view,
                     .call = at,
                     .box = {low, low + glm::ivec2(opaque.z, opaque.w)}};
      }
    }
  }
  if (!best) return;
  _cover = best;
  _coverViews.clear();
  for (std::size_t view = 0; view <= best->view; ++view) _coverViews.push_back(views[view].list);
}

void GlDevice::ForgetCover() {
  _cover.reset();
  _coverViews.clear();
}

std::size_t GlDevice::HiddenUpTo(const DrawList& list) const {
  if (!_cover) return 0;
  const auto found = std::ranges::find(_coverViews, &list);
  if (found == _coverViews.end()) return 0;
  return found + 1 == _coverViews.end() ? _cover->call : list.Batches().size();
}

}  // namespace engine
