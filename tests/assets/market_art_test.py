"""The market place's picture cutter: each layer is cut to the rectangle the
scene's script shows it in, with hard-edged transparency, and a piece painted
outside its rectangle stops the build instead of being cropped. Run by CTest
with tools/art on PYTHONPATH."""
import os
import sys
import unittest

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tools", "art", "scenes"))
import market  # noqa: E402


def canvas(alpha_at=()):
    """A 240 x 320 RGBA picture, transparent but for the given (y, x, alpha) pixels."""
    img = np.zeros((240, 320, 4), np.uint8)
    for y, x, a in alpha_at:
        img[y, x] = (200, 100, 50, a)
    return img


class MarketCutTest(unittest.TestCase):
    def test_pieces_keep_their_pixels_at_the_rectangles_origin(self):
        for name, (x, y, w, h) in market.RECTS.items():
            if name == "square":
                continue
            img = canvas([(y, x, 255), (y + h - 1, x + w - 1, 255)])
            piece = market.cut(name, img)
            self.assertEqual(piece.shape, (h, w, 4), name)
            self.assertEqual(tuple(piece[0, 0]), (200, 100, 50, 255), name)
            self.assertEqual(tuple(piece[h - 1, w - 1]), (200, 100, 50, 255), name)
            self.assertEqual(int(piece[..., 3].astype(int).sum()), 2 * 255, name)

    def test_half_covered_pixels_become_solid_or_clear(self):
        x, y, _, _ = market.RECTS["gate"]
        cases = [(127, 0), (128, 255), (254, 255), (1, 0)]
        for alpha, expected in cases:
            piece = market.cut("gate", canvas([(y + 5, x + 5, alpha)]))
            self.assertEqual(int(piece[5, 5, 3]), expected, "alpha %d" % alpha)
            if expected == 0:
                self.assertEqual(tuple(piece[5, 5]), (0, 0, 0, 0), "a clear pixel keeps no colour")

    def test_paint_outside_a_rectangle_stops_the_build(self):
        x, y, w, h = market.RECTS["gate"]
        for py, px, where in ((y, x - 1, "left"), (y, x + w, "right"), (y + h, x, "below")):
            with self.assertRaises(SystemExit, msg=where):
                market.cut("gate", canvas([(py, px, 255)]))

    def test_the_back_layer_is_opaque_everywhere(self):
        piece = market.cut("square", canvas())
        self.assertTrue((piece[..., 3] == 255).all())


if __name__ == "__main__":
    unittest.main()
