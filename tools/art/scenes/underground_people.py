"""The people under the town, drawn with the figure generator: poses it does not
have of its own (sitting, a scroll held up to read), extra parts a figure may add
(a beard to the knees, rags, a ring of keys), and the strips written in each
character's own colours, which the asset compiler puts exactly into the scene's
palette.

    fig = Figure(...); fig.extra = [beard_to_knees]; fig.sitting = True
    strip = render_strip(fig, "DL", [Pose(), Pose(bow=0.3)])
"""
import math

import numpy as np

import figure
import pixelkit as pk
from figure import Pose, add


class UndergroundRig(figure.Rig):
    """The figure rig with two more ways to stand: sitting (fig.sitting: thighs
    forward, shins down, the whole figure lowered onto its seat) and the extra
    parts of fig.extra (functions of the rig that add parts after the body)."""

    def leg(self, side, ph):
        if not getattr(self.fig, "sitting", False):
            return super().leg(side, ph)
        hip = (side * 2.6, 23.5, 0.0)
        knee = add(hip, (side * 0.6, -0.4, 9.0))
        ankle = add(knee, (0.0, -10.6, 0.8))
        toe = add(ankle, (0.0, -0.5, 3.4))
        heel = add(ankle, (0.0, -0.5, -1.0))
        return hip, knee, ankle, toe, heel

    def build(self):
        parts = super().build()
        for extra in getattr(self.fig, "extra", ()):
            extra(self)
        return self.parts


def render_frame(fig, direction, pose, eye_only_on=None):
    """One frame of a figure, as figure.render_frame draws it, with our rig."""
    fig.check()
    cam = figure.Camera(fig)
    rig = UndergroundRig(fig, figure.YAW[direction], pose)
    parts = figure.order(rig.build(), cam)
    w, h = fig.cell
    painter = pk.BandPainter(w, h, 4)
    for p in parts:
        painter.shape(figure.part_path(p, cam), fig.materials[p["mat"]], group=p["grp"], size=figure.part_size(p, cam))
    yaw = math.radians(figure.YAW[direction])
    for e, sx in zip(rig.eyes, (-1, 1)):
        n = figure.rot_y((sx * 0.45, 0, 0.9), yaw)
        if n[2] * math.cos(figure.PITCH) + n[1] * math.sin(figure.PITCH) > 0.35:
            x, y, _ = cam.project(rig.W(e))
            painter.dot(math.floor(x), math.floor(y), fig.eye, only_on=eye_only_on or set(fig.materials["skin"][:3]))
    return painter.finish(outline=fig.outline, same_groups=(("head", "hat"),))


def render_strip(fig, direction, poses):
    """A strip of frames side by side (palette indices of the figure's own table)."""
    return np.concatenate([render_frame(fig, direction, p) for p in poses], axis=1)


def to_rgba(indices, colours):
    out = np.zeros(indices.shape + (4,), np.uint8)
    for k, rgb in colours.items():
        out[indices == k] = tuple(rgb) + (255,)
    return out


# ------------------------------------------------------------------ extra parts
def beard_to_knees(rig):
    """A grey beard that flows from the chin down over the lap."""
    hc = rig.hc
    pts = [add(hc, (x, y, z)) for x in (-3.0, -1.5, 0, 1.5, 3.0) for y, z in ((-2.2, 2.4), (-3.8, 2.8))]
    pts += [(x, 27.0, 5.5) for x in (-3.6, 0.0, 3.6)]
    pts += [(x, 22.0, 8.5) for x in (-2.6, 0.0, 2.6)]
    rig.add("hull", "hair", "head", "longbeard", pts=[rig.body(p) if i >= 10 else p for i, p in enumerate(pts)])


def long_locks(rig):
    """Long grey hair hanging down the back from under the crown."""
    hc = rig.hc
    pts = [add(hc, (x, y, z)) for x in (-3.6, 0.0, 3.6) for y, z in ((1.5, -2.8), (-1.0, -3.8))]
    pts += [rig.body((x, 33.0, -3.2)) for x in (-3.4, 0.0, 3.4)]
    rig.add("hull", "hair", "head", "locks", pts=pts)


def rags(rig):
    """Tatters hanging from the hem and the sleeves."""
    hem = figure.CLOTHES[rig.fig.clothes][0]
    for k, a in enumerate((0.3, 1.4, 2.5, 3.6, 4.7, 5.6)):
        x, z = 4.6 * math.cos(a), 3.0 * math.sin(a)
        rig.add("cap", "coat", "torso", "rag%d" % k, after="torso", a=rig.body((x, hem + 1.0, z)),
                b=rig.body((x * 1.05, hem - 2.4 - (k % 2) * 1.2, z * 1.05)), r=0.7)


def key_ring(rig):
    """A ring of big keys at the belt, on the right hip."""
    c = rig.body((4.4, 26.0, 1.8))
    rig.add("sph", "held_trim", "torso", "keyring", after="belt", c=c, r=1.0)
    for k in range(3):
        rig.add("cap", "held_trim", "torso", "key%d" % k, after="keyring", a=c,
                b=add(c, (0.6 * (k - 1), -3.4, 0.4)), r=0.45)


def scroll(rig):
    """A scroll held open in both hands before the chest (as to read it out)."""
    lh, rh = rig.handL, rig.handR
    rig.add("cap", "held", "armR", "scroll", a=add(lh, (0, 1.0, 1.2)), b=add(rh, (0, 1.0, 1.2)), r=1.6)
    rig.add("cap", "held_trim", "armR", "rollL", a=add(lh, (0, -0.6, 1.2)), b=add(lh, (0, 2.6, 1.2)), r=0.8)
    rig.add("cap", "held_trim", "armR", "rollR", a=add(rh, (0, -0.6, 1.2)), b=add(rh, (0, 2.6, 1.2)), r=0.8)
