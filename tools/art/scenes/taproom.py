#!/usr/bin/python3
"""Paints the drinking house inside (RES00.VOL / SZ06.SZN): a low smoky taproom of
dark logs, lit by a lamp and the street door. The counter with its casks and jugs
at the back, the stove in the corner, the priest's bench by the back wall; the
street door in the right wall; two heavy tables in front (the left one cut by
many knives, one stuck in it; the right one with a pot of milk), drunks snoring
under the left one. Its people: the guard at the door (walking sets), the
talkative man at the left table, the unfrocked priest dozing over his mug, the
singer on a barrel with his gusli.
usage: taproom.py OUTDIR [--whole PNG]"""
import math
import sys

import numpy as np

import town_kit as tk
import townsfolk_kit as tf
from town_kit import mix, poly, lerp
from townsfolk_kit import Arm, TownPose, rad

RECTS = tk.rects("RES00.VOL", "SZ06.SZN")
ms = tk.ms
BACK_Y = 148.0           # the foot of the back wall
RIGHT_WALL = ((300.0, 240.0), (266.0, BACK_Y))   # the right wall's foot, front and back
LAMP = (150.0, 70.0)


def right_wall_x(y):
    """Where the right wall's foot is at floor height y."""
    (xf, yf), (xb, yb) = RIGHT_WALL
    return lerp(xb, xf, (y - yb) / (yf - yb))


# ---- The room -----------------------------------------------------------------------------

def back_wall():
    o = [f'<rect x="0" y="0" width="320" height="{BACK_Y}" fill="#3a2820"/>']
    o += ms.log_wall_front(-10, 330, 0, BACK_Y, 7.0, "#6a4a34", "#2e1e18", ends=False)
    o.append(f'<rect x="0" y="0" width="320" height="{BACK_Y}" fill="#1a1014" opacity="0.35"/>')
    # Soot under the ceiling, and the ceiling beams.
    o.append('<rect x="0" y="0" width="320" height="40" fill="url(#shadeDown)" transform="rotate(180 160 20)" opacity="0.9"/>')
    for x in (-10, 96, 204, 310):
        o.append(f'<rect x="{x}" y="0" width="12" height="10" fill="#241612"/>')
    o.append('<rect x="0" y="8" width="320" height="6" fill="#2e1c16"/>')
    # A small window with daylight, and the icon corner with its lamp.
    o.append('<rect x="34" y="46" width="22" height="20" fill="#f0d8a0" stroke="#1c120e" stroke-width="2"/>')
    o.append('<path d="M45,46 v20 M34,56 h22" stroke="#3a2820" stroke-width="1.4"/>')
    o.append('<polygon points="34,66 56,66 74,120 16,120" fill="#f0d8a0" opacity="0.10"/>')
    o.append('<rect x="8" y="20" width="12" height="15" fill="#d8a840" stroke="#3a2410" stroke-width="0.8"/>')
    o.append('<rect x="10" y="22" width="8" height="11" fill="#5a2a1c"/>')
    o.append('<circle cx="14" cy="26" r="2" fill="#e8c890"/>')
    o.append('<circle cx="14" cy="40" r="1.5" fill="#ff9040"/>')
    return o


