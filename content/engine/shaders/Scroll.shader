// Slides a repeating texture along u, in widths a second.
uniform float _ScrollSpeed = 1.0;

vec4 Shade() { return Sample(v_uv - vec2(fract(u_time * _ScrollSpeed), 0.0)) * v_color; }
