// A band of clouds that slides by the offset of its texture.
uniform sampler2D _Clouds;
uniform vec4 _Clouds_ST;

vec4 Shade() {
  vec2 uv = (v_uv - _MainTex_ST.zw) / _MainTex_ST.xy;
  return texture(_Clouds, uv * _Clouds_ST.xy + _Clouds_ST.zw) * v_color;
}