def stove():
    """The big white stove in the back left corner, its mouth glowing."""
    o = []
    x0, x1, top = 62.0, 104.0, 62.0
    o.append(f'<rect x="{x0}" y="{top}" width="{x1-x0}" height="{BACK_Y-top+2}" fill="#d8ccb8" filter="url(#plaster)"/>')
    o.append(f'<rect x="{x1-12}" y="{top}" width="12" height="{BACK_Y-top+2}" fill="#8a7e70" opacity="0.6"/>')
    o.append(f'<rect x="{x0-3}" y="{top-6}" width="{x1-x0+6}" height="7" fill="#c8bca8" stroke="#4a3e34" stroke-width="0.5"/>')
    o.append(f'<rect x="{x0+14}" y="{top-30}" width="12" height="26" fill="#c8bca8" stroke="#4a3e34" stroke-width="0.5"/>')
    o.append(f'<path d="M{x0+10},{BACK_Y-10} v-14 a8,8 0 0 1 16,0 v14 Z" fill="#1a0c08"/>')
    o.append(f'<path d="M{x0+12},{BACK_Y-10} v-8 a6,6 0 0 1 12,0 v8 Z" fill="#e86020" opacity="0.8" filter="url(#blur1)"/>')
    o.append(f'<ellipse cx="{x0+18}" cy="{BACK_Y-12}" rx="12" ry="8" fill="#ff9040" opacity="0.25" filter="url(#blur4)"/>')
    o += ms.pot(x0 + 32, top - 6, 8, 8, col="#6a5a50")
    return o


def counter():
    """The counter across the back right: casks on a rack behind, shelves of jugs."""
    o = []
    x0, x1 = 160.0, 262.0
    # Shelves on the wall with jugs, mugs and a samovar.
    for y in (58.0, 80.0):
        o.append(f'<rect x="{x0+6}" y="{y}" width="{x1-x0-14}" height="3" fill="#5a3a24" stroke="#1c120c" stroke-width="0.4"/>')
    rnd = tk.rnd(91)
    for k in range(8):
        x = x0 + 12 + k * 11
        o += ms.pot(x, 58, 6 + rnd.uniform(-1, 2), 8 + rnd.uniform(-1, 3), col=rnd.choice(["#a85a30", "#7a6a58", "#3a6a4a"]))
        o.append(f'<rect x="{x-2}" y="74" width="4" height="6" rx="1" fill="{rnd.choice(["#c8a060", "#8a5a30"])}" stroke="#2a1a10" stroke-width="0.4"/>')
    o += ms.samovar(x1 - 14, 80, 1.2)
    # Casks on their rack.
    for k, x in enumerate((x0 + 18, x0 + 44, x0 + 70)):
        o.append(f'<ellipse cx="{x}" cy="104" rx="12" ry="11" fill="#7a4a28" stroke="#2a160c" stroke-width="0.6" filter="url(#grain)"/>')
        o.append(f'<ellipse cx="{x}" cy="104" rx="8" ry="7" fill="none" stroke="#3a3038" stroke-width="1.2"/>')
        o.append(f'<ellipse cx="{x-3}" cy="100" rx="4" ry="3" fill="#c89060" opacity="0.45"/>')
        o.append(f'<rect x="{x-1.5}" y="112" width="3" height="4" fill="#9a9aa8"/>')
    # The counter: a plank top over a panelled front.
    o += ms.counter(x0, x1, 124, BACK_Y, depth=6)
    o.append(f'<rect x="{x0}" y="128" width="{x1-x0}" height="2" fill="#2a1810"/>')
    for k in range(4):
        o.append(f'<rect x="{x0+6+k*24}" y="132" width="18" height="12" fill="none" stroke="#3a2418" stroke-width="0.8"/>')
    o.append(f'<rect x="{x0+30}" y="116" width="7" height="8" rx="2" fill="#c8a060" stroke="#2a1a10" stroke-width="0.4"/>')
    o.append(f'<ellipse cx="{x0+60}" cy="121" rx="7" ry="2" fill="#e8e0d0" stroke="#5a4a3a" stroke-width="0.4"/>')   # a plate
    return o


def priest_corner():
    """The bench by the back wall where the priest dozes, a barrel for his table."""
    o = []
    o.append(f'<rect x="108" y="{BACK_Y-16}" width="42" height="4" fill="#6a4a30" stroke="#1c120c" stroke-width="0.5"/>')
    for x in (112, 144):
        o.append(f'<rect x="{x}" y="{BACK_Y-12}" width="3" height="13" fill="#4a3020"/>')
    o += ms.barrel(140, BACK_Y + 4, 14, 18)
    o.append('<rect x="137" y="126" width="5" height="6" rx="1" fill="#8a6a44" stroke="#2a1a10" stroke-width="0.4"/>')
    return o


