#!/usr/bin/python3
"""Paints the town gate (RES00.VOL / SZ07.SZN): the same log gate tower that shows
far off from the market, close up: its tent roof with the green onion dome and a
pennant, the fighting gallery, the gateway with its iron grid (down; raised), the
palisade either side; the moat in front with a wooden bridge to the gateway; on
the near bank the alarm bell on its post, Andron's passport stall on the left,
and in front on the right the southern merchant's loaded cart. Its people: Andron
counting coins, the gate guard with his halberd (and the winch that raises the
grid), the merchant in his turban.
usage: town_gate.py OUTDIR [--whole PNG]"""
import math
import sys

import town_kit as tk
import townsfolk_kit as tf
from town_kit import mix, poly, lerp
from townsfolk_kit import Arm, TownPose, rad

RECTS = tk.rects("RES00.VOL", "SZ07.SZN")
ms = tk.ms
GX = 176.0                 # the gateway's middle
WALL_FOOT = 126.0          # where the palisade and the tower stand on the far bank
MOAT = (132.0, 162.0)      # the water's far and near edges
BRIDGE_NEAR = (144.0, 208.0)   # the bridge's ends on the near bank (x left, right)
BRIDGE_FAR = (154.0, 198.0)    # and at the gateway
LIT, DARK = "#c8955e", "#6a4630"


# ---- The palisade and the tower -------------------------------------------------------------

def palisade():
    o = ['<g filter="url(#grain)">']
    rnd = tk.rnd(71)
    x = -2.0
    while x < 322:
        w = rnd.uniform(5.0, 6.4)
        top = 70 + rnd.uniform(-1.6, 1.6)
        c = mix("#b08458", "#5a3a2a", rnd.uniform(0.0, 0.32))
        o.append(poly([(x, WALL_FOOT + 2), (x, top + 3), (x + w / 2, top - 2.5), (x + w, top + 3), (x + w, WALL_FOOT + 2)], c,
                      'stroke="#4a3020" stroke-width="0.4"'))
        o.append(f'<rect x="{x+0.6:.2f}" y="{top+3:.2f}" width="{w*0.28:.2f}" height="{WALL_FOOT-top-3:.2f}" fill="#fff0c8" opacity="0.22"/>')
        x += w
    o.append('</g>')
    for y in (84.0, 112.0):
        o.append(f'<rect x="0" y="{y}" width="320" height="2.2" fill="#4a2e1e" opacity="0.85"/>')
        o.append(f'<rect x="0" y="{y}" width="320" height="0.7" fill="#e0b888" opacity="0.5"/>')
    # Loopholes along the top, and a shade at the foot.
    for x in range(8, 320, 22):
        o.append(f'<rect x="{x}" y="88" width="2" height="5" fill="#2a1a20"/>')
    o.append(f'<rect x="0" y="{WALL_FOOT-8}" width="320" height="10" fill="#2a1c28" opacity="0.25" filter="url(#soft)"/>')
    return o


