#!/usr/bin/python3
"""Paints the barn (RES00.VOL / SZ08.SZN), inside: a dim barn of grey planks, light
falling through the cracks and through the big door standing open in the right
wall onto the sunny lane; a hayloft and its ladder, a horse collar, a lantern, a
bucket, a pitchfork and a scythe; coils of rope on a peg (and the empty peg), a
stack of boards against the back wall (and the stack one board shorter); the far
left corner pitch dark (and, looked at closely, the log mouth of an old well shaft
with rungs going down); hay bales in front.
usage: barn.py OUTDIR [--whole PNG]"""
import math
import sys

import town_kit as tk
from town_kit import mix, poly, lerp, pts

RECTS = tk.rects("RES00.VOL", "SZ08.SZN")
ms = tk.ms
BACK_Y = 152.0
RIGHT_WALL = ((320.0, 224.0), (244.0, BACK_Y))   # the right wall's foot, front and back
DOOR = (164.0, 208.0)   # where the door meets the floor along the right wall, back and front
SHAFT = (58.0, 154.0)   # the well mouth's middle and foot


def right_wall_x(y):
    (xf, yf), (xb, yb) = RIGHT_WALL
    return lerp(xb, xf, (y - yb) / (yf - yb))


def back_wall():
    o = [f'<rect x="0" y="0" width="320" height="{BACK_Y}" fill="#4a3e36"/>']
    rnd = tk.rnd(81)
    x = -2.0
    while x < 322:
        w = rnd.uniform(9, 13)
        c = mix("#7e6a56", "#3e322a", rnd.uniform(0, 0.5))
        o.append(f'<rect x="{x:.1f}" y="0" width="{w:.1f}" height="{BACK_Y}" fill="{c}" filter="url(#grain)"/>')
        o.append(f'<rect x="{x+w-1.2:.1f}" y="0" width="1.2" height="{BACK_Y}" fill="#1a1410"/>')
        if rnd.random() < 0.35:   # a crack with daylight in it, and its shaft of light
            gx = x + w - 0.8
            o.append(f'<rect x="{gx:.1f}" y="{rnd.uniform(10, 50):.1f}" width="0.9" height="{rnd.uniform(30, 80):.1f}" fill="#f4d8a0"/>')
            o.append(poly([(gx, 40), (gx + 1.2, 40), (gx + 40, BACK_Y + 60), (gx + 30, BACK_Y + 60)], "#f4d8a0",
                          'opacity="0.13"'))
        x += w
    # Posts and cross beams.
    for px in (96.0, 176.0, 256.0):
        o.append(f'<rect x="{px}" y="0" width="7" height="{BACK_Y}" fill="#3a2c22" stroke="#1a120c" stroke-width="0.6"/>')
        o.append(f'<rect x="{px}" y="0" width="2" height="{BACK_Y}" fill="#8a7058" opacity="0.6"/>')
    o.append('<rect x="0" y="34" width="320" height="6" fill="#3a2c22" stroke="#1a120c" stroke-width="0.6"/>')
    return o


