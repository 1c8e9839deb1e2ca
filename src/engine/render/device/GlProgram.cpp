#include "engine/render/device/GlProgram.h"

#include <GLES3/gl3.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::string_view kPrelude = R"(
precision highp float;
precision highp int;
uniform mat4 u_viewProjection;
uniform float u_time;
uniform float u_cutoff;
uniform vec2 u_texelSize;
uniform vec2 u_screenSize;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform float _Alpha;
VARYING vec2 v_uv;
VARYING vec4 v_color;
VARYING vec4 v_extra;
VARYING vec3 v_position;
)";

constexpr std::string_view kVertexMain = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_extra;
void main() {
  vec4 tint = clamp(a_color * _Color * vec4(1.0, 1.0, 1.0, _Alpha), 0.0, 1.0);
  v_color = vec4(tint.rgb * tint.a, tint.a);
#if PLAIN
  // Light that adds to what lies below keeps its colour and gives up its alpha, so that blending
  // over leaves the alpha below as it was.
  if (a_extra.w > 0.5) v_color.a = 0.0;
#endif
  v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
  v_extra = a_extra;
  v_position = a_position;
  gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

constexpr std::string_view kFragmentHelpers = R"(
#if UNTEXTURED
vec4 Sample(vec2 uv) { return vec4(1.0); }
#else
vec4 Sample(vec2 uv) { return texture(_MainTex, uv, MIPMAP_BIAS); }
#endif
float Luminance(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
#line 1
)";

constexpr std::string_view kPlainShader = "vec4 Shade() { return Sample(v_uv) * v_color; }";
constexpr std::string_view kUntexturedShader = "vec4 Shade() { return v_color; }";

constexpr std::string_view kFragmentMain = R"(
out vec4 o_color;
void main() {
  o_color = Shade();
#if CUTS_OUT
  if (o_color.a < u_cutoff) discard;
#endif
}
)";

std::string Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  char complaint[1024] = "";
  glGetShaderInfoLog(shader, sizeof complaint, nullptr, complaint);
  glDeleteShader(shader);
  return complaint;
}

}  // namespace

GlProgram::GlProgram(std::string_view name, std::string_view source, bool cutsOut,
                     bool untextured) {
  const bool plain = source.empty();
  const std::string_view shade = !plain ? source : untextured ? kUntexturedShader : kPlainShader;
  // A shader of its own drawn over plain white reads no texture through `Sample` either.
  const bool samplesWhite = !plain && untextured;
  if (std::string fault = Link(shade, cutsOut, plain, samplesWhite); !fault.empty()) {
    Log::ErrorOnce(fmt::format("Shader \"{}\" {}", name, fault));
    Link(kPlainShader, cutsOut, plain, false);
  }
  viewProjection = glGetUniformLocation(handle, "u_viewProjection");
  time = glGetUniformLocation(handle, "u_time");
  cutoff = glGetUniformLocation(handle, "u_cutoff");
  texelSize = glGetUniformLocation(handle, "u_texelSize");
  screenSize = glGetUniformLocation(handle, "u_screenSize");
  ListProperties();
}

GlProgram::~GlProgram() { glDeleteProgram(handle); }

std::string GlProgram::Link(std::string_view source, bool cutsOut, bool plain, bool samplesWhite) {
  glDeleteProgram(handle);
  handle = glCreateProgram();
  std::string complaints =
      Attach(handle, GL_VERTEX_SHADER,
             fmt::format("#version 300 es\n#define VARYING out\n#define PLAIN {:d}{}{}", plain,
                         kPrelude, kVertexMain));
  complaints +=
      Attach(handle, GL_FRAGMENT_SHADER,
             fmt::format("#version 300 es\n#define VARYING in\n#define CUTS_OUT {:d}\n#define "
                         "UNTEXTURED {:d}\n#define MIPMAP_BIAS {:.2f}{}{}{}{}",
                         cutsOut, samplesWhite, kMipmapBias, kPrelude, kFragmentHelpers, source,
                         kFragmentMain));
  glLinkProgram(handle);
  GLint linked = GL_FALSE;
  glGetProgramiv(handle, GL_LINK_STATUS, &linked);
  if (linked) return {};
  char complaint[1024] = "";
  glGetProgramInfoLog(handle, sizeof complaint, nullptr, complaint);
  return "does not compile: " + complaints + complaint;
}

void GlProgram::ListProperties() {
  GLint uniformCount = 0;
  glGetProgramiv(handle, GL_ACTIVE_UNIFORMS, &uniformCount);
  for (GLint index = 0; index < uniformCount; ++index) {
    char declared[128] = "";
    Property property;
    glGetActiveUniform(handle, index, sizeof declared, nullptr, &property.count, &property.type,
                       declared);
    property.name.assign(declared, std::strcspn(declared, "["));
    if (property.name.starts_with("u_") || property.name == "_MainTex") continue;
    property.location = glGetUniformLocation(handle, declared);
    properties.push_back(std::move(property));
  }
}

}  // namespace engine
