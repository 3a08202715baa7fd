"""The people and beasts of the town outside the walls, on the figure generator.

What the town's scenes need beyond walking and standing: people who sit (on a
bench, a barrel, a woodpile, the ground), arms held in a pose of their own
(knitting, drinking, strumming, wiping a brow, climbing), a few things held
(a tin cup, knitting, a gusli, a sabre, a halberd, a spade, a sack), and two
beasts drawn the same way (a cat and a pig). Their colours are the palette
convention's fixed ramps, so a character costs its scene no palette entries;
a strip is written as RGBA and the asset compiler finds every colour fixed.

    old = person(materials=dict(skin=SKIN, ...), clothes="dress", hair="long")
    strip = render_strip(old, "D", [TownPose(sit=11.0, arms=KNIT_A), ...])
"""
import dataclasses
import math
from dataclasses import dataclass, field

import numpy as np

import figure
import pixelkit as pk
from figure import add, lerp, rot_x, rot_y
from palette import BASE
from pixelkit import Ramp

# ---- Ramps (highlight, middle, shadow, contour) from the fixed colours ----------------


def ramp(*names):
    return Ramp(*(BASE[n] for n in names))


SKIN = ramp("ned-skin-hi", "ned-skin", "ned-skin-sh", "ned-skin-line")
SKIN_TANNED = ramp("skin", "clay-hi", "clay", "clay-sh")
SKIN_RUDDY = ramp("ned-skin-hi", "clay-hi", "ned-skin-sh", "ned-skin-line")
HAIR_BROWN = ramp("ned-hair-hi", "ned-hair", "ned-hair-sh", "ned-outline")
HAIR_GREY = ramp("stone-pale", "stone-light", "stone", "slate")
HAIR_WHITE = ramp("milk-hi", "milk", "milk-sh", "milk-line")
HAIR_BLACK = ramp("tar-hi", "tar", "tar-sh", "item-ink")
HAIR_RED = ramp("rust-hi", "rust", "rust-sh", "timber-line")
HAIR_STRAW = ramp("straw-hi", "straw", "straw-sh", "straw-line")
RED = ramp("red-hi", "red", "red-sh", "red-line")
DARK_RED = ramp("red-light", "red", "red-dark", "bevel-dark")
GREEN = ramp("leaf-hi", "leaf", "leaf-sh", "leaf-line")
DARK_GREEN = ramp("green-light", "green", "green-dark", "ink")
BLUE = ramp("azure-hi", "azure", "azure-sh", "azure-line")
DARK_BLUE = ramp("blue-light", "blue", "blue-dark", "ink")
VIOLET = ramp("violet-hi", "violet", "violet-sh", "azure-line")
BROWN = ramp("timber-hi", "timber", "timber-sh", "timber-line")
WOOD = ramp("wood-light", "wood", "wood-shadow", "wood-dark")
STRAW = ramp("straw-hi", "straw", "straw-sh", "straw-line")
GOLD = ramp("gold-hi", "gold", "gold-sh", "gold-line")
HONEY = ramp("honey-hi", "honey", "honey-sh", "honey-line")
RUST = ramp("rust-hi", "rust", "rust-sh", "timber-line")
CLAY = ramp("clay-hi", "clay", "clay-sh", "clay-line")
GREY = ramp("stone-light", "stone", "slate", "slate-dark")
DARK_GREY = ramp("slate", "slate-dark", "ink", "ink")
LINEN = ramp("milk-hi", "milk", "milk-sh", "milk-line")
SILVER = ramp("silver-hi", "silver", "silver-sh", "silver-line")
BLACK = ramp("tar-hi", "tar", "tar-sh", "item-ink")
OUTLINE = BASE["ned-outline"]


TOWN_HATS = ("kerchief", "turban")


@dataclass
class TownFigure(figure.Figure):
    """A figure with the town's extras: a moustache, a wooden peg for the right
    shin, freckles (a face dot of the hair's colour under each eye)."""
    moustache: bool = False
    peg: bool = False
    freckles: bool = False


def person(materials, cell=(28, 52), scale=0.93, feet=None, **kw):
    """A figure whose ramps are fixed colours; its outline and eyes are Ned's ink."""
    feet = feet or (cell[0] / 2.0, cell[1] - 2.4 * cell[1] / 52.0)
    return TownFigure(materials=dict(materials), outline=OUTLINE, eye=OUTLINE, cell=cell, scale=scale,
                      feet=feet, **kw)


