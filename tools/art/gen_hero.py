#!/usr/bin/python3
"""Writes the hero's eight walking sets as frame strips (colour-mapped PNG, 28 x 52
cells, frame 0 standing, then the walking cycle) for the asset compiler.
usage: gen_hero.py OUTDIR [--preview PNG]"""
import os
import sys
from multiprocessing import Pool

import numpy as np

import characters
import figure
from indexed_png import save_indexed, save_preview
from palette import BASE


def build(entry):
    name, direction, frames = entry
    return name, figure.render_set(characters.ned(), direction, "walk", frames)


def main(argv):
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    with Pool(2) as pool:
        strips = pool.map(build, characters.NED_SETS)
    pal = BASE.flat_palette()
    for name, strip in strips:
        save_indexed(os.path.join(out, name + ".png"), strip, pal)
    if "--preview" in argv:
        width = max(s.shape[1] for _, s in strips)
        sheet = np.zeros((52 * len(strips), width), np.uint8)
        for r, (_, s) in enumerate(strips):
            sheet[52 * r:52 * (r + 1), :s.shape[1]] = s
        save_preview(argv[argv.index("--preview") + 1], sheet, pal, 4)


if __name__ == "__main__":
    main(sys.argv)
