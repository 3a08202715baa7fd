"""Writes palette-index arrays as colour-mapped PNGs (entry 0 transparent)."""
import numpy as np
from PIL import Image


def save_indexed(path, indices, flat_palette):
    im = Image.fromarray(np.asarray(indices, np.uint8), "P")
    im.putpalette(list(flat_palette) + [0] * (768 - len(flat_palette)))
    im.save(path, transparency=0, optimize=False)


def save_preview(path, indices, flat_palette, scale=4, backdrop=(64, 66, 72)):
    """An RGB enlargement for looking at sprites and icons (not used by the build)."""
    pal = np.array(flat_palette, np.uint8).reshape(-1, 3)
    rgb = pal[np.asarray(indices)]
    rgb[np.asarray(indices) == 0] = backdrop
    Image.fromarray(rgb).resize((rgb.shape[1] * scale, rgb.shape[0] * scale), Image.NEAREST).save(path)
