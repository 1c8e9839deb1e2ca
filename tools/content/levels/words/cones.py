"""Snow cones, which take the colour of their first hit."""
from .. import cell_word


@cell_word("cone")
def cone(cell):
    cell.set_tile("NVTile_SnowCone")
