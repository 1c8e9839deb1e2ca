// A band of clouds that slides by the offset of its texture, a texture of its own that wraps.
// `_Frame` names the drawn sprite, whose placement turns `v_uv` (in its atlas) into the sprite's
// own coordinates, from 0 to 1.
uniform vec4 _Frame_ST;
uniform sampler2D _Clouds;
uniform vec4 _Clouds_ST;

vec4 Shade() {
  vec2 uv = (v_uv - _Frame_ST.zw) / _Frame_ST.xy;
  return texture(_Clouds, uv * _Clouds_ST.xy + _Clouds_ST.zw) * v_color;
}
