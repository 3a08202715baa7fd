"""The people (and the bear) of the palace's inner rooms, from the figure
generator: the wings' guards with their poleaxes, the sleeping cellar guard, the
bear, the suitors (a sultan, a knight, a dandy), the deacon, the clerk. This adds
to the generator what these characters need and it lacks: hats (turban, skufia,
feathered beret, plumed helmet, a bear's ears and snout), things held (a poleaxe,
a book, a goose quill), a sitting pose, leaning, closed eyes and thicker limbs.
Colours are hex ramps turned into local indices (ending_kit.Colours), so each
scene's characters come out as RGBA cells in their own flat colours.

    col = ek.Colours()
    g = guard(col, coat=ek.RED)
    cells = walk_set(g, "R", 9)            # RGBA strip, 28 x 52 cells
    cell = still(g, "DL", Pose(talk=1.0))  # one RGBA cell
"""
import math
from dataclasses import dataclass

import numpy as np

import ending_kit as ek
import figure
import pixelkit as pk
from figure import add

figure.HATS = tuple(figure.HATS) + ("turban", "skufia", "beret", "plumed", "bear")
figure.HELD = tuple(figure.HELD) + ("poleaxe", "book", "quill")


@dataclass
class Pose(figure.Pose):
    sit: float = 0.0        # 0..1: thighs raised forward to sitting
    lean: float = 0.0       # body lean in degrees (negative: back)
    nod: float = 0.0        # head dropped forward, 0..1 (asleep, reading)
    paw: float = 0.0        # 0..1 left hand raised to the mouth
    hold_up: float = 0.0    # 0..1 right hand and its poleaxe raised and levelled


