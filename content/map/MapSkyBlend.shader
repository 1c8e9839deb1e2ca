// Cross-fades between two pictures over the shape of the sprite: -1 shows the first, 0 the second.
// `v_uv` lies in the drawn sprite's atlas; `_Frame` names that sprite, and its placement turns
// `v_uv` back into the sprite's own coordinates, from 0 to 1, which each picture's placement then
// leads to that picture in its own atlas.
uniform vec4 _Frame_ST;
uniform sampler2D _FirstTex;
uniform vec4 _FirstTex_ST;
uniform sampler2D _SecondTex;
uniform vec4 _SecondTex_ST;
uniform float _flBlendFactor = -1.0;

vec4 Shade() {
  vec2 uv = (v_uv - _Frame_ST.zw) / _Frame_ST.xy;
  vec4 first = texture(_FirstTex, uv * _FirstTex_ST.xy + _FirstTex_ST.zw);
  vec4 second = texture(_SecondTex, uv * _SecondTex_ST.xy + _SecondTex_ST.zw);
  return mix(first, second, clamp(_flBlendFactor + 1.0, 0.0, 1.0)) * v_color;
}
