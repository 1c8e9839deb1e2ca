// A sprite that flashes: 0 is unchanged and 1 is white.
uniform float _Brightness = 0.0;

vec4 Shade() {
  vec4 color = Sample(v_uv) * v_color;
  return vec4(mix(color.rgb, vec3(color.a), clamp(_Brightness, 0.0, 1.0)), color.a);
}
