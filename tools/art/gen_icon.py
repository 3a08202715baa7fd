#!/usr/bin/python3
"""Paints the game's desktop icon: the palace's three onion domes over white
walls and a brick base, in the flat bands and dark outline of the game's own
sprites (pixelkit, the fixed colours of the palette convention).

Painted natively at 16, 22, 24, 32, 48 and 64 pixels (a small icon is drawn, not
shrunk); 128 and 256 are the 64-pixel picture enlarged by whole factors, as the
game's window enlarges its pixels. The scalable icon is the 64-pixel picture as
SVG squares, so it stays pixel art at any size.
usage: gen_icon.py OUTDIR   (writes OUTDIR/kalivera-N.png and OUTDIR/kalivera.svg)"""
import os
import sys

import numpy as np
from PIL import Image

import pixelkit as pk
from palette import BASE as C

NATIVE = (16, 22, 24, 32, 48, 64)
ENLARGED = {128: 2, 256: 4}    # size: factor over the 64-pixel picture
DESIGN = 64.0                  # the shapes below are written for a 64-pixel icon


def ramp(name):
    line = C.names.get(name + "-line", C["item-ink"])
    return pk.Ramp(C[name + "-hi"], C[name], C[name + "-sh"], line)


GOLD, AZURE, MILK, RED = ramp("gold"), ramp("azure"), ramp("milk"), ramp("red")
INK = C["item-ink"]


def onion(cx, base, half, height, k):
    """An onion dome standing on (cx, base): it swells past its base, then draws
    in to a point `height` above it."""
    def fn(ctx):
        x, b, w, h = cx * k, base * k, half * k, height * k
        ctx.move_to(x - 0.8 * w, b)
        ctx.curve_to(x - 1.25 * w, b - 0.35 * h, x - 0.9 * w, b - 0.6 * h, x - 0.25 * w, b - 0.8 * h)
        ctx.curve_to(x - 0.08 * w, b - 0.88 * h, x, b - 0.93 * h, x, b - h)
        ctx.curve_to(x, b - 0.93 * h, x + 0.08 * w, b - 0.88 * h, x + 0.25 * w, b - 0.8 * h)
        ctx.curve_to(x + 0.9 * w, b - 0.6 * h, x + 1.25 * w, b - 0.35 * h, x + 0.8 * w, b)
        ctx.close_path()
    return fn


def box(x, y, w, h, k):
    return pk.rect(x * k, y * k, w * k, h * k)


def tower(p, cx, top, half, bottom, dome_ramp, dome_height, k, windows):
    p.shape(box(cx - half, top, 2 * half, bottom - top, k), MILK, group="wall")
    p.shape(box(cx - half - 1, top - 2.5, 2 * half + 2, 3, k), MILK, group="cornice")
    p.shape(onion(cx, top - 2, half * 1.05, dome_height, k), dome_ramp, group="dome")
    if k * half >= 3:   # a window where the wall is wide enough to show one
        for wy in windows:
            p.flat(pk.union(box(cx - 1.6, wy, 3.2, 5, k), pk.ellipse(cx * k, wy * k, 1.6 * k, 1.6 * k)),
                   INK, group="window")


def paint(size):
    k = size / DESIGN
    p = pk.BandPainter(size, size, 4)
    tower(p, 12, 40, 7, 58, AZURE, 17, k, (46,))
    tower(p, 52, 40, 7, 58, AZURE, 17, k, (46,))
    if size >= 24:  # the spire's thin rod and ball show from 24 pixels up
        p.shape(box(31.2, 2, 1.6, 8, k), GOLD, group="spire", bands=False)
        p.shape(pk.ellipse(32 * k, 3.5 * k, 1.8 * k, 1.8 * k), GOLD, group="spire")
    tower(p, 32, 33, 10, 58, GOLD, 26, k, (39, 48))
    p.shape(box(3, 55, 58, 6, k), RED, group="base")
    return p.finish(outline=INK)


def colours():
    table = np.zeros((256, 4), np.uint8)
    for i, (r, g, b) in C.colours.items():
        table[i] = (r, g, b, 255)
    table[0] = (0, 0, 0, 0)   # index 0: nothing painted, transparent
    return table


def save_png(path, img, factor=1):
    rgba = colours()[img]
    if factor > 1:
        rgba = rgba.repeat(factor, 0).repeat(factor, 1)
    Image.fromarray(rgba, "RGBA").save(path)


def save_svg(path, img):
    """One square per run of equal pixels along a row."""
    table = colours()
    h, w = img.shape
    rects = []
    for y in range(h):
        x = 0
        while x < w:
            i = img[y, x]
            end = x
            while end < w and img[y, end] == i:
                end += 1
            if i:
                r, g, b, _ = table[i]
                rects.append(f'<rect x="{x}" y="{y}" width="{end - x}" height="1" fill="#{r:02x}{g:02x}{b:02x}"/>')
            x = end
    with open(path, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                f'viewBox="0 0 {w} {h}" shape-rendering="crispEdges">\n')
        f.write("\n".join(rects))
        f.write("\n</svg>\n")


def main(out):
    os.makedirs(out, exist_ok=True)
    pictures = {size: paint(size) for size in NATIVE}
    for size, img in pictures.items():
        save_png(os.path.join(out, f"kalivera-{size}.png"), img)
    for size, factor in ENLARGED.items():
        save_png(os.path.join(out, f"kalivera-{size}.png"), pictures[64], factor)
    save_svg(os.path.join(out, "kalivera.svg"), pictures[64])


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
