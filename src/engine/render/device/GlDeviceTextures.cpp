// Textures in the driver: their pixels and levels, framebuffers and depth buffers.
#include "engine/render/device/GlDevice.h"

#include <GLES3/gl3.h>

#include "engine/loop/Time.h"
#include "engine/render/device/GlDeviceParts.h"

namespace engine {
namespace {

using namespace gl;

/// How many rows of a page go to the driver at a time: an even number, so that each strip
/// halves on its own.
constexpr int kStripRows = 64;

/// Puts a scene first among those that a texture was seen in.
void SeenIn(std::vector<int>& scenes, int scene) {
  if (!scenes.empty() && scenes.front() == scene) return;
  std::erase(scenes, scene);
  scenes.insert(scenes.begin(), scene);
}

bool Has(const std::vector<int>& scenes, int scene) {
  return std::ranges::find(scenes, scene) != scenes.end();
}

}  // namespace

void GlDevice::Release(const Texture& texture) {
  std::erase_if(_letGo, [&](const auto& letGo) { return letGo.first == &texture; });
  if (_under && _under->target == &texture) _under.reset();
  if (&texture == _target) {
    _clear.reset();
    _target = nullptr;
  }
  if (!_textures.erase(&texture)) return;
  // A backdrop's copy that starts with the texture, or a layer's picture of a call of it, can never
  // be the same again. Letting go of them releases their own pictures, which start nothing.
  if (!_forgetting) {
    _forgetting = true;
    std::erase_if(_backdrops, [&](const std::unique_ptr<Backdrop>& kept) {
      return kept->calls.front().texture == &texture;
    });
    std::erase_if(_layers, [&](const std::unique_ptr<Layer>& kept) {
      return kept->call.texture == &texture;
    });
    if (_depthBackdrop && std::ranges::any_of(_depthBackdrop->calls, [&](const StillCall& call) {
          return call.texture == &texture;
        })) {
      // What its copy stands for is drawn first, while the texture is still there.
      if (_depthPending) ClearDepthOver(_depthWritten);
      _depthPending = false;
      _depthBackdrop.reset();
    }
    _forgetting = false;
  }
  glDeleteFramebuffers(1, &texture._framebuffer);
  glDeleteRenderbuffers(1, &texture._depthBuffer);
  glDeleteTextures(1, &texture._handle);
  texture._handle = texture._framebuffer = texture._depthBuffer = 0;
  texture._needsUpload = true;
  texture._firstLevel = 0;
}

void GlDevice::Bind(const Texture& texture, int unit, bool readsLargest) {
  glActiveTexture(GL_TEXTURE0 + unit);
  if (readsLargest && texture._firstLevel > 0) {
    // The levels held go before the whole texture comes, rather than beside it.
    glDeleteTextures(1, &texture._handle);
    texture._handle = 0;
    texture._needsUpload = true;
  }
  if (!texture._handle) Create(texture);
  Held& held = _textures[&texture];
  held.usedIn = Time::FrameCount();
  if (readsLargest && texture.filterMode == FilterMode::Mipmapped) SeenIn(held.wholeIn, _scene);
  glBindTexture(GL_TEXTURE_2D, texture._handle);
  if (!texture._needsUpload) return;
  const glm::ivec2 size = texture.PixelSize();
  const bool mipmapped = texture.filterMode == FilterMode::Mipmapped;
  const bool halved = !readsLargest && mipmapped && size.x % 2 == 0 && size.y % 2 == 0;
  const int first = halved ? 1 : 0;
  const bool isColor = texture._pixels.IsEmpty() || texture._pixels.format == PixelFormat::Rgba8;
  const GLenum format = isColor ? GL_RGBA : GL_RED;
  glTexImage2D(GL_TEXTURE_2D, 0, isColor ? GL_RGBA8 : GL_R8, size.x >> first, size.y >> first, 0,
               format, GL_UNSIGNED_BYTE, nullptr);
  // A page is read and sent a strip at a time, so that its pixels are never held whole beside
  // what the driver makes of them.
  texture.ReadInStrips(kStripRows, [&](int row, const Bitmap& strip) {
    const Bitmap half = halved ? strip.Halved() : Bitmap{};
    const Bitmap& sent = halved ? half : strip;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row >> first, sent.width, sent.height, format,
                    GL_UNSIGNED_BYTE, sent.bytes.data());
  });
  texture._firstLevel = first;
  if (mipmapped) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLastMipmapLevel - first);
    glGenerateMipmap(GL_TEXTURE_2D);
  }
  std::size_t bytes = 0;
  for (int level = first; level <= (mipmapped ? kLastMipmapLevel : first); ++level) {
    bytes += static_cast<std::size_t>(std::max(size.x >> level, 1)) * std::max(size.y >> level, 1) *
             (isColor ? 4 : 1);
  }
  held.bytes = bytes;
  const auto letGo = std::ranges::find(_letGo, &texture, &decltype(_letGo)::value_type::first);
  if (letGo != _letGo.end()) {
    // It was let go of for going unused, and is seen again: where it was seen before still counts.
    for (const int scene : letGo->second.scenes) held.scenes.push_back(scene);
    for (const int scene : letGo->second.wholeIn) held.wholeIn.push_back(scene);
    _letGo.erase(letGo);
  }
  texture._needsUpload = false;
  if (!texture._file.empty()) texture._pixels = {};
}

