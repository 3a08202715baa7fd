#!/usr/bin/python3
"""Writes Katherine's four walking sets for the market place as colour strips
(RGBA PNG, 30 x 52 cells, frame 0 standing, then the walking cycle): a peasant
girl in a long red sarafan over a white shirt, a straw-coloured plait, bare
weathered face, bast shoes, a grey goose under her left arm. Her colours are
her own; the asset compiler puts them exactly into the scene palette.
usage: katherine.py OUTDIR [--preview PNG]"""
import os
import sys

import numpy as np
from PIL import Image

import figure
from pixelkit import Ramp

# Her colours, four per material (highlight, mid, shadow, contour), by made-up
# index; the strip is written in RGB, so the indices never reach the game.
COLOURS = {
    1: (52, 30, 26),                                                   # outline
    2: (250, 214, 178), 3: (222, 164, 122), 4: (176, 112, 82), 5: (112, 62, 46),   # skin, sunburnt
    6: (250, 226, 132), 7: (220, 182, 86), 8: (168, 128, 52), 9: (104, 74, 32),     # straw plait
    10: (214, 74, 56), 11: (170, 40, 38), 12: (118, 26, 34), 13: (70, 16, 24),      # red sarafan
    14: (234, 218, 184), 15: (200, 180, 142), 16: (150, 130, 100), 17: (92, 76, 58),   # unbleached linen shirt
    18: (196, 170, 120), 19: (150, 124, 80), 20: (108, 86, 54), 21: (66, 50, 32),   # bast shoes
    22: (246, 246, 240), 23: (204, 206, 206), 24: (150, 154, 160), 25: (84, 88, 98),  # the goose
    26: (252, 176, 60), 27: (232, 132, 30), 28: (184, 92, 24), 29: (110, 56, 20),    # beak
    30: (30, 22, 26),                                                   # eyes
    31: (204, 96, 72),                                                  # weathered cheeks
}
SKIN = (2, 3, 4)
SETS = [("KU", "U", 7), ("KR", "R", 9), ("KD", "D", 7), ("KL", "L", 9)]
CELL = (30, 52)


def carry_goose(rig):
    """A grown goose held against her left side: a plump body with its tail
    behind her hand, a long neck and head raised in front."""
    add = figure.add
    body = add(rig.handL, (0.8, 2.4, -0.4))
    rig.add("sph", "held", "armL", "goose", c=body, r=3.5)
    rig.add("sph", "held", "armL", "goosetail", c=add(body, (0.2, 0.8, -3.2)), r=2.3)
    neck = add(body, (-0.3, 6.8, 3.6))
    rig.add("cap", "held", "armL", "gooseneck", a=add(body, (-0.2, 1.8, 2.4)), b=neck, r=1.05)
    rig.add("sph", "held", "armL", "goosehead", c=neck, r=1.45)
    rig.add("cap", "held_trim", "armL", "beak", a=neck, b=add(neck, (0, -0.5, 2.6)), r=0.65)


_plain_held = figure.Rig.build_held


def _build_held(rig):
    if rig.fig.held == "goose":
        carry_goose(rig)
        # A sleeveless sarafan over a linen shirt: the arms show the shirt.
        for part in rig.parts:
            if part["name"] in ("upperL", "upperR", "foreL", "foreR"):
                part["mat"] = "trim"
    else:
        _plain_held(rig)


# Her goose is bigger than the generator's own: it is half of what people see of her.
figure.Rig.build_held = _build_held


def katherine():
    r = lambda k: Ramp(k, k + 1, k + 2, k + 3)
    return figure.Figure(
        materials=dict(skin=r(2), hair=r(6), coat=r(10), trim=r(14), legs=r(14), boots=r(18),
                       held=r(22), held_trim=r(26)),
        outline=1, eye=30, clothes="dress", hat=None, hair="braid", held="goose",
        belt=False, scale=0.86, girth=1.05, cell=CELL, feet=(15.0, 49.6), stride=0.7)


def weather(strip):
    """A country face: ruddy, wind-burnt cheeks just below and outside each eye."""
    out = strip.copy()
    for y, x in zip(*np.nonzero(strip == 30)):
        for cy, cx in ((y + 2, x), (y + 2, x - 1 if strip[y, x - 1] != 30 else x + 1)):
            if 0 <= cy < strip.shape[0] and strip[cy, cx] in SKIN:
                out[cy, cx] = 31
    return out


def to_rgba(indices):
    out = np.zeros(indices.shape + (4,), np.uint8)
    for k, rgb in COLOURS.items():
        out[indices == k] = rgb + (255,)
    return out


def main(argv):
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    fig = katherine()
    strips = []
    for name, direction, frames in SETS:
        strip = weather(figure.render_set(fig, direction, "walk", frames))
        strips.append(strip)
        Image.fromarray(to_rgba(strip), "RGBA").save(os.path.join(out, name + ".png"))
    if "--preview" in argv:
        width = max(s.shape[1] for s in strips)
        sheet = np.zeros((CELL[1] * len(strips), width, 4), np.uint8)
        sheet[..., :3] = (96, 110, 96)
        sheet[..., 3] = 255
        for i, s in enumerate(strips):
            rgba = to_rgba(s)
            mask = s != 0
            sheet[CELL[1] * i:CELL[1] * (i + 1), :s.shape[1]][mask] = rgba[mask]
        im = Image.fromarray(sheet, "RGBA")
        im.resize((im.width * 4, im.height * 4), Image.NEAREST).save(argv[argv.index("--preview") + 1])


if __name__ == "__main__":
    main(sys.argv)
