// The power-up meter: slanted stripes that slide along it, and a glow of _Brightness.
uniform float _Brightness = 0.0;
uniform float _ScrollSpeed = -1.0;

vec4 Shade() {
  vec4 color = Sample(v_uv) * v_color;
  float wave = sin((gl_FragCoord.x + gl_FragCoord.y) / u_screenSize.y * 190.0 + u_time * _ScrollSpeed * 3.0);
  float light = smoothstep(-0.2, 0.2, wave) * 0.18 + _Brightness * 0.45;
  return vec4(mix(color.rgb, vec3(color.a), light), color.a);
}
