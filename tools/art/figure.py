"""The parametric figure generator: characters as a 3-D rig of capsules, rings
and spheres, posed per frame (standing, walking, reaching, talking, bowing),
projected from a slightly raised camera and drawn in flat shading bands with a
dark outline (pixelkit). A character is a Figure: its materials (palette ramps),
its clothes, hat, hair, beard and held item, and its size. Every direction is
rendered from its own angle, so details stay on the side where they belong and
the light always comes from the upper left.

    ned = Figure(materials={...}, clothes="tunic", hat="cap")
    strip = render_set(ned, "R", "walk", 11)      # 11 frames, 28 x 52 each
"""
import math
from dataclasses import dataclass, field

import numpy as np

import pixelkit as pk

PITCH = math.radians(24)        # the camera looks down by this angle
YAW = {"U": 180, "UR": 135, "R": 90, "DR": 45, "D": 0, "DL": 315, "L": 270, "UL": 225}

# Garments: hem height, hem half-width and half-depth (world units, feet at 0).
CLOTHES = {
    "tunic": (18.8, 4.9, 3.1),
    "kaftan": (11.0, 5.7, 3.8),
    "long_coat": (3.8, 6.1, 4.2),
    "dress": (1.0, 7.0, 4.8),
}
HATS = (None, "cap", "fur_hat", "kokoshnik", "crown", "helmet")
HAIR = ("short", "long", "braid", "bald")
BEARDS = (None, "short", "long")
HELD = (None, "staff", "spear", "goose", "bag")
ACTIONS = ("stand", "walk", "reach", "talk", "bow")


@dataclass
class Figure:
    """materials: name -> pk.Ramp for skin, hair, coat, trim, legs, boots and,
    when used, hat, hat_trim, held, held_trim (beard uses hair)."""
    materials: dict
    outline: int
    eye: int
    clothes: str = "tunic"
    hat: str = None
    hair: str = "short"
    beard: str = None
    held: str = None
    belt: bool = True
    scale: float = 0.93         # world unit -> pixels
    girth: float = 1.0          # body width
    cell: tuple = (28, 52)
    feet: tuple = (14.0, 49.6)  # where the feet stand in the cell
    stride: float = 0.88

    def check(self):
        for name, allowed in (("clothes", CLOTHES), ("hat", HATS), ("hair", HAIR), ("beard", BEARDS),
                              ("held", HELD)):
            if getattr(self, name) not in allowed:
                raise ValueError("%s: %r is not one of %s" % (name, getattr(self, name), list(allowed)))
        need = ["skin", "hair", "coat", "trim", "legs", "boots"]
        need += ["hat", "hat_trim"] if self.hat else []
        need += ["held", "held_trim"] if self.held else []
        missing = [m for m in need if m not in self.materials]
        if missing:
            raise ValueError("materials missing: %s" % missing)


# ------------------------------------------------------------------ vector maths
def rot_y(p, a):
    c, s = math.cos(a), math.sin(a)
    return (p[0] * c + p[2] * s, p[1], -p[0] * s + p[2] * c)


