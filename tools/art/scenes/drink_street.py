#!/usr/bin/python3
"""Paints the drinking-house street (BEGIN.VOL / SZ05.SZN): a muddy street of log
houses. At the back the drinking house, its door open on a warm dark room, a
fir branch and a painted jug over the door; at the back left a narrow lane runs
away between fences to the yards behind; a log house on the right, the street
going on to the market. In front on the right a wide puddle and a broken fence.
Its people: the old soldier begging by the drinking house's wall (his cup
raised now and then) and the pig in the puddle (its ears, and its mouth when it
philosophises).
usage: drink_street.py OUTDIR [--whole PNG]"""
import math
import sys

import town_kit as tk
import townsfolk_kit as tf
from town_kit import mix, poly, lerp
from townsfolk_kit import Arm, TownPose, rad

RECTS = tk.rects("BEGIN.VOL", "SZ05.SZN")
ms = tk.ms
BASE_Y = 152.0          # the foot of the houses along the far side of the street
LANE_VP = (60.0, 112.0)  # where the lane's fences meet


# ---- The lane between fences at the back left -----------------------------------------------

def lane():
    o = []
    x0, x1 = 30.0, 84.0
    far = 0.28     # how far back the lane's visible end is

    def back(p, r=far):
        return (LANE_VP[0] + (p[0] - LANE_VP[0]) * r, LANE_VP[1] + (p[1] - LANE_VP[1]) * r)
    # Its trodden floor, and at its end a yard gate and the top of a tree.
    o.append(poly([(x0, BASE_Y + 2), back((x0, BASE_Y + 2)), back((x1, BASE_Y + 2)), (x1, BASE_Y + 2)], "#a08462",
                  'filter="url(#mud)"'))
    gx0, gx1 = back((x0 + 6, 0))[0], back((x1 - 6, 0))[0]
    gy = back((0, BASE_Y))[1]
    o += tk.tree_blobs(((LANE_VP[0] - 2, gy - 30, 11), (LANE_VP[0] + 12, gy - 22, 8)), haze=0.25)
    o.append(f'<rect x="{gx0:.1f}" y="{gy-14:.1f}" width="{gx1-gx0:.1f}" height="14" fill="#8a7460" stroke="#3a2a20" stroke-width="0.4"/>')
    o.append(f'<rect x="{LANE_VP[0]-3:.1f}" y="{gy-12:.1f}" width="7" height="12" fill="#5a4434"/>')
    o.append(f'<ellipse cx="{LANE_VP[0]+8:.1f}" cy="{gy-2:.1f}" rx="5" ry="2" fill="#b07a4a"/>')   # clay dug up in the yard
    # The fences on both sides, board by board toward the vanishing point.
    for side, xs in ((-1, x0), (1, x1)):
        n = 14
        for i in range(n):
            ta, tb = 1 - (1 - far) * i / n, 1 - (1 - far) * (i + 1) / n
            ba, bb = back((xs, BASE_Y + 2), ta), back((xs, BASE_Y + 2), tb)
            ha, hb = 34 * ta, 34 * tb
            c = mix("#a08468" if side < 0 else "#7a6250", "#4a3a30", (i % 3) * 0.12)
            o.append(poly([ba, bb, (bb[0], bb[1] - hb), (ba[0], ba[1] - ha - 1.5)], c, 'stroke="#2a1e18" stroke-width="0.35"'))
    o += tk.grass(x0, x1, BASE_Y - 1, 18, 71, height=3, spread=3)
    return o


# ---- The drinking house ---------------------------------------------------------------------------

HOUSE_X0, HOUSE_X1, EAVE_Y = 86.0, 238.0, 90.0
DOOR_X0, DOOR_X1, DOOR_TOP = 148.0, 176.0, 102.0


