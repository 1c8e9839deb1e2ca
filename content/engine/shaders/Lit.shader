// One warm sun over a cool sky. A mesh without normals is shaded face by face.
uniform vec3 _LightDirection = vec3(-0.45, 0.8, -0.4);
uniform vec3 _LightColor = vec3(0.52, 0.46, 0.34);
uniform vec3 _AmbientColor = vec3(0.6, 0.6, 0.72);
uniform float _Emission = 0.0;  // Light of its own, as a lit lantern has at night.

vec4 Shade() {
  vec3 face = cross(dFdy(v_position), dFdx(v_position));
  vec3 normal = normalize(dot(v_extra.xyz, v_extra.xyz) > 0.01 ? v_extra.xyz : face);
  vec3 light = _AmbientColor + _LightColor * max(dot(normal, normalize(_LightDirection)), 0.0) + _Emission;
  return Sample(v_uv) * v_color * vec4(light, 1.0);
}