std::size_t GlDevice::TextureBytes() const {
  std::size_t bytes = 0;
  for (const auto& [texture, held] : _textures) {
    bytes += held.bytes + (texture->_depthBuffer ? 4u * texture->Width() * texture->Height() : 0u);
  }
  return bytes;
}

void GlDevice::NoteUse(const DrawList& list) {
  const int frame = Time::FrameCount();
  for (const Batch& batch : list.Batches()) {
    const auto held = _textures.find(&TextureOf(batch.state, MaterialOf(batch.state)));
    if (held == _textures.end()) continue;
    held->second.usedIn = frame;
    SeenIn(held->second.scenes, _scene);
  }
}

void GlDevice::SetScene(int scene) { _scene = scene; }

void GlDevice::LetGoOfTexturesUnusedSince(int frame) {
  std::vector<std::pair<const Texture*, Held>> unused;
  for (const auto& [texture, held] : _textures) {
    if (held.usedIn < frame && !Has(held.scenes, _scene) && !texture->_file.empty() &&
        !texture->_needsUpload) {
      unused.emplace_back(texture, held);
    }
  }
  // The map's order is that of addresses; a run's must not be.
  std::ranges::sort(unused, {}, [](const auto& letGo) { return letGo.first->name; });
  for (auto& [texture, held] : unused) {
    Release(*texture);
    _letGo.emplace_back(texture, std::move(held));
  }
}

void GlDevice::BringBackOneTexture() {
  const auto letGo = std::ranges::find_if(
      _letGo, [&](const auto& letGo) { return Has(letGo.second.scenes, _scene); });
  if (letGo != _letGo.end()) return Bind(*letGo->first, 0, Has(letGo->second.wholeIn, _scene));
  // One held without its largest level, which the scene read before, gets it back.
  const Texture* lacking = nullptr;
  for (const auto& [texture, held] : _textures) {
    if (texture->_firstLevel > 0 && Has(held.wholeIn, _scene) &&
        (!lacking || texture->name < lacking->name)) {
      lacking = texture;
    }
  }
  if (lacking) Bind(*lacking, 0, true);
}

void GlDevice::Create(const Texture& texture) {
  glGenTextures(1, &texture._handle);
  glBindTexture(GL_TEXTURE_2D, texture._handle);
  const GLint larger = texture.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  // Blending two levels doubles the work of a driver that runs on the processor.
  const GLint mipmapped = _isSoftware ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
  const GLint wrap = texture.wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, larger);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  texture.filterMode == FilterMode::Mipmapped ? mipmapped : larger);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL,
                  texture.filterMode == FilterMode::Mipmapped ? kLastMipmapLevel : 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  _textures.emplace(&texture, Held{.usedIn = Time::FrameCount()});
}

unsigned GlDevice::FramebufferOf(const RenderTexture& texture) {
  if (texture._framebuffer) return texture._framebuffer;
  Bind(texture, 0);
  texture._pixels = {};
  glGenFramebuffers(1, &texture._framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, texture._framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture._handle, 0);
  return texture._framebuffer;
}

void GlDevice::GiveTargetDepth() {
  // A layer's picture and a backdrop's copy hold calls that use neither.
  if (!_target || _target->_depthBuffer || _intoLayer || _intoCopy) return;
  glGenRenderbuffers(1, &_target->_depthBuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, _target->_depthBuffer);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, _target->_width, _target->_height);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, FramebufferOf(*_target));
  glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                            _target->_depthBuffer);
  // What the buffer holds is otherwise undefined until the first write clears it.
  ApplyClip(std::nullopt);
  glDepthMask(true);
  glStencilMask(0xff);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlDevice::ReleaseDepth(const RenderTexture& texture) {
  if (!texture._depthBuffer) return;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, texture._framebuffer);
  glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
  glDeleteRenderbuffers(1, &texture._depthBuffer);
  texture._depthBuffer = 0;
  glBindFramebuffer(GL_FRAMEBUFFER, _target ? FramebufferOf(*_target) : 0);
}

}  // namespace engine