def drinking_house():
    o = []
    x0, x1 = HOUSE_X0, HOUSE_X1
    # The roof: long side to the street, boards gone silver, a dormer in the middle.
    roof = [(x0 - 10, EAVE_Y + 2), (x0 + 16, 42), (x1 - 16, 42), (x1 + 10, EAVE_Y + 2)]
    o += ms.planks(roof, 10, "#7a6e6c", dirn="s", line="#2e2628", hl="#f0e0d8")
    o.append(poly(roof, "url(#cylL)", 'opacity="0.25"'))
    o.append(f'<rect x="{x0+14}" y="40" width="{x1-x0-28}" height="3" fill="#4a4044"/>')
    # Two chimneys, one smoking.
    for cx, smoke in ((x0 + 36, False), (x1 - 40, True)):
        o.append(f'<rect x="{cx}" y="30" width="9" height="16" fill="#9a5a40" stroke="#3a1c14" stroke-width="0.5"/>')
        o.append(f'<rect x="{cx-1}" y="28" width="11" height="3" fill="#6a3a2a"/>')
        if smoke:
            o.append(f'<path d="M{cx+4},27 q-5,-7 1,-13 q6,-6 -1,-14" fill="none" stroke="#ece4ec" stroke-width="3" '
                     f'opacity="0.35" filter="url(#blur1)"/>')
    # The dormer over the door: a little gable with a round window.
    dx = (DOOR_X0 + DOOR_X1) / 2
    o += ms.log_wall_front(dx - 16, dx + 16, 58, EAVE_Y - 2, 3.2, "#c8965e", "#6a4630", ends=False)
    o += ms.planks([(dx, 36), (dx, 36), (dx + 20, 59), (dx - 20, 59)], 8, "#d0a068", dirn="v", line="#6a4830")
    o.append(f'<path d="M{dx-6},{EAVE_Y-6} v-12 a6,6 0 0 1 12,0 v12 Z" fill="#f2e8d4" stroke="#3a2a20" stroke-width="0.5"/>')
    o.append(f'<path d="M{dx-4.5},{EAVE_Y-6} v-11 a4.5,4.5 0 0 1 9,0 v11 Z" fill="url(#glass)"/>')
    o += tk.carved_gable((dx, 35), (dx - 22, 60), (dx + 22, 60))
    # The log walls, warm in the low sun.
    o += ms.log_wall_front(x0, x1, EAVE_Y, BASE_Y, 4.6, "#b88a5a", "#6a4630")
    o.append(f'<rect x="{x0-4}" y="{EAVE_Y-2}" width="{x1-x0+8}" height="4" fill="#6a4a34"/>')
    o.append(f'<rect x="{x0-4}" y="{EAVE_Y-2}" width="{x1-x0+8}" height="1" fill="#f0d0a0" opacity="0.6"/>')
    # Windows: small, with warm light inside and open shutters.
    for wx in (100.0, 196.0, 218.0):
        o += ms.window(wx, 106, 10, 13, frame="#f0e4cc", shutter="#8a3a2a", flower="#f0c040",
                       glass="url(#gateglow)", scale=0.8)
    # The door frame, the open door and the warm dark room behind.
    o.append(f'<rect x="{DOOR_X0-3}" y="{DOOR_TOP-3}" width="{DOOR_X1-DOOR_X0+6}" height="{BASE_Y-DOOR_TOP+3}" fill="#3a2418"/>')
    o.append(f'<rect x="{DOOR_X0}" y="{DOOR_TOP}" width="{DOOR_X1-DOOR_X0}" height="{BASE_Y-DOOR_TOP}" fill="#1c1014"/>')
    # Inside: a lamp's glow on the back wall, the counter, a keg and a jug on it.
    o.append(f'<rect x="{DOOR_X0}" y="{DOOR_TOP}" width="{DOOR_X1-DOOR_X0}" height="{BASE_Y-DOOR_TOP}" fill="url(#doorway)" opacity="0.6"/>')
    o.append(f'<ellipse cx="{DOOR_X0+9}" cy="{DOOR_TOP+14}" rx="9" ry="11" fill="#f0a040" opacity="0.35" filter="url(#blur1)"/>')
    o.append(f'<rect x="{DOOR_X0+7.5}" y="{DOOR_TOP+10}" width="3" height="4" fill="#ffe090"/>')
    o.append(f'<rect x="{DOOR_X0}" y="{BASE_Y-20}" width="{DOOR_X1-DOOR_X0}" height="4" fill="#6a4020"/>')
    o.append(f'<rect x="{DOOR_X0}" y="{BASE_Y-20}" width="{DOOR_X1-DOOR_X0}" height="1" fill="#e0a060" opacity="0.7"/>')
    o.append(f'<rect x="{DOOR_X0}" y="{BASE_Y-16}" width="{DOOR_X1-DOOR_X0}" height="16" fill="#2a1810"/>')
    o.append(f'<ellipse cx="{DOOR_X0+18}" cy="{BASE_Y-24}" rx="4" ry="4.5" fill="#8a5a30" stroke="#2a1408" stroke-width="0.4"/>')
    o.append(f'<rect x="{DOOR_X0+6}" y="{BASE_Y-26}" width="3" height="6" rx="1" fill="#b06a3a"/>')
    leaf = [(DOOR_X1, DOOR_TOP), (DOOR_X1 + 11, DOOR_TOP + 3), (DOOR_X1 + 11, BASE_Y + 2), (DOOR_X1, BASE_Y)]
    o += ms.planks(leaf, 3, "#7a5434", dirn="v", line="#2a1a12")
    o.append(poly(leaf, "url(#cylL)", 'opacity="0.4"'))
    # The threshold, two steps down to the street.
    o.append(f'<rect x="{DOOR_X0-6}" y="{BASE_Y-1}" width="{DOOR_X1-DOOR_X0+12}" height="3" fill="#6a4a30" stroke="#2a1a10" stroke-width="0.4"/>')
    # The sign: a painted board with a green jug, and the fir branch of a drinking house.
    sx0, sx1, sy = DOOR_X0 - 12, DOOR_X1 + 12, 92.0
    o.append(f'<rect x="{sx0}" y="{sy-12}" width="{sx1-sx0}" height="10" fill="#e8c860" stroke="#4a2a10" stroke-width="0.8"/>')
    o.append(f'<rect x="{sx0+1.5}" y="{sy-10.5}" width="{sx1-sx0-3}" height="7" fill="#a8281e"/>')
    o.append(f'<path d="M{dx-3},{sy-4} q-3,0 -3,-2.5 q0,-2 2,-2.5 v-1.5 h6 v1.5 q2,0.5 2,2.5 q0,2.5 -3,2.5 Z" fill="#3a9a50" stroke="#103a1a" stroke-width="0.4"/>')
    o.append(f'<path d="M{dx+4},{sy-8} q3,0 2,3" fill="none" stroke="#3a9a50" stroke-width="0.8"/>')
    for k in (-1, 1):
        o.append(f'<circle cx="{dx+k*14}" cy="{sy-7}" r="1.6" fill="#f0d050"/>')
        o.append(f'<circle cx="{dx+k*20}" cy="{sy-7}" r="1.1" fill="#f0e8d0"/>')
    rnd = tk.rnd(55)
    bx, by = DOOR_X1 + 2, DOOR_TOP - 4
    o.append(f'<line x1="{bx}" y1="{by}" x2="{bx+10}" y2="{by+10}" stroke="#4a3018" stroke-width="1.1"/>')
    for i in range(16):
        t = i / 15
        px, py = bx + 10 * t, by + 10 * t
        for s in (-1, 1):
            o.append(f'<line x1="{px:.1f}" y1="{py:.1f}" x2="{px + s*3 + rnd.uniform(-0.6, 0.6):.1f}" '
                     f'y2="{py + 3 - s*1.5:.1f}" stroke="{rnd.choice(["#2a5a2a", "#3a7a34", "#4a8a3a"])}" stroke-width="0.7"/>')
    # A barrel and an overturned bucket by the wall, the beggar's place left of the door.
    o += ms.barrel(x1 - 8, BASE_Y + 1, 11, 14)
    # The earth bank along the wall left of the door, boarded: the beggar's seat.
    o.append(f'<rect x="{x0+2}" y="{BASE_Y-11}" width="{DOOR_X0-x0-8}" height="11" fill="#6a4a30" filter="url(#grain)"/>')
    o.append(f'<rect x="{x0+2}" y="{BASE_Y-12}" width="{DOOR_X0-x0-8}" height="2.4" fill="#a07a50" stroke="#2a1a10" stroke-width="0.4"/>')
    o.append(f'<rect x="{x0+2}" y="{BASE_Y-12}" width="{DOOR_X0-x0-8}" height="0.8" fill="#f0d0a0" opacity="0.6"/>')
    for k in range(5):
        px = x0 + 6 + k * 12
        o.append(f'<rect x="{px}" y="{BASE_Y-9.6}" width="1" height="9.6" fill="#3a2818" opacity="0.7"/>')
    o.append(f'<path d="M{x0},{BASE_Y} L{x1},{BASE_Y} L{x1+18},{BASE_Y+6} L{x0+10},{BASE_Y+7} Z" fill="#2a1c30" opacity="0.25" filter="url(#soft)"/>')
    return o


