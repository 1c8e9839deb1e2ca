// Frost that grows across a still of the screen as _BlendAmount goes from 0 to 1.
uniform float _BlendAmount = 0.0;
uniform float _fillDirection = 1.0;
uniform float _hardCutOut = 0.0;  // 1: where there is no frost, the live screen shows.
uniform float _alphaModifier = 1.0;
uniform float _EdgeSharpness = 1.0;
uniform float _SeeThroughness = 0.2;
uniform float _Distortion = 0.1;
uniform vec4 _MainColor;

vec4 Shade() {
  vec2 p = gl_FragCoord.xy / u_screenSize.y;
  float crystals = abs(sin(p.y * 23.0 + sin(p.x * 11.0) * 2.0)) * 0.6 + abs(sin((p.x + p.y) * 47.0)) * 0.4;
  float across = gl_FragCoord.x / u_screenSize.x;
  if (_fillDirection < 0.0) across = 1.0 - across;
  float frost = clamp((_BlendAmount * 1.5 - across - crystals * 0.12) * _EdgeSharpness * 3.0, 0.0, 1.0);

  vec3 still = Sample(v_uv + (crystals - 0.5) * _Distortion * 0.1 * frost).rgb;
  vec3 ice = mix(vec3(0.36, 0.66, 0.74), vec3(0.80, 0.95, 0.96), p.y * 0.7 + crystals * 0.12) * _MainColor.rgb;
  vec3 color = mix(still, ice, frost * (1.0 - _SeeThroughness));
  return vec4(color, 1.0) * mix(1.0, frost, _hardCutOut) * _alphaModifier;
}