# ---- Poses -----------------------------------------------------------------------------


@dataclass
class Arm:
    """An arm held still: swing forward (radians), elbow flex, sideways spread."""
    swing: float = 0.0
    flex: float = math.radians(12)
    spread: float = math.radians(7)


@dataclass
class TownPose(figure.Pose):
    """A figure.Pose, and: sitting on a seat this high (world units, 0: standing),
    the legs swinging by `dangle` radians, arms held as given (sides 'L', 'R'),
    the head bowed by `nod` radians, and what the held thing is doing (`held_t`)."""
    sit: float = 0.0
    dangle: float = 0.0
    arms: dict = field(default_factory=dict)
    nod: float = 0.0
    held_t: float = 0.0
    lift: float = 0.0   # the whole figure raised (climbing out of a pit)


def rad(d):
    return math.radians(d)


# Arms that the scenes share.
HANDS_ON_KNEES = {"L": Arm(rad(40), rad(38)), "R": Arm(rad(40), rad(38))}


def knitting(t):
    """Both hands together before the chest, the needles working (t in 0..1)."""
    w = math.sin(2 * math.pi * t)
    return {"L": Arm(rad(38 + 6 * w), rad(78), rad(-4)), "R": Arm(rad(38 - 6 * w), rad(80), rad(-6))}


SEATED_REST = HANDS_ON_KNEES