# ---- The houses on both sides and the sky ------------------------------------------------------------

def right_house():
    o = []
    x0, x1 = 246.0, 330.0
    eave = 96.0
    o += ms.log_wall_front(x0, x1, eave, BASE_Y - 2, 4.4, "#a87a50", "#5e3c28", endlit="#c89a68")
    o += ms.planks([(x0 + 42, 40), (x0 + 42, 40), (x1 + 8, eave), (x0 - 8, eave)], 12, "#d8b27c", dirn="v", line="#7a5436")
    o += tk.carved_gable((x0 + 42, 39), (x0 - 9, eave + 1), (x1 + 9, eave + 1))
    o.append(f'<path d="M{x0+42},39 q-1,-6 -5,-7 q-3,0 -3,2 q2,0 3,2 q1,2 1,4 Z" fill="#c79a64" stroke="#4a3020" stroke-width="0.5"/>')
    o += ms.window(x0 + 34, 62, 12, 16, frame="#f4ecd8", shutter="#3a6ab0", flower="#f0c040")
    o += ms.window(x0 + 16, 110, 12, 15, frame="#f4ecd8", shutter="#3f7f5a")
    o += ms.window(x0 + 52, 110, 12, 15, frame="#f4ecd8", shutter="#3f7f5a")
    o.append(f'<rect x="{x0}" y="{BASE_Y-6}" width="{x1-x0}" height="4" fill="#4a3428"/>')
    return o