def right_wall():
    """The right wall receding to the back, the street door in it, daylight outside."""
    o = []
    (xf, yf), (xb, yb) = RIGHT_WALL
    o.append(poly([(xb, 0), (330, 0), (330, 240), (xf, yf), (xb, yb)], "#4a3226"))
    o += ms.log_wall_side((xb, 0), (xb, yb), (330, 0), (330, 240), 22, "#5a3e2e", edge_dark="#1e120e", hl_op=0.18)
    # The door: y from 176 (back) to 226 (front) along the wall's foot.
    d0, d1 = 176.0, 226.0
    xa, xc = right_wall_x(d0), right_wall_x(d1)
    top_a, top_c = d0 - 58, d1 - 74
    o.append(poly([(xa, d0), (xa, top_a), (xc, top_c), (xc, d1)], "#f4dca0"))
    o.append(poly([(xa + 3, d0 - 2), (xa + 3, top_a + 6), (xc - 2, top_c + 10), (xc - 2, d1 - 4)], "#c8d8e8", 'opacity="0.5"'))
    o.append(poly([(xa, d0), (xa, top_a), (xc, top_c), (xc, d1)], "none", 'stroke="#2a1810" stroke-width="2.5"'))
    o.append(poly([(xa - 2, d0 + 2), (xc - 6, d1 + 2), (xc - 30, d1 + 14), (xa - 30, d0 + 10)], "#f4dca0", 'opacity="0.18" filter="url(#blur1)"'))
    # The door leaf, swung open into the room.
    leaf = [(xa, d0), (xa, top_a), (xa - 18, top_a + 4), (xa - 18, d0 + 4)]
    o += ms.planks(leaf, 3, "#6a4a30", dirn="v", line="#1c120c")
    return o


def floor():
    o = [f'<rect x="0" y="{BACK_Y}" width="320" height="{240-BACK_Y}" fill="#4a3426"/>']
    rnd = tk.rnd(93)
    # Floor boards running toward the back.
    for k in range(22):
        x = -40 + k * 18
        o.append(f'<line x1="{x}" y1="240" x2="{lerp(x, 160, 0.55):.1f}" y2="{BACK_Y}" stroke="#2a1c14" stroke-width="0.8"/>')
        o.append(f'<line x1="{x+1}" y1="240" x2="{lerp(x, 160, 0.55)+0.6:.1f}" y2="{BACK_Y}" stroke="#7a5a40" stroke-width="0.4" opacity="0.6"/>')
    o.append(f'<rect x="0" y="{BACK_Y}" width="320" height="{240-BACK_Y}" fill="#5a4030" opacity="0.3" filter="url(#grain)"/>')
    for _ in range(20):
        x, y = rnd.uniform(0, 300), rnd.uniform(BACK_Y + 6, 236)
        o.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rnd.uniform(2,5):.1f}" ry="1.2" fill="#2a1a10" opacity="0.4"/>')
    o.append(f'<rect x="0" y="{BACK_Y-2}" width="320" height="4" fill="#1a100c" opacity="0.6"/>')
    return o


