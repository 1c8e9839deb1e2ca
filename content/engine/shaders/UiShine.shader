// A band of light that crosses an image every _Period seconds.
uniform float _Period = 2.8;
uniform float _Strength = 0.45;

vec4 Shade() {
  vec4 color = Sample(v_uv) * v_color;
  float band = mod(u_time, _Period) * 2.2 - 0.5;
  float light = 1.0 - smoothstep(0.04, 0.14, abs(v_extra.x - 0.25 * v_extra.y - band));
  return vec4(mix(color.rgb, vec3(color.a), light * _Strength), color.a);
}
