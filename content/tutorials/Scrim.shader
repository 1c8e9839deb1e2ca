// The screen darkened by the scrim's colour, except over the board cells cut open in it. Cells are
// (column, row) with rows growing downwards, placed in canvas units from the screen's centre.
uniform vec4 _Cells[100];
uniform float _CellCount = 0.0;
uniform float _CellOffsetX = 0.0;
uniform float _CellOffsetY = 0.0;
uniform float _CellSizeX = 1.0;
uniform float _CellSizeY = 1.0;
uniform float _CanvasScale = 1.0;

vec4 Shade() {
  vec2 p = (gl_FragCoord.xy - u_screenSize * 0.5) / _CanvasScale;
  for (int i = 0; i < 100; ++i) {
    if (float(i) >= _CellCount) break;
    vec2 corner = vec2(_CellOffsetX + _CellSizeX * _Cells[i].x, _CellOffsetY - _CellSizeY * _Cells[i].y);
    if (all(greaterThanEqual(p, corner)) && all(lessThan(p, corner + vec2(_CellSizeX, _CellSizeY))))
      return vec4(0.0);
  }
  return Sample(v_uv) * v_color;
}
