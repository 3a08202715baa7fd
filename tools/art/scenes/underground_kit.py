"""What the six scenes under the town share: SVG painting of stone, brick, rock,
water, iron and oak in the dark, lit by torches and lanterns, and the cutting of
the rendered pictures into a manifest's layer rectangles (frames one under
another for a picture of several frames).

Light works in two passes, as a painter glazes: every surface is first laid in
its own colour as the dark cave would show it (cool, violet-grey shadow colours),
then each light source is added over it with the 'screen' blend (a warm glow that
brightens what it falls on and nothing beyond its reach), and the far corners are
darkened with 'multiply'. So a wall near a torch turns warm ochre, the same wall
away from it stays cold, and the hero's walk stays lit.

    pic = Picture()
    pic.add(rocks(...)); pic.add(torch_glow(200, 60, 90))
    frames = render_frames(tmp, [pic.svg()])
"""
import math
import os
import random
import subprocess

import numpy as np
from PIL import Image

W, H = 320, 240

DEFS = """
<defs>
 <!-- stone: a fine speckle of dark pits and light grains over the colour, only where the shape is -->
 <filter id="stone" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="0.35 0.45" numOctaves="3" seed="7" result="t"/>
  <feColorMatrix in="t" type="matrix" values="0 0 0 0 0.05  0 0 0 0 0.04  0 0 0 0 0.08  1.9 0 0 0 -0.86" result="d"/>
  <feColorMatrix in="t" type="matrix" values="0 0 0 0 0.92  0 0 0 0 0.86  0 0 0 0 0.80  -1.5 0 0 0 0.52" result="l"/>
  <feComposite in="d" in2="SourceGraphic" operator="in" result="di"/>
  <feComposite in="l" in2="SourceGraphic" operator="in" result="li"/>
  <feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="di"/><feMergeNode in="li"/></feMerge>
 </filter>
 <!-- coarse blotches: damp patches and lichen on big rock faces -->
 <filter id="damp" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="0.05 0.08" numOctaves="3" seed="3" result="t"/>
  <feColorMatrix in="t" type="matrix" values="0 0 0 0 0.04  0 0 0 0 0.05  0 0 0 0 0.09  2.2 0 0 0 -1.0" result="d"/>
  <feComposite in="d" in2="SourceGraphic" operator="in" result="di"/>
  <feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="di"/></feMerge>
 </filter>
 <!-- wood grain along x -->
 <filter id="grain" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="0.9 0.07" numOctaves="2" seed="4" result="t"/>
  <feColorMatrix in="t" type="matrix" values="0 0 0 0 0.14  0 0 0 0 0.07  0 0 0 0 0.05  1.7 0 0 0 -0.78" result="g"/>
  <feComposite in="g" in2="SourceGraphic" operator="in" result="gi"/>
  <feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="gi"/></feMerge>
 </filter>
 <!-- wood grain along y (planks of a door) -->
 <filter id="vgrain" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="0.07 0.9" numOctaves="2" seed="9" result="t"/>
  <feColorMatrix in="t" type="matrix" values="0 0 0 0 0.14  0 0 0 0 0.07  0 0 0 0 0.05  1.7 0 0 0 -0.78" result="g"/>
  <feComposite in="g" in2="SourceGraphic" operator="in" result="gi"/>
  <feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="gi"/></feMerge>
 </filter>
 <!-- rough rock edges -->
 <filter id="rough" x="-0.1" y="-0.1" width="1.2" height="1.2">
  <feTurbulence type="fractalNoise" baseFrequency="0.12" numOctaves="2" seed="5" result="t"/>
  <feDisplacementMap in="SourceGraphic" in2="t" scale="5" xChannelSelector="R" yChannelSelector="G"/>
 </filter>
 <filter id="soft" x="-0.3" y="-0.3" width="1.6" height="1.6"><feGaussianBlur stdDeviation="2.5"/></filter>
 <filter id="blur1" x="-0.3" y="-0.3" width="1.6" height="1.6"><feGaussianBlur stdDeviation="1"/></filter>
 <filter id="smoke" x="-0.5" y="-0.5" width="2" height="2">
  <feTurbulence type="fractalNoise" baseFrequency="0.08" numOctaves="2" seed="12" result="t"/>
  <feDisplacementMap in="SourceGraphic" in2="t" scale="10" xChannelSelector="R" yChannelSelector="G" result="d"/>
  <feGaussianBlur in="d" stdDeviation="1.6"/>
 </filter>
</defs>
"""


def rnd(seed):
    return random.Random(seed)


def pts(ps):
    return " ".join(f"{x:.2f},{y:.2f}" for x, y in ps)


def poly(ps, fill, extra=""):
    return f'<polygon points="{pts(ps)}" fill="{fill}" {extra}/>'


def path(d, fill, extra=""):
    return f'<path d="{d}" fill="{fill}" {extra}/>'


def lerp(a, b, t):
    return a + (b - a) * t


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{max(0, min(255, round(lerp(x, y, t)))):02x}" for x, y in zip(a, b))


# ------------------------------------------------------------------ light
_glow_ids = [0]