def light():
    """The lamp hanging from the beam, its warm pool on the room, smoke in the air."""
    o = []
    lx, ly = LAMP
    o.append(f'<line x1="{lx}" y1="14" x2="{lx}" y2="{ly-6}" stroke="#1a1010" stroke-width="0.8"/>')
    o.append(f'<path d="M{lx-4},{ly-6} h8 l2,8 h-12 Z" fill="#8a6a3a" stroke="#2a1a10" stroke-width="0.5"/>')
    o.append(f'<ellipse cx="{lx}" cy="{ly+3}" rx="3" ry="2" fill="#ffe090"/>')
    o.append(f'<ellipse cx="{lx}" cy="{ly+30}" rx="120" ry="80" fill="#ffb050" opacity="0.13" filter="url(#blur4)"/>')
    o.append(f'<ellipse cx="{lx}" cy="{ly+4}" rx="16" ry="12" fill="#ffd070" opacity="0.35" filter="url(#blur4)"/>')
    for k in range(5):
        o.append(f'<ellipse cx="{40+k*60}" cy="{30+(k%2)*14}" rx="50" ry="9" fill="#b8a8a0" opacity="0.08" filter="url(#blur4)"/>')
    o.append('<rect x="0" y="160" width="320" height="80" fill="url(#vignette)"/>')
    return o


def singer_barrel():
    """The barrel the singer sits on, by the counter's end."""
    return tk.shadow_ellipse(257, 161, 14, 2.4) + ms.barrel(257, 161, 20, 24)


def room_picture():
    return (back_wall() + floor() + stove() + counter() + priest_corner() + right_wall() + singer_barrel()
            + light())


# ---- The tables, the knife, the pot, the drunks ----------------------------------------------------

LEFT_TABLE = (-6.0, 98.0, 190.0)    # x from, x to, the near edge of its top
RIGHT_TABLE = (152.0, 236.0, 196.0)


def table(x0, x1, edge, cuts, seed):
    """A heavy table seen from above in front: its top, its thick near edge, two
    legs going down out of the picture, a bench behind it."""
    o = []
    depth = 14.0
    top = [(x0 + 4, edge - depth), (x1 - 4, edge - depth), (x1, edge), (x0, edge)]
    o += ms.planks(top, 3, "#9a6a40", dirn="s", line="#3a2214")
    o.append(poly(top, "url(#cylL)", 'opacity="0.35"'))
    o.append(f'<rect x="{x0}" y="{edge}" width="{x1-x0}" height="7" fill="#6a4224" stroke="#24140a" stroke-width="0.6" filter="url(#grain)"/>')
    o.append(f'<rect x="{x0}" y="{edge}" width="{x1-x0}" height="1" fill="#e8b880" opacity="0.6"/>')
    for lx in (x0 + 6, x1 - 14):
        o.append(f'<rect x="{lx}" y="{edge+7}" width="8" height="{240-edge}" fill="#5a361c" stroke="#24140a" stroke-width="0.6"/>')
        o.append(f'<rect x="{lx}" y="{edge+7}" width="2.4" height="{240-edge}" fill="#c08a58" opacity="0.5"/>')
    rnd = tk.rnd(seed)
    for _ in range(cuts):
        x, y = rnd.uniform(x0 + 8, x1 - 8), rnd.uniform(edge - depth + 2, edge - 2)
        a = rnd.uniform(-0.6, 0.6)
        o.append(f'<line x1="{x:.1f}" y1="{y:.1f}" x2="{x+5*math.cos(a):.1f}" y2="{y+2*math.sin(a):.1f}" stroke="#3a2010" stroke-width="0.6"/>')
    return o


def left_table():
    x0, x1, edge = LEFT_TABLE
    o = table(x0, x1, edge, 26, 95)
    o += ms.pot(30, edge - 6, 7, 8, col="#8a6a44")    # the man's mug
    o.append(f'<ellipse cx="56" cy="{edge-5}" rx="6" ry="2" fill="#d8c8a8" stroke="#4a3a2a" stroke-width="0.4"/>')
    return o


def right_table():
    x0, x1, edge = RIGHT_TABLE
    o = table(x0, x1, edge, 6, 96)
    o.append(f'<ellipse cx="{x0+60}" cy="{edge-6}" rx="7" ry="2" fill="#d8c8a8" stroke="#4a3a2a" stroke-width="0.4"/>')
    o.append(f'<path d="M{x0+56},{edge-7} q4,-3 8,0" fill="none" stroke="#8a4a2a" stroke-width="1"/>')   # a crust of bread
    return o


