#include "engine/render/device/GlDevice.h"

#include <GLES3/gl3.h>

#include "engine/render/Material.h"

namespace engine {
namespace {

using Step = DrawList::Step;

// The stencil buffer's top bit is the sprite mask; the rest counts nested masks.
constexpr GLuint kSpriteMaskBit = 0x80;
constexpr GLuint kMaskDepthBits = 0x7f;
/// Smaller levels would mix neighbours in an atlas.
constexpr GLint kLastMipmapLevel = 3;
/// How far the driver's level of detail may stray from the exact one, which it works out with an
/// approximate logarithm from the slopes of each block of four pixels.
constexpr float kLevelSlack = 0.15f;

GlDevice* currentDevice = nullptr;

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void DeclareAttribute(GLuint index, GLint size, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offset));
}

void SetBlend(BlendMode mode) {
  Switch(GL_BLEND, mode != BlendMode::Opaque);
  if (mode == BlendMode::Additive) return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
  if (mode == BlendMode::Multiply) {
    return glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  }
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

/// Sets a whole uniform, so that nothing is left over from the material before.
void SetNumbers(const GlProgram::Property& uniform, std::span<const float> given) {
  static std::vector<float> values;
  values.assign(4 * uniform.count, 0.f);
  std::copy_n(given.data(), std::min(given.size(), values.size()), values.data());
  switch (uniform.type) {
    case GL_FLOAT:
      return glUniform1fv(uniform.location, uniform.count, values.data());
    case GL_FLOAT_VEC2:
      return glUniform2fv(uniform.location, uniform.count, values.data());
    case GL_FLOAT_VEC3:
      return glUniform3fv(uniform.location, uniform.count, values.data());
    case GL_FLOAT_VEC4:
      return glUniform4fv(uniform.location, uniform.count, values.data());
    case GL_INT:
    case GL_BOOL:
      return glUniform1i(uniform.location, RoundToInt(values[0]));
  }
}

/// The mipmap level that a sampler choosing the nearest level reads for every pixel of a batch,
/// if it is the same for all. `texels` is the texture's size as the shader scales it, `pixels` the
/// viewport's. What the driver estimates from the texture coordinates' slopes on the screen lies
/// between the largest slope and the sum of their sizes, so a rotated sprite is judged on the
/// safe side.
std::optional<int> OnlyLevelRead(const DrawList& list, const DrawList::Batch& batch, Vec2 texels,
                                 Vec2 pixels) {
  const auto levelAt = [](float texelsPerPixel, float slack) {
    const float detail = std::log2(texelsPerPixel) + GlProgram::kMipmapBias + slack;
    return std::clamp(static_cast<int>(std::ceil(detail - 0.5f)), 0, kLastMipmapLevel);
  };
  std::optional<int> level;
  const std::uint32_t* index = list.Indices().data() + batch.firstIndex;
  const std::uint32_t* end = index + batch.indexCount;
  for (; index + 3 <= end; index += 3) {
    Vec2 screen[3], texture[3];
    for (int corner = 0; corner < 3; ++corner) {
      const Vertex& vertex = list.Vertices()[index[corner]];
      const Vec4 projected = list.ViewProjection() * Vec4(vertex.position, 1.f);
      // In perspective the slopes change across a triangle.
      if (std::abs(projected.w - 1.f) > 1e-5f) return std::nullopt;
      screen[corner] = (Vec2(projected) * 0.5f + 0.5f) * pixels;
      texture[corner] = vertex.uv * texels;
    }
    const Vec2 across = screen[1] - screen[0], along = screen[2] - screen[0];
    const float area = across.x * along.y - across.y * along.x;
    // Too thin to cover a pixel's centre.
    if (std::abs(area) < 1e-3f) continue;
    const Vec2 first = texture[1] - texture[0], second = texture[2] - texture[0];
    const Vec2 perX = glm::abs((first * along.y - second * across.y) / area);
    const Vec2 perY = glm::abs((second * across.x - first * along.x) / area);
    const float largest = std::max({perX.x, perX.y, perY.x, perY.y});
    const float summed = std::max(perX.x + perX.y, perY.x + perY.y);
    if (!(largest > 0 && summed < kInfinity)) return std::nullopt;
    const int lowest = levelAt(largest, -kLevelSlack), highest = levelAt(summed, kLevelSlack);
    if (lowest != highest || level.value_or(lowest) != lowest) return std::nullopt;
    level = lowest;
  }
  return level;
}

}  // namespace

GlDevice* GlDevice::Current() { return currentDevice; }

