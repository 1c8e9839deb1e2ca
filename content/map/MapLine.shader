// The path between the pins. It thins out with the distance from the camera and is gone just past
// the farthest pins in sight, so that the stretch still far ahead never runs on above the meadows
// into the sky.
vec4 Shade() {
  float depth = 1.0 / gl_FragCoord.w;
  return Sample(v_uv) * v_color * (1.0 - smoothstep(52.0, 60.0, depth));
}
