// An image coloured by a texture that is stretched over its rectangle.
uniform sampler2D _Gradient;

vec4 Shade() { return Sample(v_uv) * v_color * texture(_Gradient, v_extra.xy); }