def hayloft():
    """The hayloft along the top with hay spilling over, its ladder on the left."""
    o = [f'<rect x="0" y="24" width="170" height="6" fill="#5a4434" stroke="#1a120c" stroke-width="0.6"/>']
    rnd = tk.rnd(83)
    d = "M0,25 "
    for x in range(0, 172, 6):
        d += f"L{x},{rnd.uniform(4, 12):.1f} "
    d += "L170,25 Z"
    o.append(f'<path d="{d}" fill="#b8984e" filter="url(#grain)"/>')
    for _ in range(140):
        x, y = rnd.uniform(0, 168), rnd.uniform(6, 26)
        a = rnd.uniform(-1.2, 1.2)
        L = rnd.uniform(3, 7)
        o.append(f'<line x1="{x:.1f}" y1="{y:.1f}" x2="{x+L*math.cos(a):.1f}" y2="{y+L*math.sin(a):.1f}" '
                 f'stroke="{rnd.choice(["#e8cc80", "#a88a48", "#d8b868", "#7a6030"])}" stroke-width="0.6"/>')
    for _ in range(30):
        x = rnd.uniform(0, 166)
        o.append(f'<line x1="{x:.1f}" y1="30" x2="{x+rnd.uniform(-2,2):.1f}" y2="{30+rnd.uniform(3,10):.1f}" stroke="#d8b868" stroke-width="0.6"/>')
    lx = 150.0
    for side in (0, 12):
        o.append(f'<line x1="{lx+side}" y1="18" x2="{lx+side+8}" y2="{BACK_Y}" stroke="#6a5440" stroke-width="2"/>')
    for k in range(9):
        t = (k + 0.5) / 9
        y = lerp(18, BACK_Y, t)
        x = lerp(lx, lx + 8, t)
        o.append(f'<line x1="{x:.1f}" y1="{y:.1f}" x2="{x+12:.1f}" y2="{y:.1f}" stroke="#7a6048" stroke-width="1.4"/>')
    return o


def right_wall():
    """The right wall of upright boards receding to the back, the big door in it
    standing open on the sunny lane, the door leaf swung in, daylight on the floor."""
    o = []
    (xf, yf), (xb, yb) = RIGHT_WALL
    o.append(poly([(xb, 0), (330, 0), (330, 240), (xf, yf), (xb, yb)], "#3e322a"))
    rnd = tk.rnd(91)
    x = xb
    while x < 322:   # the boards, wider as they come nearer
        w = 6 + (x - xb) * 0.12
        c = mix("#6a5846", "#30261e", rnd.uniform(0, 0.6))
        foot = lerp(yb, yf, (x - xb) / (xf - xb))
        o.append(poly([(x, 0), (x + w, 0), (x + w, foot + w * (yf - yb) / (xf - xb)), (x, foot)], c, 'filter="url(#grain)"'))
        o.append(f'<line x1="{x:.1f}" y1="0" x2="{x:.1f}" y2="{foot:.1f}" stroke="#140e0a" stroke-width="0.9"/>')
        if rnd.random() < 0.3:
            o.append(f'<line x1="{x+0.5:.1f}" y1="{rnd.uniform(20, 60):.1f}" x2="{x+0.5:.1f}" y2="{rnd.uniform(80, foot - 10):.1f}" stroke="#f4d8a0" stroke-width="0.7" opacity="0.8"/>')
        x += w
    o.append(poly([(xb, 30), (330, 4), (330, 12), (xb, 36)], "#3a2c22", 'stroke="#1a120c" stroke-width="0.6"'))
    d0, d1 = DOOR
    xa, xc = right_wall_x(d0), right_wall_x(d1)
    top_a, top_c = d0 - 66, d1 - 92
    hole = [(xa, d0), (xa, top_a), (xc, top_c), (xc, d1)]
    # Outside, seen through the door: the sky, the neighbour's hut over the wattle
    # fence across the lane, sunflowers, the sunny dirt of the lane.
    o.append(f'<clipPath id="doorhole"><polygon points="{pts(hole)}"/></clipPath><g clip-path="url(#doorhole)">')
    o.append('<linearGradient id="doorsky" x1="0" y1="90" x2="0" y2="150" gradientUnits="userSpaceOnUse">'
             '<stop offset="0" stop-color="#7aa8d8"/><stop offset="1" stop-color="#e4e4d8"/></linearGradient>')
    o.append('<rect x="250" y="90" width="60" height="70" fill="url(#doorsky)"/>')
    o += tk.cloud(286, 108, 0.35, 4)
    o.append(poly([(262, 146), (278, 126), (300, 126), (312, 146)], "#8a7a88"))          # the hut's roof
    o.append('<rect x="266" y="144" width="44" height="16" fill="#b89870"/>')
    o += ms.log_wall_front(266, 310, 144, 160, 3.2, "#c8a878", "#7a5a40", ends=False)
    o.append(f'<rect x="250" y="158" width="70" height="60" fill="#dcbc84"/>')          # the lane
    o += tk.wattle(250, 312, 150, 168, 7)
    o += tk.sunflower(268, 170, 30, 3, 8, head=3.6)
    o += tk.grass(250, 312, 172, 30, 9, height=4)
    o.append('<rect x="250" y="180" width="70" height="40" fill="#e8c890" opacity="0.6"/>')
    o.append('</g>')
    o.append(poly(hole, "#fff4d0", 'opacity="0.25"'))
    o.append(poly(hole, "none", 'stroke="#1a120c" stroke-width="3"'))
    # The door leaf, swung open into the barn.
    leaf = [(xa - 20, top_a + 6), (xa, top_a), (xa, d0), (xa - 20, d0 + 2)]
    o += ms.planks(leaf, 4, "#5e4632", dirn="v", line="#1c120c")
    o.append(f'<path d="M{xa-20},{top_a+14} L{xa},{d0-8} M{xa-20},{d0-6} L{xa},{top_a+10}" stroke="#3a2a1c" stroke-width="1.6"/>')
    o.append(f'<rect x="{xa-3}" y="{(top_a+d0)/2-2:.1f}" width="2.4" height="5" fill="#8a8a90"/>')
    # The daylight from the door across the floor, and the beam of dust in the air.
    o.append(poly([(xa, d0), (xc, d1), (xc - 150, d1 + 30), (xa - 120, d0 + 6)], "#f8e2b0",
                  'opacity="0.26" filter="url(#blur1)"'))
    o.append(poly([(xa, top_a), (xc, top_c), (xc - 150, d1 + 30), (xa - 120, d0 + 6)], "#f8e2b0",
                  'opacity="0.07" filter="url(#blur4)"'))
    return o