def rot_x(v, a):
    c, s = math.cos(a), math.sin(a)
    return (v[0], v[1] * c - v[2] * s, v[1] * s + v[2] * c)


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def lerp(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


class Camera:
    def __init__(self, fig):
        self.fx, self.fy = fig.feet
        self.k = fig.scale

    def project(self, p):
        x, y, z = p
        ys = y * math.cos(PITCH) - z * math.sin(PITCH)
        return (self.fx + x * self.k, self.fy - ys * self.k, z * math.cos(PITCH) + y * math.sin(PITCH))


def hull(points):
    pts = sorted(set((round(x, 4), round(y, 4)) for x, y in points))
    if len(pts) < 3:
        return pts
    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    lo, up = [], []
    for p in pts:
        while len(lo) >= 2 and cross(lo[-2], lo[-1], p) <= 0:
            lo.pop()
        lo.append(p)
    for p in reversed(pts):
        while len(up) >= 2 and cross(up[-2], up[-1], p) <= 0:
            up.pop()
        up.append(p)
    return lo[:-1] + up[:-1]


# ------------------------------------------------------------------ the pose
@dataclass
class Pose:
    phase: float = 0.0      # walk cycle angle
    walking: bool = False
    reach: float = 0.0      # 0..1 right arm raised forward
    talk: float = 0.0       # -1..1 right forearm gesture
    bow: float = 0.0        # 0..1 bend forward


def pose_for(action, f, n):
    """The pose of frame f of n for an action; frame 0 of a walk is the standing pose."""
    if action == "stand":
        return Pose()
    if action == "walk":
        return Pose(phase=2 * math.pi * f / n, walking=f > 0)
    t = f / max(1, n - 1)
    swing = math.sin(math.pi * t)            # out and back
    if action == "reach":
        return Pose(reach=swing)
    if action == "talk":
        return Pose(talk=math.sin(2 * math.pi * t), reach=0.25 * swing)
    if action == "bow":
        return Pose(bow=swing)
    raise ValueError("unknown action %r" % action)


class Rig:
    """Builds the parts of one frame: dicts with kind cap/sph/hull/strip, world points,
    radius, material, group and name."""

    def __init__(self, fig, yaw_deg, pose):
        self.fig, self.pose = fig, pose
        self.yaw = math.radians(yaw_deg)
        self.parts = []
        walking = pose.walking
        s = math.sin(pose.phase)
        self.twist = math.radians(5.0) * s if walking else 0.0
        self.lean = (math.radians(3) if walking else 0.0) + math.radians(24) * pose.bow
        self.A = math.radians(22) * fig.stride if walking else 0.0
        self.dy = 0.0
        legs = [self.leg(-1, pose.phase), self.leg(+1, pose.phase + math.pi)]
        lowest = min(p[1] for L in legs for p in (L[3], L[4])) - 1.2
        self.dy = -lowest
        self.legs = legs

    # body-local -> world: grounding, centring the stride, turning to the direction
    def W(self, p):
        return rot_y((p[0], p[1] + self.dy, p[2] - 2.4), self.yaw)

    def body(self, p, amount=1.0):
        q = rot_x((p[0], p[1] - 24.0, p[2]), self.lean * amount)
        return rot_y((q[0], q[1] + 24.0, q[2]), self.twist * amount)

    def leg(self, side, ph):
        A, walking = self.A, self.pose.walking
        a = A * math.sin(ph)
        k = math.radians(4) + (math.radians(50) * max(0.0, math.cos(ph)) ** 2 if walking else 0.0)
        hip = rot_y((side * 2.6, 23.5, 0.0), -self.twist)
        knee = add(hip, rot_x((0, -11.0, 0), a))
        ankle = add(knee, rot_x((0, -10.9, 0), a - k))
        fp = -0.5 * (a - k) if walking else 0.0
        toe = add(ankle, rot_x((0, -0.5, 3.4), fp))
        heel = add(ankle, rot_x((0, -0.5, -1.0), fp))
        return hip, knee, ankle, toe, heel

    def ring(self, y, rx, rz, zoff=0.0, n=20, amount=1.0):
        """A horizontal ring of the body at height y, leaning and twisting with it."""
        return [self.body((rx * math.cos(2 * math.pi * i / n), y, zoff + rz * math.sin(2 * math.pi * i / n)), amount)
                for i in range(n)]

    def around(self, centre, y, rx, rz, n=20, zoff=0.0):
        """A ring about a head-centred point (already in body space), level at height y."""
        return [(centre[0] + rx * math.cos(2 * math.pi * i / n), y, centre[2] + zoff + rz * math.sin(2 * math.pi * i / n))
                for i in range(n)]

    def add(self, kind, mat, grp, name, after=None, **kw):
        d = dict(kind=kind, mat=mat, grp=grp, name=name, after=after)
        for key, v in kw.items():
            if key in ("a", "b", "c"):
                v = self.W(v)
            elif key in ("pts", "top", "bot"):
                v = [self.W(q) for q in v]
            d[key] = v
        self.parts.append(d)

    # -- the body parts ---------------------------------------------------------
    def build(self):
        fig = self.fig
        self.build_legs()
        self.build_torso()
        self.build_arms()
        self.build_head()
        if fig.held:
            self.build_held()
        return self.parts

    def build_legs(self):
        for side, (hip, knee, ankle, toe, heel) in zip("LR", self.legs):
            g = "leg" + side
            self.add("cap", "legs", g, "thigh" + side, a=hip, b=knee, r=2.0)
            mid = lerp(knee, ankle, 0.22)
            self.add("cap", "legs", g, "shin" + side, a=knee, b=mid, r=1.7)
            self.add("cap", "boots", g, "boot" + side, a=mid, b=ankle, r=1.8)
            self.add("cap", "boots", g, "foot" + side, a=heel, b=toe, r=1.25)

    def build_torso(self):
        fig, G = self.fig, self.fig.girth
        hem_y, hem_rx, hem_rz = CLOTHES[fig.clothes]
        rings = (self.ring(39.0, 4.7 * G, 2.3 * G) + self.ring(35.0, 4.8 * G, 2.7 * G, 0.3) +
                 self.ring(27.8, 3.9 * G, 2.4 * G) + self.ring(24.0, 4.3 * G, 2.7 * G, amount=0.5))
        if hem_y < 18:
            rings += self.ring((24.0 + hem_y) / 2, (4.3 * G + hem_rx * G) / 2, (2.7 * G + hem_rz * G) / 2, amount=0.3)
        rings += self.ring(hem_y, hem_rx * G, hem_rz * G, amount=0.2)
        self.add("hull", "coat", "torso", "torso", pts=rings)
        if fig.belt and fig.clothes != "dress":
            self.add("strip", "trim", "torso", "belt", after="torso", top=self.ring(28.5, 4.05 * G, 2.55 * G, n=32),
                     bot=self.ring(27.1, 4.0 * G, 2.5 * G, n=32))
        self.add("strip", "trim", "torso", "hem", after="torso",
                 top=self.ring(hem_y + 1.2, hem_rx * G * 0.98, hem_rz * G * 0.98, n=32, amount=0.2),
                 bot=self.ring(hem_y, hem_rx * G, hem_rz * G, n=32, amount=0.2))
        self.add("strip", "trim", "torso", "collar", after="torso", top=self.ring(39.9, 1.9, 1.7, n=24),
                 bot=self.ring(38.9, 2.4, 2.1, n=24))

    def build_arms(self):
        pose, walking = self.pose, self.pose.walking
        B = math.radians(24) if walking else 0.0
        G = self.fig.girth
        for side, sgn, ph in (("L", -1, pose.phase + math.pi), ("R", +1, pose.phase)):
            g = "arm" + side
            swing = -B * math.sin(ph)
            flex = math.radians(12) + (math.radians(22) * max(0.0, -math.sin(ph)) if walking else 0.0)
            if side == "R" and (pose.reach or pose.talk):
                swing += math.radians(58) * pose.reach + math.radians(22) * abs(pose.talk)
                flex += math.radians(40) * pose.reach + math.radians(30) * abs(pose.talk) + \
                    math.radians(20) * max(0.0, pose.talk)
            if self.fig.held == "goose" and side == "L":
                swing, flex = math.radians(0), math.radians(60)
            sh = self.body((sgn * 5.0 * G, 37.8, 0.0))
            abd = math.radians(7)
            v = rot_x((0, -8.6, 0), -swing)
            v = (v[0] + sgn * 8.6 * math.sin(abd), v[1], v[2])
            elbow = add(sh, v)
            f = rot_x((0, -7.4, 0), -swing - flex)      # the elbow bends forward
            wrist = add(elbow, (sgn * 0.4, f[1], f[2]))
            self.add("cap", "coat", g, "upper" + side, a=sh, b=elbow, r=1.55)
            self.add("cap", "coat", g, "fore" + side, a=elbow, b=wrist, r=1.35)
            hand = add(wrist, (0, -0.9, 0))
            self.add("sph", "skin", g, "hand" + side, c=hand, r=1.35)
            setattr(self, "hand" + side, hand)

    def build_head(self):
        fig = self.fig
        hc = self.body((0.0, 44.7, 0.2))
        self.hc = hc
        self.add("cap", "skin", "head", "neck", a=self.body((0, 38.8, 0)), b=self.body((0, 41.4, 0.2)), r=1.4)
        if fig.hair != "bald":
            low = 1.2 if fig.hair == "short" else -4.5
            hp = []
            for i in range(12):
                for j in range(7):
                    th, ph_ = 2 * math.pi * i / 12, math.pi * j / 6
                    q = (4.1 * math.sin(ph_) * math.cos(th), 4.1 * math.cos(ph_), 4.1 * math.sin(ph_) * math.sin(th))
                    if q[2] < 1.0 or q[1] > low:
                        hp.append(add(hc, (q[0], q[1] + 0.3, q[2] - 0.5)))
            if fig.hair == "long":
                hp += [add(hc, (x, -7.0, -1.2)) for x in (-3.6, 3.6)]
            self.add("hull", "hair", "head", "hairback", pts=hp)
        self.add("sph", "skin", "head", "face", c=hc, r=3.9)
        self.add("sph", "skin", "head", "nose", c=add(hc, (0, -0.5, 3.6)), r=0.9)
        if fig.hair != "bald":
            fringe = [add(hc, (3.5 * math.cos(t), 1.9, 3.0 * math.sin(t) + 0.2))
                      for t in [i * 2 * math.pi / 16 for i in range(16)]] + [add(hc, (0, 3.0, 0.0))]
            self.add("hull", "hair", "head", "fringe", after="face", pts=fringe)
        if fig.hair == "braid":
            top, prev = add(hc, (0, -1.0, -3.6)), None
            for k in range(5):
                p = add(top, (0, -2.6 * k, -0.3 * k))
                self.add("sph", "hair", "head", "braid%d" % k, c=p, r=1.25 - 0.08 * k)
        if fig.beard:
            length = 4.6 if fig.beard == "short" else 10.0
            pts = [add(hc, (x, y, z)) for x in (-3.0, -1.6, 0, 1.6, 3.0) for y, z in ((-1.6, 2.6), (-3.2, 3.0))]
            pts += [add(hc, (x, -1.6 - length, 2.4)) for x in (-1.8, 0, 1.8)]
            self.add("hull", "hair", "head", "beard", pts=pts)
        self.eyes = [add(hc, (sx * 1.5, 0.2, 3.5)) for sx in (-1, 1)]
        if fig.hat:
            getattr(self, "hat_" + fig.hat)(hc)

    # -- hats -------------------------------------------------------------------------
    def hat_cap(self, hc):
        cb, ct = hc[1] + 2.9, hc[1] + 5.2
        self.add("hull", "hat", "hat", "crown", after="fringe",
                 pts=self.around(hc, cb, 3.95, 3.8) + self.around(hc, ct, 4.3, 4.1, zoff=-0.4))
        self.add("strip", "hat_trim", "hat", "band", after="crown", top=self.around(hc, cb + 0.8, 4.05, 3.9, n=32),
                 bot=self.around(hc, cb, 4.0, 3.85, n=32))
        vis = []
        for i in range(11):
            t = math.radians(-75 + 150 * i / 10)
            for rr in (3.9, 5.4):
                vis.append((hc[0] + rr * math.sin(t), cb - 0.1 - (rr - 3.9) * 0.1, hc[2] + rr * math.cos(t) + 0.2))
        self.add("hull", "hat", "hat", "visor", pts=vis)
        base = (hc[0] + 3.7, cb + 1.4, hc[2] - 1.2)
        self.add("cap", "hat_trim", "hat", "feather", after="band", a=base, b=add(base, (0.8, 2.2, -2.8)), r=0.75)

    def hat_fur_hat(self, hc):
        cb = hc[1] + 2.2
        self.add("hull", "hat", "hat", "crown", after="fringe",
                 pts=self.around(hc, cb, 4.5, 4.4) + self.around(hc, cb + 5.6, 4.1, 4.0))
        self.add("strip", "hat_trim", "hat", "band", after="crown", top=self.around(hc, cb + 1.6, 4.7, 4.6, n=32),
                 bot=self.around(hc, cb, 4.7, 4.6, n=32))

    def hat_kokoshnik(self, hc):
        pts = [(hc[0] + 5.0 * math.cos(t), hc[1] + 2.0 + 5.5 * math.sin(t), hc[2] + 1.4)
               for t in [math.pi * i / 12 for i in range(13)]]
        pts += [(hc[0] + x, hc[1] + 1.6, hc[2] + 0.4) for x in (-4.2, 4.2)]
        self.add("hull", "hat", "head", "kokoshnik", pts=pts)
        for k, t in enumerate((0.35, 0.5, 0.65)):
            ang = math.pi * t
            self.add("sph", "hat_trim", "head", "pearl%d" % k,
                     c=(hc[0] + 3.2 * math.cos(ang), hc[1] + 2.2 + 3.6 * math.sin(ang), hc[2] + 1.7), r=0.7)

    def hat_crown(self, hc):
        cb = hc[1] + 2.8
        self.add("hull", "hat", "hat", "crown", after="fringe",
                 pts=self.around(hc, cb, 3.9, 3.8) + self.around(hc, cb + 2.2, 4.1, 4.0))
        for i in range(8):
            t = 2 * math.pi * i / 8
            self.add("sph", "hat", "hat", "spike%d" % i, c=(hc[0] + 3.6 * math.cos(t), cb + 3.0, hc[2] + 3.5 * math.sin(t)),
                     r=0.8)
        self.add("sph", "hat_trim", "hat", "jewel", c=(hc[0], cb + 1.1, hc[2] + 4.0), r=0.8)

    def hat_helmet(self, hc):
        cb = hc[1] + 1.6
        self.add("hull", "hat", "hat", "crown", after="fringe",
                 pts=self.around(hc, cb, 4.4, 4.3) + self.around(hc, cb + 3.0, 3.6, 3.5) + [(hc[0], cb + 7.0, hc[2])])
        self.add("strip", "hat_trim", "hat", "band", after="crown", top=self.around(hc, cb + 1.0, 4.5, 4.4, n=32),
                 bot=self.around(hc, cb, 4.5, 4.4, n=32))

    # -- held things ----------------------------------------------------------------------
    def build_held(self):
        kind, h = self.fig.held, self.handR
        if kind in ("staff", "spear"):
            self.add("cap", "held", "armR", "shaft", a=add(h, (0, -h[1] + 1.0, 0.6)), b=add(h, (0, 14.0, 0.6)), r=0.6)
            if kind == "spear":
                self.add("cap", "held_trim", "armR", "point", a=add(h, (0, 14.0, 0.6)), b=add(h, (0, 17.5, 0.6)), r=0.7)
        elif kind == "bag":
            self.add("sph", "held", "armR", "bag", c=add(h, (0, -2.6, 0)), r=2.4)
        elif kind == "goose":
            body = add(self.handL, (1.6, 1.2, -0.6))
            self.add("sph", "held", "armL", "goose", c=body, r=2.6)
            neck = add(body, (-0.8, 4.6, 1.6))
            self.add("cap", "held", "armL", "gooseneck", a=add(body, (-0.4, 1.0, 1.0)), b=neck, r=0.8)
            self.add("sph", "held", "armL", "goosehead", c=neck, r=1.1)
            self.add("cap", "held_trim", "armL", "beak", a=neck, b=add(neck, (0, -0.3, 1.9)), r=0.5)


# ------------------------------------------------------------------ drawing
def order(parts, cam):
    def depth(p):
        if p["kind"] == "cap":
            return (cam.project(p["a"])[2] + cam.project(p["b"])[2]) / 2
        if p["kind"] == "sph":
            return cam.project(p["c"])[2]
        pts = p["top"] if p["kind"] == "strip" else p["pts"]
        return sum(cam.project(q)[2] for q in pts) / len(pts)
    tdepth = depth(next(p for p in parts if p["name"] == "torso"))
    arm_depth = {}
    for p in parts:
        if p["grp"].startswith("arm"):
            arm_depth.setdefault(p["grp"], []).append(depth(p))
    keyed = []
    for p in parts:
        d, g = depth(p), p["grp"]
        if g.startswith("leg"):
            k = (0, d)
        elif g == "torso":
            k = (1, tdepth)
        elif g.startswith("arm"):
            ad = sum(arm_depth[g]) / len(arm_depth[g])
            k = (1, ad + 0.001 * d + (0.1 if p["name"].startswith("hand") else 0.0))
        elif g == "head":
            k = (2, d)
        else:
            k = (3, d)
        keyed.append((k, len(keyed), p))
    keyed.sort(key=lambda t: (t[0], t[1]))
    ordered = [p for _, _, p in keyed]
    for p in list(ordered):
        if p.get("after"):
            names = [q["name"] for q in ordered]
            if p["after"] in names:
                ia, ip = names.index(p["after"]), ordered.index(p)
                if ip < ia:
                    ordered.pop(ip)
                    ordered.insert(ia, p)
    return ordered


def part_path(p, cam):
    k = cam.k
    if p["kind"] == "cap":
        ax, ay, _ = cam.project(p["a"])
        bx, by, _ = cam.project(p["b"])
        return pk.capsule(ax, ay, bx, by, p["r"] * k)
    if p["kind"] == "sph":
        cx, cy, _ = cam.project(p["c"])
        return pk.ellipse(cx, cy, p["r"] * k, p["r"] * k)
    if p["kind"] == "strip":
        def visible(ring):
            pr = [cam.project(q) for q in ring]
            cd = sum(q[2] for q in pr) / len(pr)
            return sorted([q for q in pr if q[2] >= cd - 1e-6], key=lambda q: q[0])
        poly = visible(p["top"]) + visible(p["bot"])[::-1]
        return pk.polygon([(x, y) for x, y, _ in poly])
    return pk.polygon(hull([cam.project(q)[:2] for q in p["pts"]]))


def part_size(p, cam):
    if p["kind"] in ("cap", "sph"):
        return p["r"] * cam.k
    if p["kind"] == "strip":
        return 0.5
    return None


def render_frame(fig, direction, pose):
    fig.check()
    cam = Camera(fig)
    rig = Rig(fig, YAW[direction], pose)
    parts = order(rig.build(), cam)
    w, h = fig.cell
    painter = pk.BandPainter(w, h, 4)
    for p in parts:
        painter.shape(part_path(p, cam), fig.materials[p["mat"]], group=p["grp"], size=part_size(p, cam))
    yaw = math.radians(YAW[direction])
    for e, sx in zip(rig.eyes, (-1, 1)):
        n = rot_y((sx * 0.45, 0, 0.9), yaw)
        if n[2] * math.cos(PITCH) + n[1] * math.sin(PITCH) > 0.35:
            x, y, _ = cam.project(rig.W(e))
            painter.dot(math.floor(x), math.floor(y), fig.eye, only_on=set(fig.materials["skin"][:3]))
    return painter.finish(outline=fig.outline, same_groups=(("head", "hat"),))


def render_set(fig, direction, action, frames):
    """A strip of `frames` cells side by side (palette indices, 0 transparent)."""
    cells = [render_frame(fig, direction, pose_for(action, f, frames)) for f in range(frames)]
    return np.concatenate(cells, axis=1)
