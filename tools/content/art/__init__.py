"""Turns the SVG sources under content/ into sprite atlases. See docs/art.md."""