def tools_on_the_wall():
    """A horse collar on a post, a bucket on the floor."""
    o = []
    # The horse collar, hung on a post by the ladder.
    o.append('<ellipse cx="180" cy="100" rx="7" ry="10" fill="none" stroke="#1a120c" stroke-width="5"/>')
    o.append('<ellipse cx="180" cy="100" rx="7" ry="10" fill="none" stroke="#7a4a2a" stroke-width="3.6"/>')
    o.append('<path d="M174,94 a7,10 0 0 1 12,0" fill="none" stroke="#c89060" stroke-width="1" opacity="0.7"/>')
    o.append('<rect x="179" y="88" width="2" height="2" fill="#1a120c"/>')
    # A wooden bucket on the floor by the rope.
    o += tk.shadow_ellipse(102, 158, 9, 2)
    o.append('<path d="M94,146 l2,12 h12 l2,-12 Z" fill="#8a6440" stroke="#2a1a10" stroke-width="0.6" filter="url(#grain)"/>')
    o.append('<ellipse cx="102" cy="146" rx="8" ry="2" fill="#2a1a10" stroke="#5a4030" stroke-width="0.6"/>')
    for y in (149, 155):
        o.append(f'<line x1="{94.5 + (y-146)/6:.1f}" y1="{y}" x2="{109.5 - (y-146)/6:.1f}" y2="{y}" stroke="#4a4a50" stroke-width="0.9"/>')
    return o


