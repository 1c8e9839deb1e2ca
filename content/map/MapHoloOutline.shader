// A projected outline: scan lines climb it, it trembles in bands while "_Amplitude" swells, and
// it breaks up into specks and is gone as "_Cutoff" rises from 0 past 1.
uniform float _Cutoff = 0.0;
uniform float _Amplitude = 0.0;

vec4 Shade() {
  vec2 cell = floor(gl_FragCoord.xy / 3.0);
  float speck = fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5453);
  float scan = 0.72 + 0.28 * step(0.5, fract(gl_FragCoord.y / 5.0 - u_time * 1.5));
  float tremble = 1.0 - clamp(_Amplitude * 8.0, 0.0, 0.8) *
                            (0.5 + 0.5 * sin(gl_FragCoord.y * 0.35 + u_time * 50.0));
  return Sample(v_uv) * v_color * (scan * tremble * step(_Cutoff, speck));
}
