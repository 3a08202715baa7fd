#!/usr/bin/python3
"""Paints the dungeon (RES02.VOL / SZ21.SZN): a vault of dark stone under the
palace lit by one torch. Straw lies on the flags; chains with their shackles hang
from the back wall; an iron grid in the floor at the front left covers a black
hole; stone stairs climb the right wall to a heavy door high in the top right
corner, through which the jailer comes with his scroll. The jailer's sets are
drawn here too: a fat man in a leather jerkin with a ring of keys.
usage: dungeon.py OUTDIR [--preview PNG]"""
import math
import os
import random
import sys
import tempfile

import numpy as np
from PIL import Image

import ending_kit as ek
import figure
import palace_figures_kit as pf
import pixelkit as pk
import scene_manifest
import underground_kit as uk
import underground_people as up
from underground_kit import jagged, mix, poly

RECTS = scene_manifest.layer_rects(scene_manifest.scene_manifest("RES02.VOL", "SZ21.SZN"))

STONE = "#7a7068"
DARK_STONE = "#4a4048"
FLAGS = "#86786a"
MORTAR = "#1a1418"
TORCH = (136, 70)          # the flame's foot
DOOR_LIGHT = (302, 40)     # the daylight of the guardroom beyond the door, when it is open

# The floor's back edge (the hero's feet at y 161) and the stairs: a flight of
# stone steps climbing the right wall from the floor (y 205) to the landing before
# the door (y 60); its left edge runs from (240, 205) up to (262, 60).
BACK = 160
STAIR_FOOT, STAIR_HEAD = 206, 60
STAIR_STEPS = 12


def path_(d, fill, extra=""):
    return f'<path d="{d}" fill="{fill}" {extra}/>'


def stair_left(y):
    """The x of the flight's left edge at height y."""
    t = (STAIR_FOOT - y) / (STAIR_FOOT - STAIR_HEAD)
    return 240 + 22 * t


# ------------------------------------------------------------------ the vault
def back_wall(r):
    o = [poly([(0, 0), (320, 0), (320, 240), (0, 240)], "#100c12")]
    o += uk.masonry(0, 0, 300, BACK + 2, r, STONE, mortar=MORTAR, row=11.0, brick=22.0, lit="#e8d4bc", vary=0.22)
    # the vault closing overhead: the wall's top lost in the dark
    o.append(uk.vgradient(0, 0, 300, 46, [(0, "#000000", 0.8), (1, "#000000", 0.0)]))
    # damp runs down the stones and a patch of green mould low by the chains
    for x, l in ((22, 90), (104, 60), (188, 110), (226, 70)):
        o.append(f'<path d="M{x},30 q3,{l / 2} -1,{l}" stroke="#182028" stroke-width="4" opacity="0.35" fill="none"/>')
    o.append('<ellipse cx="70" cy="150" rx="34" ry="9" fill="#2e3a26" opacity="0.45" filter="url(#damp)"/>')
    # a tiny barred window high in the wall, with a breath of night sky
    o.append('<rect x="196" y="26" width="20" height="12" fill="#0c1020" stroke="#050406" stroke-width="1"/>')
    o.append('<rect x="196" y="26" width="20" height="12" fill="#2a3658" opacity="0.6"/>')
    for k in range(1, 4):
        o.append(f'<line x1="{196 + 5 * k}" y1="26" x2="{196 + 5 * k}" y2="38" stroke="#0a0808" stroke-width="1.4"/>')
    o.append('<path d="M194,38 h24 l-2,3 h-20 Z" fill="#9a8c80"/>')
    return o


def right_wall(r):
    """The right wall seen at a slant above the stairs, with the door's recess."""
    ps = [(296, 0), (320, 0), (320, 240), (296, 240)]
    o = uk.slabs(ps, 14, mix(DARK_STONE, "#000000", 0.2), r, [TORCH, DOOR_LIGHT], stretch=0.6, lit="#d8c4b0")
    o.append(uk.hgradient(292, 0, 28, 240, [(0, "#000000", 0.55), (1, "#000000", 0.15)]))
    # the corner where the walls meet
    o.append('<path d="M296,0 L296,240" stroke="#08060a" stroke-width="1.4"/>')
    # the dark recess the door sits in
    o.append(path_("M286,98 L286,20 Q302,2 318,10 L320,104 Z", "#0a080c"))
    return o


