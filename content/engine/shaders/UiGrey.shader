// A picture with its colour drained, for what cannot be used.
uniform float _Amount = 0.92;

vec4 Shade() {
  vec4 color = Sample(v_uv) * v_color;
  vec3 grey = mix(vec3(Luminance(color.rgb)), vec3(0.78, 0.74, 0.76) * color.a, 0.22);
  return vec4(mix(color.rgb, grey, _Amount), color.a);
}
