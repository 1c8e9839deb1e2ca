// A view's still backdrop, and a picture laid over the whole view, copied rather than drawn.
#include "engine/render/device/GlDevice.h"

#include <GLES3/gl3.h>

#include <numeric>

#include "engine/render/Material.h"
#include "engine/render/device/GlDeviceParts.h"

namespace engine {
namespace {

using namespace gl;

/// The share of a viewport that a backdrop must cover for copying it to beat drawing it.
constexpr float kLeastBackdropShare = 0.25f;
constexpr std::size_t kBackdropsKept = 2;
/// How many uses of other backdrops a backdrop outlasts unused, as the village's sky under the
/// store does, before its copy is let go of: two seconds of one backdrop a frame.
constexpr std::uint64_t kBackdropForgottenAfter = 120;
/// A view drawn over a backdrop's copy that writes depth, as the village's room, is left undrawn
/// mostly for a screen that stays a while, as the store or the journey's map: its copy goes after
/// a few frames of others, and the first frame that draws it again makes it anew.
constexpr std::uint64_t kDepthBackdropForgottenAfter = 8;
/// How many calls a backdrop may hold, which bounds the cost of comparing them each frame.
constexpr std::size_t kMostStillCalls = 64;

/// The box of pixels, as the lowest and the highest corner, that corners in the world cover in a
/// view of `size`, a pixel wider each way; the whole view where one lies behind the eye.
std::pair<Vec2, Vec2> PixelBox(const Mat4& viewProjection, std::span<const Vertex> corners,
                               Vec2 size) {
  Vec2 low(kInfinity), high(-kInfinity);
  for (const Vertex& corner : corners) {
    const Vec4 projected = viewProjection * Vec4(corner.position, 1.f);
    if (projected.w <= 1e-6f) return {Vec2(-kInfinity), Vec2(kInfinity)};
    const Vec2 pixel = (Vec2(projected) / projected.w * 0.5f + 0.5f) * size;
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
  }
  return {low - 1.f, high + 1.f};
}

bool Overlap(const std::pair<Vec2, Vec2>& a, const std::pair<Vec2, Vec2>& b) {
  return a.first.x < b.second.x && b.first.x < a.second.x && a.first.y < b.second.y &&
         b.first.y < a.second.y;
}

}  // namespace

// Most of a software driver's time goes to filling pixels, and the backdrop of a view covers them
// all. A still one, drawn first over a plain colour, gives the same pixels frame after frame, so
// they are copied instead, which costs a fraction; so do the calls drawn over it that stay the same
// too, up to the first that changes. A texture tells when its pixels change, and a shader that
// reads neither the time nor where it draws is the same at every moment.
std::size_t GlDevice::CopyBackdrop(const DrawList& list, std::span<const Batch> batches,
                                   float time) {
  if (!_isSoftware || _depthInUse) return 0;
  Backdrop seen{.clearedTo = *_clearedTo,
                .size = {_viewport.z, _viewport.w},
                .viewProjection = list.ViewProjection()};
  for (const Batch& batch : batches.first(std::min(batches.size(), kMostStillCalls))) {
    std::optional<StillCall> call = Record(list, batch);
    if (!call) break;
    seen.calls.push_back(std::move(*call));
  }
  // A backdrop is a picture from a file or one known to be opaque, which few views start with, so
  // that the views that do keep their copies.
  if (seen.calls.empty() ||
      !(!seen.calls.front().texture->_file.empty() || seen.calls.front().texture->opaque)) {
    return 0;
  }
  Vec2 low(1), high(-1);
  for (const Vertex& corner : seen.calls.front().corners) {
    const Vec4 projected = list.ViewProjection() * Vec4(corner.position, 1.f);
    if (projected.w <= 1e-6f) return 0;
    const Vec2 point = glm::clamp(Vec2(projected) / projected.w, Vec2(-1), Vec2(1));
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  const Vec2 covered = glm::max(high - low, Vec2(0)) / 2.f;
  if (covered.x * covered.y < kLeastBackdropShare) return 0;

  seen.lastUse = ++_backdropUses;
  // Their copies are render textures, whose release would look through the backdrops again.
  const bool forgetting = std::exchange(_forgetting, true);
  std::erase_if(_backdrops, [&](const std::unique_ptr<Backdrop>& kept) {
    return kept->lastUse + kBackdropForgottenAfter < _backdropUses;
  });
  if (_depthBackdrop && !_depthPending &&
      _depthBackdrop->lastUse + kDepthBackdropForgottenAfter < _backdropUses) {
    _depthBackdrop.reset();
  }
  _forgetting = forgetting;
  const auto known = std::ranges::find_if(
      _backdrops, [&](const std::unique_ptr<Backdrop>& kept) { return kept->SameView(seen); });
  if (known == _backdrops.end()) {
    if (_backdrops.size() == kBackdropsKept) {
      std::ranges::min_element(_backdrops, {}, [](const auto& kept) {
        return kept->lastUse;
      })->reset(new Backdrop(std::move(seen)));
    } else {
      _backdrops.push_back(std::make_unique<Backdrop>(std::move(seen)));
    }
    return 0;
  }
  Backdrop& backdrop = **known;
  backdrop.lastUse = seen.lastUse;
  std::size_t same = 0;
  const std::size_t common = std::min(backdrop.calls.size(), seen.calls.size());
  while (same < common && backdrop.calls[same] == seen.calls[same]) ++same;
  // A call whose last triangles change, with the calls after it that stay the same and that those
  // triangles overlap nowhere, can be copied without them, and they are drawn over the copy: drawn
  // before those calls or after, they give the same pixels. How many calls, from the first, the
  // copy may then hold.
  const Vec2 size(_viewport.z, _viewport.w);
  const auto reachWith = [&](const Opening& opening) {
    if (opening.call > same || opening.call >= common) return same;
    const StillCall& before = backdrop.calls[opening.call];
    const StillCall& now = seen.calls[opening.call];
    if (opening.triangles > 0 && (!before.SamePaint(now) ||
                                  SameTriangles(before.corners, now.corners) < opening.triangles)) {
      return same;
    }
    const auto rest = PixelBox(list.ViewProjection(),
                               std::span(now.corners).subspan(opening.triangles * 3), size);
    std::size_t reach = opening.call + 1;
    while (reach < common && backdrop.calls[reach] == seen.calls[reach] &&
           !Overlap(rest, PixelBox(list.ViewProjection(), seen.calls[reach].corners, size))) {
      ++reach;
    }
    return reach;
  };
  // The copy's opening while it holds what it did, or one at the first call that changed. Where
  // the copy's opening changed more triangles, the new one holds none of that call, so that one
  // whose triangles change in turn, as sparkles', does not have the copy made again each frame.
  std::optional<Opening> opening;
  const std::optional<Opening> held = backdrop.opening && backdrop.opening->call < backdrop.copied
                                          ? backdrop.opening
                                          : std::nullopt;
  const bool heldStill = held && reachWith(*held) >= backdrop.copied;
  if (heldStill) {
    opening = held;
  } else if (same > 0 && same < common) {
    const StillCall &before = backdrop.calls[same], &now = seen.calls[same];
    const bool again = held && held->call == same;
    opening = Opening{
        same, before.SamePaint(now) && !again ? SameTriangles(before.corners, now.corners) : 0};
  }
  std::size_t reach = opening ? std::max(same, reachWith(*opening)) : same;
  // An opening is worth it where the copy holds more with it: a call after it, or its first
  // triangles.
  if (opening && (reach <= same || (reach == same + 1 && opening->triangles == 0))) {
    opening.reset();
    reach = same;
  }
  for (std::size_t call = 0; call != reach; ++call) {
    seen.calls[call].framesSame = backdrop.calls[call].framesSame + 1;
  }
  backdrop.calls = std::move(seen.calls);
  // The backdrop is copied once it is seen the same twice; a call over it joins the copy only once
  // it has stayed the same a while, so that one that changes now and then does not have the copy
  // made again each time.
  std::size_t wanted = same > 0;
  while (wanted < reach && backdrop.calls[wanted].framesSame >= kSteadyFrames) ++wanted;
  if (opening && wanted <= opening->call) opening.reset();
  const auto holdsOpening = [](const std::optional<Opening>& kept, std::size_t calls) {
    return kept && kept->call < calls ? kept : std::nullopt;
  };
  // The call of the copy's opening has come to rest, as a button does after its pulse: its last
  // triangles, which overlap none of the calls after it that the copy holds, are drawn onto the
  // copy, which then holds the whole call, as making it again would.
  if (backdrop.copy && heldStill && !opening && same > held->call && backdrop.copied <= reach) {
    const Batch& batch = batches[held->call];
    const std::uint32_t first = held->triangles * 3;
    const RenderTexture* target = _target;
    const glm::ivec4 viewport = _viewport;
    const std::optional<Clear> clear = std::exchange(_clear, std::nullopt);
    SetTarget(backdrop.copy.get(), Rect::FromMinMax({0, 0}, Vec2(viewport.z, viewport.w)));
    _intoCopy = true;
    if (first < batch.indexCount) {
      Draw(list, {batch.state, batch.firstIndex + first, batch.indexCount - first}, time);
    }
    _intoCopy = false;
    SetTarget(target, {static_cast<float>(viewport.x), static_cast<float>(viewport.y),
                       static_cast<float>(viewport.z), static_cast<float>(viewport.w)});
    _clear = clear;
    backdrop.opening.reset();
    backdrop.version = ++_copyVersions;
  }
  // What the copy holds is still right: the same calls, and the same opening in them.
  const bool copyHolds =
      backdrop.copy && backdrop.copied <= reach &&
      holdsOpening(backdrop.opening, backdrop.copied) == holdsOpening(opening, backdrop.copied);
  // A call that the copy holds has changed, and it is made anew; or more have stayed the same since
  // it was made, and they are drawn onto it, which gives what drawing them all in turn would.
  if (wanted > 0 && (!copyHolds || backdrop.copied < wanted)) {
    std::size_t drawn = copyHolds ? backdrop.copied : 0;
    const bool again = backdrop.copy && backdrop.copied > 0;
    const RenderTexture* target = _target;
    const glm::ivec4 viewport = _viewport;
    const std::optional<Clear> clear = std::exchange(_clear, std::nullopt);
    const auto newCopy = [&] {
      auto copy = std::make_unique<RenderTexture>(viewport.z, viewport.w);
      // What it holds writes neither depth nor a mask.
      FramebufferOf(*copy);
      return copy;
    };
    if (!backdrop.copy) backdrop.copy = newCopy();
    const auto copyInto = [&](const RenderTexture& from, const RenderTexture& to) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, FramebufferOf(from));
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, FramebufferOf(to));
      ApplyClip(std::nullopt);
      glColorMask(true, true, true, true);
      glBlitFramebuffer(0, 0, viewport.z, viewport.w, 0, 0, viewport.z, viewport.w,
                        GL_COLOR_BUFFER_BIT, GL_NEAREST);
      glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(*backdrop.copy));
    };
    SetTarget(backdrop.copy.get(), Rect::FromMinMax({0, 0}, Vec2(viewport.z, viewport.w)));
    if (drawn == 0 && backdrop.first) {
      copyInto(*backdrop.first, *backdrop.copy);
      drawn = 1;
    }
    if (drawn == 0) ClearColor(backdrop.clearedTo);
    _intoCopy = true;
    for (std::size_t call = drawn; call != wanted; ++call) {
      const Batch& batch = batches[call];
      if (!opening || opening->call != call) {
        Draw(list, batch, time);
      } else if (opening->triangles > 0) {
        Draw(list, {batch.state, batch.firstIndex, opening->triangles * 3}, time);
      }
      if (call == 0 && again) {
        backdrop.first = newCopy();
        copyInto(*backdrop.copy, *backdrop.first);
      }
    }
    _intoCopy = false;
    SetTarget(target, {static_cast<float>(viewport.x), static_cast<float>(viewport.y),
                       static_cast<float>(viewport.z), static_cast<float>(viewport.w)});
    _clear = clear;
    backdrop.copied = wanted;
    backdrop.opening = holdsOpening(opening, wanted);
    backdrop.version = ++_copyVersions;
  } else if (!copyHolds) {
    backdrop.copied = 0;
  }
  if (backdrop.copied == 0) return 0;
  // The copy covers the view, and so whatever clear of it is still to be done.
  _clear.reset();
  CopyOntoView(FramebufferOf(*backdrop.copy));
  if (const auto open = holdsOpening(backdrop.opening, backdrop.copied)) {
    const Batch& batch = batches[open->call];
    const std::uint32_t first = open->triangles * 3;
    if (first < batch.indexCount) {
      Draw(list, {batch.state, batch.firstIndex + first, batch.indexCount - first}, time);
    }
  } else if (backdrop.copied == batches.size()) {
    _under = Under{_target, _viewport, backdrop.version};
  }
  return backdrop.copied;
}

