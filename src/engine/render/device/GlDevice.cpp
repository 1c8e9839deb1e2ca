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
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glDisable(GL_DITHER);
  glFrontFace(GL_CW);
}

GlDevice::~GlDevice() {
  while (!_textures.empty()) Release(**_textures.begin());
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