class TownRig(figure.Rig):
    """The figure's rig with seats, held poses and the town's held things."""

    def __init__(self, fig, yaw_deg, pose):
        super().__init__(fig, yaw_deg, pose)
        if getattr(pose, "sit", 0.0):
            self.dy = pose.sit - 21.0
        self.dy += getattr(pose, "lift", 0.0)

    def leg(self, side, ph):
        sit = getattr(self.pose, "sit", 0.0)
        if not sit:
            return super().leg(side, ph)
        hip = (side * 2.6, 23.5, 0.0)
        knee = (side * 3.0, 23.0, 10.2)
        if sit < 6:
            # On the ground: the legs stretched out before him, the toes up.
            ankle = add(knee, (side * 0.3, -(sit + 0.4), 10.4))
            return hip, knee, ankle, add(ankle, (0, 2.8, 1.0)), add(ankle, (0, -0.6, -0.8))
        swing = self.pose.dangle * (1 if side < 0 else -1)
        # The shin hangs from the knee to the floor, or swings when the seat is high.
        drop = min(10.9, max(4.0, 21.0 + 2.0 - (21.0 - sit) - 1.0)) if sit > 13 else 10.9
        ankle = add(knee, rot_x((0, -drop, 0), -swing - rad(8)))
        toe = add(ankle, rot_x((0, -0.5, 3.4), -swing * 0.5))
        heel = add(ankle, (0, -0.5, -1.0))
        return hip, knee, ankle, toe, heel

    def build_torso(self):
        if not getattr(self.pose, "sit", 0.0):
            return super().build_torso()
        fig, G = self.fig, self.fig.girth
        hem_y, hem_rx, hem_rz = figure.CLOTHES[fig.clothes]
        upright = max(hem_y, 21.8)
        rings = (self.ring(39.0, 4.7 * G, 2.3 * G) + self.ring(35.0, 4.8 * G, 2.7 * G, 0.3) +
                 self.ring(27.8, 3.9 * G, 2.4 * G) + self.ring(24.0, 4.4 * G, 2.9 * G, amount=0.5) +
                 self.ring(upright, 4.8 * G, 3.0 * G, amount=0.2))
        self.add("hull", "coat", "torso", "torso", pts=rings)
        if hem_y < 18:
            # The skirt or the long coat lies over the thighs and falls before the shins.
            lap = [(x * G, y, z) for x in (-4.9, 4.9) for y, z in ((25.0, 0.0), (25.2, 10.8), (21.2, 11.8),
                                                                    (21.0, 0.0))]
            self.add("hull", "coat", "torso", "lap", pts=lap)
            fall = max(hem_y + 2.0, 5.0 if fig.clothes != "dress" else 2.6, 21.6 - self.pose.sit)
            drape = [(x * G, y, z) for x in (-hem_rx * 0.8, hem_rx * 0.8)
                     for y, z in ((23.5, 11.2), (21.0, 12.4), (fall, 13.6), (fall, 9.6))]
            self.add("hull", "coat", "torso", "drape", pts=drape)
            self.add("strip", "trim", "torso", "hem", after="drape",
                     top=[(x * G, fall + 1.1, 13.7) for x in (-hem_rx * 0.8, 0, hem_rx * 0.8)],
                     bot=[(x * G, fall, 13.7) for x in (-hem_rx * 0.8, 0, hem_rx * 0.8)])
        else:
            lap = [(x * G, y, z) for x in (-4.6, 4.6) for y, z in ((25.0, 0.0), (25.0, 5.5), (21.6, 5.5),
                                                                    (21.6, 0.0))]
            self.add("hull", "coat", "torso", "lap", pts=lap)
        if fig.belt and fig.clothes != "dress":
            self.add("strip", "trim", "torso", "belt", after="torso", top=self.ring(28.5, 4.05 * G, 2.55 * G, n=32),
                     bot=self.ring(27.1, 4.0 * G, 2.5 * G, n=32))
        self.add("strip", "trim", "torso", "collar", after="torso", top=self.ring(39.9, 1.9, 1.7, n=24),
                 bot=self.ring(38.9, 2.4, 2.1, n=24))

    def build_arms(self):
        arms = getattr(self.pose, "arms", None) or {}
        if not arms:
            return super().build_arms()
        G = self.fig.girth
        for side, sgn in (("L", -1), ("R", +1)):
            g = "arm" + side
            a = arms.get(side, Arm())
            sh = self.body((sgn * 5.0 * G, 37.8, 0.0))
            v = rot_x((0, -8.6, 0), -a.swing)
            v = (v[0] + sgn * 8.6 * math.sin(a.spread), v[1], v[2])
            elbow = add(sh, v)
            f = rot_x((0, -7.4, 0), -a.swing - a.flex)
            wrist = add(elbow, (sgn * 0.4 - sgn * 7.4 * math.sin(max(0.0, -a.spread)), f[1], f[2]))
            self.add("cap", "coat", g, "upper" + side, a=sh, b=elbow, r=1.55)
            self.add("cap", "coat", g, "fore" + side, a=elbow, b=wrist, r=1.35)
            hand = add(wrist, (0, -0.9, 0))
            self.add("sph", "skin", g, "hand" + side, c=hand, r=1.35)
            setattr(self, "hand" + side, hand)

    def build_head(self):
        lean = self.lean
        self.lean = lean + getattr(self.pose, "nod", 0.0)
        super().build_head()
        if getattr(self.fig, "moustache", False):
            hc = self.hc
            self.add("hull", "hair", "head", "moustache", after="nose",
                     pts=[add(hc, (x, y, 3.7)) for x, y in ((-2.4, -1.9), (2.4, -1.9), (-1.0, -1.1), (1.0, -1.1),
                                                             (0.0, -1.5))])
        self.lean = lean

    def build_legs(self):
        super().build_legs()
        if getattr(self.fig, "peg", False):
            # The right leg ends at the knee in a wooden peg.
            _, knee, ankle, _, _ = self.legs[1]
            self.parts = [p for p in self.parts if p["name"] not in ("shinR", "bootR", "footR")]
            self.add("cap", "boots", "legR", "peg", a=knee, b=add(ankle, (0, -1.0, 0)), r=0.8)

    def hat_kerchief(self, hc):
        """A headscarf: over the crown and the back of the head, framing the face
        with its front edge, tied under the chin."""
        back = [add(hc, (4.5 * math.sin(ph) * math.cos(th), 4.5 * math.cos(ph) + 0.3,
                         4.5 * math.sin(ph) * math.sin(th) - 0.4))
                for th in [2 * math.pi * i / 16 for i in range(16)] for ph in [math.pi * j / 8 for j in range(8)]
                if 4.5 * math.sin(ph) * math.sin(th) < 0.6]
        back += [add(hc, (x, -5.0, z)) for x, z in ((-3.4, 0.0), (3.4, 0.0), (0.0, -3.2))]
        self.add("hull", "hat", "head", "scarfback", pts=back)
        arc = [add(hc, (4.2 * math.cos(t), 0.6 + 4.0 * math.sin(t), 1.9 + 1.0 * math.sin(t)))
               for t in [math.radians(5 + 170 * i / 10) for i in range(11)]]
        for k in range(10):
            self.add("cap", "hat", "head", "scarfrim%d" % k, after="face", a=arc[k], b=arc[k + 1], r=0.75)
        for sx in (-1, 1):
            self.add("cap", "hat", "head", "scarfside%d" % sx,
                     a=add(hc, (sx * 4.1, 0.4, 0.6)), b=add(hc, (sx * 2.4, -4.6, 0.4)), r=0.9)
        self.add("sph", "hat_trim", "head", "knot", after="face", c=add(hc, (0.0, -5.3, 1.4)), r=0.7)

    def hat_turban(self, hc):
        cb = hc[1] + 1.8
        self.add("hull", "hat", "hat", "crown", after="fringe",
                 pts=self.around(hc, cb, 4.7, 4.6) + self.around(hc, cb + 2.4, 5.8, 5.6) +
                 self.around(hc, cb + 4.2, 4.4, 4.2) + [(hc[0], cb + 5.0, hc[2])])
        self.add("strip", "hat_trim", "hat", "band", after="crown", top=self.around(hc, cb + 2.2, 5.1, 5.0, n=32),
                 bot=self.around(hc, cb + 1.2, 4.9, 4.8, n=32))
        self.add("sph", "hat_trim", "hat", "jewel", after="band", c=(hc[0], cb + 2.0, hc[2] + 5.0), r=0.7)

    def build_held(self):
        kind = self.fig.held
        maker = getattr(self, "held_" + str(kind), None)
        if maker:
            maker()
        else:
            super().build_held()

    # -- the town's held things ------------------------------------------------------------
    def held_cup(self):
        h = self.handR
        self.add("cap", "held", "armR", "cup", a=add(h, (0, -0.6, 0.9)), b=add(h, (0, 1.6, 0.9)), r=1.2)

    def held_needles(self):
        mid = lerp(self.handL, self.handR, 0.5)
        t = getattr(self.pose, "held_t", 0.0)
        self.add("sph", "held", "armL", "yarn", c=add(mid, (0.0, -3.0, 0.6)), r=1.9)
        self.add("hull", "held", "armL", "knit", pts=[add(mid, (x, y, 1.2)) for x in (-2.2, 2.2) for y in (-1.6, 0.8)])
        for k, hand in enumerate((self.handL, self.handR)):
            tip = add(hand, ((1.6 if k == 0 else -1.6), 2.6 + 0.6 * math.sin(2 * math.pi * (t + 0.5 * k)), 1.6))
            self.add("cap", "held_trim", "arm" + "LR"[k], "needle%d" % k, a=hand, b=tip, r=0.35)

    def held_gusli(self):
        lap = add(self.body((0.0, 24.6, 8.0), 0.3), (0.0, 0.0, 0.0))
        pts = [add(lap, (x, y, z)) for x, y, z in ((-5.5, 0.8, -1.5), (5.0, 0.8, -0.5), (3.5, 0.9, 3.0),
                                                   (-3.0, 0.9, 3.4), (-5.5, 0.3, -1.5), (5.0, 0.3, -0.5))]
        self.add("hull", "held", "torso", "gusli", after="lap", pts=pts)
        self.add("strip", "held_trim", "torso", "strings", after="gusli",
                 top=[add(lap, (x, 1.1, z)) for x, z in ((-4.0, -0.8), (3.0, 2.4))],
                 bot=[add(lap, (x, 1.0, z)) for x, z in ((-4.0, -0.4), (3.0, 2.8))])

    def held_sabre(self):
        hip = self.body((-4.6 * self.fig.girth, 27.0, 0.6))
        self.add("cap", "held", "torso", "scabbard", after="torso", a=hip, b=add(hip, (-0.6, -11.5, -4.0)), r=0.7)
        self.add("cap", "held_trim", "torso", "hilt", after="scabbard", a=hip, b=add(hip, (0.3, 2.0, 1.5)), r=0.6)

    def held_halberd(self):
        h = self.handR
        top = add(h, (0, 19.0, 0.6))
        self.add("cap", "held", "armR", "shaft", a=add(h, (0, -h[1] + 1.0, 0.6)), b=top, r=0.6)
        self.add("hull", "held_trim", "armR", "blade",
                 pts=[add(top, (0, y, z)) for y, z in ((-1.5, 0.6), (-5.5, 0.6), (-5.0, 3.6), (-2.0, 3.8))])
        self.add("cap", "held_trim", "armR", "spike", a=top, b=add(top, (0, 3.5, 0)), r=0.55)

    def held_spade(self):
        h = self.handR
        low = add(h, (0, -8.0, 1.5))
        self.add("cap", "held", "armR", "handle", a=add(h, (0, 5.0, 0.2)), b=low, r=0.6)
        self.add("hull", "held_trim", "armR", "blade",
                 pts=[add(low, (x, y, 0)) for x in (-1.6, 1.6) for y in (0.0, -4.4)])

    def held_sack(self):
        """A bulging sack over the shoulder, held at the neck by the right hand;
        held_t makes it wriggle; reaching out swings it off the back and holds it out."""
        t = getattr(self.pose, "held_t", 0.0)
        h = self.handR
        reach = min(1.0, max(0.0, self.pose.reach * 1.2))
        body = lerp(self.body((4.0 * self.fig.girth, 36.0, -5.2)), add(h, (0.0, -4.6, 1.4)), reach)
        w = math.sin(2 * math.pi * t)
        self.add("sph", "held", "armR", "sack", c=add(body, (0.4 * w, 0.4, 0)), r=4.4 + 0.3 * w)
        self.add("sph", "held", "armR", "sack2", c=add(body, (1.2 - 0.6 * w, -3.0, -0.6)), r=3.2 - 0.2 * w)
        self.add("cap", "held_trim", "armR", "neck", a=add(body, (-0.5, 3.0, 2.0)), b=h, r=0.7)