def chains(r):
    """Two chains with shackles hanging from rings in the back wall."""
    o = []
    for x, y, l, sag in ((40, 78, 46, 4), (78, 74, 54, 6), (252, 90, 30, 3)):
        o.append(f'<circle cx="{x}" cy="{y}" r="3.2" fill="none" stroke="#0a0808" stroke-width="2.6"/>')
        o.append(f'<circle cx="{x}" cy="{y}" r="3.2" fill="none" stroke="#6a6068" stroke-width="1.3"/>')
        o += uk.chain(x, y + 3, x + 4, y + l, sag, links=int(l / 3), colour="#5a5058", lit="#c8b8b0")
        cx, cy = x + 4, y + l + 3
        o.append(f'<ellipse cx="{cx}" cy="{cy}" rx="4.4" ry="3" fill="none" stroke="#0a0808" stroke-width="2.8"/>')
        o.append(f'<ellipse cx="{cx}" cy="{cy}" rx="4.4" ry="3" fill="none" stroke="#7a7078" stroke-width="1.4"/>')
        o.append(f'<path d="M{cx - 3},{cy - 2} a4,3 0 0 1 5,-1" stroke="#d0c0b8" stroke-width="0.6" fill="none"/>')
    # a bench of planks against the wall between them, and a jug
    o.append('<rect x="96" y="140" width="44" height="4" fill="#6a4a2a" stroke="#140c08" stroke-width="0.6"/>')
    o.append('<rect x="98" y="144" width="3" height="14" fill="#3a2818"/>')
    o.append('<rect x="135" y="144" width="3" height="14" fill="#3a2818"/>')
    o.append('<path d="M112,140 q-3,-6 0,-10 h6 q3,4 0,10 Z" fill="#8a5a36" stroke="#1a0e08" stroke-width="0.6"/>')
    o.append('<path d="M113,133 h5" stroke="#d8a878" stroke-width="0.6"/>')
    return o


def floor(r):
    ps = [(0, BACK), (244, BACK), (244, 240), (0, 240)]
    o = uk.slabs(ps, 16, FLAGS, r, [TORCH, (120, 200)], stretch=2.2, lit="#f0dcc0")
    o.append(uk.vgradient(0, BACK - 1, 244, 8, [(0, "#000000", 0.6), (1, "#000000", 0)]))
    o += uk.straw(4, 166, 236, 236, r, 220)
    # wet spots where the damp runs down
    o.append('<ellipse cx="186" cy="176" rx="14" ry="2.6" fill="#4a5868" stroke="#a0b8c8" stroke-width="0.5"/>')
    o.append('<ellipse cx="182" cy="175.5" rx="5" ry="0.8" fill="#ffd8a0" opacity="0.7"/>')
    return o


def hole():
    """The black hole under the grid (the grid covers it in its locked frame)."""
    return [poly([(24, 214), (86, 214), (80, 236), (16, 236)], "#020104"),
            path_("M24,214 L86,214 L84,218 L23,218 Z", "#3a3038"),
            path_("M20,226 L24,214", "none", 'stroke="#8a7c70" stroke-width="1"')]


def stairs(r):
    """The flight of steps climbing the right wall, its side face toward the vault."""
    o = []
    side = [(238, 240), (238, STAIR_FOOT), (262, STAIR_HEAD), (262, 240)]
    o += uk.masonry(220, STAIR_HEAD - 10, 264, 240, r, mix(STONE, "#000000", 0.25), mortar=MORTAR, row=9, brick=16)
    o = [uk.clip("stairside", poly(side, "#000")), '<g clip-path="url(#stairside)">'] + o + ['</g>']
    h = (STAIR_FOOT - STAIR_HEAD) / STAIR_STEPS
    for k in range(STAIR_STEPS + 1):
        y = STAIR_FOOT - k * h
        x0 = stair_left(y)
        tread = [(x0, y - 3.2), (296, y - 3.2), (296, y), (x0, y)]
        riser = [(x0, y), (296, y), (296, y + h - 3.2 if k else y + 26), (x0, y + h - 3.2 if k else y + 26)]
        c = mix(STONE, "#000000", r.uniform(0.05, 0.2))
        o.append(poly(riser, mix(c, "#000000", 0.35), 'filter="url(#stone)"'))
        o.append(poly(tread, mix(c, "#f0dcc0", 0.18), 'filter="url(#stone)"'))
        o.append(f'<path d="M{x0:.1f},{y - 3.2:.1f} H296" stroke="#f0dcc0" stroke-width="0.6" opacity="0.6"/>')
        o.append(f'<path d="M{x0:.1f},{y:.1f} H296" stroke="#0a080a" stroke-width="0.8"/>')
        # worn hollows and chips along the edge
        for _ in range(3):
            cx = r.uniform(x0 + 4, 292)
            o.append(f'<ellipse cx="{cx:.1f}" cy="{y - 1.6:.1f}" rx="{r.uniform(2, 5):.1f}" ry="0.8" fill="#000000" '
                     'opacity="0.25"/>')
    # the flight's side edge
    o.append(f'<path d="M238,240 L238,{STAIR_FOOT} L262,{STAIR_HEAD}" stroke="#d8c4b0" stroke-width="0.8" '
             'fill="none" opacity="0.7"/>')
    # the landing before the door
    o.append(poly([(262, STAIR_HEAD - 4), (296, STAIR_HEAD - 4), (296, STAIR_HEAD + 1), (262, STAIR_HEAD + 1)],
                  mix(STONE, "#f0dcc0", 0.1), 'filter="url(#stone)"'))
    o += uk.straw(246, STAIR_FOOT - 10, 290, STAIR_FOOT, r, 18)
    return o