def tower():
    o = []
    x0, x1 = GX - 38, GX + 38
    body_top = 40.0
    o += ms.log_wall_front(x0, x1, body_top, WALL_FOOT, 4.2, LIT, DARK)
    o.append(f'<rect x="{x1-18}" y="{body_top}" width="18" height="{WALL_FOOT-body_top}" fill="#2e1c28" opacity="0.32"/>')
    # The gateway: a round arch in a frame of white-washed boards.
    gw, gtop = 18.0, 80.0
    o.append(f'<path d="M{GX-gw-4},{WALL_FOOT} v-{WALL_FOOT-gtop-gw} a{gw+4},{gw+4} 0 0 1 {2*gw+8},0 v{WALL_FOOT-gtop-gw} Z" '
             f'fill="#e8dcc4" stroke="#3a2418" stroke-width="0.8"/>')
    o.append(f'<path d="M{GX-gw},{WALL_FOOT} v-{WALL_FOOT-gtop-gw} a{gw},{gw} 0 0 1 {2*gw},0 v{WALL_FOOT-gtop-gw} Z" '
             f'fill="#140c12"/>')
    # Beyond the gateway: the passage's far end, a glow of the town inside.
    o.append(f'<ellipse cx="{GX}" cy="{WALL_FOOT-14}" rx="9" ry="12" fill="#e8c088" opacity="0.35" filter="url(#blur1)"/>')
    o.append(f'<rect x="{GX-6}" y="{WALL_FOOT-22}" width="12" height="22" fill="#c8a070" opacity="0.35"/>')
    # The grid's chain, hanging from a pulley beside the gateway.
    o.append(f'<circle cx="{GX+gw+12}" cy="{gtop-6}" r="2.4" fill="#4a4a56" stroke="#14141a" stroke-width="0.5"/>')
    for k in range(14):
        o.append(f'<ellipse cx="{GX+gw+12}" cy="{gtop-3+k*2.6:.1f}" rx="0.7" ry="1.3" fill="none" stroke="#5a5a66" stroke-width="0.6"/>')
    # An icon over the gateway and a lamp.
    o.append(f'<rect x="{GX-5}" y="{gtop-20}" width="10" height="13" fill="#e0b850" stroke="#5a3010" stroke-width="0.6"/>')
    o.append(f'<rect x="{GX-3.4}" y="{gtop-18.4}" width="6.8" height="9.8" fill="#8a2a20"/>')
    o.append(f'<circle cx="{GX}" cy="{gtop-14}" r="2" fill="#f0d080"/>')
    # The fighting gallery with its little roof.
    gy = body_top - 14
    o.append(f'<rect x="{x0-8}" y="{gy}" width="{x1-x0+16}" height="15" fill="{LIT}" filter="url(#grain)"/>')
    for k in range(9):
        o.append(f'<rect x="{x0-4+k*10}" y="{gy+3.5}" width="3" height="7" fill="#2a1a20"/>')
    o.append(f'<rect x="{x0-8}" y="{gy+14}" width="{x1-x0+16}" height="2.2" fill="#3a2418"/>')
    for k in range(8):
        o.append(f'<path d="M{x0-6+k*11.2},{gy+16} l3,6 h2 l-1.5,-6 Z" fill="#7a5030"/>')
    o.append(f'<polygon points="{x0-12},{gy+1} {x1+12},{gy+1} {x1+3},{gy-8} {x0-3},{gy-8}" fill="#6e6670" stroke="#2a2028" stroke-width="0.5"/>')
    # The tent roof, its lantern and the green onion dome.
    rt = gy - 7
    o.append(f'<polygon points="{x0-2},{rt} {x1+2},{rt} {GX},{rt-46}" fill="#7a6a6e" stroke="#2a2028" stroke-width="0.6"/>')
    for k in range(1, 8):
        t = k / 8
        o.append(f'<line x1="{x0-2+(GX-x0+2)*t:.2f}" y1="{rt-46*t:.2f}" x2="{x1+2-(x1+2-GX)*t:.2f}" y2="{rt-46*t:.2f}" stroke="#4a4048" stroke-width="0.6"/>')
    o.append(f'<polygon points="{GX},{rt-46} {x1+2},{rt} {GX+8},{rt}" fill="#1a1420" opacity="0.4"/>')
    return o


def onion_top():
    """The lantern and dome above the tent roof (they reach the top of the screen)."""
    o = []
    top = -17.0
    o.append(f'<rect x="{GX-4}" y="{top+10}" width="8" height="8" fill="{LIT}" stroke="#3a2418" stroke-width="0.4"/>')
    o.append(f'<rect x="{GX-1.5}" y="{top+12}" width="3" height="4" fill="#2a1a20"/>')
    o += ms.onion(GX, top + 11, 12, 16, "url(#greendome)")
    return o


# ---- The moat, the banks and the landing ----------------------------------------------------