class PalaceRig(figure.Rig):
    def __init__(self, fig, yaw_deg, pose):
        super().__init__(fig, yaw_deg, pose)
        self.lean += math.radians(getattr(pose, "lean", 0.0))

    def leg(self, side, ph):
        sit = getattr(self.pose, "sit", 0.0)
        if not sit:
            return super().leg(side, ph)
        hip = (side * 2.6, 23.5, 0.0)
        a = math.radians(90) * sit
        knee = add(hip, figure.rot_x((0, -11.0, 0), -a))
        ankle = add(knee, (0, -10.9, 0.6))
        toe = add(ankle, (0, -0.5, 3.4))
        heel = add(ankle, (0, -0.5, -1.0))
        return hip, knee, ankle, toe, heel

    def build(self):
        parts = super().build()
        limb = getattr(self.fig, "limb", 1.0)
        if limb != 1.0:
            for p in parts:
                if p["grp"].startswith(("leg", "arm")) and "r" in p and not p["name"].startswith(
                        ("shaft", "blade", "spike", "book", "quill")):
                    p["r"] *= limb
        return parts

    def build_torso(self):
        if not getattr(self.pose, "sit", 0.0):
            return super().build_torso()
        # Seated, a long garment ends at the seat: the thighs show its cloth.
        saved = figure.CLOTHES
        hem, rx, rz = saved[self.fig.clothes]
        figure.CLOTHES = dict(saved)
        figure.CLOTHES[self.fig.clothes] = (max(hem, 21.5), max(rx, 4.9), max(rz, 3.1))
        try:
            super().build_torso()
        finally:
            figure.CLOTHES = saved

    def build_arms(self):
        super().build_arms()
        pose = self.pose
        if getattr(pose, "paw", 0.0) or getattr(pose, "hold_up", 0.0):
            # Re-aim the hands: the left to the mouth, the right forward with its weapon.
            keep = [p for p in self.parts if not p["grp"].startswith("arm")]
            self.parts = keep
            self._arms_again(pose)

    def _arms_again(self, pose):
        G = self.fig.girth
        for side, sgn in (("L", -1), ("R", 1)):
            g = "arm" + side
            sh = self.body((sgn * 5.0 * G, 37.8, 0.0))
            if side == "L" and pose.paw:
                t = pose.paw
                elbow = add(sh, (sgn * 2.0, -6.5 + 2.0 * t, 3.0 * t))
                wrist = add(self.body((0, 42.0, 3.6)), (sgn * 1.2 * (1 - t), -6.0 * (1 - t), 0))
            elif side == "R" and pose.hold_up:
                t = pose.hold_up
                elbow = add(sh, (sgn * 1.5, -6.0 + 2.0 * t, 3.0 + 2.0 * t))
                wrist = add(elbow, (-sgn * 1.0 * t, 1.5 * t - 4.0 * (1 - t), 4.0 + 1.5 * t))
            else:
                elbow = add(sh, (sgn * 1.6, -8.4, 0.4))
                wrist = add(elbow, (sgn * 0.4, -7.2, 1.4))
            self.add("cap", "coat", g, "upper" + side, a=sh, b=elbow, r=1.55)
            self.add("cap", "coat", g, "fore" + side, a=elbow, b=wrist, r=1.35)
            hand = add(wrist, (0, -0.9, 0))
            self.add("sph", "skin", g, "hand" + side, c=hand, r=1.35)
            setattr(self, "hand" + side, hand)

    def build_head(self):
        nod = getattr(self.pose, "nod", 0.0)
        if nod:
            saved = self.body
            self.body = lambda p, amount=1.0: figure.Rig.body(self, _nodded(p, nod), amount)
            super().build_head()
            self.body = saved
        else:
            super().build_head()

    # -- hats ----------------------------------------------------------------------
    def hat_turban(self, hc):
        cb = hc[1] + 1.8
        pts = self.around(hc, cb, 5.0, 4.9) + self.around(hc, cb + 3.0, 5.6, 5.4) + self.around(hc, cb + 5.6, 3.6, 3.4)
        pts += [(hc[0], cb + 7.2, hc[2])]
        self.add("hull", "hat", "hat", "crown", after="fringe", pts=pts)
        for k in range(3):
            self.add("strip", "hat_trim", "hat", "wrap%d" % k, after="crown",
                     top=self.around(hc, cb + 1.2 + 1.6 * k, 5.3, 5.2, n=32),
                     bot=self.around(hc, cb + 0.6 + 1.6 * k, 5.25, 5.15, n=32))
        jewel = (hc[0], cb + 3.2, hc[2] + 5.6)
        self.add("sph", "jewel", "hat", "jewel", c=jewel, r=0.9)
        self.add("cap", "hat_trim", "hat", "aigrette", after="jewel", a=jewel, b=add(jewel, (0.4, 4.0, -1.0)), r=0.6)

    def hat_skufia(self, hc):
        cb = hc[1] + 2.0
        pts = self.around(hc, cb, 4.2, 4.1) + self.around(hc, cb + 2.2, 3.8, 3.7) + [(hc[0], cb + 3.8, hc[2])]
        self.add("hull", "hat", "hat", "crown", after="fringe", pts=pts)

    def hat_beret(self, hc):
        cb = hc[1] + 2.6
        pts = self.around(hc, cb, 4.4, 4.3) + self.around(hc, cb + 1.6, 5.8, 5.4, zoff=-0.3) + \
            self.around(hc, cb + 2.4, 4.6, 4.4, zoff=-0.4)
        self.add("hull", "hat", "hat", "crown", after="fringe", pts=pts)
        base = (hc[0] + 3.4, cb + 1.6, hc[2] + 0.4)
        self.add("cap", "hat_trim", "hat", "feather", after="crown", a=base, b=add(base, (2.4, 4.6, -3.8)), r=0.85)

    def hat_plumed(self, hc):
        self.hat_helmet(hc)
        top = (hc[0], hc[1] + 7.6, hc[2])
        for k in range(4):
            self.add("sph", "hat_trim", "hat", "plume%d" % k, after="band", c=add(top, (0, 0.6 * k, -1.2 * k)),
                     r=1.3 - 0.15 * k)

    def hat_bear(self, hc):
        for sx in (-1, 1):
            self.add("sph", "hat", "head", "ear%d" % (sx + 1), c=add(hc, (sx * 3.0, 3.2, -0.4)), r=1.4)
        snout = add(hc, (0, -1.2, 3.0))
        self.add("sph", "hat_trim", "head", "snout", after="face", c=snout, r=2.0)
        self.add("sph", "nose", "head", "nose", after="snout", c=add(snout, (0, 0.7, 1.8)), r=0.75)

    # -- held --------------------------------------------------------------------------
    def build_held(self):
        kind, h = self.fig.held, self.handR
        if kind == "poleaxe":
            up = getattr(self.pose, "hold_up", 0.0)
            if up:
                a = add(h, (0, -1.0, -6.0))
                b = add(h, (0, 3.5 * up, 12.0))
                self.add("cap", "held", "armR", "shaft", a=a, b=b, r=0.55)
                d = (b[0] - a[0], b[1] - a[1], b[2] - a[2])
                n = math.sqrt(sum(x * x for x in d))
                u = tuple(x / n for x in d)
                tip = add(b, tuple(x * 3.0 for x in u))
                self.add("cap", "held_trim", "armR", "spike", a=b, b=tip, r=0.5)
                blade = [add(b, (0, -2.6, -3.4)), add(b, (0, -4.2, -1.0)), add(b, (0, -3.6, 1.2)), add(b, (0, -0.6, 0.8)),
                         add(b, (0, -0.4, -3.0))]
                self.add("hull", "held_trim", "armR", "blade", pts=blade)
            else:
                base = add(h, (0, -h[1] + 1.0, 0.6))
                top = add(h, (0, 27.0, 0.6))
                self.add("cap", "held", "armR", "shaft", a=base, b=top, r=0.55)
                self.add("cap", "held_trim", "armR", "spike", a=top, b=add(top, (0, 3.2, 0)), r=0.5)
                blade = [add(h, (0.5, 19.0, 0.6)), add(h, (0.5, 26.0, 0.6)), add(h, (3.4, 26.8, 0.6)),
                         add(h, (4.8, 23.2, 0.6)), add(h, (3.6, 19.6, 0.6))]
                self.add("hull", "held_trim", "armR", "blade", pts=blade)
        elif kind == "book":
            hl = self.handL
            c = add(hl, (0.4, 1.6, 1.2))
            pts = [add(c, (dx, dy, dz)) for dx in (-0.9, 0.9) for dy in (-2.6, 2.6) for dz in (-1.8, 1.8)]
            self.add("hull", "held", "armL", "book", pts=pts)
            self.add("cap", "held_trim", "armL", "bookedge", after="book", a=add(c, (1.0, -2.2, 1.6)),
                     b=add(c, (1.0, 2.2, 1.6)), r=0.35)
        elif kind == "quill":
            self.add("cap", "held_trim", "armR", "quill", a=add(h, (0, -0.6, 0.4)), b=add(h, (0.6, 4.2, -1.2)), r=0.45)
        else:
            super().build_held()