TOWN_HELD = ("cup", "needles", "gusli", "sabre", "halberd", "spade", "sack")


def check(fig):
    """The figure generator's own checks, with the town's held things allowed."""
    plain = dataclasses.replace(fig, held=None if fig.held in TOWN_HELD else fig.held,
                                hat=None if fig.hat in TOWN_HATS else fig.hat)
    plain.check()
    if fig.hat in TOWN_HATS and not {"hat", "hat_trim"} <= set(fig.materials):
        raise ValueError("materials missing: hat, hat_trim")
    if fig.held in TOWN_HELD:
        missing = [m for m in ("held", "held_trim") if m not in fig.materials]
        if missing:
            raise ValueError("materials missing: %s" % missing)


def render(fig, direction, pose):
    """One frame (palette indices, 0 clear) of the figure in the pose."""
    check(fig)
    cam = figure.Camera(fig)
    rig = TownRig(fig, figure.YAW[direction], pose)
    parts = figure.order(rig.build(), cam)
    w, h = fig.cell
    painter = pk.BandPainter(w, h, 4)
    for p in parts:
        painter.shape(figure.part_path(p, cam), fig.materials[p["mat"]], group=p["grp"],
                      size=figure.part_size(p, cam))
    yaw = math.radians(figure.YAW[direction])
    nod = getattr(pose, "nod", 0.0)
    for e, sx in zip(rig.eyes, (-1, 1)):
        n = rot_y((sx * 0.45, 0, 0.9), yaw)
        if n[2] * math.cos(figure.PITCH) + n[1] * math.sin(figure.PITCH) > 0.35:
            x, y, _ = cam.project(rig.W(e))
            colour = fig.eye if nod < rad(20) else fig.materials["skin"][2]   # dozing: the eyes shut
            painter.dot(math.floor(x), math.floor(y), colour, only_on=set(fig.materials["skin"][:3]))
            if getattr(fig, "freckles", False):
                painter.dot(math.floor(x) + (1 if sx > 0 else -1), math.floor(y) + 2, fig.materials["hair"][1],
                            only_on=set(fig.materials["skin"][:3]))
    return painter.finish(outline=fig.outline, same_groups=(("head", "hat"),))