def moat_and_banks():
    o = []
    far, near = MOAT
    o.append(f'<rect x="0" y="{WALL_FOOT}" width="320" height="{far-WALL_FOOT+2}" fill="#8a7a52" filter="url(#mud)"/>')
    o += tk.grass(0, 320, WALL_FOOT + 1, 60, 72, height=3, spread=4)
    # The landing before the gateway, of planks.
    o += ms.planks([(GX - 48, WALL_FOOT), (GX + 56, WALL_FOOT), (GX + 60, far + 1), (GX - 50, far + 1)], 3, "#9a7a54",
                   dirn="s", line="#3a2818")
    # The water: dark green, the wall's reflection, ripples and a little duckweed.
    o.append(f'<rect x="0" y="{far}" width="320" height="{near-far+4}" fill="#3e5a4a"/>')
    o.append(f'<rect x="0" y="{far}" width="320" height="{near-far}" fill="url(#shadeDown)" opacity="0.4"/>')
    rnd = tk.rnd(73)
    for x in range(0, 320, 6):
        h = rnd.uniform(4, 10)
        o.append(f'<rect x="{x}" y="{far+1}" width="5" height="{h:.1f}" fill="#6a5a3a" opacity="0.35"/>')   # the palisade mirrored
    for _ in range(40):
        x, y = rnd.uniform(0, 320), rnd.uniform(far + 3, near - 1)
        w = rnd.uniform(3, 9)
        o.append(f'<line x1="{x:.1f}" y1="{y:.1f}" x2="{x+w:.1f}" y2="{y:.1f}" stroke="#a8c8c0" stroke-width="0.5" opacity="0.5"/>')
    for _ in range(24):
        x, y = rnd.uniform(0, 320), rnd.uniform(near - 8, near - 1)
        o.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="1.6" ry="0.7" fill="#7aa040" opacity="0.8"/>')
    # The near bank's slope and the reeds along it.
    o.append(f'<path d="M0,{near} L320,{near} L320,{near+6} L0,{near+6} Z" fill="#6a5034"/>')
    for k in range(30):
        x = rnd.uniform(0, 320)
        if BRIDGE_NEAR[0] - 4 < x < BRIDGE_NEAR[1] + 4:
            continue
        h = rnd.uniform(6, 12)
        o.append(f'<path d="M{x:.1f},{near+2} q1,{-h*0.6:.1f} {rnd.uniform(-2,2):.1f},{-h:.1f}" fill="none" stroke="#4a6a2a" stroke-width="0.8"/>')
        if rnd.random() < 0.3:
            o.append(f'<ellipse cx="{x:.1f}" cy="{near+2-h:.1f}" rx="0.8" ry="2" fill="#6a4020"/>')
    return o


def near_bank():
    o = [f'<rect x="0" y="{MOAT[1]+6}" width="320" height="{240-MOAT[1]-6}" fill="url(#lane)" filter="url(#mud)"/>']
    # The road from the market up to the bridge, trodden pale.
    o.append(poly([(BRIDGE_NEAR[0] - 4, MOAT[1] + 6), (BRIDGE_NEAR[1] + 4, MOAT[1] + 6), (250, 240), (90, 240)], "#e0c090",
                  'opacity="0.3"'))
    o += tk.ruts([[(120, 240), (150, 200), (166, 170)], [(210, 240), (196, 200), (188, 170)]], width=2.4)
    o += tk.stones(0, 320, 172, 238, 34, 74)
    o += tk.grass(0, 320, 170, 60, 75, height=4, spread=60)
    o += tk.flowers(0, 130, 172, 200, 10, 76)
    o += tk.light_pool(175, 200, 110, 26, 0.35)
    o.append('<rect x="0" y="170" width="320" height="70" fill="url(#vignette)"/>')
    return o


def bell_post():
    """The alarm bell's post and crossbeam, with a little roof (the bell hangs from it)."""
    o = []
    x = 112.0
    o += tk.shadow_ellipse(x + 8, 167, 12, 2.2)
    for px in (x, x + 16):
        o.append(f'<rect x="{px}" y="110" width="3.4" height="57" fill="#6a4a30" stroke="#2a1a10" stroke-width="0.5"/>')
        o.append(f'<rect x="{px}" y="110" width="1.2" height="57" fill="#d0a070" opacity="0.6"/>')
    o.append(f'<rect x="{x-3}" y="110" width="25" height="3.2" fill="#7a5a3a" stroke="#2a1a10" stroke-width="0.5"/>')
    o.append(f'<polygon points="{x-6},111 {x+25},111 {x+9.5},102" fill="#6e6670" stroke="#2a2028" stroke-width="0.5"/>')
    o.append(f'<line x1="{x+9.7}" y1="113" x2="{x+9.7}" y2="117" stroke="#2a2a30" stroke-width="0.8"/>')
    # The bell rope hanging down the post.
    o.append(f'<path d="M{x+11},122 q2,20 -1,38" fill="none" stroke="#c8b080" stroke-width="0.8"/>')
    return o


