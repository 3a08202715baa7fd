"""The town's painting kits: the people's poses (seated, knitting, holding the
town's things) and the beasts stay inside their cells and use only fixed colours
of the convention or the beasts' own; a layer piece is cut to its rectangle with
hard-edged transparency, and one painted outside it stops the build. Run by CTest
with tools/art on PYTHONPATH."""
import math
import os
import sys
import tempfile
import unittest

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "art", "scenes"))
import town_kit  # noqa: E402
import townsfolk_kit as tf  # noqa: E402
from townsfolk_kit import Arm, TownPose, rad  # noqa: E402


def materials(**extra):
    m = dict(skin=tf.SKIN, hair=tf.HAIR_GREY, coat=tf.BLUE, trim=tf.LINEN, legs=tf.BROWN, boots=tf.BLACK,
             hat=tf.RED, hat_trim=tf.DARK_RED, held=tf.HONEY, held_trim=tf.SILVER)
    m.update(extra)
    return m


class TownFolkTest(unittest.TestCase):
    def assertInCell(self, img, cell, what):
        w, h = cell
        self.assertEqual(img.shape, (h, w), what)
        ys, xs = np.nonzero(img)
        self.assertGreater(len(xs), 60, "%s: nearly empty" % what)
        self.assertTrue(xs.min() > 0 and xs.max() < w - 1 and ys.min() > 0, "%s: touches the cell border" % what)
        self.assertTrue(tf.fixed_only(img), "%s: a colour outside the convention" % what)

    def test_every_town_extra_stays_in_its_cell(self):
        looks = [dict(hat="kerchief", hair="bald", clothes="dress"), dict(hat="turban", clothes="long_coat"),
                 dict(moustache=True, beard="short"), dict(peg=True), dict(freckles=True)]
        looks += [dict(held=h) for h in tf.TOWN_HELD]
        poses = {"stand": TownPose(), "walk": TownPose(phase=1.0, walking=True), "sit": TownPose(sit=11.0),
                 "knit": TownPose(sit=11.0, arms=tf.knitting(0.25), held_t=0.25),
                 "reach": TownPose(reach=1.0, held_t=0.5), "nod": TownPose(sit=11.0, nod=rad(30)),
                 "swing": TownPose(sit=22.0, dangle=rad(25)),
                 "arm up": TownPose(arms={"R": Arm(rad(150), rad(90), rad(10))})}
        for kw in looks:
            fig = tf.person(materials(), cell=(44, 72), feet=(22.0, 69.6), **kw)
            for name, pose in poses.items():
                for direction in ("DR", "U", "L"):
                    self.assertInCell(tf.render(fig, direction, pose), (44, 72), "%s %s %s" % (kw, name, direction))

    def test_a_seated_figure_is_lower_than_a_standing_one(self):
        fig = tf.person(materials(), cell=(32, 52))
        top = lambda img: np.nonzero(img)[0].min()
        self.assertGreater(top(tf.render(fig, "D", TownPose(sit=11.0))), top(tf.render(fig, "D", TownPose())) + 6)

    def test_an_unknown_held_thing_or_hat_is_refused(self):
        for kw in (dict(held="anvil"), dict(hat="bucket")):
            with self.assertRaises(ValueError):
                tf.render(tf.person(materials(), **kw), "D", TownPose())

    def test_the_beasts_stay_in_their_cells(self):
        for k, rgba in enumerate(tf.cat_frames()):
            self.assertEqual(rgba.shape, (18, 24, 4), "cat frame %d" % k)
            self.assertGreater(int((rgba[..., 3] > 0).sum()), 30, "cat frame %d" % k)
        for mouth, ears in ((0.0, 0.0), (1.0, 0.0), (0.0, 1.0)):
            img = tf.pig(mouth=mouth, ears=ears)
            self.assertInCell(img, (44, 24), "pig %s %s" % (mouth, ears))


class TownCutTest(unittest.TestCase):
    def test_a_piece_is_cut_to_its_rectangle_with_solid_or_clear_pixels(self):
        img = np.zeros((240, 320, 4), np.uint8)
        img[50, 60] = (10, 20, 30, 200)
        img[59, 79] = (10, 20, 30, 100)
        piece = town_kit.cut("door", img, (60, 50, 20, 10))
        self.assertEqual(piece.shape, (10, 20, 4))
        self.assertEqual(tuple(piece[0, 0]), (10, 20, 30, 255))
        self.assertEqual(tuple(piece[9, 19]), (0, 0, 0, 0))

    def test_a_piece_painted_outside_its_rectangle_stops_the_build(self):
        img = np.zeros((240, 320, 4), np.uint8)
        img[49, 60] = (1, 2, 3, 255)
        with self.assertRaises(SystemExit):
            town_kit.cut("door", img, (60, 50, 20, 10))

    def test_the_back_layer_is_solid_everywhere(self):
        img = np.zeros((240, 320, 4), np.uint8)
        self.assertTrue((town_kit.cut("lane", img, (0, 0, 320, 240), back=True)[..., 3] == 255).all())

    def test_a_piece_named_solid_is_cut_opaque_and_the_others_keep_their_holes(self):
        from PIL import Image
        with tempfile.TemporaryDirectory() as out:
            dot = ['<rect x="12" y="12" width="2" height="2" fill="#808080"/>']
            town_kit.paint(out, {"back": (0, 0, 320, 240), "over": (10, 10, 8, 8), "spot": (10, 10, 8, 8)},
                           {"back": [[]], "over": [dot], "spot": [dot]}, back="back", solid=("over",))
            over = np.array(Image.open(os.path.join(out, "over.png")).convert("RGBA"))
            spot = np.array(Image.open(os.path.join(out, "spot.png")).convert("RGBA"))
        self.assertTrue((over[..., 3] == 255).all())
        self.assertEqual(int((spot[..., 3] == 255).sum()), 4)


if __name__ == "__main__":
    unittest.main()
