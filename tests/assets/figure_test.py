"""The figure generator: every garment, hat, hair, beard, held thing and action
gives frames that stay inside their cell, use only the character's ramps and the
outline, and show a whole figure. Run by CTest with tools/art on PYTHONPATH."""
import unittest

import numpy as np

import figure
from characters import NED_SETS, ned
from pixelkit import Ramp


def test_figure(**kw):
    ramps = {name: Ramp(10 + 4 * k, 11 + 4 * k, 12 + 4 * k, 13 + 4 * k) for k, name in enumerate(
        ["skin", "hair", "coat", "trim", "legs", "boots", "hat", "hat_trim", "held", "held_trim"])}
    return figure.Figure(materials=ramps, outline=1, eye=2, **kw)


class FigureTest(unittest.TestCase):
    def assertGoodFrame(self, fig, img, what):
        w, h = fig.cell
        self.assertEqual(img.shape, (h, w), what)
        ys, xs = np.nonzero(img)
        self.assertGreater(len(xs), 150, "%s: nearly empty" % what)
        self.assertGreater(ys.max() - ys.min(), 38, "%s: not a whole figure" % what)
        self.assertTrue(xs.min() > 0 and xs.max() < w - 1 and ys.min() > 0,
                        "%s: touches the cell border (clipped)" % what)
        allowed = {0, fig.outline, fig.eye} | {i for r in fig.materials.values() for i in r}
        self.assertFalse(set(np.unique(img).tolist()) - allowed, what)

    def test_options_and_actions(self):
        # Every option walks and stands in the 28 x 52 walking cell; the actions that
        # reach out (with every held thing) get a wider, taller cell.
        looks = [dict(clothes=c) for c in figure.CLOTHES] + [dict(hat=h) for h in figure.HATS]
        looks += [dict(hair=h) for h in figure.HAIR] + [dict(beard=b) for b in figure.BEARDS]
        cases = [(kw, ("stand", "walk")) for kw in looks]
        cases += [(dict(held=h), figure.ACTIONS) for h in figure.HELD]
        for kw, actions in cases:
            for action in actions:
                cell = dict(cell=(28, 52)) if action in ("walk", "stand") else dict(cell=(40, 60), feet=(20.0, 57.6))
                fig = test_figure(**kw, **cell)
                for direction in figure.YAW:
                    for f in ((0,) if action == "stand" else (3, 5)):
                        img = figure.render_frame(fig, direction, figure.pose_for(action, f, 11))
                        self.assertGoodFrame(fig, img, "%s %s %s frame %d" % (kw, direction, action, f))

    def test_unknown_options_are_refused(self):
        for kw in (dict(hat="tricorn"), dict(clothes="toga"), dict(held="sword")):
            with self.assertRaises(ValueError):
                figure.render_frame(test_figure(**kw), "D", figure.Pose())
        with self.assertRaises(ValueError):
            figure.render_frame(figure.Figure(materials={}, outline=1, eye=2), "D", figure.Pose())

    def test_walk_frames_differ_and_frame_zero_stands(self):
        fig = ned()
        for name, direction, n in NED_SETS:
            strip = figure.render_set(fig, direction, "walk", n)
            cells = [strip[:, 28 * f:28 * (f + 1)] for f in range(n)]
            self.assertEqual(len({c.tobytes() for c in cells}), n, name)
            stand = figure.render_frame(fig, direction, figure.Pose())
            self.assertTrue((cells[0] == stand).all(), name)

    def test_directions_face_their_way(self):
        # seen from the side, the toes stick out in the walking direction
        fig = ned()
        right = figure.render_frame(fig, "R", figure.Pose())
        left = figure.render_frame(fig, "L", figure.Pose())
        def feet_centre(img):
            ys, xs = np.nonzero(img[44:, :])
            return xs.mean()
        def body_centre(img):
            ys, xs = np.nonzero(img[10:40, :])
            return xs.mean()
        self.assertGreater(feet_centre(right) - body_centre(right), 0)
        self.assertLess(feet_centre(left) - body_centre(left), 0)


if __name__ == "__main__":
    unittest.main()