def _nodded(p, nod):
    """A head-centred point tipped forward about the neck by nod (0..1)."""
    x, y, z = p
    if y < 39.5:
        return p
    a = math.radians(35) * nod
    dy, dz = y - 39.5, z
    return (x, 39.5 + dy * math.cos(a) - dz * math.sin(a), dy * math.sin(a) + dz * math.cos(a))


def render(fig, direction, pose):
    """One frame in palette indices, as figure.render_frame with this rig."""
    fig.check()
    cam = figure.Camera(fig)
    rig = PalaceRig(fig, figure.YAW[direction], pose)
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
            painter.dot(math.floor(x), math.floor(y), fig.eye, only_on=set(fig.materials["skin"][:3]))
    return painter.finish(outline=fig.outline, same_groups=(("head", "hat"),))


class Cast:
    """A scene's characters' colours: figures made from hex ramps, rendered to RGBA."""

    def __init__(self):
        self.colours = ek.Colours()

    def person(self, cell=(28, 52), scale=0.93, limb=1.0, **kw):
        fig = ek.person(self.colours, cell=cell, scale=scale, **kw)
        fig.limb = limb
        return fig

    def rgba(self, indices):
        return self.colours.rgba(indices)

    def still(self, fig, direction, pose=None):
        return self.rgba(render(fig, direction, pose or Pose()))

    def walk_set(self, fig, direction, frames):
        cells = [self.rgba(render(fig, direction, Pose(phase=2 * math.pi * f / frames, walking=f > 0)))
                 for f in range(frames)]
        return ek.strip(cells)


# ---- Colour ramps of the palace's people -------------------------------------------------

GREEN_KAFTAN = ("#7cc08a", "#3c8a58", "#235a3a", "#0e2a1a")
AZURE = ("#8ab8e8", "#4a7cc0", "#2a4a84", "#10203c")
SAFFRON = ("#ffe080", "#e8a830", "#a86a14", "#4a2a08")
PURPLE = ("#c07ad0", "#8a3a9c", "#5a1a68", "#2a0a30")
WHITE_SILK = ("#ffffff", "#e8e4f0", "#b0aac0", "#50485c")
BROWN_FUR = ("#b07a48", "#7e5230", "#54341c", "#24140a")
MUZZLE = ("#e0b888", "#b88a5c", "#8a6038", "#3e2612")
NOSE = ("#4a3a34", "#2a201c", "#181210", "#080606")
CASSOCK = ("#5a5260", "#34303a", "#1e1c24", "#0a080c")
RUSSET = ("#c87a4a", "#9a5030", "#6a3018", "#30140a")
OCHRE = ("#e8c070", "#c0903c", "#8a5e20", "#3e2808")
PAPER = ("#fffaf0", "#ece0c8", "#c0ae90", "#5a4c38")
RUBY = ("#ff8080", "#e02030", "#900818", "#400408")