def render_strip(fig, direction, poses):
    return np.concatenate([render(fig, direction, p) for p in poses], axis=1)


def walk_strip(fig, direction, frames):
    """The walking set of a direction: frame 0 standing, then the cycle."""
    return np.concatenate([render(fig, direction, TownPose(**vars(figure.pose_for("walk", f, frames))))
                           for f in range(frames)], axis=1)


WALK_SETS = (("U", "U", 7), ("R", "R", 9), ("D", "D", 7), ("L", "L", 9))


# ---- Beasts ---------------------------------------------------------------------------------------
# Drawn with the same bands and outline as the people. Colours the convention
# lacks (a pig's pink) are local indices 200..219 written out as their own RGB.

CUSTOM = {
    200: (255, 214, 206), 201: (238, 160, 150), 202: (192, 104, 104), 203: (112, 52, 60),   # pig pink
}
PINK = Ramp(200, 201, 202, 203)
GINGER = HONEY
WHITE = LINEN


def _beast(w, h):
    return pk.BandPainter(w, h, 4)


def _leg(p, x0, y0, x1, y1, r, ramp, group="legs"):
    p.shape(pk.capsule(x0, y0, x1, y1, r), ramp, group=group, size=r)


def cat(pose, facing=-1, cell=(24, 18)):
    """A ginger cat with a white chest, in one of its poses: 'sit', 'sit2' (tail
    flicked), 'crouch', 'leap' (stretched out, falling), 'run', 'run2', 'climb'
    (springing up), 'land'. facing -1 looks left, +1 right."""
    w, h = cell
    p = _beast(w, h)
    fx = (lambda x: x) if facing < 0 else (lambda x: w - x)
    g = GINGER
    base = h - 1.5
    def E(cx, cy, rx, ry, ang=0.0, ramp=g, grp="body"):
        p.shape(pk.ellipse(fx(cx), cy, rx, ry, ang if facing < 0 else -ang), ramp, group=grp)
    def L(x0, y0, x1, y1, r=0.9, ramp=g, grp="legs"):
        _leg(p, fx(x0), y0, fx(x1), y1, r, ramp, grp)
    if pose in ("sit", "sit2"):
        tail = [(15.0, base - 0.5), (19.5, base - 1.0), (21.0, base - 4.5 if pose == "sit2" else base - 1.5)]
        p.stroke(pk.line([(fx(x), y) for x, y in tail]), g[2], 1.6, group="tail")
        E(13.0, base - 4.5, 5.0, 4.5)
        E(10.0, base - 7.5, 3.0, 4.0, ramp=WHITE, grp="chest")
        L(9.0, base - 3.0, 9.0, base - 0.3, 0.9, WHITE)
        E(9.5, base - 11.5, 3.4, 3.0, grp="head")
        for ex in (7.4, 11.2):
            p.shape(pk.polygon([(fx(ex - 1.3), base - 13.2), (fx(ex), base - 16.5), (fx(ex + 1.3), base - 13.2)]),
                    g, group="head")
        p.dot(fx(8.3), base - 12, BASE["leaf-sh"])
        p.dot(fx(10.8), base - 12, BASE["leaf-sh"])
    elif pose == "crouch":
        E(12.0, base - 3.5, 6.5, 3.4)
        E(6.5, base - 5.0, 3.2, 2.8, grp="head")
        for ex in (5.0, 8.0):
            p.shape(pk.polygon([(fx(ex - 1.2), base - 7.0), (fx(ex), base - 9.6), (fx(ex + 1.2), base - 7.0)]), g,
                    group="head")
        p.stroke(pk.line([(fx(18.0), base - 4.0), (fx(22.0), base - 6.5)]), g[2], 1.5, group="tail")
        p.dot(fx(5.6), base - 5.4, BASE["leaf-sh"])
    else:
        stretch = {"leap": 1.25, "run": 1.05, "run2": 0.95, "climb": 1.1, "land": 0.9}[pose]
        tilt = {"leap": 0.35, "run": 0.0, "run2": 0.0, "climb": -0.9, "land": 0.15}[pose]
        cx, cy = 12.0, base - 5.0
        E(cx, cy, 6.0 * stretch, 3.0, tilt)
        hx, hy = cx - 6.5 * stretch * math.cos(tilt), cy - 6.5 * stretch * math.sin(tilt) - 1.5
        E(hx, hy, 2.9, 2.6, grp="head")
        for ex in (-1.3, 1.4):
            p.shape(pk.polygon([(fx(hx + ex - 1.1), hy - 1.8), (fx(hx + ex), hy - 4.4), (fx(hx + ex + 1.1), hy - 1.8)]),
                    g, group="head")
        p.dot(fx(hx - 0.8), hy - 0.4, BASE["leaf-sh"])
        tx, ty = cx + 6.0 * stretch * math.cos(tilt), cy + 6.0 * stretch * math.sin(tilt)
        p.stroke(pk.line([(fx(tx), ty), (fx(tx + 4.0), ty - 2.5), (fx(tx + 6.0), ty - 1.0)]), g[2], 1.5, group="tail")
        spread = {"leap": 4.5, "run": 3.5, "run2": -1.0, "climb": 3.0, "land": 1.0}[pose]
        for k, (lx, ly) in enumerate(((cx - 4.0, cy + 1.5), (cx + 4.0, cy + 1.5))):
            d = spread if k == 0 else -spread
            L(lx, ly, lx - d, min(base, ly + 3.8), 0.85)
    return p.finish(outline=OUTLINE)