KNIFE = (84.0, 178.0)
MILK = (186.0, 190.0)


def knife(taken):
    o = []
    x, y = KNIFE
    if taken:
        o.append(f'<line x1="{x-1}" y1="{y+6}" x2="{x+2}" y2="{y+6}" stroke="#2a1408" stroke-width="1"/>')   # the slit it left
        return o
    o.append(f'<path d="M{x},{y+6} l1.2,-7 l1.4,0 l-0.6,7 Z" fill="#c8ccd8" stroke="#3a3a44" stroke-width="0.4"/>')
    o.append(f'<rect x="{x+0.4}" y="{y-6}" width="2.6" height="6" rx="0.8" fill="#5a3418" stroke="#1a0c04" stroke-width="0.4"/>')
    o.append(f'<rect x="{x-0.4}" y="{y-1.2}" width="4.2" height="1.2" fill="#9a9aa8"/>')
    return o


def milk(taken):
    o = []
    x, y = MILK
    if taken:
        o.append(f'<ellipse cx="{x}" cy="{y}" rx="4.6" ry="1.4" fill="none" stroke="#e8e4d8" stroke-width="0.6" opacity="0.7"/>')
        return o
    o += ms.pot(x, y + 1, 10, 12, col="#a86a40")
    o.append(f'<ellipse cx="{x}" cy="{y-10}" rx="3.6" ry="1.2" fill="#fffaf0" stroke="#8a6a50" stroke-width="0.4"/>')
    o.append(f'<path d="M{x-5},{y-9} q-2,-1 -1,1" fill="none" stroke="#f0ece0" stroke-width="0.8"/>')
    return o


PIECES = {
    "room": lambda: [room_picture()],
    "left": lambda: [left_table()],
    "right": lambda: [right_table()],
    "knife": lambda: [knife(False), knife(True)],
    "milk": lambda: [milk(False), milk(True)],
}

# ---- The people ---------------------------------------------------------------------------------------


def guard():
    """The drinking house's guard: a green kaftan, a tall fur hat, a moustache, a
    sabre at his side."""
    return tf.person(dict(skin=tf.SKIN, hair=tf.HAIR_BROWN, coat=tf.GREEN, trim=tf.GOLD, legs=tf.DARK_GREY,
                          boots=tf.BLACK, hat=tf.BROWN, hat_trim=tf.DARK_GREEN, held=tf.BLACK, held_trim=tf.GOLD),
                     clothes="kaftan", hat="fur_hat", moustache=True, held="sabre", cell=(28, 56), feet=(14.0, 53.6))


def talker():
    """The talkative man: red-haired and bearded, a blue shirt."""
    return tf.person(dict(skin=tf.SKIN_RUDDY, hair=tf.HAIR_RED, coat=tf.BLUE, trim=tf.RED, legs=tf.BROWN,
                          boots=tf.BLACK), clothes="tunic", beard="short", cell=(32, 56), feet=(16.0, 53.6))


def priest():
    """The unfrocked priest: a shabby black cassock, long grey hair and beard."""
    return tf.person(dict(skin=tf.SKIN, hair=tf.HAIR_GREY, coat=tf.DARK_GREY, trim=tf.BLACK, legs=tf.BLACK,
                          boots=tf.BLACK, held=tf.WOOD, held_trim=tf.WOOD),
                     clothes="long_coat", hair="long", beard="long", belt=False, held="cup", cell=(32, 56),
                     feet=(16.0, 53.6))


def singer():
    """The singer: a young man with straw-coloured hair, a red shirt, a gusli on his knees."""
    return tf.person(dict(skin=tf.SKIN, hair=tf.HAIR_STRAW, coat=tf.RED, trim=tf.GOLD, legs=tf.BLUE, boots=tf.BROWN,
                          held=tf.HONEY, held_trim=tf.LINEN), clothes="tunic", held="gusli", cell=(32, 60),
                     feet=(16.0, 57.6))