# ------------------------------------------------------------------ the layers
DOOR = (288, 14, 30, 84)


def door(open_):
    x, y, w, h = DOOR
    shape = f"M{x},{y + h} L{x},{y + 14} Q{x + w / 2},{y - 6} {x + w},{y + 2} L{x + w},{y + h + 2} Z"
    o = []
    if open_:
        # the doorway open on the guardroom's stair, a warm light falling in
        o.append(path_(shape, "#3a2a22"))
        o.append(uk.vgradient(x, y, w, h, [(0, "#ffd090", 0.8), (0.7, "#c07040", 0.5), (1, "#201410", 0.9)]))
        for k in range(5):
            sy = y + 20 + k * 13
            o.append(f'<path d="M{x + 2},{sy} h{w - 4} v3 h-{w - 4} Z" fill="#8a6a50" opacity="0.8"/>')
        # the door swung back against the wall, seen edge-on
        o.append(path_(f"M{x - 4},{y + h} L{x - 4},{y + 12} L{x + 2},{y + 10} L{x + 2},{y + h + 1} Z", "#5a3820",
                       'stroke="#120a06" stroke-width="0.8"'))
        o.append(f'<path d="M{x - 4},{y + 30} h6 M{x - 4},{y + 64} h6" stroke="#2a2226" stroke-width="2"/>')
    else:
        o += [uk.clip("doorshape", path_(shape, "#000")), '<g clip-path="url(#doorshape)">']
        o += uk.oak_door(x, y - 6, w, h + 10, arch=False, colour="#5e3a22", lit="#b07c4a", heavy=1.5, planks=4)
        o.append('</g>')
        o.append(path_(shape, "none", 'stroke="#120a06" stroke-width="1"'))
        # the lock, and a spy-hole with its little grating
        o.append(f'<rect x="{x + 4}" y="{y + h * 0.5}" width="6" height="8" fill="#2e2628" stroke="#0a0808" '
                 'stroke-width="0.5"/>')
        o.append(f'<path d="M{x + 7},{y + h * 0.5 + 3} v3" stroke="#0a0808" stroke-width="1.2"/>')
        o.append(f'<rect x="{x + 10}" y="{y + 20}" width="10" height="7" fill="#0a0606"/>')
        for k in range(1, 3):
            o.append(f'<line x1="{x + 10 + 3.3 * k:.1f}" y1="{y + 20}" x2="{x + 10 + 3.3 * k:.1f}" y2="{y + 27}" '
                     'stroke="#6a5a58" stroke-width="0.8"/>')
    # the stone jamb round it
    o.append(path_(f"M{x - 2},{y + h + 1} L{x - 2},{y + 13} Q{x + w / 2},{y - 9} {x + w + 2},{y}", "none",
                   'stroke="#a8988a" stroke-width="2.6"'))
    return o


GRID = [(24, 214), (86, 214), (80, 236), (16, 236)]