def bell(swinging):
    """The bell itself: still, or swung to one side with its clapper striking."""
    o = []
    cx, top = 121.7, 117.0
    tilt = -22 if swinging else 0
    o.append(f'<g transform="rotate({tilt} {cx} {top})">')
    o.append(f'<path d="M{cx-3},{top} h6 q1,4 2,8 q1,4 4,6 h-18 q3,-2 4,-6 q1,-4 2,-8 Z" fill="url(#gold)" stroke="#5a3010" stroke-width="0.6"/>')
    o.append(f'<rect x="{cx-9}" y="{top+13}" width="18" height="2" fill="#a8641c" stroke="#5a3010" stroke-width="0.4"/>')
    o.append(f'<circle cx="{cx + (5 if swinging else 0)}" cy="{top+15.5}" r="1.4" fill="#3a2a1a"/>')
    o.append('</g>')
    if swinging:
        for k in range(3):
            o.append(f'<path d="M{cx+12+k*4},{top+4-k*2} q3,5 0,10" fill="none" stroke="#fff0b0" stroke-width="0.8" opacity="0.8"/>')
            o.append(f'<path d="M{cx-14-k*4},{top+6-k*2} q-3,5 0,10" fill="none" stroke="#fff0b0" stroke-width="0.8" opacity="0.8"/>')
    return o


def gate_picture():
    o = tk.sky(WALL_FOOT, clouds=((52, 30, 0.9, 31), (262, 22, 1.0, 32), (110, 8, 0.5, 33)), birds=((228, 40), (236, 36)))
    o += tk.treeline(70, 8, height=4)
    o += palisade()
    o += tower()
    o += moat_and_banks()
    o += near_bank()
    o += bell_post()
    return o


# ---- The grid, the flag, the bridge, the stall, the cart ----------------------------------------------

def grid(raised):
    """The iron grid in the gateway: down, or pulled up into the tower with only its
    spikes showing under the arch."""
    o = []
    gw = 18.0
    lift = 38.0 if raised else 0.0
    o.append(f'<clipPath id="arch"><path d="M{GX-gw},{WALL_FOOT+1} v-{WALL_FOOT-80-gw} a{gw},{gw} 0 0 1 {2*gw},0 v{WALL_FOOT-80-gw} Z"/></clipPath>')
    o.append('<g clip-path="url(#arch)">')
    y_bottom = WALL_FOOT - lift
    for x in range(int(GX - gw) + 2, int(GX + gw), 5):
        o.append(f'<rect x="{x}" y="{y_bottom-48}" width="2" height="48" fill="#3a3a44" stroke="#14141a" stroke-width="0.4"/>')
        o.append(f'<rect x="{x}" y="{y_bottom-48}" width="0.7" height="48" fill="#8a8a98"/>')
        o.append(f'<path d="M{x},{y_bottom} l1,3 l1,-3 Z" fill="#5a5a66"/>')
    for y in range(int(y_bottom) - 44, int(y_bottom), 7):
        o.append(f'<rect x="{GX-gw}" y="{y}" width="{2*gw}" height="1.8" fill="#3a3a44" stroke="#14141a" stroke-width="0.3"/>')
    o.append('</g>')
    return o


def flag(frame):
    """The pennant on a pole over the gallery, waving."""
    o = []
    px, top = GX + 30, 2.0
    o.append(f'<line x1="{px}" y1="{top}" x2="{px}" y2="{top+22}" stroke="#4a3020" stroke-width="1"/>')
    wave = (0.0, 2.0, -1.5)[frame]
    d = (f"M{px},{top+1} q6,{-1.5+wave:.1f} 12,{1+wave*0.5:.1f} q5,{1.5-wave:.1f} 10,{0.5+wave:.1f} "
         f"l-10,3 q-6,{0.5-wave*0.5:.1f} -12,{1.5+wave*0.3:.1f} Z")
    o.append(f'<path d="{d}" fill="#c8302a" stroke="#5a1410" stroke-width="0.5"/>')
    o.append(f'<path d="M{px+1},{top+2.2} q5,{-1+wave*0.8:.1f} 10,{1+wave*0.4:.1f}" fill="none" stroke="#f0d050" stroke-width="0.8"/>')
    return o