def over_cell(dst, src, x, y):
    """Composes an RGBA cell onto another at (x, y)."""
    return ek.over(dst, src, x, y)


def blank_cell(w, h):
    return np.zeros((h, w, 4), np.uint8)


# ---- The bear ------------------------------------------------------------------------------
# Drawn in flat bands like the figures, but as a beast: on all fours when he walks
# (seen from the side, the front and the back), sitting up on the chest otherwise.

def _bear_painter(w, h):
    return pk.BandPainter(w, h, 4)


def bear_walk_frame(cast, fur, muzzle, nose, direction, f, n, cell=(56, 40)):
    """One frame of the bear walking on all fours: direction R, L, D or U; frame 0
    standing, then the cycle."""
    w, h = cell
    p = _bear_painter(w, h)
    ph = 2 * math.pi * f / n if f else 0.0
    swing = 4.5 * math.sin(ph) if f else 0.0
    bob = -0.8 * abs(math.sin(ph)) if f else 0.0
    ground = h - 2
    cf, cm, cn = (cast.colours.ramp(*c) for c in (fur, muzzle, nose))
    dark = pk.Ramp(cf[2], cf[2], cf[3], cf[3])
    if direction in ("R", "L"):
        cx = w / 2
        # far legs first, in shadow
        for lx, s in ((cx + 9, -1), (cx - 12, 1)):
            p.shape(pk.capsule(lx, 18 + bob, lx + s * swing * 0.8, ground - 1.5, 3.2), dark, group="legfar")
        p.shape(pk.ellipse(cx - 12, 19 + bob, 10, 10), cf, group="body")
        p.shape(pk.ellipse(cx - 1, 19 + bob, 17, 11.5), cf, group="body")
        p.shape(pk.ellipse(cx + 8, 14 + bob, 9, 9), cf, group="body")
        for lx, s in ((cx + 9, 1), (cx - 12, -1)):
            p.shape(pk.capsule(lx, 20 + bob, lx + s * swing, ground - 1.5, 3.6), cf, group="legnear")
            p.shape(pk.ellipse(lx + s * swing + 1.4, ground - 0.8, 3.6, 1.6), dark, group="legnear")
        hx, hy = cx + 18, 15 + bob + 0.6 * math.sin(ph * 2)
        p.shape(pk.ellipse(hx - 2, hy - 6, 2.4, 2.4), cf, group="head")
        p.shape(pk.ellipse(hx, hy, 7, 6.2), cf, group="head")
        p.shape(pk.ellipse(hx + 6, hy + 1.6, 4.2, 3.0), cm, group="snout")
        p.shape(pk.ellipse(hx + 9.4, hy + 0.8, 1.3, 1.2), cn, group="snout", bands=False)
        p.dot(hx + 2, hy - 2, cn[1])
        img = p.finish(outline=cf[3], same_groups=(("body", "legnear"), ("head", "snout")))
        return img[:, ::-1] if direction == "L" else img
    cx = w / 2
    if direction == "D":
        for lx, s in ((cx - 8, 1), (cx + 8, -1)):
            p.shape(pk.capsule(lx, 16 + bob, lx, ground - 1 - (1.5 if s * swing > 0 else 0), 3.6), cf, group="legs")
        p.shape(pk.ellipse(cx, 14 + bob, 14, 10), cf, group="body")
        for lx, s in ((cx - 9, 1), (cx + 9, -1)):
            lift = 2.0 if s * swing > 0 else 0.0
            p.shape(pk.capsule(lx, 22 + bob, lx, ground - 1 - lift, 4.0), cf, group="legnear")
            p.shape(pk.ellipse(lx, ground - 1.2 - lift, 4.2, 1.8), dark, group="legnear")
        hy = 20 + bob
        for sx in (-1, 1):
            p.shape(pk.ellipse(cx + sx * 5.5, hy - 6, 2.4, 2.4), cf, group="head")
        p.shape(pk.ellipse(cx, hy, 7.5, 7), cf, group="head")
        p.shape(pk.ellipse(cx, hy + 3, 4, 3), cm, group="snout")
        p.shape(pk.ellipse(cx, hy + 1.8, 1.6, 1.2), cn, group="snout", bands=False)
        p.dot(cx - 3, hy - 1, cn[1])
        p.dot(cx + 2, hy - 1, cn[1])
        return p.finish(outline=cf[3], same_groups=(("body", "legnear"), ("head", "snout")))
    # U: from behind: rump, hind legs, the head beyond
    for sx in (-1, 1):
        p.shape(pk.ellipse(cx + sx * 5, 6 + bob, 2.2, 2.2), cf, group="head")
    p.shape(pk.ellipse(cx, 10 + bob, 6.5, 5.5), cf, group="head")
    for lx, s in ((cx - 8, 1), (cx + 8, -1)):
        p.shape(pk.capsule(lx, 18 + bob, lx, ground - 1 - (1.5 if s * swing > 0 else 0), 3.4), dark, group="legfar")
    p.shape(pk.ellipse(cx, 18 + bob, 14, 11), cf, group="body")
    for lx, s in ((cx - 8, -1), (cx + 8, 1)):
        lift = 2.0 if s * swing > 0 else 0.0
        p.shape(pk.capsule(lx, 24 + bob, lx, ground - 1 - lift, 4.2), cf, group="legnear")
        p.shape(pk.ellipse(lx, ground - 1.0 - lift, 4.0, 1.6), dark, group="legnear")
    p.shape(pk.ellipse(cx, 25 + bob, 2.2, 1.6), dark, group="body", bands=False)
    return p.finish(outline=cf[3], same_groups=(("body", "legnear"),))


