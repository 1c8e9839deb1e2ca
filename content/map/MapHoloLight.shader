// The lamp's light falling on what passes: brightest at the lamp, above, and thinning towards
// what it falls on, with faint scan lines running down it.
vec4 Shade() {
  float height = clamp((v_position.y - 1.8) / 1.8, 0.0, 1.0);
  float scan = 0.8 + 0.2 * step(0.5, fract(gl_FragCoord.y / 4.0 + u_time * 2.0));
  return v_color * ((0.3 + 0.7 * height) * scan);
}