def bridge():
    """The wooden bridge across the moat, planked across, with its railings."""
    o = []
    (nl, nr), (fl, fr) = BRIDGE_NEAR, BRIDGE_FAR
    near, far = MOAT[1] + 4, MOAT[0] - 1
    o.append(poly([(nl - 2, near + 4), (nr + 2, near + 4), (fr + 2, far + 3), (fl - 2, far + 3)], "#2a1c14", 'opacity="0.5"'))
    n = 12
    rnd = tk.rnd(77)
    for i in range(n):
        t0, t1 = i / n, (i + 1) / n
        y0, y1 = lerp(near, far, t0), lerp(near, far, t1)
        q = [(lerp(nl, fl, t0), y0), (lerp(nr, fr, t0), y0), (lerp(nr, fr, t1), y1), (lerp(nl, fl, t1), y1)]
        o.append(poly(q, mix("#b08a5e", "#6a4a32", rnd.uniform(0, 0.4)), 'stroke="#3a2818" stroke-width="0.4" filter="url(#grain)"'))
        o.append(f'<line x1="{q[0][0]:.1f}" y1="{y0-0.5:.1f}" x2="{q[1][0]:.1f}" y2="{y0-0.5:.1f}" stroke="#f0d0a0" stroke-width="0.4" opacity="0.5"/>')
    # Railings: posts at both edges and a rail along their tops.
    for side in (0, 1):
        xs = (nl, fl) if side == 0 else (nr, fr)
        posts = []
        for k in range(5):
            t = k / 4
            x, y = lerp(xs[0], xs[1], t), lerp(near, far, t)
            h = lerp(18, 12, t)
            posts.append((x, y - h))
            o.append(f'<rect x="{x-1.2:.1f}" y="{y-h:.1f}" width="2.4" height="{h:.1f}" fill="#6a4a30" stroke="#2a1a10" stroke-width="0.4"/>')
            o.append(f'<rect x="{x-1.2:.1f}" y="{y-h:.1f}" width="0.8" height="{h:.1f}" fill="#e0b080" opacity="0.6"/>')
        d = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in posts)
        o.append(f'<path d="{d}" fill="none" stroke="#3a2818" stroke-width="2.2"/>')
        o.append(f'<path d="{d}" fill="none" stroke="#c89a68" stroke-width="0.9" transform="translate(0,-0.5)"/>')
    return o


def stall():
    """Andron's stall: a booth with a striped canopy, its counter, and a board with
    a painted scroll and a red seal: passports."""
    o = []
    o += tk.shadow_ellipse(40, 172, 46, 4)
    # Posts and canopy.
    o += ms.post(4, 84, 172, w=4)
    o += ms.post(78, 84, 168, w=4)
    o += ms.awning(-6, 86, 82, 96, cols=("#3a6ab0", "#f0dfb8"), n=6)
    # The counter, with papers, an inkpot and a little chest of coins.
    o += ms.counter(-2, 84, 138, 170, depth=6)
    o.append('<rect x="-2" y="142" width="86" height="3" fill="#3a6ab0" stroke="#142040" stroke-width="0.4"/>')
    for k, x in enumerate((12, 22, 50)):
        o.append(f'<rect x="{x}" y="{128+k%2}" width="9" height="6" fill="#f0e4c8" stroke="#6a5a40" stroke-width="0.4" '
                 f'transform="rotate({-8+k*7} {x+4} {131})"/>')
    o.append('<rect x="36" y="127" width="5" height="5" fill="#2a2a36"/>')
    o.append('<line x1="38" y1="127" x2="42" y2="119" stroke="#f8f8f0" stroke-width="0.8"/>')
    o += ms.lacquer_box(62, 126, 10, 7, col="#d8a030")
    o.append('<circle cx="64" cy="125" r="1.4" fill="url(#gold)"/><circle cx="68" cy="124.5" r="1.4" fill="url(#gold)"/>')
    # The board on top: a scroll with a great red seal and ribbons.
    o.append('<rect x="14" y="60" width="56" height="18" fill="#6a4a30" stroke="#2a1a10" stroke-width="0.8"/>')
    o.append('<rect x="16" y="62" width="52" height="14" fill="#e8d0a0"/>')
    o.append('<path d="M22,65 h34 q3,0 3,4 q0,4 -3,4 h-34 q3,0 3,-4 q0,-4 -3,-4 Z" fill="#f8f0dc" stroke="#8a6a40" stroke-width="0.5"/>')
    for k in range(3):
        o.append(f'<line x1="28" y1="{67+k*2}" x2="{50-k*4}" y2="{67+k*2}" stroke="#5a4a3a" stroke-width="0.5"/>')
    o.append('<circle cx="54" cy="72" r="3.2" fill="#b82820" stroke="#5a0c0c" stroke-width="0.5"/>')
    o.append('<path d="M52,74 l-1.5,4 M56,74 l1.5,4" stroke="#b82820" stroke-width="1"/>')
    for x in (20, 64):
        o.append(f'<line x1="{x}" y1="78" x2="{x}" y2="82" stroke="#3a2818" stroke-width="0.8"/>')
    return o