def cat_frames():
    """The cat's set: sitting (two), then the jump out of the bag and up the rampart."""
    poses = ["sit", "sit2", "crouch", "leap", "run", "run2", "climb", "land"]
    return [to_rgba(cat(pose)) for pose in poses]


def pig(mouth=0.0, ears=0.0, cell=(44, 24)):
    """A fat pig lying in the mud, facing left: mouth opens by `mouth` (0..1),
    the ears twitch by `ears`."""
    w, h = cell
    p = _beast(w, h)
    base = h - 1.5
    p.shape(pk.ellipse(25.0, base - 7.0, 14.0, 7.0), PINK, group="body")
    p.shape(pk.ellipse(30.0, base - 2.0, 8.0, 2.2), CLAY, group="mud")
    for lx in (17.0, 31.0):
        _leg(p, lx, base - 2.5, lx - 4.0, base - 0.5, 1.6, PINK)
    p.stroke(pk.line([(38.5, base - 10.0), (41.0, base - 12.0), (42.0, base - 10.0), (40.5, base - 9.0)]), PINK[2], 1.0,
             group="tail")
    p.shape(pk.ellipse(11.0, base - 8.0, 7.2, 6.2), PINK, group="head")
    p.shape(pk.ellipse(4.2, base - 6.8 + mouth * 0.8, 2.6, 2.6), PINK, group="snout")
    p.dot(3, int(base - 7.4 + mouth * 0.8), PINK[3])
    p.dot(5, int(base - 7.4 + mouth * 0.8), PINK[3])
    if mouth > 0:
        p.shape(pk.polygon([(6.0, base - 4.6), (11.0, base - 4.0 + mouth * 2.5), (6.5, base - 3.4 + mouth * 2.6)]),
                RED, group="mouth", bands=False)
    for k, ex in enumerate((9.0, 14.0)):
        lift = ears * (2.0 if k == 1 else 1.0)
        p.shape(pk.polygon([(ex - 2.4, base - 12.8), (ex + 0.6 + lift * 0.3, base - 18.0 - lift), (ex + 2.6, base - 12.4)]),
                PINK, group="ear%d" % k)
    p.dot(8, int(base - 10), OUTLINE)
    return p.finish(outline=OUTLINE)


# ---- Colour -------------------------------------------------------------------------------


def to_rgba(indices):
    """RGBA of a strip of fixed-palette indices (0 clear)."""
    pal = np.array(BASE.flat_palette(), np.uint8).reshape(-1, 3)
    idx = np.asarray(indices)
    out = np.zeros(idx.shape + (4,), np.uint8)
    out[..., :3] = pal[idx]
    for i, rgb in CUSTOM.items():
        out[idx == i, :3] = rgb
    out[..., 3] = np.where(idx > 0, 255, 0)
    return out


def fixed_only(indices):
    """True when every index of the strip is a fixed colour of the convention or
    one of the beasts' own."""
    return set(np.unique(indices).tolist()) - {0} <= set(BASE.colours) | set(CUSTOM)