GlDevice::GlDevice() {
  currentDevice = this;
  std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  _isSoftware = driver.find("pipe") != std::string_view::npos;
  glGenVertexArrays(1, &_vertexArray);
  glBindVertexArray(_vertexArray);
  glGenBuffers(2, _buffers);
  glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
  DeclareAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
  DeclareAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
  DeclareAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  DeclareAttribute(3, 4, GL_FLOAT, offsetof(Vertex, extra));
  glGenSamplers(std::size(_levelSamplers), _levelSamplers);
  for (int level = 0; level <= kLastMipmapLevel; ++level) {
    for (const bool repeats : {false, true}) {
      const GLuint sampler = _levelSamplers[level * 2 + repeats];
      // Without levels, the first is read with no level worked out at all.
      glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER,
                          level ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
      glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glSamplerParameterf(sampler, GL_TEXTURE_MIN_LOD, level);
      glSamplerParameterf(sampler, GL_TEXTURE_MAX_LOD, level);
      const GLint wrap = repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
      glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
      glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
    }
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glDisable(GL_DITHER);
  glFrontFace(GL_CW);
}

GlDevice::~GlDevice() {
  while (!_textures.empty()) Release(**_textures.begin());
  glDeleteSamplers(std::size(_levelSamplers), _levelSamplers);
  glDeleteBuffers(2, _buffers);
  glDeleteVertexArrays(1, &_vertexArray);
  currentDevice = nullptr;
}

void GlDevice::SetTarget(const RenderTexture* target, const Rect& viewport) {
  glBindFramebuffer(GL_FRAMEBUFFER, target ? FramebufferOf(*target) : 0);
  _viewport = glm::round(Vec4(viewport.x, viewport.y, viewport.width, viewport.height));
  glViewport(_viewport.x, _viewport.y, _viewport.z, _viewport.w);
}

void GlDevice::ClearColor(Color color) {
  ApplyClip(Vec4(-1, -1, 1, 1));
  glColorMask(true, true, true, true);
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void GlDevice::ClearDepth() { _depthInUse = false; }

void GlDevice::Submit(const DrawList& list, float time) {
  if (list.Batches().empty()) return;
  Upload(list);
  _stencilInUse = false;
  for (const auto& [state, firstIndex, indexCount] : list.Batches()) {
    if (state.step == Step::ClearSpriteMask) {
      ClearStencil(kSpriteMaskBit);
      continue;
    }
    const Material& material = state.paint.material ? *state.paint.material : *Material::Default();
    const Texture* texture = state.paint.texture;
    if (!texture) texture = material.GetTexture("_MainTex").get();
    if (!texture) texture = Texture::White().get();

    const float cutoff = std::max(state.alphaCutoff, material.alphaCutoff);
    const GlProgram& program = ProgramOf(material.shader.get(), cutoff > 0);
    glUseProgram(program.handle);
    glUniformMatrix4fv(program.viewProjection, 1, false, &list.ViewProjection()[0].x);
    glUniform1f(program.time, time);
    glUniform1f(program.cutoff, cutoff);
    glUniform2f(program.texelSize, 1.f / texture->Width(), 1.f / texture->Height());
    glUniform2f(program.screenSize, _viewport.z, _viewport.w);
    ApplyProperties(program, material);
    Bind(*texture, 0);
    ChooseSampler(list, {state, firstIndex, indexCount}, *texture, material);
    ApplyStencil(state);
    ApplyBlendAndDepth(state, material);
    ApplyClip(state.clip);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
  }
}

void GlDevice::CopyViewportTo(const RenderTexture& copy) {
  GLint source = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &source);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, FramebufferOf(copy));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  ApplyClip(std::nullopt);
  glBlitFramebuffer(_viewport.x, _viewport.y, _viewport.x + _viewport.z, _viewport.y + _viewport.w,
                    0, 0, copy.Width(), copy.Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, source);
}

Bitmap GlDevice::ReadPixels(const RenderTexture& texture) {
  Bitmap bitmap = Bitmap::Blank(texture.Width(), texture.Height());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, FramebufferOf(texture));
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
  return bitmap;
}

void GlDevice::Finish() { glFinish(); }

const GlProgram& GlDevice::ProgramOf(const Shader* shader, bool cutsOut) {
  static const Shader plain;
  if (!shader) shader = &plain;
  return _programs.try_emplace({shader->name, cutsOut}, shader->name, shader->source, cutsOut)
      .first->second;
}

void GlDevice::Release(const Texture& texture) {
  if (!_textures.erase(&texture)) return;
  glDeleteFramebuffers(1, &texture._framebuffer);
  glDeleteRenderbuffers(1, &texture._depthBuffer);
  glDeleteTextures(1, &texture._handle);
  texture._handle = texture._framebuffer = texture._depthBuffer = 0;
  texture._needsUpload = true;
}

void GlDevice::Upload(const DrawList& list) {
  glBufferData(GL_ARRAY_BUFFER, list.Vertices().size() * sizeof(Vertex), list.Vertices().data(),
               GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.Indices().size() * sizeof(std::uint32_t),
               list.Indices().data(), GL_STREAM_DRAW);
}