def cart():
    """The merchant's cart in front on the right: big wheels, a load of rugs, bales,
    jugs and a striped awning."""
    o = []
    o += tk.shadow_ellipse(300, 234, 34, 4)
    # The body: planks, the shaft pointing to the left.
    o.append('<path d="M262,198 L244,214" stroke="#5a3a22" stroke-width="2.6"/>')
    o += ms.planks([(268, 190), (330, 190), (330, 214), (268, 214)], 3, "#8a5a38", dirn="s", line="#2e1c12")
    o.append('<rect x="268" y="188" width="62" height="3" fill="#c89a68" stroke="#2e1c12" stroke-width="0.4"/>')
    # The load: rolled rugs, bales in sacking, a tall jug.
    for k, (x, y, col) in enumerate(((272, 178, "#b82820"), (290, 176, "#2a5aa0"), (306, 180, "#d8a030"))):
        o.append(f'<rect x="{x}" y="{y}" width="18" height="10" rx="4" fill="{col}" stroke="#2a1410" stroke-width="0.5"/>')
        o.append(f'<path d="M{x+2},{y+5} h14" stroke="#f0e0b0" stroke-width="0.7" stroke-dasharray="2 1.5"/>')
        o.append(f'<rect x="{x}" y="{y}" width="18" height="10" rx="4" fill="url(#cylL)"/>')
    o.append('<path d="M280,176 q-2,-12 8,-14 q12,-1 12,12 Z" fill="#c8b088" stroke="#4a3a28" stroke-width="0.5" filter="url(#grain)"/>')
    o += ms.pot(316, 178, 9, 16, col="#c8683a")
    o += ms.awning(272, 324, 150, 164, cols=("#e8c050", "#b82820"), n=5)
    for px in (274, 322):
        o.append(f'<line x1="{px}" y1="164" x2="{px}" y2="190" stroke="#5a3a22" stroke-width="1.6"/>')
    # Two big wheels.
    for wx in (282.0, 318.0):
        o.append(f'<circle cx="{wx}" cy="218" r="15" fill="none" stroke="#2a1a10" stroke-width="3.6"/>')
        o.append(f'<circle cx="{wx}" cy="218" r="15" fill="none" stroke="#8a6a44" stroke-width="2"/>')
        for a in range(0, 180, 30):
            ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
            o.append(f'<line x1="{wx-14*ca:.1f}" y1="{218-14*sa:.1f}" x2="{wx+14*ca:.1f}" y2="{218+14*sa:.1f}" stroke="#6a4a30" stroke-width="1.2"/>')
        o.append(f'<circle cx="{wx}" cy="218" r="3" fill="#5a3a22" stroke="#2a1a10" stroke-width="0.6"/>')
    return o


