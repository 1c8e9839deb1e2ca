// Depth cleared and tested only where something has written it.
#include "engine/render/device/GlDevice.h"

#include <GLES3/gl3.h>

#include "engine/render/Material.h"
#include "engine/render/device/GlDeviceParts.h"

namespace engine {
namespace {

using namespace gl;

}  // namespace

glm::ivec4 GlDevice::PixelsOf(const DrawList& list, std::uint32_t firstIndex,
                              std::uint32_t indexCount) const {
  const Vec2 size(_viewport.z, _viewport.w);
  Vec2 low(kInfinity), high(-kInfinity);
  for (std::uint32_t at = firstIndex; at != firstIndex + indexCount; ++at) {
    const Vec4 projected =
        list.ViewProjection() * Vec4(list.Vertices()[list.Indices()[at]].position, 1.f);
    if (projected.w <= 1e-6f) {
      return {_viewport.x, _viewport.y, _viewport.x + _viewport.z, _viewport.y + _viewport.w};
    }
    const Vec2 pixel = (Vec2(projected) / projected.w * 0.5f + 0.5f) * size;
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
  }
  // A pixel wider each way, and within the view.
  const glm::ivec2 from = glm::clamp(glm::ivec2(glm::floor(low - 1.f)), glm::ivec2(0),
                                     glm::ivec2(_viewport.z, _viewport.w));
  const glm::ivec2 to =
      glm::clamp(glm::ivec2(glm::ceil(high + 1.f)), from, glm::ivec2(_viewport.z, _viewport.w));
  const glm::ivec2 origin(_viewport);
  return {origin + from, origin + to};
}

// Only what depth was written over is ever tested against it, so the rest of the buffer is left
// as it is: clearing it all, which keeps each pixel's stencil bits, cost a software driver more
// than the masks that write depth and the pieces tested against them together.
void GlDevice::ClearDepthOver(const glm::ivec4& box) {
  if (box.x >= box.z || box.y >= box.w) return;
  if (_depthInUse && Holds(_depthCleared, box)) return;
  GiveTargetDepth();
  const glm::ivec4 old = _depthInUse ? _depthCleared : glm::ivec4(0);
  const glm::ivec4 grown = Union(old, box);
  glDepthMask(GL_TRUE);
  glEnable(GL_SCISSOR_TEST);
  // Depth that a backdrop's copy stands for is drawn again where it is cleared, and so where a
  // call meets it.
  const auto clear = [&](const glm::ivec4& part) {
    if (part.x >= part.z || part.y >= part.w) return;
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glScissor(part.x, part.y, part.z - part.x, part.w - part.y);
    glClear(GL_DEPTH_BUFFER_BIT);
    if (_depthPending) RestoreDepth(part);
  };
  if (old.x >= old.z || old.y >= old.w) {
    if (!_depthPending) _depthWritten = glm::ivec4(0);
    clear(grown);
  } else {
    // The cleared box grows by the bands below and above it, and on its left and right.
    clear({grown.x, grown.y, grown.z, old.y});
    clear({grown.x, old.w, grown.z, grown.w});
    clear({grown.x, old.y, old.x, old.w});
    clear({old.z, old.y, grown.z, old.w});
  }
  _depthCleared = grown;
  _depthInUse = true;
}

// Where nothing has written depth, every test against it passes, as it would against the cleared
// value: the triangles that lie apart from what wrote it are drawn untested, which a software
// driver does at less cost, and those over it tested, in runs of the call's order.
void GlDevice::ForEachDepthRun(
    const DrawList& list, const Batch& batch,
    const std::function<void(std::uint32_t, std::uint32_t, bool, const glm::ivec4&)>& run) const {
  const std::uint32_t end = batch.firstIndex + batch.indexCount;
  std::uint32_t runStart = batch.firstIndex;
  bool runTested = false;
  glm::ivec4 runBox(0);
  for (std::uint32_t at = batch.firstIndex; at + 3 <= end; at += 3) {
    const glm::ivec4 box = PixelsOf(list, at, 3);
    const bool tested = Overlap(box, _depthWritten);
    if (at != runStart && tested != runTested) {
      run(runStart, at, runTested, runBox);
      runStart = at;
      runBox = glm::ivec4(0);
    }
    runTested = tested;
    if (tested) runBox = Union(runBox, box);
  }
  if (end != runStart) run(runStart, end, runTested, runBox);
}

void GlDevice::DrawOverDepth(const DrawList& list, const Batch& batch, const Texture& texture,
                             const Material& material) {
  ForEachDepthRun(list, batch,
                  [&](std::uint32_t from, std::uint32_t upTo, bool tested, const glm::ivec4& box) {
                    if (tested) {
                      ClearDepthOver(box);
                      glDepthMask(GL_FALSE);
                      ApplyClip(batch.state.clip);
                    }
                    Switch(GL_DEPTH_TEST, tested);
                    DrawWithSamplers(list, {batch.state, from, upTo - from}, texture, material);
                  });
}

}  // namespace engine