def grid(open_):
    o = []
    if open_:
        # lifted off and laid aside, leaning on the hole's left edge
        ps = [(12, 206), (30, 201), (26, 236), (12, 238)]
        o.append(poly(ps, "none", 'stroke="#0a0808" stroke-width="2.4"'))
        o.append(poly(ps, "none", 'stroke="#4a4248" stroke-width="1.3"'))
        for t in (0.33, 0.66):
            a = (uk.lerp(12, 30, t), uk.lerp(206, 201, t))
            b = (uk.lerp(12, 26, t), uk.lerp(238, 236, t))
            o.append(f'<line x1="{a[0]:.1f}" y1="{a[1]:.1f}" x2="{b[0]:.1f}" y2="{b[1]:.1f}" stroke="#4a4248" '
                     'stroke-width="1.2"/>')
        o.append('<line x1="14" y1="216" x2="28" y2="213" stroke="#4a4248" stroke-width="1.2"/>')
        o.append('<line x1="13" y1="226" x2="27" y2="224" stroke="#4a4248" stroke-width="1.2"/>')
        o.append('<path d="M13,207 L29,202" stroke="#b0a0a0" stroke-width="0.5"/>')
        # a rope ladder's top tied to a ring, going down into the dark
        o.append('<path d="M56,214 L54,236 M66,214 L66,236" stroke="#9a7a4a" stroke-width="1.2"/>')
        for k in range(4):
            o.append(f'<path d="M{55 - k * 0.4:.1f},{218 + k * 5} h11" stroke="#b08a58" stroke-width="1.1"/>')
    else:
        # a frame of iron across the hole, its bars foreshortened, the lock at the front
        o.append(poly(GRID, "none", 'stroke="#080608" stroke-width="3"'))
        o.append(poly(GRID, "none", 'stroke="#3e363c" stroke-width="1.8"'))
        for k in range(1, 7):
            t = k / 7
            a = (uk.lerp(24, 86, t), 214)
            b = (uk.lerp(16, 80, t), 236)
            o.append(f'<line x1="{a[0]:.1f}" y1="{a[1]}" x2="{b[0]:.1f}" y2="{b[1]}" stroke="#080608" stroke-width="2.2"/>')
            o.append(f'<line x1="{a[0]:.1f}" y1="{a[1]}" x2="{b[0]:.1f}" y2="{b[1]}" stroke="#4a4248" stroke-width="1.2"/>')
        for t in (0.33, 0.66):
            y = 214 + 22 * t
            x0, x1 = uk.lerp(24, 16, t), uk.lerp(86, 80, t)
            o.append(f'<line x1="{x0:.1f}" y1="{y:.1f}" x2="{x1:.1f}" y2="{y:.1f}" stroke="#080608" stroke-width="2.2"/>')
            o.append(f'<line x1="{x0:.1f}" y1="{y:.1f}" x2="{x1:.1f}" y2="{y:.1f}" stroke="#4a4248" stroke-width="1.2"/>')
        o.append('<path d="M24,213.4 L86,213.4" stroke="#c8b8b0" stroke-width="0.6"/>')
        o.append('<rect x="44" y="233" width="8" height="6" rx="1" fill="#2a2226" stroke="#0a0808" stroke-width="0.6"/>')
        o.append('<path d="M46,233 a2,2.4 0 0 1 4,0" stroke="#6a6068" stroke-width="1" fill="none"/>')
        o.append('<path d="M48,235 v2" stroke="#0a0808" stroke-width="1"/>')
    return o


def torch(frame):
    """The torch in its iron bracket: three flames, or out (frame 3) with a thread of smoke."""
    x, y = TORCH
    o = ['<path d="M130,92 h12 l-2,4 h-8 Z" fill="#2a2224" stroke="#0a0808" stroke-width="0.5"/>',
         '<path d="M136,92 v-6" stroke="#2a2224" stroke-width="2"/>']
    if frame < 3:
        o += uk.torch(x, y, frame)
    else:
        o.append(f'<path d="M{x - 2.2},{y + 2} L{x - 1.6},{y + 16} h3.2 L{x + 2.2},{y + 2} Z" fill="#4a3020" '
                 'stroke="#0a0808" stroke-width="0.5"/>')
        o.append(f'<ellipse cx="{x}" cy="{y + 1.5}" rx="2.6" ry="1.2" fill="#1a1010"/>')
        o.append(f'<circle cx="{x - 0.6}" cy="{y + 1.2}" r="0.6" fill="#c04010"/>')
        o.append(f'<path d="M{x},{y} q3,-6 -1,-12 q-3,-6 2,-12" stroke="#5a5058" stroke-width="1.6" fill="none" '
                 'opacity="0.7"/>')
    return o