def left_corner():
    o = []
    # The corner of a yard fence with its gate, where the street goes on to the left.
    o += tk.picket_fence(-4, 30, 118, BASE_Y + 2, 81, lit="#a89078", dark="#5e4c40")
    o += tk.weeds(24, BASE_Y + 3, 82, scale=1.2)
    return o


def town_beyond():
    o = ['<g filter="url(#haze)">']
    o += tk.treeline(104, 5, height=5)
    o += tk.tree_blobs(((22, 98, 10), (60, 94, 9), (238, 92, 8), (300, 100, 7)), haze=0.4)
    for gx, gy, gw, col in ((40, 80, 30, "#8a7a80"), (300, 82, 28, "#7a8a7a")):
        o.append(poly([(gx - gw / 2, gy + 12), (gx, gy), (gx + gw / 2, gy + 12)], mix(col, tk.HAZE, 0.4)))
        o.append(f'<rect x="{gx-gw/2+2}" y="{gy+12}" width="{gw-4}" height="16" fill="{mix("#b89a7a", tk.HAZE, 0.45)}"/>')
    o.append('</g>')
    return o


def street():
    o = tk.dirt(BASE_Y - 8, 6)
    o.append(poly([(0, 170), (320, 168), (320, 214), (0, 222)], "#8a6a48", 'opacity="0.35" filter="url(#mud)"'))
    o += tk.ruts([[(0, 182), (110, 178), (220, 176), (320, 172)], [(0, 206), (120, 200), (230, 196), (320, 192)]])
    o += tk.puddle(70, 192, 18, 4, 41)
    o += tk.puddle(204, 168, 9, 2.5, 42)
    o += tk.stones(0, 320, 158, 236, 36, 43)
    o += tk.grass(0, 320, BASE_Y + 1, 70, 44, height=4, spread=5)
    o += tk.grass(0, 150, 222, 30, 45, height=5, spread=16)
    o += tk.flowers(0, 300, 153, 160, 14, 46)
    # Straw and hoof prints; the long afternoon light and the shade of the houses.
    rnd = tk.rnd(47)
    for _ in range(26):
        x, y = rnd.uniform(0, 320), rnd.uniform(165, 235)
        o.append(f'<path d="M{x:.1f},{y:.1f} a1.4,1 0 1 1 2.6,0" fill="none" stroke="#4a3424" stroke-width="0.6" opacity="0.6"/>')
    o += tk.light_pool(170, 186, 120, 24, 0.35)
    o.append('<rect x="0" y="150" width="320" height="90" fill="url(#vignette)"/>')
    return o