def floor():
    o = [f'<rect x="0" y="{BACK_Y}" width="320" height="{240-BACK_Y}" fill="#6a5438" filter="url(#mud)"/>',
         f'<rect x="0" y="{BACK_Y}" width="320" height="{240-BACK_Y}" fill="#7a6444" opacity="0.45"/>']
    rnd = tk.rnd(85)
    for _ in range(160):
        x, y = rnd.uniform(0, 300), rnd.uniform(BACK_Y, 240)
        a = rnd.uniform(-0.8, 0.8)
        L = rnd.uniform(2, 5)
        o.append(f'<line x1="{x:.1f}" y1="{y:.1f}" x2="{x+L*math.cos(a):.1f}" y2="{y+L*math.sin(a):.1f}" '
                 f'stroke="{rnd.choice(["#e0c070", "#c8a050", "#a88840"])}" stroke-width="0.5" opacity="0.85"/>')
    o.append(f'<rect x="0" y="{BACK_Y-2}" width="320" height="5" fill="#1a1410" opacity="0.5"/>')
    return o


def leaning_tools():
    """A pitchfork and a scythe leaning on the right wall near the back."""
    o = []
    o.append('<line x1="247" y1="156" x2="249" y2="72" stroke="#2a1c12" stroke-width="2.2"/>')
    o.append('<line x1="247" y1="156" x2="249" y2="72" stroke="#9a7448" stroke-width="1.2"/>')
    o.append('<path d="M244,74 l0,-13 M249,72 l0,-13 M254,73 l0,-13 M244,74 q5,3 10,-1" stroke="#8a8a98" stroke-width="1" fill="none"/>')
    o.append('<line x1="253" y1="160" x2="254" y2="84" stroke="#2a1c12" stroke-width="2.2"/>')
    o.append('<line x1="253" y1="160" x2="254" y2="84" stroke="#a88050" stroke-width="1.2"/>')
    o.append('<path d="M254,84 q-16,1 -30,12 q14,-6 30,-8 Z" fill="#c8c8d8" stroke="#4a4a58" stroke-width="0.5"/>')
    o += tk.shadow_ellipse(250, 158, 7, 1.6)
    return o


def lantern():
    """A lantern on a nail by the hayloft, its small warm glow."""
    return ['<rect x="106" y="58" width="6" height="9" rx="1" fill="#3a3a44" stroke="#14141a" stroke-width="0.5"/>',
            '<rect x="107.5" y="60" width="3" height="5" fill="#f0c060"/>',
            '<ellipse cx="109" cy="63" rx="10" ry="9" fill="#f0c060" opacity="0.15" filter="url(#blur4)"/>']


def left_wall():
    """A strip of the left wall, receding into the far corner."""
    o = [poly([(-2, 0), (30, 26), (30, BACK_Y), (-2, 206)], "#3a2e26")]
    o += ms.log_wall_side((-2, 0), (-2, 206), (30, 26), (30, BACK_Y), 14, "#4e4036", edge_dark="#181210", hl_op=0.1)
    return o


def dust():
    rnd = tk.rnd(89)
    return [f'<circle cx="{rnd.uniform(60, 300):.1f}" cy="{rnd.uniform(40, 190):.1f}" r="0.5" fill="#fff0c8" '
            f'opacity="{rnd.uniform(0.3, 0.8):.2f}"/>' for _ in range(40)]


def barn_picture():
    o = back_wall() + hayloft() + floor() + left_wall() + tools_on_the_wall() + lantern() + right_wall() + leaning_tools() + dust()
    o.append('<rect x="0" y="0" width="320" height="240" fill="url(#vignette)" opacity="0.6"/>')
    return o


# ---- The things that change -------------------------------------------------------------------

def rope(taken):
    o = [f'<rect x="130" y="84" width="4" height="4" fill="#2a1e16" stroke="#0e0a08" stroke-width="0.4"/>',
         '<line x1="132" y1="86" x2="132" y2="80" stroke="#6a5440" stroke-width="1.6"/>']
    if taken:
        return o
    for k, (rx, ry) in enumerate(((10, 14), (9, 13), (8, 12))):
        cy = 86 + ry + k * 2
        o.append(f'<ellipse cx="132" cy="{cy}" rx="{rx}" ry="{ry}" fill="none" stroke="#3a2a18" stroke-width="3"/>')
        o.append(f'<ellipse cx="132" cy="{cy}" rx="{rx}" ry="{ry}" fill="none" stroke="#c8a870" stroke-width="2"/>')
        o.append(f'<ellipse cx="132" cy="{cy}" rx="{rx}" ry="{ry}" fill="none" stroke="#8a6a40" stroke-width="0.6" '
                 f'stroke-dasharray="1.2 1.2"/>')
    o.append('<path d="M128,112 q-2,8 2,16 q2,6 -1,10" fill="none" stroke="#c8a870" stroke-width="1.6"/>')
    return o