PIECES = {
    "gate": lambda: [gate_picture() + onion_top()],
    "flag": lambda: [flag(0), flag(1), flag(2)],
    "grid": lambda: [grid(False), grid(True)],
    "bridge": lambda: [bridge()],
    "bell": lambda: [bell(False), bell(True)],
    "stall": lambda: [stall()],
    "cart": lambda: [cart()],
}

# ---- The people ----------------------------------------------------------------------------------------


def andron():
    """A sly passport seller: a violet kaftan with gold braid, a red cap, a thin
    black moustache and a pointed beard."""
    return tf.person(dict(skin=tf.SKIN, hair=tf.HAIR_BLACK, coat=tf.VIOLET, trim=tf.GOLD, legs=tf.DARK_GREY,
                          boots=tf.BLACK, hat=tf.DARK_RED, hat_trim=tf.GOLD),
                     clothes="kaftan", hat="cap", moustache=True, beard="short")


def gate_guard():
    """A burly gate guard in a red kaftan and a steel helmet, long brown beard,
    a halberd."""
    return tf.person(dict(skin=tf.SKIN_TANNED, hair=tf.HAIR_BROWN, coat=tf.RED, trim=tf.GOLD, legs=tf.BLUE,
                          boots=tf.DARK_RED, hat=tf.SILVER, hat_trim=tf.GOLD, held=tf.WOOD, held_trim=tf.SILVER),
                     clothes="kaftan", hat="helmet", beard="long", held="halberd", girth=1.15, cell=(36, 64),
                     feet=(18.0, 61.6))


def merchant():
    """A merchant from the south: a white turban, a long honey-gold robe, a black
    beard, red boots."""
    return tf.person(dict(skin=tf.SKIN_TANNED, hair=tf.HAIR_BLACK, coat=tf.HONEY, trim=tf.RED, legs=tf.RED,
                          boots=tf.DARK_RED, hat=tf.LINEN, hat_trim=tf.BLUE),
                     clothes="long_coat", hat="turban", beard="long", girth=1.2, cell=(32, 56), feet=(16.0, 53.6))


def andron_set():
    """Counting coins behind his counter: his hands over the coins, two ways."""
    fig = andron()
    poses = [TownPose(arms={"L": Arm(rad(42), rad(62)), "R": Arm(rad(48), rad(70), rad(-2))}),
             TownPose(arms={"L": Arm(rad(46), rad(70)), "R": Arm(rad(40), rad(60), rad(4))}),
             TownPose(arms={"L": Arm(rad(42), rad(62)), "R": Arm(rad(58), rad(84), rad(-6))})]
    return [tf.to_rgba(tf.render(fig, "DR", p)) for p in poses]


def guard_sets():
    """Standing by the grid (and shifting his halberd); pulling the grid's chain
    hand over hand with his left hand."""
    fig = gate_guard()
    stand = [TownPose(), TownPose(arms={"L": Arm(rad(8), rad(20)), "R": Arm(rad(6), rad(14))})]
    pull = [TownPose(arms={"L": Arm(rad(a), rad(f), rad(-4)), "R": Arm(rad(6), rad(14))})
            for a, f in ((150, 20), (120, 40), (90, 60), (120, 40))]
    a = [tf.to_rgba(tf.render(fig, "D", p)) for p in stand]
    b = a + [tf.to_rgba(tf.render(fig, "L", p)) for p in pull]   # set 9 starts with the standing two
    return a, b


def merchant_set():
    """By his cart: standing, stroking his beard, bowing."""
    fig = merchant()
    poses = [TownPose(), TownPose(arms={"L": Arm(), "R": Arm(rad(40), rad(110), rad(-10))}), TownPose(bow=0.6)]
    return [tf.to_rgba(tf.render(fig, "DL", p)) for p in poses]


def main(argv):
    out = argv[1]
    whole = argv[argv.index("--whole") + 1] if "--whole" in argv else None
    tk.paint(out, RECTS, {name: make() for name, make in PIECES.items()}, back="gate", whole=whole)
    tk.save_strip(out, "ANA", andron_set())
    a, b = guard_sets()
    tk.save_strip(out, "GTA", a)
    tk.save_strip(out, "GTB", b)
    tk.save_strip(out, "MCA", merchant_set())


if __name__ == "__main__":
    main(sys.argv)