void GlDevice::ApplyClip(const std::optional<Vec4>& clip) {
  Switch(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  const Vec4 size(_viewport.z, _viewport.w, _viewport.z, _viewport.w);
  const glm::ivec4 box = glm::round((*clip * 0.5f + 0.5f) * size);
  glScissor(_viewport.x + box.x, _viewport.y + box.y, box.z - box.x, box.w - box.y);
}

void GlDevice::ApplyStencil(const DrawList::State& state) {
  const bool maskedBySprites = state.spriteMask != SpriteMaskInteraction::None;
  const bool needed = state.step != Step::Draw || state.maskDepth > 0 || maskedBySprites;
  Switch(GL_STENCIL_TEST, needed);
  if (!needed) return;
  if (!_stencilInUse) ClearStencil(kMaskDepthBits);
  if (state.step == Step::WriteSpriteMask) {
    glStencilMask(kSpriteMaskBit);
    glStencilFunc(GL_ALWAYS, kSpriteMaskBit, kSpriteMaskBit);
    return glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  }
  const bool inside = state.spriteMask == SpriteMaskInteraction::VisibleInsideMask;
  glStencilMask(kMaskDepthBits);
  glStencilFunc(GL_EQUAL, state.maskDepth | (inside ? kSpriteMaskBit : 0),
                kMaskDepthBits | (maskedBySprites ? kSpriteMaskBit : 0));
  const GLenum change = state.step == Step::PushMask ? GL_INCR : GL_DECR;
  glStencilOp(GL_KEEP, GL_KEEP, state.step == Step::Draw ? GL_KEEP : change);
}

void GlDevice::ClearStencil(unsigned bits) {
  ApplyClip(std::nullopt);
  glStencilMask(_stencilInUse ? bits : 0xff);
  glClear(GL_STENCIL_BUFFER_BIT);
  _stencilInUse = true;
}

// The depth buffer is left alone until something writes to it, which most flat views never do.
void GlDevice::ApplyBlendAndDepth(const DrawList::State& state, const Material& material) {
  const bool shown = state.step == Step::Draw;
  const bool writesDepth = shown && material.depthWrite;
  glDepthMask(writesDepth);
  if (writesDepth && !_depthInUse) {
    ApplyClip(std::nullopt);
    glClear(GL_DEPTH_BUFFER_BIT);
    _depthInUse = true;
  }
  Switch(GL_DEPTH_TEST, writesDepth || (shown && _depthInUse && material.depthTest));
  glDepthFunc(material.depthTest ? GL_LEQUAL : GL_ALWAYS);
  Switch(GL_CULL_FACE, material.cullBack);
  const bool writesColor = shown && material.colorWrite;
  glColorMask(writesColor, writesColor, writesColor, writesColor);
  SetBlend(material.blend);
}

void GlDevice::ApplyProperties(const GlProgram& program, const Material& material) {
  int unit = 0;
  for (const GlProgram::Property& uniform : program.properties) {
    if (uniform.type != GL_SAMPLER_2D) {
      SetNumbers(uniform, material.GetNumbers(uniform.name));
      continue;
    }
    const std::shared_ptr<Texture> texture = material.GetTexture(uniform.name);
    Bind(texture ? *texture : *Texture::White(), ++unit);
    glUniform1i(uniform.location, unit);
  }
}

void GlDevice::Bind(const Texture& texture, int unit) {
  glActiveTexture(GL_TEXTURE0 + unit);
  if (!texture._handle) Create(texture);
  glBindTexture(GL_TEXTURE_2D, texture._handle);
  if (!texture._needsUpload) return;
  const Bitmap& bitmap = texture.Pixels();
  const bool isColor = bitmap.format == PixelFormat::Rgba8;
  glTexImage2D(GL_TEXTURE_2D, 0, isColor ? GL_RGBA8 : GL_R8, bitmap.width, bitmap.height, 0,
               isColor ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, bitmap.bytes.data());
  if (texture.filterMode == FilterMode::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
  texture._needsUpload = false;
  if (!texture._file.empty()) texture._pixels = {};
}

// Working out which level of a mipmapped texture to read costs the software driver more than the
// reading itself. Where every pixel reads the same level, a sampler held to it gives the same
// pixels. With levels blended, as other drivers have them, there is no one level to hold to.
void GlDevice::ChooseSampler(const DrawList& list, const DrawList::Batch& batch,
                             const Texture& texture, const Material& material) {
  GLuint sampler = 0;
  const bool plain = !material.shader || material.shader->source.empty();
  if (_isSoftware && plain && texture.filterMode == FilterMode::Mipmapped) {
    const Vec2 texels = texture.Size() * Vec2(material.GetVector("_MainTex_ST"));
    const std::optional<int> level =
        OnlyLevelRead(list, batch, texels, Vec2(_viewport.z, _viewport.w));
    if (level) sampler = _levelSamplers[*level * 2 + (texture.wrapMode == WrapMode::Repeat)];
  }
  if (sampler != _boundSampler) glBindSampler(0, sampler);
  _boundSampler = sampler;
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
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLastMipmapLevel);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  _textures.insert(&texture);
}

unsigned GlDevice::FramebufferOf(const RenderTexture& texture) {
  if (texture._framebuffer) return texture._framebuffer;
  Bind(texture, 0);
  texture._pixels = {};
  glGenRenderbuffers(1, &texture._depthBuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, texture._depthBuffer);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, texture._width, texture._height);
  glGenFramebuffers(1, &texture._framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, texture._framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture._handle, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                            texture._depthBuffer);
  return texture._framebuffer;
}

}  // namespace engine