def boards(taken):
    """Long boards leaning against the back wall, one fewer once one is taken."""
    o = []
    n = 5 if taken else 6
    for k in range(n):
        x0 = 186 + k * 7.5
        o.append(poly([(x0, 150), (x0 + 7, 150), (x0 + 14, 62), (x0 + 8, 62)], mix("#b08a5e", "#6a5038", (k % 3) * 0.2),
                      'stroke="#2a1e14" stroke-width="0.5" filter="url(#grain)"'))
        o.append(f'<line x1="{x0+1}" y1="150" x2="{x0+8.6}" y2="62" stroke="#f0d0a0" stroke-width="0.5" opacity="0.5"/>')
    o += tk.shadow_ellipse(210, 151, 26, 2)
    return o


def corner(revealed):
    """The far left corner, painted over the barn itself (the picture is a solid
    rectangle): pitch darkness; or, looked at closely, the old well shaft in a
    lesser dark."""
    o = barn_picture()
    deep = 0.97 if not revealed else 0.72
    o.append('<linearGradient id="darkx" x1="0" y1="0" x2="116" y2="0" gradientUnits="userSpaceOnUse">'
             f'<stop offset="0" stop-color="#060404" stop-opacity="{deep}"/>'
             f'<stop offset="0.6" stop-color="#060404" stop-opacity="{deep*0.9:.2f}"/>'
             '<stop offset="1" stop-color="#060404" stop-opacity="0"/></linearGradient>')
    o.append('<linearGradient id="darky" x1="0" y1="60" x2="0" y2="172" gradientUnits="userSpaceOnUse">'
             '<stop offset="0" stop-color="#ffffff" stop-opacity="0"/><stop offset="0.25" stop-color="#ffffff"/>'
             '<stop offset="0.8" stop-color="#ffffff"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></linearGradient>')
    o.append('<mask id="darkm"><rect x="0" y="60" width="116" height="112" fill="url(#darky)"/></mask>')
    o.append('<rect x="0" y="60" width="116" height="112" fill="url(#darkx)" mask="url(#darkm)"/>')
    if not revealed:
        return o
    cx, by = SHAFT
    o.append(f'<ellipse cx="{cx}" cy="{by-8}" rx="34" ry="20" fill="#3a2c22" opacity="0.5" filter="url(#blur4)"/>')
    # The log frame of the well mouth, its hole and the rungs going down.
    o.append(poly([(cx - 28, by), (cx + 28, by), (cx + 21, by - 13), (cx - 21, by - 13)], "#050303"))
    for k in range(5):
        y = by - 12 + k * 2.6
        o.append(f'<rect x="{cx-6}" y="{y:.1f}" width="12" height="1" fill="#9a9aa8" opacity="{0.95 - k*0.18:.2f}"/>')
    for (x0, y0, x1, y1) in ((cx - 30, by, cx + 30, by), (cx - 23, by - 14, cx + 23, by - 14)):
        o.append(f'<line x1="{x0}" y1="{y0}" x2="{x1}" y2="{y1}" stroke="#2a1c12" stroke-width="4.8"/>')
        o.append(f'<line x1="{x0}" y1="{y0-0.9}" x2="{x1}" y2="{y1-0.9}" stroke="#9a8068" stroke-width="2.4"/>')
    for sx in (-1, 1):
        o.append(f'<line x1="{cx+sx*30}" y1="{by}" x2="{cx+sx*23}" y2="{by-14}" stroke="#5a4634" stroke-width="3.6"/>')
    o.append(f'<path d="M{cx+22},{by-12} v-20 M{cx+22},{by-32} h-10" stroke="#5a4434" stroke-width="2"/>')   # an old post
    o.append(f'<path d="M{cx+12},{by-32} v6" stroke="#8a7a60" stroke-width="0.6"/>')   # a frayed rope end
    return o