def boardwalk():
    """Planks laid along the houses over the mud, and across to the lane."""
    o = []
    y0, y1 = BASE_Y + 1, BASE_Y + 7
    rnd = tk.rnd(61)
    x = 84.0
    while x < 320:
        w = rnd.uniform(2.6, 3.4)
        c = mix("#a88a62", "#6a5038", rnd.uniform(0, 0.5))
        o.append(poly([(x, y0), (x + w, y0), (x + w + 0.6, y1), (x + 0.6, y1)], c, 'stroke="#3a2a1c" stroke-width="0.3"'))
        x += w + 0.2
    o.append(f'<rect x="84" y="{y0}" width="236" height="0.8" fill="#f0d8a8" opacity="0.5"/>')
    o.append(f'<rect x="84" y="{y1}" width="236" height="1.4" fill="#2a1c14" opacity="0.6"/>')
    return o


def yard_things():
    """A hitching rail and a trough by the drinking house; a stump with an axe and
    a heap of old straw on the left of the street."""
    o = []
    for px in (244.0, 268.0):
        o.append(f'<rect x="{px}" y="{BASE_Y-16}" width="3" height="22" fill="#6a4a30" stroke="#2a1a10" stroke-width="0.4"/>')
    o.append(f'<rect x="242" y="{BASE_Y-14}" width="30" height="3" fill="#8a6a44" stroke="#2a1a10" stroke-width="0.4"/>')
    o.append(f'<path d="M248,{BASE_Y+2} h18 l-2,8 h-14 Z" fill="#7a5a3a" stroke="#2a1a10" stroke-width="0.5"/>')
    o.append(f'<rect x="250" y="{BASE_Y+2}" width="14" height="1.6" fill="#7a90b0"/>')
    o += tk.shadow_ellipse(30, 206, 18, 3)
    o.append('<path d="M16,206 q-4,-12 8,-16 q12,-2 18,6 q4,8 -2,10 Z" fill="#c8a860" stroke="#5a4a28" stroke-width="0.5" filter="url(#grain)"/>')
    for k in range(14):
        a = -2.8 + k * 0.18
        o.append(f'<line x1="{28 + math.cos(a)*6:.1f}" y1="{198 + math.sin(a)*4:.1f}" x2="{28 + math.cos(a)*13:.1f}" '
                 f'y2="{198 + math.sin(a)*9:.1f}" stroke="#e8d088" stroke-width="0.5"/>')
    o.append('<ellipse cx="58" cy="200" rx="8" ry="3" fill="#8a6a48" stroke="#3a2a1c" stroke-width="0.5"/>')
    o.append('<path d="M50,200 v7 a8,3 0 0 0 16,0 v-7" fill="#6a4a30" stroke="#3a2a1c" stroke-width="0.5"/>')
    o.append('<circle cx="58" cy="200" r="2" fill="none" stroke="#b08a60" stroke-width="0.4"/>')
    o.append('<line x1="58" y1="199" x2="65" y2="188" stroke="#8a6a40" stroke-width="1.2"/>')
    o.append('<path d="M63,190 l5,-3 l1,4 Z" fill="#9aa0b0" stroke="#3a3a44" stroke-width="0.4"/>')
    return o


def street_picture():
    o = tk.sky(BASE_Y - 8, clouds=((60, 20, 0.9, 21), (200, 14, 1.1, 22), (290, 52, 0.5, 23)), birds=((104, 26), (111, 22)))
    o += town_beyond()
    o += street()
    o += lane()
    o += left_corner()
    o += right_house()
    o += boardwalk()
    o += yard_things()
    o += pig_puddle(False)
    return o