// A view that goes on over a still backdrop without clearing it, as the village's room over its
// sky, starts with a model that writes depth and fills most of the view, at many times the cost of
// a copy. While the backdrop's copy and the calls over it stay the same, the view's pixels are
// copied instead, and the depth that those calls wrote is drawn again, without colour, only where
// a later call meets it: the same depth, so that what is drawn after them looks as it would.
std::size_t GlDevice::CopyDepthBackdrop(const DrawList& list, std::span<const Batch> batches,
                                        float time) {
  if (!_isSoftware || _depthInUse || !_under || _under->target != _target ||
      _under->viewport != _viewport) {
    return 0;
  }
  DepthBackdrop seen{
      .under = _under->version, .viewport = _viewport, .viewProjection = list.ViewProjection()};
  for (const Batch& batch : batches.first(std::min(batches.size(), kMostStillCalls))) {
    std::optional<StillCall> call = Record(list, batch, true);
    if (!call) break;
    seen.calls.push_back(std::move(*call));
  }
  if (seen.calls.empty() || !MaterialOf(seen.calls.front().state).depthWrite) return 0;
  seen.lastUse = _backdropUses;
  DepthBackdrop* kept = _depthBackdrop.get();
  if (!kept || kept->under != seen.under || kept->viewport != seen.viewport ||
      kept->viewProjection != seen.viewProjection || !(kept->calls.front() == seen.calls.front())) {
    _depthBackdrop = std::make_unique<DepthBackdrop>(std::move(seen));
    return 0;
  }
  DepthBackdrop& backdrop = *kept;
  backdrop.lastUse = seen.lastUse;
  std::size_t same = 0;
  const std::size_t common = std::min(backdrop.calls.size(), seen.calls.size());
  while (same < common && backdrop.calls[same] == seen.calls[same]) ++same;
  for (std::size_t call = 0; call != same; ++call) {
    seen.calls[call].framesSame = backdrop.calls[call].framesSame + 1;
  }
  backdrop.calls = std::move(seen.calls);
  // As over a backdrop cleared to a colour: copied once seen the same twice, and a call after the
  // first only once it has stayed the same a while.
  std::size_t wanted = same > 0;
  while (wanted < same && backdrop.calls[wanted].framesSame >= kSteadyFrames) ++wanted;
  if (wanted == 0) {
    backdrop.copy.reset();
    backdrop.copied = 0;
    return 0;
  }
  if (!backdrop.copy || backdrop.copied != wanted) {
    // Made from what this frame draws, which nothing may leave out.
    backdrop.copied = 0;
    if (HiddenUpTo(list) > 0) return 0;
    for (std::size_t call = 0; call != wanted; ++call) Draw(list, batches[call], time);
    if (!backdrop.copy) {
      backdrop.copy = std::make_unique<RenderTexture>(_viewport.z, _viewport.w);
      FramebufferOf(*backdrop.copy);
    }
    const GLuint target = _target ? FramebufferOf(*_target) : 0;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, FramebufferOf(*backdrop.copy));
    ApplyClip(std::nullopt);
    glBlitFramebuffer(_viewport.x, _viewport.y, _viewport.x + _viewport.z,
                      _viewport.y + _viewport.w, 0, 0, _viewport.z, _viewport.w,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    backdrop.copied = wanted;
    // The triangles to draw their depth again from.
    backdrop.depth.Reset(list.ViewProjection());
    backdrop.depthCalls.clear();
    for (std::size_t call = 0; call != wanted; ++call) {
      const StillCall& still = backdrop.calls[call];
      if (!MaterialOf(still.state).depthWrite) continue;
      const auto first = static_cast<std::uint32_t>(backdrop.depth.Indices().size());
      std::vector<std::uint32_t> order(still.corners.size());
      std::iota(order.begin(), order.end(), 0u);
      backdrop.depth.AddTriangles(still.state.paint, still.corners, order);
      const auto last = static_cast<std::uint32_t>(backdrop.depth.Indices().size());
      backdrop.depthCalls.push_back({still.state, first, last - first});
    }
    return wanted;
  }
  CopyOntoView(FramebufferOf(*backdrop.copy));
  _under.reset();
  // Depth is in use over what the calls wrote, and cleared nowhere yet.
  _depthInUse = true;
  _depthCleared = glm::ivec4(0);
  _depthWritten = glm::ivec4(0);
  for (const Batch& call : backdrop.depthCalls) {
    _depthWritten =
        Union(_depthWritten, PixelsOf(backdrop.depth, call.firstIndex, call.indexCount));
  }
  _depthPending = true;
  return backdrop.copied;
}

