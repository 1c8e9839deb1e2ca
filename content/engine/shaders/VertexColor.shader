// The vertices' colours alone, without a texture: the cheapest pixel there is.
vec4 Shade() { return v_color; }