# ---- In front: the puddle and a broken fence ------------------------------------------------------------

PUDDLE = (262.0, 224.0, 56.0, 12.0)


def pig_puddle(front_only):
    """The pig's puddle: a wide sheet of muddy water with a trampled rim. The whole
    of it lies on the street; its front half is drawn again over the pig."""
    o = []
    rnd = tk.rnd(51)
    d = ""
    cx, cy, rx, ry = PUDDLE
    if front_only:
        o.append(f'<clipPath id="front"><rect x="0" y="{cy+1}" width="320" height="40"/></clipPath>')
        o.append('<g clip-path="url(#front)">')
    for i in range(25):
        a = 2 * math.pi * i / 24
        k = rnd.uniform(0.88, 1.1)
        d += ("M" if i == 0 else "L") + f"{cx + math.cos(a) * rx * k:.1f},{cy + math.sin(a) * ry * k:.1f} "
    o.append(f'<path d="{d}Z" fill="#5a3e2a" transform="translate(0,1.5)"/>')
    o.append(f'<path d="{d}Z" fill="url(#puddle)" opacity="0.9"/>')
    o.append(f'<path d="{d}Z" fill="#6a4a34" opacity="0.35" filter="url(#mud)"/>')
    o.append(f'<ellipse cx="{cx-18}" cy="{cy-5}" rx="18" ry="2" fill="#f4e8d0" opacity="0.4"/>')
    if front_only:
        o.append('</g>')
    return o


def front_puddle():
    """In front on the right: the puddle's near half and a wattle fence, half fallen."""
    o = pig_puddle(True)
    o += tk.grass(206, 320, 230, 14, 52, height=5, spread=4)
    o += tk.wattle(284, 326, 204, 238, 53)
    o.append('<path d="M276,238 L300,206 L304,208 L281,240 Z" fill="#6a4a30" stroke="#2a1a10" stroke-width="0.5"/>')  # a fallen stake
    return o


PIECES = {
    "street": lambda: [street_picture()],
    "tavern": lambda: [drinking_house()],
    "puddle": lambda: [front_puddle()],
}

# ---- The people and the pig ----------------------------------------------------------------------------


def beggar():
    """An old soldier: a worn green army coat with brass buttons, a cap, a long
    white beard, a wooden peg for a leg, a tin cup."""
    return tf.person(dict(skin=tf.SKIN_RUDDY, hair=tf.HAIR_WHITE, coat=tf.DARK_GREEN, trim=tf.GOLD, legs=tf.GREY,
                          boots=tf.WOOD, hat=tf.DARK_GREEN, hat_trim=tf.RED, held=tf.SILVER, held_trim=tf.SILVER),
                     clothes="kaftan", hat="cap", beard="long", moustache=True, peg=True, held="cup", cell=(40, 60),
                     feet=(16.0, 49.6))


def beggar_set():
    """Sitting on the bank along the wall: the cup on his knee, then raised."""
    fig = beggar()
    poses = [TownPose(sit=9.0, arms={"L": Arm(rad(36), rad(34)), "R": Arm(rad(34), rad(58))}),
             TownPose(sit=9.0, arms={"L": Arm(rad(36), rad(34)), "R": Arm(rad(80), rad(70))})]
    return [tf.to_rgba(tf.render(fig, "DR", p)) for p in poses]


def pig_sets():
    """Lying (ears still, ears twitched), and talking: the same two, then mouth open."""
    lying = [tf.to_rgba(tf.pig()), tf.to_rgba(tf.pig(ears=1.0))]
    talking = lying + [tf.to_rgba(tf.pig(mouth=1.0)), tf.to_rgba(tf.pig(mouth=0.5, ears=0.5))]
    return lying, talking


def main(argv):
    out = argv[1]
    whole = argv[argv.index("--whole") + 1] if "--whole" in argv else None
    tk.paint(out, RECTS, {name: make() for name, make in PIECES.items()}, back="street", whole=whole)
    tk.save_strip(out, "BGA", beggar_set())
    lying, talking = pig_sets()
    tk.save_strip(out, "PGA", lying)
    tk.save_strip(out, "PGB", talking)


if __name__ == "__main__":
    main(sys.argv)