void GlDevice::RestoreDepth(const glm::ivec4& box) {
  const DrawList* uploaded = _uploaded;
  _depthPending = false;
  _depthOnlyIn = box;
  Upload(_depthBackdrop->depth);
  for (const Batch& call : _depthBackdrop->depthCalls) Draw(_depthBackdrop->depth, call, 0);
  _depthOnlyIn.reset();
  _depthPending = true;
  if (uploaded) Upload(*uploaded);
}

// A picture that the game draws into, as frost that grows over a still of the screen, changes
// from frame to frame, so it never makes a backdrop that stays. Laid pixel for pixel over the whole
// view, opaque, untinted and read at the nearest texel, it gives its own texels, which a copy of
// memory gives at a fraction of the cost of drawing them.
bool GlDevice::CopyPicture(const DrawList& list, const Batch& batch, bool covers) {
  const DrawList::State& state = batch.state;
  const Texture* texture = state.paint.texture;
  const glm::ivec2 size(_viewport.z, _viewport.w);
  if (!_isSoftware || !covers || state.paint.material || !texture || !texture->_framebuffer ||
      texture == _target || texture->filterMode != FilterMode::Point ||
      texture->PixelSize() != size || batch.indexCount != 6) {
    return false;
  }
  for (std::uint32_t corner = 0; corner != 6; ++corner) {
    const Vertex& vertex = list.Vertices()[list.Indices()[batch.firstIndex + corner]];
    if (vertex.color != glm::u8vec4(255)) return false;
    // Each pixel's centre reads the texel under it.
    const Vec2 at = Vec2(list.ViewProjection() * Vec4(vertex.position, 1.f)) * 0.5f + 0.5f;
    if (glm::any(glm::greaterThan(glm::abs(at - vertex.uv) * Vec2(size), Vec2(0.05f)))) {
      return false;
    }
  }
  if (_clear && Contains(_viewport, _clear->box)) _clear.reset();
  ApplyClear();
  _under.reset();
  CopyOntoView(texture->_framebuffer);
  return true;
}

void GlDevice::CopyOntoView(unsigned source) {
  const GLuint destination = _target ? FramebufferOf(*_target) : 0;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
  ApplyClip(std::nullopt);
  glColorMask(true, true, true, true);
  glBlitFramebuffer(0, 0, _viewport.z, _viewport.w, _viewport.x, _viewport.y,
                    _viewport.x + _viewport.z, _viewport.y + _viewport.w, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

}  // namespace engine
