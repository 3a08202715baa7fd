#!/usr/bin/python3
"""Kalivera for her appeal ("PL.VGA"): a princess in a sarafan and kokoshnik with
a long braid, 26 x 44 cells (her frame buffer holds 1196 bytes). Frame 0 stands
facing the player; frames 1 to 9 turn to Ned and wave her gold-embroidered kerchief;
frames 10 to 12 turn her away, toward the town.
usage: princess.py OUTDIR [--preview PNG]"""
import math
import os
import sys

import numpy as np
from PIL import Image

import figure
import opening_art as art

CELL = (26, 44)
FEET = (13.0, 42.6)
# (direction, how far the right arm is raised, forearm swing, kerchief sway) per frame
FRAMES = [("D", 0.0, 0.0, None)] + [("DL", r, t, s) for r, t, s in (
    (0.45, 0.0, 0), (0.8, 0.6, 1), (1.0, 1.0, -1), (1.0, 0.3, 1), (1.0, 1.0, -1), (1.0, 0.3, 1), (1.0, 1.0, -1),
    (0.7, 0.4, 0), (0.35, 0.0, None))] + \
         [("L", 0.0, 0.0, None), ("UL", 0.0, 0.0, None), ("U", 0.0, 0.0, None)]
KERCHIEF = [(250, 246, 230), (196, 160, 84), (250, 206, 80)]  # white silk, gold embroidery


def princess(fc):
    mats = dict(
        skin=fc.ramp("#fbe0c8", "#f0c4a4", "#d09a7c", "#6a3828"),
        hair=fc.ramp("#f8dc8c", "#e0b454", "#b08430", "#5a3a10"),
        coat=fc.ramp("#f05a5a", "#c8283a", "#8a1428", "#3a0614"),      # the sarafan
        trim=fc.ramp("#fff0a0", "#f2c84a", "#b88a24", "#4a3008"),      # its gold braid
        legs=fc.ramp("#fafaf4", "#e4e0d8", "#b8b4ac", "#4a4640"),      # the white sleeves
        boots=fc.ramp("#c8302c", "#a01c24", "#701018", "#2a0408"),
        hat=fc.ramp("#fff0a0", "#f2c84a", "#b88a24", "#4a3008"),       # the kokoshnik
        hat_trim=fc.ramp("#ffe0e8", "#e04a6a", "#a02040", "#3a0614"),  # its pearls and stones
    )
    outline = fc.index((40, 14, 24))
    return figure.Figure(materials=mats, outline=outline, eye=fc.index((40, 60, 50)), clothes="dress",
                         hat="kokoshnik", hair="braid", belt=False, scale=0.76, girth=0.92, cell=CELL, feet=FEET)


def kerchief(img, fc_index, x, y, sway):
    """A small square of white silk, embroidered in gold, swinging from the hand."""
    silk, dark, gold = fc_index
    pts = [(0, 0, silk), (1, 0, silk), (2, 0, gold), (0, 1, silk), (1, 1, gold), (2, 1, silk), (3, 1, silk),
           (0, 2, gold), (1, 2, silk), (2, 2, dark), (3, 2, gold), (1, 3, silk), (2, 3, silk), (3, 3, dark),
           (4, 3, gold), (2, 4, dark), (3, 4, silk)]
    for dx, dy, c in pts:
        px, py = int(round(x + dx * sway - (1 if sway < 0 else 0))), int(round(y + dy))
        if 0 <= px < img.shape[1] and 0 <= py < img.shape[0]:
            img[py, px] = c


def strip():
    fc = art.FlatColours()
    fig = princess(fc)
    ker = [fc.index(c) for c in KERCHIEF]
    cells = []
    for direction, raise_, swing, sway in FRAMES:
        pose = figure.Pose(reach=raise_, talk=swing)
        img = figure.render_frame(fig, direction, pose)
        if sway is not None:
            hx, hy = art.hand_point(fig, direction, pose)
            kerchief(img, ker, hx, hy - 1, 1 if sway >= 0 else -1)
        cells.append(img)
    return fc.to_rgba(np.concatenate(cells, axis=1))


def main(argv):
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    rgba = strip()
    Image.fromarray(rgba, "RGBA").save(os.path.join(out, "pl.png"))
    if "--preview" in argv:
        img = Image.fromarray(rgba, "RGBA")
        bg = Image.new("RGBA", img.size, (60, 50, 80, 255))
        bg.alpha_composite(img)
        bg.resize((img.width * 4, img.height * 4), Image.NEAREST).save(argv[argv.index("--preview") + 1])


if __name__ == "__main__":
    main(sys.argv)
