"""Rasterises drawings with librsvg, through a cache that all checkouts share."""

import concurrent.futures
import ctypes
import functools
import os
import pathlib
import tempfile
import zlib

from .sources import BLEED, ArtError

CACHE = pathlib.Path(os.environ.get("XDG_CACHE_HOME") or pathlib.Path.home() / ".cache")
CACHE = CACHE / "quillmoor-build" / "content" / "art"
CAIRO_FORMAT_ARGB32 = 0


class Pointer(ctypes.c_void_p):
    """A result type that ctypes does not narrow to an int."""


@functools.cache
def libraries():
    cairo = ctypes.CDLL("libcairo.so.2")
    rsvg = ctypes.CDLL("librsvg-2.so.2")
    for function in (cairo.cairo_image_surface_create_for_data, cairo.cairo_create,
                     rsvg.rsvg_handle_new_from_data):
        function.restype = Pointer
    return cairo, rsvg


def cached(key, make):
    """Returns the cache file of this key, first filling it with `make()` when it is absent."""
    file = CACHE / key
    if not file.exists():
        CACHE.mkdir(parents=True, exist_ok=True)
        data = make()
        with tempfile.NamedTemporaryFile(dir=CACHE, delete=False) as partial:
            partial.write(data)
        os.chmod(partial.name, 0o644)
        os.replace(partial.name, file)
    return file


def in_parallel(function, items):
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        return list(pool.map(function, items))


def pixels(drawing):
    """The drawing as premultiplied BGRA, top row first."""
    file = cached(drawing.digest, lambda: zlib.compress(_render(drawing), 1))
    return zlib.decompress(file.read_bytes())


def surface_over(buffer, width, height):
    """A cairo surface that draws into, or reads from, a bytearray."""
    memory = (ctypes.c_char * len(buffer)).from_buffer(buffer)
    return libraries()[0].cairo_image_surface_create_for_data(
        memory, CAIRO_FORMAT_ARGB32, width, height, width * 4)


def _render(drawing):
    cairo, rsvg = libraries()
    source = drawing.svg.encode()
    handle = rsvg.rsvg_handle_new_from_data(source, ctypes.c_size_t(len(source)), None)
    if not handle:
        raise ArtError(f'{drawing.file}: sprite "{drawing.name}" is not valid SVG')
    width, height = drawing.width + 2 * BLEED, drawing.height + 2 * BLEED
    buffer = bytearray(width * height * 4)
    surface = surface_over(buffer, width, height)
    context = cairo.cairo_create(surface)
    viewport = (ctypes.c_double * 4)(0, 0, width, height)
    succeeded = rsvg.rsvg_handle_render_document(handle, context, viewport, None)
    cairo.cairo_destroy(context)
    cairo.cairo_surface_destroy(surface)
    rsvg.g_object_unref(handle)
    if not succeeded:
        raise ArtError(f'{drawing.file}: sprite "{drawing.name}" could not be drawn')
    starts = (4 * ((BLEED + row) * width + BLEED) for row in range(drawing.height))
    return b"".join(buffer[start : start + 4 * drawing.width] for start in starts)
