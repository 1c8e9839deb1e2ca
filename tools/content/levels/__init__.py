"""Expands level sources into level documents. See docs/levels.md.

A module in words/ adds to the language with the decorators that are exported here.
"""
from .model import COLORS, LevelError, Typed, color_number, position, spawn_rule, tile_text, whole
from .vocabulary import area_word, cell_word, directive, finisher, goal_word

__all__ = ["COLORS", "LevelError", "Typed", "area_word", "cell_word", "color_number", "directive",
           "finisher", "goal_word", "position", "spawn_rule", "tile_text", "whole"]
