#include "engine/render/device/GlDevice.h"

#include <GLES3/gl3.h>

#include "engine/assets/Assets.h"
#include "engine/core/CodePages.h"
#include "engine/render/Material.h"
#include "engine/render/device/GlDeviceParts.h"

namespace engine {
namespace {

using namespace gl;

// The stencil buffer's top bit is the sprite mask; the rest counts nested masks.
constexpr GLuint kSpriteMaskBit = 0x80;
constexpr GLuint kMaskDepthBits = 0x7f;

GlDevice* currentDevice = nullptr;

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

void gl::Switch(unsigned capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

GlDevice* GlDevice::Current() { return currentDevice; }

// The software driver makes a texture's smaller levels with a program of its own for each way that
// its sizes fall, a power of two across and not up, as an atlas page of 2048 by 934 sent halved,
// or neither, and compiles it the first time it is needed: the first time the store's page of
// every deal was shown, its compiler's code, 21 MB of it, came back into memory on top of all that
// the village and the store held. Made here once for each, they are compiled while the compiler's
// code is in memory anyway, before it is handed back.
void GlDevice::MakeMipmapsOnce() {
  for (const auto [width, height] : {std::pair(4, 3), std::pair(3, 3)}) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenerateMipmap(GL_TEXTURE_2D);
    glDeleteTextures(1, &texture);
  }
  glFinish();
}

// The blur that a popup lays under itself is compiled as it is first drawn: over the journey's map
// that brought 18 MB of the compiler's code back on top of all that the map held. Drawn here once,
// it is compiled while that code is in memory anyway.
void GlDevice::CompileBlurOnce() {
  if (!Assets::Find<Shader>("Blur")) return;
  const Shared<Material> pass = Material::Create("Blur");
  pass->SetVector("_Direction", {1, 0, 0, 0});
  const RenderTexture source(6, 4), target(6, 4);
  static const Vertex kCorners[] = {
      {{-1, -1, 0}, {0, 0}}, {{-1, 1, 0}, {0, 1}}, {{1, 1, 0}, {1, 1}}, {{1, -1, 0}, {1, 0}}};
  DrawList list;
  list.Reset(Mat4(1));
  list.AddQuads({&source, pass.get()}, kCorners);
  SetTarget(&target, Rect{0, 0, 6, 4});
  ClearDepth();
  Submit(list, 0);
  glFinish();
}

GlDevice::GlDevice() {
  currentDevice = this;
  std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  _isSoftware = driver.find("pipe") != std::string_view::npos;
  glGenVertexArrays(1, &_vertexArray);
  glBindVertexArray(_vertexArray);
  glGenBuffers(std::size(_buffers), _buffers);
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
  if (_isSoftware) MakeMipmapsOnce();
  if (_isSoftware) CompileBlurOnce();
  // The driver's start-up has just run its shader compiler's initialisers, spread over all of its
  // code, as the program's own start-up ran every class's registration; what is drawn from here on
  // runs a part of either.
  CodePages::HandBack();
}

GlDevice::~GlDevice() {
  while (!_textures.empty()) Release(*_textures.begin()->first);
  glDeleteSamplers(std::size(_levelSamplers), _levelSamplers);
  glDeleteBuffers(std::size(_buffers), _buffers);
  glDeleteVertexArrays(1, &_vertexArray);
  currentDevice = nullptr;
}

void GlDevice::SetTarget(const RenderTexture* target, const Rect& viewport) {
  if (target != _target) {
    ApplyClear();
    // The depth still to be drawn is the old target's.
    if (_depthPending) ClearDepthOver(_depthWritten);
    _depthPending = false;
  }
  _target = target;
  _clearedTo.reset();
  if (target) target->Changed();
  glBindFramebuffer(GL_FRAMEBUFFER, target ? FramebufferOf(*target) : 0);
  _viewport = glm::round(Vec4(viewport.x, viewport.y, viewport.width, viewport.height));
  glViewport(_viewport.x, _viewport.y, _viewport.z, _viewport.w);
}

// A clear waits for what comes next: a later one of a larger area replaces it, and a backdrop that
// is copied over all of it makes it needless.
void GlDevice::ClearColor(Color color) {
  _under.reset();
  if (_clear && !Contains(_viewport, _clear->box)) ApplyClear();
  _clear = {_viewport, color};
  _clearedTo = color;
}

void GlDevice::ApplyClear() {
  if (!_clear) return;
  const auto [box, color] = *std::exchange(_clear, std::nullopt);
  if (_under && _under->target == _target) _under.reset();
  glEnable(GL_SCISSOR_TEST);
  glScissor(box.x, box.y, box.z, box.w);
  glColorMask(true, true, true, true);
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void GlDevice::ClearDepth() {
  _depthInUse = false;
  _depthPending = false;
}

void GlDevice::Submit(const DrawList& list, float time, std::size_t first) {
  NoteUse(list);
  if (list.Batches().size() <= first) return;
  Upload(list);
  _stencilInUse = false;
  std::span<const Batch> batches = std::span(list.Batches()).subspan(first);
  // A picture laid over all that came before it is copied rather than drawn; the view then holds
  // it, and is no longer clear under what follows.
  if (CopyPicture(list, batches.front(), first > 0 || list.LastCover() == 0)) {
    batches = batches.subspan(1);
    _clearedTo.reset();
  } else if (first > 0) {
    // What is left out lies under the first call, and so does any clear of the view still to be
    // done.
    if (_clear && Contains(_viewport, _clear->box)) _clear.reset();
    if (!_clearedTo) _clearedTo = Color::Clear();
  }
  if (_clearedTo) {
    batches = batches.subspan(CopyBackdrop(list, batches, time));
  } else if (first == 0) {
    batches = batches.subspan(CopyDepthBackdrop(list, batches, time));
  }
  _clearedTo.reset();
  const std::size_t hiddenUpTo = HiddenUpTo(list);
  for (const Batch& batch : batches) {
    _hiding = static_cast<std::size_t>(&batch - list.Batches().data()) < hiddenUpTo;
    Draw(list, batch, time);
    _hiding = false;
  }
}

void GlDevice::Draw(const DrawList& list, const Batch& batch, float time) {
  ApplyClear();
  if (_under && _under->target == _target) _under.reset();
  const auto& [state, firstIndex, indexCount] = batch;
  if (state.step == Step::ClearSpriteMask) return ClearStencil(kSpriteMaskBit);
  // What a picture holds is laid from it, and the rest drawn over it.
  const std::uint32_t laid = DrawFromLayer(list, batch, time);
  if (laid == indexCount) return;
  const Batch rest{state, firstIndex + laid, indexCount - laid};
  const Material& material = MaterialOf(state);
  const Texture& texture = TextureOf(state, material);
  const bool shown = state.step == Step::Draw;
  // Depth is made ready where the call meets it before the call's own state is set, as drawing
  // again the depth that a backdrop's copy stands for sets its own.
  if (shown && material.depthWrite && !_depthOnlyIn) {
    const glm::ivec4 box = PixelsOf(list, rest.firstIndex, rest.indexCount);
    ClearDepthOver(box);
    _depthWritten = Union(_depthWritten, box);
  } else if (shown && _depthPending && material.depthTest) {
    ForEachDepthRun(list, rest,
                    [&](std::uint32_t, std::uint32_t, bool tested, const glm::ivec4& box) {
                      if (tested) ClearDepthOver(box);
                    });
  }
  const float cutoff = std::max(state.alphaCutoff, material.alphaCutoff);
  // A dimming of the screen is a plain colour over the whole of it.
  const GlProgram& program =
      ProgramOf(material.shader.get(), cutoff > 0, &texture == Texture::White().get());
  glUseProgram(program.handle);
  glUniformMatrix4fv(program.viewProjection, 1, false, &list.ViewProjection()[0].x);
  glUniform1f(program.time, time);
  glUniform1f(program.cutoff, cutoff);
  glUniform2f(program.texelSize, 1.f / texture.Width(), 1.f / texture.Height());
  glUniform2f(program.screenSize, _viewport.z, _viewport.w);
  ApplyProperties(program, material);
  const bool mayBeHalved = texture._needsUpload || texture._firstLevel > 0;
  Bind(texture, 0, !mayBeHalved || ReadsLargestLevel(list, rest, texture, material));
  ApplyStencil(state);
  ApplyBlendAndDepth(state, material);
  ApplyClip(state.clip);
  if (shown && !material.depthWrite && _depthInUse && material.depthTest) {
    return DrawOverDepth(list, rest, texture, material);
  }
  DrawWithSamplers(list, rest, texture, material);
}

const Material& GlDevice::MaterialOf(const DrawList::State& state) {
  return state.paint.material ? *state.paint.material : *Material::Default();
}

const Texture& GlDevice::TextureOf(const DrawList::State& state, const Material& material) {
  if (state.paint.texture) return *state.paint.texture;
  const Texture* texture = material.GetTexture("_MainTex").get();
  return texture ? *texture : *Texture::White();
}

std::optional<GlDevice::StillCall> GlDevice::Record(const DrawList& list, const Batch& batch,
                                                    bool withDepth) {
  const DrawList::State& state = batch.state;
  const Material& material = MaterialOf(state);
  const Texture& texture = TextureOf(state, material);
  // A shader gives the same pixels at every moment unless it reads the time, or where on the
  // target it draws, which a copy or a picture of a part of the view moves.
  const GlProgram& program = ProgramOf(material.shader.get(), false);
  const bool placeless =
      !material.shader || (program.time < 0 && program.screenSize < 0 &&
                           material.shader->source.find("gl_FragCoord") == std::string::npos);
  const bool still = state.step == Step::Draw && state.maskDepth == 0 &&
                     state.spriteMask == SpriteMaskInteraction::None &&
                     (withDepth || !material.depthWrite) && placeless && &texture != _target;
  if (!still) return std::nullopt;
  StillCall call{.state = state, .texture = &texture, .textureVersion = texture._version};
  call.properties = {static_cast<float>(material.blend), float(material.colorWrite),
                     float(material.cullBack),           material.alphaCutoff,
                     float(material.depthWrite),         float(material.depthTest)};
  for (const GlProgram::Property& uniform : program.properties) {
    if (uniform.type == GL_SAMPLER_2D) {
      const std::shared_ptr<Texture> other = material.GetTexture(uniform.name);
      if (other.get() == _target) return std::nullopt;
      call.textures.emplace_back(other.get(), other ? other->_version : 0);
      continue;
    }
    const std::span<const float> numbers = material.GetNumbers(uniform.name);
    call.properties.insert(call.properties.end(), numbers.begin(), numbers.end());
  }
  call.corners.reserve(batch.indexCount);
  for (std::uint32_t index = batch.firstIndex; index != batch.firstIndex + batch.indexCount;
       ++index) {
    call.corners.push_back(list.Vertices()[list.Indices()[index]]);
  }
  return call;
}

void GlDevice::CopyViewportTo(const RenderTexture& copy) {
  copy.Changed();
  _clearedTo.reset();
  ApplyClear();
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
  ApplyClear();
  Bitmap bitmap = Bitmap::Blank(texture.Width(), texture.Height());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, FramebufferOf(texture));
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
  return bitmap;
}

void GlDevice::Flush() { ApplyClear(); }

void GlDevice::Finish() {
  ApplyClear();
  glFinish();
}

const GlProgram& GlDevice::ProgramOf(const Shader* shader, bool cutsOut, bool untextured) {
  static const Shader plain;
  if (!shader) shader = &plain;
  return _programs
      .try_emplace({shader->name, cutsOut, untextured}, shader->name, shader->source, cutsOut,
                   untextured)
      .first->second;
}

void GlDevice::Upload(const DrawList& list) {
  _uploaded = &list;
  glBufferData(GL_ARRAY_BUFFER, list.Vertices().size() * sizeof(Vertex), list.Vertices().data(),
               GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.Indices().size() * sizeof(std::uint32_t),
               list.Indices().data(), GL_STREAM_DRAW);
}

void GlDevice::ApplyClip(const std::optional<Vec4>& clip) {
  Switch(GL_SCISSOR_TEST, clip.has_value() || _depthOnlyIn);
  glm::ivec4 box = _depthOnlyIn ? *_depthOnlyIn : glm::ivec4(0);
  if (clip) {
    const Vec4 size(_viewport.z, _viewport.w, _viewport.z, _viewport.w);
    const glm::ivec4 within = glm::round((*clip * 0.5f + 0.5f) * size);
    const glm::ivec4 clipped =
        glm::ivec4(_viewport.x, _viewport.y, _viewport.x, _viewport.y) + within;
    box = _depthOnlyIn ? Intersection(box, clipped) : clipped;
  }
  if (!clip && !_depthOnlyIn) return;
  glScissor(box.x, box.y, std::max(box.z - box.x, 0), std::max(box.w - box.y, 0));
}

void GlDevice::ApplyStencil(const DrawList::State& state) {
  const bool maskedBySprites = state.spriteMask != SpriteMaskInteraction::None;
  const bool needed = state.step != Step::Draw || state.maskDepth > 0 || maskedBySprites;
  Switch(GL_STENCIL_TEST, needed);
  if (!needed) return;
  GiveTargetDepth();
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
  const bool testsDepth = writesDepth || (shown && _depthInUse && material.depthTest);
  if (testsDepth) GiveTargetDepth();
  glDepthMask(writesDepth);
  Switch(GL_DEPTH_TEST, testsDepth);
  glDepthFunc(material.depthTest ? GL_LEQUAL : GL_ALWAYS);
  Switch(GL_CULL_FACE, material.cullBack);
  const bool writesColor = shown && material.colorWrite && !_depthOnlyIn;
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

}  // namespace engine