def bale(x, y, w, h, depth, seed):
    """A hay bale seen from above the front: its lit top, its front in shade, two
    twines round it, loose straws sticking out."""
    rnd = tk.rnd(seed)
    o = [poly([(x, y), (x + depth, y - depth * 0.6), (x + w + depth, y - depth * 0.6), (x + w, y)], "#e4c878",
              'stroke="#6a4e22" stroke-width="0.7" filter="url(#grain)"')]
    o.append(poly([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], "#b8944e", 'stroke="#5a4018" stroke-width="0.8" filter="url(#grain)"'))
    o.append(poly([(x + w, y), (x + w + depth, y - depth * 0.6), (x + w + depth, y + h - depth * 0.6), (x + w, y + h)],
                  "#8a6a34", 'stroke="#4a3414" stroke-width="0.7"'))
    o.append(f'<rect x="{x}" y="{y + h * 0.55:.1f}" width="{w}" height="{h * 0.45:.1f}" fill="#4a3010" opacity="0.25"/>')
    for t in (0.28, 0.72):
        tx = x + w * t
        o.append(f'<path d="M{tx:.1f},{y + h} V{y} l{depth:.1f},{-depth * 0.6:.1f}" fill="none" stroke="#3a2a14" stroke-width="1.4"/>')
        o.append(f'<path d="M{tx - 0.4:.1f},{y + h} V{y}" fill="none" stroke="#c8a870" stroke-width="0.4"/>')
    for _ in range(int(w * 0.9)):
        sx, sy = rnd.uniform(x, x + w), rnd.uniform(y - depth * 0.5, y + h)
        a = rnd.uniform(-2.6, -0.4) if sy < y else rnd.uniform(-0.6, 0.6)
        L = rnd.uniform(2, 4.5)
        c = rnd.choice(["#f8e098", "#d0aa58", "#8a6a30"])
        o.append(f'<line x1="{sx:.1f}" y1="{sy:.1f}" x2="{sx + L * math.cos(a):.1f}" y2="{sy + L * math.sin(a):.1f}" stroke="{c}" stroke-width="0.5"/>')
    return o


def hay_bales():
    """Hay bales in front: two stacked on the left, one on the right, straw around them."""
    o = tk.shadow_ellipse(40, 238, 48, 4, 0.5) + tk.shadow_ellipse(280, 238, 40, 4, 0.5)
    o += bale(-10, 216, 54, 26, 8, 95) + bale(40, 226, 44, 16, 7, 96) + bale(2, 200, 36, 18, 7, 97)
    o += bale(256, 222, 50, 20, 8, 98)
    o.append('<line x1="300" y1="236" x2="314" y2="204" stroke="#2a1c12" stroke-width="2"/>')   # a rake's handle
    o.append('<line x1="300" y1="236" x2="314" y2="204" stroke="#9a7448" stroke-width="1"/>')
    return o


PIECES = {
    "barn": lambda: [barn_picture()],
    "rope": lambda: [rope(False), rope(True)],
    "boards": lambda: [boards(False), boards(True)],
    "corner": lambda: [corner(False), corner(True)],
    "hay": lambda: [hay_bales()],
}


def main(argv):
    out = argv[1]
    whole = argv[argv.index("--whole") + 1] if "--whole" in argv else None
    tk.paint(out, RECTS, {name: make() for name, make in PIECES.items()}, back="barn", whole=whole, solid=("corner",))


if __name__ == "__main__":
    main(sys.argv)
