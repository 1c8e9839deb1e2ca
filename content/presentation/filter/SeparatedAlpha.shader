// Shows a picture where a mask is white, and nothing where it is black.
uniform sampler2D _AlphaMask;
uniform vec4 _AlphaMask_ST;

vec4 Shade() {
  vec2 uv = (v_uv - _MainTex_ST.zw) / _MainTex_ST.xy;
  return Sample(v_uv) * v_color * Luminance(texture(_AlphaMask, uv * _AlphaMask_ST.xy + _AlphaMask_ST.zw).rgb);
}
