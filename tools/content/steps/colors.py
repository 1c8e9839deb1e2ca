"""Replaces palette colours in entries: "$honey", "$honey-30" (darker), "$night/60" (60% opaque)."""
import re

from art.palette import Palette, lighten

ORDER = 45
COLOR = re.compile(r"\$([a-z]\w*)([+-]\d+)?(?:/(\d+))?")


def run(project):
    colors = Palette(project.source).colors

    def expand(value):
        if isinstance(value, dict):
            return {key: expand(member) for key, member in value.items()}
        if isinstance(value, list):
            return [expand(item) for item in value]
        token = COLOR.fullmatch(value) if isinstance(value, str) else None
        if not token or token[1] not in colors:
            return value
        opacity = round(min(int(token[3] or 100), 100) * 2.55)
        return f"{lighten(colors[token[1]], int(token[2] or 0))}{opacity:02x}"

    for entry in project.entries:
        if entry.kind != "text":
            entry.data = expand(entry.data)
