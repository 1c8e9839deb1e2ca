// Grades a camera's picture: bloom, a lookup strip for each channel, then fog and sunlight.
uniform sampler2D _LookupTex;
uniform vec4 _LookupTex_ST;
uniform sampler2D _SunTex;
uniform vec4 _SunTex_ST = vec4(0.0, 0.0, 0.0, 0.0);
uniform sampler2D _MaskFog;
uniform vec4 _MaskFog_ST;
uniform sampler2D _FogTexture;
uniform vec4 _FogTexture_ST;
uniform float _Amount = 1.0;
uniform float _DepthFogMultiplier = 1.0;
uniform float _BloomTaps = 4.0;
uniform vec4 _fogColor;
uniform vec4 _Parameter;  // The bloom's spread, nothing, its threshold and its intensity.

vec4 Read(sampler2D map, vec4 place, vec2 uv) { return textureLod(map, uv * place.xy + place.zw, 0.0); }

vec3 Bloom() {
  vec3 sum = vec3(0.0);
  for (float tap = 0.5; tap < _BloomTaps; tap += 1.0) {
    vec2 offset = vec2(cos(tap * 2.4), sin(tap * 2.4)) * sqrt(tap / _BloomTaps);
    vec3 near = Sample(v_uv + offset * u_texelSize * _Parameter.x * 16.0).rgb;
    sum += max(near * near - _Parameter.z, 0.0);
  }
  return sum / _BloomTaps * _Parameter.w * 0.3;
}

vec3 LookUp(vec3 color) {
  return vec3(Read(_LookupTex, _LookupTex_ST, vec2(color.r, 0.5)).r,
              Read(_LookupTex, _LookupTex_ST, vec2(color.g, 0.5)).g,
              Read(_LookupTex, _LookupTex_ST, vec2(color.b, 0.5)).b);
}

vec4 Shade() {
  vec3 color = min(Sample(v_uv).rgb + Bloom(), 1.0);
  color = mix(color, LookUp(color), _Amount);

  // The upper part of a picture is its distance.
  float fog = Read(_MaskFog, _MaskFog_ST, v_uv).a * Read(_FogTexture, _FogTexture_ST, v_uv).a * v_uv.y;
  color = mix(color, _fogColor.rgb, min(fog * _fogColor.a * _DepthFogMultiplier, 1.0));
  vec3 sun = _SunTex_ST.x > 0.0 ? Read(_SunTex, _SunTex_ST, v_uv).rgb : vec3(0.0);
  return vec4(color + sun * (1.0 - color), 1.0);
}