def straw_heap(r):
    """The heap of straw in front, where a prisoner sleeps."""
    rr = random.Random(2121)
    ps = jagged([(152, 240), (160, 226), (176, 218), (200, 215), (226, 218), (242, 228), (248, 240)], rr, 1.6, 4)
    o = [poly(ps, "#b89048", 'filter="url(#grain)"')]
    colours = ("#f8e098", "#e0b860", "#c09040", "#fff0b0", "#8a6a30")
    for _ in range(260):
        x = rr.uniform(156, 244)
        top = 240 - 24 * max(0.0, 1 - ((x - 200) / 46) ** 2)
        y = rr.uniform(top + 1, 239)
        a = rr.uniform(-1.2, 1.2)
        l = rr.uniform(3, 8)
        x2 = min(249, max(151, x + l * math.cos(a)))
        y2 = min(239.5, y - abs(l * math.sin(a)) * 0.6)
        o.append(f'<line x1="{x:.1f}" y1="{y:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{rr.choice(colours)}" '
                 'stroke-width="0.7"/>')
    o.append(uk.vgradient(150, 214, 100, 26, [(0, "#000000", 0), (1, "#000000", 0.2)]))
    return o


def light(frame=0, door_open=False):
    if frame == 3:
        # the torch out: only the grey of the window and a glow of embers
        pools = [uk.pool(206, 32, 70, "#5a6a98", 0.55), uk.pool(136, 72, 40, "#803018", 0.5),
                 uk.pool(130, 190, 200, "#3a3448", 0.5, squash=0.5)]
        return uk.lightmap("#1c1822", pools)
    strength = (1.0, 0.92, 1.06)[frame]
    pools = [
        uk.pool(TORCH[0], TORCH[1] + 4, 170, "#ffa860", strength, squash=0.9),
        uk.pool(TORCH[0] + 10, 196, 150, "#ffb070", 0.75 * strength, squash=0.45),
        uk.pool(270, 130, 90, "#d09060", 0.55 * strength, squash=1.6),
        uk.pool(206, 32, 40, "#8a9ac8", 0.6),
        uk.pool(44, 200, 90, "#8a6a70", 0.5, squash=0.6),
    ]
    if door_open:
        pools.append(uk.pool(DOOR_LIGHT[0], DOOR_LIGHT[1] + 20, 70, "#ffc880", 0.9, squash=1.4))
    return uk.lightmap("#2a2430", pools)


def emissive(frame=0):
    if frame == 3:
        return [uk.glow(TORCH[0], TORCH[1] + 1, 6, "#ff5020", 0.5)]
    o = uk.flame(TORCH[0], TORCH[1] + 1, 13, frame)
    o.append(uk.glow(TORCH[0], TORCH[1] - 6, 36, "#ffb060", 0.55))
    return o


def scene(door_open=False, grid_open=False, frame=0, layers=True):
    r = random.Random(2121)
    body = back_wall(r) + right_wall(r) + chains(r) + floor(r) + hole() + stairs(r)
    if layers:
        body += door(door_open) + grid(grid_open) + torch(frame) + straw_heap(r)
    return body + light(frame, door_open) + emissive(frame)


# ------------------------------------------------------------------ the jailer
LEATHER = ("#b08a60", "#7a5634", "#52361e", "#24160a")
RED_SHIRT = ("#e07060", "#a83a2c", "#70201a", "#300c08")
GINGER = ("#e8a060", "#b86a30", "#7a4018", "#301808")
CELL = (32, 56)


class JailerRig(pf.PalaceRig):
    """The palace rig with his ring of keys, and with the scroll open in his hands
    while he reads (fig.reading), rolled under his arm while he walks."""

    def build(self):
        super().build()
        # the belly bulging under the jerkin, fat from the side too (the torso's
        # parts keep their order, so it is left out when he shows his back)
        if not getattr(self.fig, "back_turned", False):
            self.add("sph", "coat", "torso", "belly", after="belt", c=self.body((0.0, 29.0, 3.0)), r=4.4)
        up.key_ring(self)
        if getattr(self.fig, "reading", False):
            up.scroll(self)
        else:
            h = self.handL
            self.add("cap", "held", "armL", "rolled", a=add(h, (0.4, 0.6, 1.6)), b=add(h, (0.4, 0.6, -2.6)), r=1.0)
        return self.parts


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def render(fig, direction, pose):
    """One frame in palette indices, as the palace's people are drawn, with his rig."""
    fig.check()
    cam = figure.Camera(fig)
    rig = JailerRig(fig, figure.YAW[direction], pose)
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


