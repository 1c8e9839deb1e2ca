// Distance-field glyphs. v_extra.x is the field's value at the edge, and .y the edge's softness.
vec4 Shade() {
  float field = texture(_MainTex, v_uv).r;
  float ramp = max(length(vec2(dFdx(field), dFdy(field))), 0.002) + v_extra.y;
  // However small the text, the far end of the field must stay clear.
  ramp = min(ramp, 2.0 * v_extra.x);
  return v_color * clamp((field - v_extra.x) / ramp + 0.5, 0.0, 1.0);
}
