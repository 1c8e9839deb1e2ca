// The glow around a hologram, as bright as "_MMultiplier" says: 0.42 is its full light.
uniform float _MMultiplier = 0.42;

vec4 Shade() { return Sample(v_uv) * v_color * (_MMultiplier / 0.42); }