def drunk(colour, hair):
    return tf.person(dict(skin=tf.SKIN_RUDDY, hair=hair, coat=colour, trim=tf.BROWN, legs=tf.GREY, boots=tf.BLACK),
                     clothes="tunic", beard="short", cell=(40, 44), feet=(20.0, 41.6))


def drunks_frames():
    """Two drunks slumped on the floor under the left table, heads sunk; three
    frames of snoring."""
    one = drunk(tf.BROWN, tf.HAIR_BLACK)
    two = drunk(tf.RUST, tf.HAIR_STRAW)
    frames = []
    for k in range(3):
        canvas = np.zeros((48, 100, 4), np.uint8)
        a = tf.to_rgba(tf.render(one, "DR", TownPose(sit=3.0, nod=rad(38 + 6 * (k == 1)), bow=0.3,
                                                     arms={"L": Arm(rad(30), rad(40)), "R": Arm(rad(20), rad(30))})))
        b = tf.to_rgba(tf.render(two, "DL", TownPose(sit=3.0, nod=rad(44 + 6 * (k == 2)), bow=0.45,
                                                     arms={"L": Arm(rad(40), rad(50)), "R": Arm(rad(10), rad(20))})))
        for img, x in ((a, 6), (b, 44)):
            m = img[..., 3] > 0
            canvas[2:46, x:x + 40][m] = img[m]
        if k == 2:   # a snore bubble
            yy, xx = np.ogrid[:48, :100]
            ring = (np.abs(np.hypot(xx - 60, yy - 8) - 3.2) < 0.9)
            canvas[ring] = (230, 240, 255, 255)
        frames.append(canvas)
    return frames


def guard_sets():
    fig = guard()
    sets = {}
    for name, direction, frames in (("GDU", "U", 7), ("GDR", "R", 9), ("GDD", "D", 7), ("GDL", "L", 9)):
        sets[name] = [tf.to_rgba(tf.render(fig, direction, TownPose(**vars(tf.figure.pose_for("walk", f, frames)))))
                      for f in range(frames)]
    return sets


def talker_set():
    """Seated behind his table, talking with his hands."""
    fig = talker()
    return [tf.to_rgba(tf.render(fig, "DR", TownPose(sit=11.0, talk=math.sin(2 * math.pi * k / 4), reach=0.3)))
            for k in range(4)]


def priest_set():
    """Dozing on his bench over his mug: the head up, sinking, sunk."""
    fig = priest()
    arms = {"L": Arm(rad(44), rad(50)), "R": Arm(rad(46), rad(62))}
    return [tf.to_rgba(tf.render(fig, "D", TownPose(sit=11.0, nod=rad(a), arms=arms))) for a in (8, 22, 34)]


def singer_set():
    """Sitting on a barrel, plucking the gusli on his knees."""
    fig = singer()
    poses = [TownPose(sit=16.0, arms={"L": Arm(rad(44), rad(40)), "R": Arm(rad(40 + 10 * math.sin(k * math.pi / 2)),
                                                                          rad(50 + 8 * math.cos(k * math.pi / 2)))})
             for k in range(4)]
    return [tf.to_rgba(tf.render(fig, "DL", p)) for p in poses]


def main(argv):
    out = argv[1]
    whole = argv[argv.index("--whole") + 1] if "--whole" in argv else None
    pieces = {name: make() for name, make in PIECES.items()}
    tk.paint(out, RECTS, pieces, back="room", whole=whole)
    tk.save_picture(out, "drunks", RECTS["drunks"], drunks_frames(), at=(4, 192))
    for name, cells in guard_sets().items():
        tk.save_strip(out, name, cells)
    tk.save_strip(out, "TMA", talker_set())
    tk.save_strip(out, "PRA", priest_set())
    tk.save_strip(out, "SGA", singer_set())


if __name__ == "__main__":
    main(sys.argv)
