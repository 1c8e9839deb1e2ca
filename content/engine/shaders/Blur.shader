// One direction of a Gaussian blur: nine texels in five samples.
uniform vec2 _Direction = vec2(1, 0);

vec4 Shade() {
  vec2 near = _Direction * u_texelSize * 1.3846;
  vec2 far = _Direction * u_texelSize * 3.2308;
  return Sample(v_uv) * 0.2270 + (Sample(v_uv + near) + Sample(v_uv - near)) * 0.3162 +
         (Sample(v_uv + far) + Sample(v_uv - far)) * 0.0703;
}