def jailer(cast):
    """Fat, under a leather cap, a ginger beard, a red shirt under a
    leather jerkin, boots: set apart from the palace's guards by his bulk."""
    fig = cast.person(cell=CELL, clothes="tunic", hat="cap", hair="short", beard="short", girth=1.55, scale=0.94,
                      materials=dict(skin=ek.SKIN, hair=GINGER, coat=LEATHER, trim=RED_SHIRT,
                                     legs=ek.BLACK_CLOTH, boots=ek.BOOT_BLACK, hat=LEATHER, hat_trim=LEATHER,
                                     held=pf.PAPER, held_trim=ek.WOOD))
    fig.limb = 1.25
    return fig


def jailer_sets(cast):
    fig = jailer(cast)
    sets = {}
    for d in ("U", "R", "D", "L"):
        fig.back_turned = d == "U"
        cells = [cast.rgba(render(fig, d, pf.Pose(phase=2 * math.pi * f / 9, walking=f > 0))) for f in range(9)]
        sets["JL" + d] = ek.strip(cells)
    fig.reading = True
    fig.back_turned = True
    back = [cast.rgba(render(fig, "UR", pf.Pose(paw=0.9, hold_up=0.7))),          # back turned, reading
            cast.rgba(render(fig, "UR", pf.Pose(paw=1.0, hold_up=0.8, nod=0.5)))]  # nose in the scroll
    fig.back_turned = False
    aloud = cast.rgba(render(fig, "L", pf.Pose(paw=0.9, hold_up=0.7, talk=0.3)))  # reading it out to the cell
    sets["JLA"] = ek.strip(back + [aloud])
    return sets


def main(argv):
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        rd = uk.Renderer(work)
        lit = rd.render(scene())
        r = random.Random(2121)
        pieces = {
            "dungeon": [uk.whole(rd.render(scene(layers=False)))],
            "door": [uk.cut("door", lit, rd.mask(door(False)), RECTS["door"]),
                     uk.cut("door", rd.render(scene(door_open=True)), rd.mask(door(True)), RECTS["door"])],
            "grid": [uk.cut("grid", lit, rd.mask(grid(False)), RECTS["grid"]),
                     uk.cut("grid", rd.render(scene(grid_open=True)), rd.mask(grid(True)), RECTS["grid"])],
            "torch": [uk.cut("torch", rd.render(scene(frame=f)), rd.mask(torch(f)), RECTS["torch"]) for f in range(4)],
            "straw": [uk.cut("straw", lit, rd.mask(straw_heap(r)), RECTS["straw"])],
        }
        for name, frames in pieces.items():
            uk.save_frames(out, name, frames)
    cast = pf.Cast()
    sets = jailer_sets(cast)
    for name, strip in sets.items():
        Image.fromarray(strip, "RGBA").save(os.path.join(out, name + ".png"))
    if "--preview" in argv:
        dest = argv[argv.index("--preview") + 1]
        canvas = uk.compose([(RECTS[n], pieces[n][0]) for n in ("dungeon", "door", "grid", "torch")])
        cell = sets["JLA"][:, :CELL[0]]
        m = cell[..., 3] > 0
        canvas[126:126 + CELL[1], 196:196 + CELL[0]][m] = cell[m]
        x, y, w, h = RECTS["straw"]
        fr = pieces["straw"][0]
        m = fr[..., 3] > 0
        canvas[y:y + h, x:x + w][m] = fr[m]
        uk.preview(canvas, dest, heroes=[(134, 201, "MU"), (54, 211, "MD"), (182, 177, "MR"), (274, 61, "MR"),
                                         (268, 190, "MU")])
        allsets = np.concatenate([sets[k] for k in ("JLD", "JLL", "JLU", "JLR")], axis=0)
        Image.fromarray(allsets, "RGBA").resize((allsets.shape[1] * 4, allsets.shape[0] * 4), Image.NEAREST).save(
            dest.replace(".png", "_jailer.png"))
        a = sets["JLA"]
        Image.fromarray(a, "RGBA").resize((a.shape[1] * 4, a.shape[0] * 4), Image.NEAREST).save(
            dest.replace(".png", "_reading.png"))


if __name__ == "__main__":
    main(sys.argv)