def glow(cx, cy, r, colour="#ffb050", strength=0.85, squash=1.0, blend="screen"):
    """A light pool: a radial gradient added with the screen blend (or darkness
    with multiply). squash < 1 flattens it into an ellipse on a floor."""
    _glow_ids[0] += 1
    gid = "glow%d" % _glow_ids[0]
    return (f'<defs><radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}" gradientUnits="userSpaceOnUse" '
            f'gradientTransform="matrix(1 0 0 {squash} 0 {cy * (1 - squash):.2f})">'
            f'<stop offset="0" stop-color="{colour}" stop-opacity="{strength}"/>'
            f'<stop offset="0.35" stop-color="{colour}" stop-opacity="{strength * 0.55:.3f}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient></defs>'
            f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#{gid})" style="mix-blend-mode:{blend}"/>')


def shade(cx, cy, r, colour="#201830", strength=0.8, squash=1.0):
    """Darkness gathered away from a point: multiply with a gradient that is clear
    at the centre and dark at the rim."""
    _glow_ids[0] += 1
    gid = "shade%d" % _glow_ids[0]
    return (f'<defs><radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}" gradientUnits="userSpaceOnUse" '
            f'gradientTransform="matrix(1 0 0 {squash} 0 {cy * (1 - squash):.2f})">'
            f'<stop offset="0" stop-color="#ffffff" stop-opacity="0"/>'
            f'<stop offset="0.55" stop-color="{colour}" stop-opacity="{strength * 0.35:.3f}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="{strength}"/></radialGradient></defs>'
            f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#{gid})" style="mix-blend-mode:multiply"/>')


def vgradient(x, y, w, h, stops, extra=""):
    """A rectangle with a vertical gradient; stops are (offset, colour, opacity)."""
    _glow_ids[0] += 1
    gid = "vg%d" % _glow_ids[0]
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return (f'<defs><linearGradient id="{gid}" x1="0" y1="{y}" x2="0" y2="{y + h}" gradientUnits="userSpaceOnUse">{s}'
            f'</linearGradient></defs><rect x="{x}" y="{y}" width="{w}" height="{h}" fill="url(#{gid})" {extra}/>')


def hgradient(x, y, w, h, stops, extra=""):
    _glow_ids[0] += 1
    gid = "hg%d" % _glow_ids[0]
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return (f'<defs><linearGradient id="{gid}" x1="{x}" y1="0" x2="{x + w}" y2="0" gradientUnits="userSpaceOnUse">{s}'
            f'</linearGradient></defs><rect x="{x}" y="{y}" width="{w}" height="{h}" fill="url(#{gid})" {extra}/>')


def clip(name, shape):
    """A clip path from one SVG shape element."""
    return f'<defs><clipPath id="{name}">{shape}</clipPath></defs>'


# ------------------------------------------------------------------ rock and stone
def jagged(ps, r, amount=1.6, step=5.0):
    """A closed outline with its edges broken into short wandering segments."""
    out = []
    n = len(ps)
    for i in range(n):
        a, b = ps[i], ps[(i + 1) % n]
        length = math.hypot(b[0] - a[0], b[1] - a[1])
        k = max(1, int(length / step))
        for j in range(k):
            t = j / k
            x, y = lerp(a[0], b[0], t), lerp(a[1], b[1], t)
            if j:
                x += r.uniform(-amount, amount)
                y += r.uniform(-amount, amount)
            out.append((x, y))
    return out


def boulder(cx, cy, w, h, base, r, light=(-0.6, -0.8), lit="#c8b0a0", dark="#120c18", edge="#0a0810"):
    """A rounded rock lit from one side: its body, a lit cap toward the light, a
    shadowed underside, and a few cracks."""
    o = []
    ps = []
    for k in range(14):
        a = 2 * math.pi * k / 14
        rr = r.uniform(0.82, 1.08)
        ps.append((cx + math.cos(a) * w / 2 * rr, cy + math.sin(a) * h / 2 * rr))
    o.append(poly(ps, base, f'stroke="{edge}" stroke-width="0.7" filter="url(#stone)"'))
    lx, ly = light
    cap = [(cx + (x - cx) * 0.72 + lx * w * 0.12, cy + (y - cy) * 0.62 + ly * h * 0.14) for x, y in ps]
    o.append(poly(cap, mix(base, lit, 0.35), 'opacity="0.85"'))
    hi = [(cx + (x - cx) * 0.38 + lx * w * 0.22, cy + (y - cy) * 0.3 + ly * h * 0.26) for x, y in ps]
    o.append(poly(hi, mix(base, lit, 0.6), 'opacity="0.7"'))
    low = [(x, y) for x, y in ps if y > cy]
    if len(low) > 2:
        o.append(poly(low + [(cx + w * 0.3, cy + h * 0.1), (cx - w * 0.3, cy + h * 0.1)], dark, 'opacity="0.45"'))
    for _ in range(2):
        x0, y0 = cx + r.uniform(-0.3, 0.3) * w, cy + r.uniform(-0.2, 0.3) * h
        o.append(f'<path d="M{x0:.1f},{y0:.1f} l{r.uniform(-3, 3):.1f},{r.uniform(1, 4):.1f} '
                 f'l{r.uniform(-2, 2):.1f},{r.uniform(1, 3):.1f}" stroke="{edge}" stroke-width="0.5" fill="none"/>')
    return o


def rock_face(ps, base, r, strata=None, cracks=8, lit="#b8a8a0", seam="#0c0a14"):
    """A broad rock surface: its outline broken, the stone speckle, damp blotches,
    strata lines across it and cracks."""
    out = jagged(ps, r)
    o = [poly(out, base, 'filter="url(#stone)"'), poly(out, base, 'filter="url(#damp)" opacity="0.6"')]
    xs = [p[0] for p in ps]
    ys = [p[1] for p in ps]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    cid = "rf%d" % r.randint(0, 10 ** 9)
    o.append(clip(cid, poly(out, "#000")))
    g = [f'<g clip-path="url(#{cid})">']
    if strata:
        slope, gap = strata
        y = y0 - abs(slope) * (x1 - x0)
        while y < y1 + abs(slope) * (x1 - x0):
            d = f"M{x0 - 4:.1f},{y:.1f}"
            x = x0 - 4
            while x < x1 + 4:
                x += r.uniform(4, 9)
                d += f" L{x:.1f},{y + slope * (x - x0) + r.uniform(-1.2, 1.2):.1f}"
            g.append(f'<path d="{d}" stroke="{seam}" stroke-width="0.7" fill="none" opacity="0.75"/>')
            g.append(f'<path d="{d}" stroke="{lit}" stroke-width="0.5" fill="none" opacity="0.25" '
                     f'transform="translate(0,1)"/>')
            y += gap * r.uniform(0.7, 1.3)
    for _ in range(cracks):
        x, y = r.uniform(x0, x1), r.uniform(y0, y1)
        d = f"M{x:.1f},{y:.1f}"
        for _ in range(r.randint(2, 4)):
            x += r.uniform(-4, 4)
            y += r.uniform(2, 6)
            d += f" L{x:.1f},{y:.1f}"
        g.append(f'<path d="{d}" stroke="{seam}" stroke-width="0.6" fill="none"/>')
    g.append('</g>')
    return o + g


def masonry(x0, y0, x1, y1, r, base, mortar="#1a1422", row=7.0, brick=14.0, lit="#d8c0a8", vary=0.18,
            skew=0.0):
    """Rough dressed stone blocks in courses, each a little different, inside the box."""
    _slab_ids[0] += 1
    cid = "mas%d" % _slab_ids[0]
    o = [clip(cid, f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}"/>'), f'<g clip-path="url(#{cid})">',
         f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="{mortar}"/>']
    y = y0
    k = 0
    while y < y1:
        h = row * r.uniform(0.85, 1.15)
        x = x0 - (brick * 0.5 if k % 2 else 0) - r.uniform(0, 3)
        while x < x1:
            w = brick * r.uniform(0.7, 1.3)
            c = mix(base, "#000000", r.uniform(0, vary)) if r.random() < 0.6 else mix(base, lit, r.uniform(0, vary))
            sx = skew * (y - y0)
            q = [(x + 0.6 + sx, y + 0.6), (x + w - 0.6 + sx, y + 0.5), (x + w - 0.5 + sx, y + h - 0.6),
                 (x + 0.5 + sx, y + h - 0.5)]
            q = [(px + r.uniform(-0.4, 0.4), py + r.uniform(-0.3, 0.3)) for px, py in q]
            o.append(poly(q, c))
            o.append(f'<path d="M{q[0][0]:.1f},{q[0][1] + 0.6:.1f} L{q[1][0]:.1f},{q[1][1] + 0.6:.1f}" '
                     f'stroke="{lit}" stroke-width="0.6" opacity="0.35"/>')
            o.append(f'<path d="M{q[3][0]:.1f},{q[3][1] - 0.5:.1f} L{q[2][0]:.1f},{q[2][1] - 0.5:.1f}" '
                     f'stroke="#000" stroke-width="0.7" opacity="0.35"/>')
            x += w
        y += h
        k += 1
    o.append('</g>')
    return o


def stalactites(x0, x1, y, r, colour, count, length=(6, 20), lit="#a89098"):
    """Cones of dripstone hanging from a roof line at y: wide at the root, shaded
    on the right, a drop of water at some tips."""
    o = []
    for _ in range(count):
        x = r.uniform(x0, x1)
        l = r.uniform(*length)
        w = max(2.5, l * r.uniform(0.22, 0.4))
        bend = r.uniform(-0.15, 0.15) * l
        body = (f"M{x - w / 2:.1f},{y - 3:.1f} Q{x - w * 0.35:.1f},{y + l * 0.5:.1f} {x + bend:.1f},{y + l:.1f} "
                f"Q{x + w * 0.3:.1f},{y + l * 0.45:.1f} {x + w / 2:.1f},{y - 3:.1f} Z")
        o.append(f'<path d="{body}" fill="{colour}" stroke="#0a0810" stroke-width="0.5" filter="url(#stone)"/>')
        o.append(f'<path d="M{x - w * 0.35:.1f},{y - 2:.1f} Q{x - w * 0.25:.1f},{y + l * 0.45:.1f} {x + bend * 0.9:.1f},{y + l * 0.9:.1f}" '
                 f'stroke="{lit}" stroke-width="0.7" fill="none" opacity="0.55"/>')
        o.append(f'<path d="M{x + w * 0.1:.1f},{y - 2:.1f} Q{x + w * 0.2:.1f},{y + l * 0.4:.1f} {x + bend:.1f},{y + l:.1f} '
                 f'L{x + w * 0.4:.1f},{y - 2:.1f} Z" fill="#000000" opacity="0.35"/>')
        for k in range(1, int(l / 6) + 1):
            yy = y + k * 6
            ww = w * (1 - k * 6 / l) * 0.5
            o.append(f'<path d="M{x - ww:.1f},{yy:.1f} q{ww:.1f},1 {2 * ww:.1f},0" stroke="#0a0810" stroke-width="0.4" '
                     f'fill="none" opacity="0.5"/>')
        if r.random() < 0.4:
            o.append(f'<ellipse cx="{x + bend:.1f}" cy="{y + l + 1.4:.1f}" rx="0.6" ry="0.9" fill="#d8f0ff"/>')
    return o


def stalagmite(cx, by, w, h, base, r, lit="#b09888"):
    ps = [(cx - w / 2, by), (cx - w * 0.3, by - h * 0.4), (cx - w * 0.12, by - h * 0.8), (cx, by - h),
          (cx + w * 0.14, by - h * 0.75), (cx + w * 0.32, by - h * 0.35), (cx + w / 2, by)]
    ps = jagged(ps, r, 0.8, 3)
    o = [poly(ps, base, 'stroke="#0a0810" stroke-width="0.6" filter="url(#stone)"')]
    o.append(poly([(cx - w * 0.38, by - 1), (cx - w * 0.2, by - h * 0.5), (cx - w * 0.04, by - h * 0.92),
                   (cx - w * 0.02, by - h * 0.4), (cx - w * 0.1, by - 1)], lit, 'opacity="0.45"'))
    for k in range(3):
        yy = by - h * (0.2 + 0.25 * k)
        o.append(f'<path d="M{cx - w * 0.35 * (1 - 0.25 * k):.1f},{yy:.1f} q{w * 0.3:.1f},2 {w * 0.6 * (1 - 0.25 * k):.1f},0" '
                 f'stroke="#0a0810" stroke-width="0.5" fill="none" opacity="0.6"/>')
    return o


def wet_shine(ps, r, n=10, colour="#d8f0ff"):
    """Glints of wet stone: short bright strokes scattered over a region."""
    xs = [p[0] for p in ps]
    ys = [p[1] for p in ps]
    o = []
    for _ in range(n):
        x, y = r.uniform(min(xs), max(xs)), r.uniform(min(ys), max(ys))
        l = r.uniform(1.5, 4)
        o.append(f'<path d="M{x:.1f},{y:.1f} l{l:.1f},{r.uniform(-0.6, 0.6):.1f}" stroke="{colour}" '
                 f'stroke-width="0.6" opacity="{r.uniform(0.35, 0.8):.2f}"/>')
    return o


# ------------------------------------------------------------------ fire and light sources
def flame(cx, by, h, frame, colour_out="#e0501c", colour_mid="#ffa020", colour_in="#fff2b0", lean=0.0):
    """A flame of height h standing on (cx, by); frame 0..n gives its flicker."""
    sway = [0.0, 1.2, -1.0, 0.6, -0.4][frame % 5]
    tall = [1.0, 0.86, 1.1, 0.94, 1.04][frame % 5]
    h *= tall
    tip = (cx + sway + lean * h, by - h)
    w = h * 0.42

    def tongue(scale, col):
        hw = w * scale
        return (f'<path d="M{cx - hw:.2f},{by:.2f} C{cx - hw * 1.1:.2f},{by - h * 0.35 * scale:.2f} '
                f'{tip[0] - hw * 0.3:.2f},{by - h * 0.6:.2f} {tip[0]:.2f},{by - h * (0.35 + 0.65 * scale):.2f} '
                f'C{tip[0] + hw * 0.3:.2f},{by - h * 0.6:.2f} {cx + hw * 1.1:.2f},{by - h * 0.35 * scale:.2f} '
                f'{cx + hw:.2f},{by:.2f} Q{cx:.2f},{by + hw * 0.4:.2f} {cx - hw:.2f},{by:.2f} Z" fill="{col}"/>')
    return [tongue(1.0, colour_out), tongue(0.68, colour_mid), tongue(0.36, colour_in)]


def torch(x, y, frame, scale=1.0):
    """A pitch torch in an iron bracket on a wall: (x, y) is the top of its shaft."""
    s = scale
    o = []
    # the bracket: a ring round the shaft and a stay into the wall
    o.append(f'<path d="M{x - 4 * s:.1f},{y + 12 * s:.1f} l{4 * s:.1f},{-2 * s:.1f} l{4 * s:.1f},{2 * s:.1f}" '
             f'stroke="#1a1418" stroke-width="{1.4 * s:.1f}" fill="none"/>')
    o.append(f'<rect x="{x - 1 * s:.1f}" y="{y + 12 * s:.1f}" width="{2 * s:.1f}" height="{8 * s:.1f}" fill="#2a2024"/>')
    # the shaft, thicker at the head wrapped in pitch-soaked tow
    o.append(f'<path d="M{x - 1.2 * s:.1f},{y + 18 * s:.1f} L{x - 1.8 * s:.1f},{y + 2 * s:.1f} L{x + 1.8 * s:.1f},{y + 2 * s:.1f} '
             f'L{x + 1.2 * s:.1f},{y + 18 * s:.1f} Z" fill="#5a3a22"/>')
    o.append(f'<rect x="{x - 2.4 * s:.1f}" y="{y:.1f}" width="{4.8 * s:.1f}" height="{4 * s:.1f}" rx="1" fill="#2a1c14"/>')
    o += flame(x, y + 1 * s, 11 * s, frame)
    # sparks
    rr = random.Random(frame * 31 + int(x))
    for _ in range(3):
        o.append(f'<circle cx="{x + rr.uniform(-4, 4) * s:.1f}" cy="{y - rr.uniform(10, 18) * s:.1f}" r="0.5" '
                 f'fill="#ffd070"/>')
    return o


def lantern(x, y, lit=True, scale=1.0):
    """A hanging iron lantern with horn panes: (x, y) is its hook."""
    s = scale
    o = [f'<line x1="{x}" y1="{y}" x2="{x}" y2="{y + 4 * s:.1f}" stroke="#1a1418" stroke-width="0.8"/>',
         f'<path d="M{x - 4 * s:.1f},{y + 7 * s:.1f} L{x:.1f},{y + 3.5 * s:.1f} L{x + 4 * s:.1f},{y + 7 * s:.1f} Z" fill="#2a2428"/>',
         f'<rect x="{x - 3.5 * s:.1f}" y="{y + 7 * s:.1f}" width="{7 * s:.1f}" height="{8 * s:.1f}" '
         f'fill="{"#ffd878" if lit else "#3a3038"}" stroke="#1a1418" stroke-width="0.8"/>',
         f'<line x1="{x:.1f}" y1="{y + 7 * s:.1f}" x2="{x:.1f}" y2="{y + 15 * s:.1f}" stroke="#1a1418" stroke-width="0.6"/>',
         f'<rect x="{x - 4 * s:.1f}" y="{y + 15 * s:.1f}" width="{8 * s:.1f}" height="{1.6 * s:.1f}" fill="#2a2428"/>']
    if lit:
        o.append(f'<circle cx="{x:.1f}" cy="{y + 11 * s:.1f}" r="{1.5 * s:.1f}" fill="#fffbe0"/>')
    return o


# ------------------------------------------------------------------ water
def water(x0, y0, x1, y1, r, deep="#0a1a2a", mid="#1e4a5c", lit="#7ac8d0", foam=None, frame=0, flow=1.0,
          streaks=60):
    """Running water seen from above at a slant: dark body, bands of lighter
    current and bright glints, shifted along the flow by frame."""
    o = [vgradient(x0, y0, x1 - x0, y1 - y0, [(0, mid, 1), (0.5, deep, 1), (1, mix(deep, "#000000", 0.3), 1)])]
    rr = random.Random(r.randint(0, 10 ** 6))
    shift = frame * 7 * flow
    for _ in range(streaks):
        y = rr.uniform(y0, y1)
        t = (y - y0) / max(1, y1 - y0)
        x = x0 + ((rr.uniform(0, x1 - x0) + shift) % (x1 - x0 + 20)) - 10
        l = rr.uniform(4, 14) * (0.6 + t)
        col = lit if rr.random() < 0.4 else mid
        o.append(f'<path d="M{x:.1f},{y:.1f} q{l / 2:.1f},{-0.8 - t:.1f} {l:.1f},0" stroke="{col}" '
                 f'stroke-width="{0.5 + 0.6 * t:.2f}" fill="none" opacity="{rr.uniform(0.35, 0.9):.2f}"/>')
    if foam:
        for _ in range(int(streaks * 0.6)):
            y = rr.uniform(y0, y1)
            x = x0 + ((rr.uniform(0, x1 - x0) + shift * 1.3) % (x1 - x0 + 20)) - 10
            o.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rr.uniform(1, 3.5):.1f}" ry="{rr.uniform(0.5, 1.2):.1f}" '
                     f'fill="{foam}" opacity="{rr.uniform(0.5, 0.95):.2f}"/>')
    return o


def ripples(cx, cy, frame, r, colour="#6aa8b8", count=3, size=10.0):
    """Rings spreading on still water; each frame grows them a little."""
    o = []
    for k in range(count):
        t = ((frame + k * 1.3) % 3) / 3.0
        rx = size * (0.3 + t)
        o.append(f'<ellipse cx="{cx + r.uniform(-1, 1):.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{rx * 0.32:.1f}" fill="none" '
                 f'stroke="{colour}" stroke-width="0.7" opacity="{0.85 * (1 - t):.2f}"/>')
    return o


def drip(x, y, length, frame):
    """Water running down from a crack and a drop falling from it (frame gives the drop's place)."""
    o = [f'<path d="M{x},{y} q1,{length * 0.5:.1f} 0,{length:.1f}" stroke="#6a90a8" stroke-width="0.8" fill="none" opacity="0.8"/>']
    dy = y + length + 2 + frame * 9
    o.append(f'<ellipse cx="{x}" cy="{dy:.1f}" rx="0.8" ry="1.3" fill="#c8e8ff"/>')
    return o


# ------------------------------------------------------------------ iron and wood
def rungs(x, y0, y1, step=9.0, width=10.0, colour="#3a3034", lit="#9a8a80"):
    """Iron rungs hammered into a wall, one above another."""
    o = []
    y = y1
    while y > y0:
        o.append(f'<path d="M{x - width / 2:.1f},{y - 2:.1f} v2 h{width:.1f} v-2" stroke="#0a0808" stroke-width="2.2" fill="none"/>')
        o.append(f'<path d="M{x - width / 2:.1f},{y - 2:.1f} v2 h{width:.1f} v-2" stroke="{colour}" stroke-width="1.3" fill="none"/>')
        o.append(f'<path d="M{x - width / 2 + 0.5:.1f},{y - 0.4:.1f} h{width - 1:.1f}" stroke="{lit}" stroke-width="0.5"/>')
        y -= step
    return o


def oak_door(x, y, w, h, arch=True, colour="#6a4226", lit="#c08a50", iron="#2a2226", studs=True, planks=5,
             heavy=1.0):
    """A plank door bound with iron straps, studded; its top rounded when arch."""
    o = []
    top = y + (w / 2 if arch else 0)
    shape = (f"M{x:.1f},{y + h:.1f} V{top:.1f} A{w / 2:.1f},{w / 2:.1f} 0 0 1 {x + w:.1f},{top:.1f} V{y + h:.1f} Z"
             if arch else f"M{x:.1f},{y + h:.1f} V{y:.1f} H{x + w:.1f} V{y + h:.1f} Z")
    o.append(path(shape, colour, 'filter="url(#vgrain)"'))
    cid = "door%d_%d" % (int(x * 10), int(y * 10))
    o.append(clip(cid, path(shape, "#000")))
    o.append(f'<g clip-path="url(#{cid})">')
    for k in range(1, planks):
        px = x + w * k / planks
        o.append(f'<line x1="{px:.1f}" y1="{y:.1f}" x2="{px:.1f}" y2="{y + h:.1f}" stroke="#1e120c" stroke-width="0.7"/>')
        o.append(f'<line x1="{px + 0.7:.1f}" y1="{y:.1f}" x2="{px + 0.7:.1f}" y2="{y + h:.1f}" stroke="{lit}" '
                 f'stroke-width="0.4" opacity="0.35"/>')
    o.append(hgradient(x, y, w, h, [(0, "#000000", 0.0), (0.7, "#000000", 0.15), (1, "#000000", 0.45)]))
    for t in (0.2, 0.55, 0.86):
        sy = y + h * t
        o.append(f'<rect x="{x:.1f}" y="{sy:.1f}" width="{w:.1f}" height="{2.2 * heavy:.1f}" fill="{iron}"/>')
        o.append(f'<rect x="{x:.1f}" y="{sy:.1f}" width="{w:.1f}" height="0.6" fill="#8a7a78" opacity="0.6"/>')
        if studs:
            for k in range(int(w / 4)):
                o.append(f'<circle cx="{x + 2 + k * 4:.1f}" cy="{sy + 1.1 * heavy:.1f}" r="0.7" fill="#a09088"/>')
    o.append('</g>')
    o.append(path(shape, "none", 'stroke="#120a08" stroke-width="1.1"'))
    return o


def iron_grid(x, y, w, h, bars=6, cross=3, colour="#2a2428", lit="#8a8088", thick=1.6):
    o = []
    for k in range(bars + 1):
        bx = x + w * k / bars
        o.append(f'<line x1="{bx:.1f}" y1="{y:.1f}" x2="{bx:.1f}" y2="{y + h:.1f}" stroke="#080608" stroke-width="{thick + 0.8:.1f}"/>')
        o.append(f'<line x1="{bx:.1f}" y1="{y:.1f}" x2="{bx:.1f}" y2="{y + h:.1f}" stroke="{colour}" stroke-width="{thick:.1f}"/>')
        o.append(f'<line x1="{bx - thick * 0.25:.1f}" y1="{y:.1f}" x2="{bx - thick * 0.25:.1f}" y2="{y + h:.1f}" '
                 f'stroke="{lit}" stroke-width="0.5" opacity="0.7"/>')
    for k in range(cross + 1):
        cy = y + h * k / cross
        o.append(f'<line x1="{x:.1f}" y1="{cy:.1f}" x2="{x + w:.1f}" y2="{cy:.1f}" stroke="#080608" stroke-width="{thick + 0.8:.1f}"/>')
        o.append(f'<line x1="{x:.1f}" y1="{cy:.1f}" x2="{x + w:.1f}" y2="{cy:.1f}" stroke="{colour}" stroke-width="{thick:.1f}"/>')
        o.append(f'<line x1="{x:.1f}" y1="{cy - thick * 0.25:.1f}" x2="{x + w:.1f}" y2="{cy - thick * 0.25:.1f}" '
                 f'stroke="{lit}" stroke-width="0.5" opacity="0.7"/>')
    return o


def chain(x0, y0, x1, y1, sag, links=10, colour="#4a4048", lit="#a09890"):
    o = []
    for k in range(links + 1):
        t = k / links
        x = lerp(x0, x1, t)
        y = lerp(y0, y1, t) + sag * 4 * t * (1 - t)
        if k % 2:
            o.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="0.8" ry="1.6" fill="none" stroke="{colour}" stroke-width="0.8"/>')
        else:
            o.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="1.6" ry="0.9" fill="none" stroke="{colour}" stroke-width="0.8"/>')
            o.append(f'<circle cx="{x - 0.6:.1f}" cy="{y - 0.5:.1f}" r="0.35" fill="{lit}"/>')
    return o


def straw(x0, y0, x1, y1, r, count, colours=("#c8a050", "#a07830", "#e0c070", "#7a5a28")):
    o = []
    for _ in range(count):
        x, y = r.uniform(x0, x1), r.uniform(y0, y1)
        a = r.uniform(-0.9, 0.9)
        l = r.uniform(2, 6)
        o.append(f'<line x1="{x:.1f}" y1="{y:.1f}" x2="{x + l * math.cos(a):.1f}" y2="{y + l * math.sin(a) * 0.5:.1f}" '
                 f'stroke="{r.choice(colours)}" stroke-width="0.6"/>')
    return o


# ------------------------------------------------------------------ rendering and cutting
def svg_of(elements):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
            + DEFS + "\n".join(elements) + "\n</svg>\n")


class Renderer:
    """Renders element lists to whole-screen RGBA arrays with rsvg-convert, in a
    work folder, remembering what it has rendered."""

    def __init__(self, work):
        self.work, self.count, self.cache = work, 0, {}

    def render(self, elements):
        text = svg_of(elements)
        if text in self.cache:
            return self.cache[text]
        self.count += 1
        svg_path = os.path.join(self.work, "r%d.svg" % self.count)
        png_path = os.path.join(self.work, "r%d.png" % self.count)
        with open(svg_path, "w") as f:
            f.write(text)
        subprocess.run(["rsvg-convert", "-w", str(W), "-h", str(H), svg_path, "-o", png_path], check=True)
        rgba = np.array(Image.open(png_path).convert("RGBA"))
        self.cache[text] = rgba
        return rgba

    def mask(self, elements):
        """Where the elements cover a pixel at least half (the game's pictures are
        either opaque or transparent)."""
        return self.render(elements)[..., 3] >= 128


def cut(name, lit, mask, rect):
    """A layer's frame: the lit scene's pixels where the layer's own shapes lie,
    inside its rectangle. A shape reaching outside the rectangle stops the build."""
    x, y, w, h = rect
    outside = mask.copy()
    outside[y:y + h, x:x + w] = False
    if outside.any():
        ys, xs = np.nonzero(outside)
        raise SystemExit("%s: the picture covers x %d..%d, y %d..%d outside its rectangle %s"
                         % (name, xs.min(), xs.max(), ys.min(), ys.max(), rect))
    piece = lit[y:y + h, x:x + w].copy()
    piece[..., 3] = np.where(mask[y:y + h, x:x + w], 255, 0)
    piece[piece[..., 3] == 0] = 0
    return piece


def whole(lit):
    """The back layer: every pixel opaque."""
    piece = lit.copy()
    piece[..., 3] = 255
    return piece


def empty(rect):
    """A frame that shows nothing (a thing taken away)."""
    return np.zeros((rect[3], rect[2], 4), np.uint8)


def save_frames(out, name, frames):
    """Writes the frames one under another as out/name.png."""
    Image.fromarray(np.concatenate(frames, axis=0), "RGBA").save(os.path.join(out, name + ".png"))


def compose(pieces):
    """The screen from (rect, frame) pairs, back to front, for looking at."""
    canvas = np.zeros((H, W, 4), np.uint8)
    for (x, y, w, h), frame in pieces:
        m = frame[..., 3] > 0
        canvas[y:y + h, x:x + w][m] = frame[m]
    return canvas


def preview(canvas, path, heroes=(), scale=3, hero_dir=None):
    """Writes the composed screen enlarged, with Ned standing at the given feet
    positions ((x, y, set) with set one of MU, MR, MD, ML ...), to judge scale and
    light by eye. Only for looking; the game composes its own."""
    here = os.path.dirname(os.path.abspath(__file__))
    hero_dir = hero_dir or os.path.join(here, "..", "..", "..", "build", "art", "hero")
    im = canvas.copy()
    for x, y, name in heroes:
        f = os.path.join(hero_dir, name + ".png")
        if not os.path.exists(f):
            continue
        src = Image.open(f)
        strip = np.array(src.convert("RGBA"))
        if src.mode == "P":
            strip[..., 3] = np.where(np.array(src) != 0, 255, 0)
        cell = strip[:, :28]
        ox, oy = x - 14, y - 51
        for j in range(cell.shape[0]):
            for i in range(cell.shape[1]):
                if cell[j, i, 3] and 0 <= oy + j < H and 0 <= ox + i < W:
                    im[oy + j, ox + i] = cell[j, i]
    Image.fromarray(im, "RGBA").resize((W * scale, H * scale), Image.NEAREST).save(path)


# ------------------------------------------------------------------ rock built of slabs
def _clip_half(poly_pts, a, b, c):
    """The part of a convex polygon where a*x + b*y <= c."""
    out = []
    n = len(poly_pts)
    for i in range(n):
        p, q = poly_pts[i], poly_pts[(i + 1) % n]
        fp, fq = a * p[0] + b * p[1] - c, a * q[0] + b * q[1] - c
        if fp <= 0:
            out.append(p)
        if (fp < 0) != (fq < 0) and fp != fq:
            t = fp / (fp - fq)
            out.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
    return out


def voronoi_cells(x0, y0, x1, y1, cell, r, stretch=1.0):
    """Cells of a jittered grid of sites over a box (each a convex polygon), the
    sites spaced `cell` apart across and cell / stretch down."""
    sites = []
    dy = cell / stretch
    y = y0 - dy
    row = 0
    while y < y1 + dy:
        x = x0 - cell + (cell / 2 if row % 2 else 0)
        while x < x1 + cell:
            sites.append((x + r.uniform(-0.35, 0.35) * cell, y + r.uniform(-0.35, 0.35) * dy))
            x += cell * r.uniform(0.8, 1.2)
        y += dy
        row += 1
    cells = []
    for i, (sx, sy) in enumerate(sites):
        pts_ = [(x0 - cell, y0 - dy), (x1 + cell, y0 - dy), (x1 + cell, y1 + dy), (x0 - cell, y1 + dy)]
        for j, (tx, ty) in enumerate(sites):
            if i == j or abs(tx - sx) > 3 * cell or abs(ty - sy) > 3 * dy:
                continue
            # points nearer to s than to t, with y weighted by the stretch
            a, b = (tx - sx), (ty - sy) * stretch * stretch
            c = (tx * tx - sx * sx) / 2 + (ty * ty - sy * sy) * stretch * stretch / 2
            pts_ = _clip_half(pts_, a, b, c)
            if len(pts_) < 3:
                break
        if len(pts_) >= 3:
            cells.append(((sx, sy), pts_))
    return cells


_slab_ids = [0]


def slabs(region, cell, base, r, light, stretch=1.4, gap=0.9, crevice="#0e0a14", lit="#d8c4b0", dark="#0c0a18",
          vary=0.2, contrast=0.55, speckle=True, rim=0.55):
    """A rock surface as a mosaic of slabs inside `region` (a polygon): each slab
    shaded from its lit side (toward `light`, a point) to its dark side, a bright
    rim on the edges that face the light, dark crevices between them."""
    xs = [p[0] for p in region]
    ys = [p[1] for p in region]
    _slab_ids[0] += 1
    cid = "slabs%d" % _slab_ids[0]
    o = [clip(cid, poly(region, "#000")), f'<g clip-path="url(#{cid})">', poly(region, crevice)]
    for (sx, sy), cellpts in voronoi_cells(min(xs), min(ys), max(xs), max(ys), cell, r, stretch):
        cx = sum(p[0] for p in cellpts) / len(cellpts)
        cy = sum(p[1] for p in cellpts) / len(cellpts)
        shrunk = [(cx + (x - cx) * (1 - gap / max(4.0, cell)), cy + (y - cy) * (1 - gap / max(4.0, cell * 0.7)))
                  for x, y in cellpts]
        shrunk = jagged(shrunk, r, 0.5, 3)
        lights = light if isinstance(light[0], (tuple, list)) else [light]
        near = min(lights, key=lambda q: math.hypot(q[0] - cx, q[1] - cy))
        lx, ly = near[0] - cx, near[1] - cy
        d = math.hypot(lx, ly) or 1.0
        ux, uy = lx / d, ly / d
        c = mix(base, "#000000", r.uniform(0, vary)) if r.random() < 0.5 else mix(base, lit, r.uniform(0, vary))
        _slab_ids[0] += 1
        gid = "sg%d" % _slab_ids[0]
        span = cell * 0.6
        o.append(f'<defs><linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{cx + ux * span:.1f}" '
                 f'y1="{cy + uy * span:.1f}" x2="{cx - ux * span:.1f}" y2="{cy - uy * span:.1f}">'
                 f'<stop offset="0" stop-color="{mix(c, lit, contrast * 0.5)}"/>'
                 f'<stop offset="0.5" stop-color="{c}"/>'
                 f'<stop offset="1" stop-color="{mix(c, dark, contrast)}"/></linearGradient></defs>')
        o.append(poly(shrunk, f"url(#{gid})", 'filter="url(#stone)"' if speckle else ""))
        # the rim of the edges that face the light
        n = len(shrunk)
        for k in range(n):
            p, q = shrunk[k], shrunk[(k + 1) % n]
            ex, ey = q[0] - p[0], q[1] - p[1]
            nx, ny = ey, -ex        # outward normal of a clockwise outline on screen
            ln = math.hypot(nx, ny) or 1.0
            if (nx * ux + ny * uy) / ln > 0.45:
                o.append(f'<line x1="{p[0]:.1f}" y1="{p[1]:.1f}" x2="{q[0]:.1f}" y2="{q[1]:.1f}" stroke="{lit}" '
                         f'stroke-width="0.6" opacity="{rim:.2f}"/>')
    o.append('</g>')
    return o


def masses(region, big, small, base, r, light, stretch=1.5, lit="#d8c4b0", dark="#0a0814", crevice="#08060e",
           form=0.6, vary=0.22):
    """Rock as big masses, each broken into smaller facets: the masses carry the
    form (lit toward the nearest light, falling into shadow away from it, a bright
    rim where they face it), the facets the texture."""
    xs = [p[0] for p in region]
    ys = [p[1] for p in region]
    lights = light if isinstance(light[0], (tuple, list)) else [light]
    _slab_ids[0] += 1
    cid = "mass%d" % _slab_ids[0]
    o = [clip(cid, poly(region, "#000")), f'<g clip-path="url(#{cid})">', poly(region, crevice)]
    for (sx, sy), cellpts in voronoi_cells(min(xs), min(ys), max(xs), max(ys), big, r, stretch):
        cx = sum(p[0] for p in cellpts) / len(cellpts)
        cy = sum(p[1] for p in cellpts) / len(cellpts)
        shrunk = [(cx + (x - cx) * (1 - 1.6 / big), cy + (y - cy) * (1 - 1.6 / big)) for x, y in cellpts]
        shrunk = jagged(shrunk, r, 1.2, 4)
        near = min(lights, key=lambda q: math.hypot(q[0] - cx, q[1] - cy))
        lx, ly = near[0] - cx, near[1] - cy
        d = math.hypot(lx, ly) or 1.0
        ux, uy = lx / d, ly / d
        c = mix(base, "#000000", r.uniform(0, vary)) if r.random() < 0.5 else mix(base, lit, r.uniform(0, vary * 0.6))
        o += slabs(shrunk, small, c, r, near, stretch=stretch, gap=0.5, crevice=mix(c, dark, 0.6), lit=lit,
                   dark=dark, vary=0.1, contrast=0.3, rim=0.25)
        _slab_ids[0] += 1
        gid = "mg%d" % _slab_ids[0]
        span = big * 0.55
        o.append(f'<defs><linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{cx + ux * span:.1f}" '
                 f'y1="{cy + uy * span:.1f}" x2="{cx - ux * span:.1f}" y2="{cy - uy * span:.1f}">'
                 f'<stop offset="0" stop-color="{lit}" stop-opacity="{0.28 * form:.2f}"/>'
                 f'<stop offset="0.45" stop-color="{lit}" stop-opacity="0"/>'
                 f'<stop offset="0.55" stop-color="{dark}" stop-opacity="0"/>'
                 f'<stop offset="1" stop-color="{dark}" stop-opacity="{0.8 * form:.2f}"/></linearGradient></defs>')
        o.append(poly(shrunk, f"url(#{gid})"))
        n = len(shrunk)
        for k in range(n):
            p, q = shrunk[k], shrunk[(k + 1) % n]
            nx, ny = q[1] - p[1], -(q[0] - p[0])
            ln = math.hypot(nx, ny) or 1.0
            f = (nx * ux + ny * uy) / ln
            if f > 0.3:
                o.append(f'<line x1="{p[0]:.1f}" y1="{p[1]:.1f}" x2="{q[0]:.1f}" y2="{q[1]:.1f}" stroke="{lit}" '
                         f'stroke-width="0.8" opacity="{0.75 * f:.2f}"/>')
            elif f < -0.3:
                o.append(f'<line x1="{p[0]:.1f}" y1="{p[1]:.1f}" x2="{q[0]:.1f}" y2="{q[1]:.1f}" stroke="{dark}" '
                         f'stroke-width="1.2" opacity="{0.8 * -f:.2f}"/>')
    o.append('</g>')
    return o


# ------------------------------------------------------------------ the light map
def pool(cx, cy, r, colour, strength=1.0, squash=1.0):
    """One light's reach inside a light map: its colour at the centre fading out,
    added to the ambient (screen); squash < 1 flattens it along a floor."""
    _glow_ids[0] += 1
    gid = "pool%d" % _glow_ids[0]
    return (f'<defs><radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}" gradientUnits="userSpaceOnUse" '
            f'gradientTransform="matrix(1 0 0 {squash} 0 {cy * (1 - squash):.2f})">'
            f'<stop offset="0" stop-color="{colour}" stop-opacity="{strength:.3f}"/>'
            f'<stop offset="0.3" stop-color="{colour}" stop-opacity="{strength * 0.7:.3f}"/>'
            f'<stop offset="0.65" stop-color="{colour}" stop-opacity="{strength * 0.25:.3f}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient></defs>'
            f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#{gid})" style="mix-blend-mode:screen"/>')


def lightmap(ambient, pools, extra=()):
    """Multiplies everything painted so far by the light that reaches it: the
    ambient colour everywhere, brightened by the pools of the lights. `extra` are
    shapes of light or shadow of the scene's own, inside the map."""
    return ([f'<g style="mix-blend-mode:multiply">', f'<rect x="0" y="0" width="{W}" height="{H}" fill="{ambient}"/>']
            + list(pools) + list(extra) + ['</g>'])