def bear_sitting(cast, fur, muzzle, nose, cell, at, sway=0.0, paw=0.0, lick=False, lean=0.0):
    """The bear sitting up, facing the viewer, his seat at `at` (x, y) in the cell:
    sway moves his upper body sideways (pixels), paw (0..1) raises his right paw
    to his mouth, lick shows the tongue."""
    w, h = cell
    p = _bear_painter(w, h)
    cf, cm, cn = (cast.colours.ramp(*c) for c in (fur, muzzle, nose))
    dark = pk.Ramp(cf[2], cf[2], cf[3], cf[3])
    x0, y0 = at
    up = sway
    # hind legs, stretched forward, soles to the viewer
    for sx in (-1, 1):
        p.shape(pk.capsule(x0 + sx * 8, y0 - 4, x0 + sx * 11, y0 + 3, 5.0), cf, group="legs")
        p.shape(pk.ellipse(x0 + sx * 11.5, y0 + 4, 3.6, 3.0), cm, group="sole")
    # body: a big pear, the belly lighter
    p.shape(pk.ellipse(x0 + up * 0.5, y0 - 14, 15, 15), cf, group="body")
    p.shape(pk.ellipse(x0 + up * 0.6, y0 - 11, 8.5, 9.5), cm, group="belly")
    p.shape(pk.ellipse(x0 + up, y0 - 25 + lean, 12, 8), cf, group="body")
    # arms
    hx, hy = x0 + up, y0 - 35 + lean
    p.shape(pk.capsule(x0 - 11 + up, y0 - 24 + lean, x0 - 9 + up * 0.5, y0 - 9, 3.6), cf, group="arms")
    if paw:
        px, py = hx + 3, hy + 7 - 2 * paw
        p.shape(pk.capsule(x0 + 11 + up, y0 - 24 + lean, px + 2, py + 1, 3.6), cf, group="armsup")
        p.shape(pk.ellipse(px + 1, py, 3.4, 3.0), cf, group="armsup")
    else:
        p.shape(pk.capsule(x0 + 11 + up, y0 - 24 + lean, x0 + 9 + up * 0.5, y0 - 9, 3.6), cf, group="arms")
    # head
    for sx in (-1, 1):
        p.shape(pk.ellipse(hx + sx * 6.5, hy - 7, 2.8, 2.8), cf, group="head")
        p.shape(pk.ellipse(hx + sx * 6.5, hy - 7, 1.2, 1.2), cm, group="head", bands=False)
    p.shape(pk.ellipse(hx, hy, 8.5, 8), cf, group="head")
    p.shape(pk.ellipse(hx, hy + 3.5, 4.6, 3.4), cm, group="snout")
    p.shape(pk.ellipse(hx, hy + 2.2, 1.8, 1.3), cn, group="snout", bands=False)
    if lick:
        p.shape(pk.ellipse(hx + 1, hy + 6.4, 1.6, 1.4), pk.Ramp(*(cast.colours.index(c) for c in
                                                                 ("#f09090", "#d05060", "#a03040", "#501020"))),
                group="tongue", bands=False)
    if paw:
        p.shape(pk.ellipse(hx + 3 + 1, hy + 7 - 2 * paw, 3.4, 3.0), cf, group="paw")
    p.dot(hx - 3, hy - 1, cn[1])
    p.dot(hx + 3, hy - 1, cn[1])
    return p.finish(outline=cf[3], same_groups=(("body", "arms"), ("head", "snout")))
