#!/usr/bin/python3
"""Paints the market place's five layer pictures: the square (the sky, the town's
palisade, the log houses and the trodden ground), the town gate over it, and the
stall in front in three pieces (its awning and posts, the counter of goods, the
rack of horse collars). Each piece is painted as SVG (market_svg), rendered by
rsvg-convert at 320 x 240 and cut to its layer rectangle; a piece that reaches
outside its rectangle stops the build.
usage: market.py OUTDIR [--whole PNG]"""
import os
import subprocess
import sys
import tempfile

import numpy as np
from PIL import Image

import market_svg
import scene_manifest

# Layer rectangles (x, y, width, height) by the names the manifest gives them.
RECTS = scene_manifest.layer_rects(scene_manifest.scene_manifest("BEGIN.VOL", "SZ03.SZN"))


def render(svg_path, png_path):
    subprocess.run(["rsvg-convert", "-w", "320", "-h", "240", svg_path, "-o", png_path], check=True)
    return np.array(Image.open(png_path).convert("RGBA"))


def cut(name, rgba):
    x, y, w, h = RECTS[name]
    # Half-covered edge pixels become either opaque or transparent: the game's
    # pictures have no partial transparency.
    alpha = rgba[..., 3]
    solid = alpha >= 128
    outside = solid.copy()
    outside[y:y + h, x:x + w] = False
    if outside.any():
        ys, xs = np.nonzero(solid)
        raise SystemExit("%s: the picture covers x %d..%d, y %d..%d, outside its rectangle %s"
                         % (name, xs.min(), xs.max(), ys.min(), ys.max(), RECTS[name]))
    piece = rgba[y:y + h, x:x + w].copy()
    piece[..., 3] = np.where(solid[y:y + h, x:x + w], 255, 0)
    piece[piece[..., 3] == 0] = 0
    if name == "square":
        piece[..., 3] = 255  # the back layer covers the whole screen
    return piece


def main(argv):
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        names = market_svg.write_svgs(tmp)
        for name in names:
            rgba = render(os.path.join(tmp, name + ".svg"), os.path.join(tmp, name + ".png"))
            Image.fromarray(cut(name, rgba), "RGBA").save(os.path.join(out, name + ".png"))
        if "--whole" in argv:
            render(os.path.join(tmp, "whole.svg"), argv[argv.index("--whole") + 1])


if __name__ == "__main__":
    main(sys.argv)
