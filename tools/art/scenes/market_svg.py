#!/usr/bin/python3
"""The market place as layered SVG, painted from Python: the sky, the palisade and
the houses of the square (far), the town gate, and the stall in front (near).  All coordinates are in 320x240 user units.
The SVG is generated (not hand-typed) so that repetitive detail (logs,
planks, cobbles, goods) comes from small loops with a fixed random seed."""
import math, random, sys

W, H = 320, 240
HZ, VPX = 118.0, 160.0          # horizon height and vanishing point x
rnd = random.Random(1995)


def rec(p, r):
    """Move a point (on the picture plane) back in depth by factor r (<1)."""
    return (VPX + (p[0] - VPX) * r, HZ + (p[1] - HZ) * r)


def pts(ps):
    return " ".join(f"{x:.2f},{y:.2f}" for x, y in ps)


def poly(ps, fill, extra=""):
    return f'<polygon points="{pts(ps)}" fill="{fill}" {extra}/>'


def lerp(a, b, t):
    return a + (b - a) * t


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(lerp(x, y, t)):02x}" for x, y in zip(a, b))


HAZE = "#e9cfa8"                 # horizon colour used for aerial perspective

DEFS = """
<defs>
 <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#2e4a8c"/>
  <stop offset="0.38" stop-color="#6f93cc"/>
  <stop offset="0.70" stop-color="#d9c3b0"/>
  <stop offset="0.88" stop-color="#f3d39a"/>
  <stop offset="1" stop-color="#f7e0aa"/>
 </linearGradient>
 <radialGradient id="sunglow" cx="18" cy="78" r="150" gradientUnits="userSpaceOnUse">
  <stop offset="0" stop-color="#fff4c8" stop-opacity="0.95"/>
  <stop offset="0.35" stop-color="#ffd890" stop-opacity="0.45"/>
  <stop offset="1" stop-color="#ffb070" stop-opacity="0"/>
 </radialGradient>
 <linearGradient id="ground" x1="0" y1="118" x2="0" y2="240" gradientUnits="userSpaceOnUse">
  <stop offset="0" stop-color="#d8bb8a"/>
  <stop offset="0.35" stop-color="#bf9867"/>
  <stop offset="1" stop-color="#8a6444"/>
 </linearGradient>
 <radialGradient id="gold" cx="0.35" cy="0.35" r="0.75">
  <stop offset="0" stop-color="#fff6c0"/>
  <stop offset="0.35" stop-color="#f0c050"/>
  <stop offset="0.8" stop-color="#a8641c"/>
  <stop offset="1" stop-color="#6e3a14"/>
 </radialGradient>
 <radialGradient id="bluedome" cx="0.35" cy="0.35" r="0.75">
  <stop offset="0" stop-color="#b8d4f4"/>
  <stop offset="0.4" stop-color="#4a74c0"/>
  <stop offset="1" stop-color="#1c285e"/>
 </radialGradient>
 <radialGradient id="greendome" cx="0.35" cy="0.35" r="0.75">
  <stop offset="0" stop-color="#bfe8a8"/>
  <stop offset="0.4" stop-color="#3f9060"/>
  <stop offset="1" stop-color="#173a30"/>
 </radialGradient>
 <linearGradient id="cylL" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#ffffff" stop-opacity="0.0"/>
  <stop offset="0.25" stop-color="#fff0c0" stop-opacity="0.45"/>
  <stop offset="0.55" stop-color="#000000" stop-opacity="0.0"/>
  <stop offset="1" stop-color="#1a0c20" stop-opacity="0.55"/>
 </linearGradient>
 <linearGradient id="glass" x1="0" y1="0" x2="0.4" y2="1">
  <stop offset="0" stop-color="#f6d9a0"/>
  <stop offset="0.45" stop-color="#5d6f8e"/>
  <stop offset="1" stop-color="#1e2238"/>
 </linearGradient>
 <linearGradient id="darkglass" x1="0" y1="0" x2="0.4" y2="1">
  <stop offset="0" stop-color="#8a7a88"/>
  <stop offset="0.5" stop-color="#2e3048"/>
  <stop offset="1" stop-color="#141428"/>
 </linearGradient>
 <linearGradient id="gateglow" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#3a2a40"/>
  <stop offset="1" stop-color="#f0c888"/>
 </linearGradient>
 <!-- wood grain: stretched fractal noise, darkening only where the shape is -->
 <filter id="grain" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="0.06 0.9" numOctaves="2" seed="4" result="t"/>
  <feColorMatrix in="t" type="matrix" values="0 0 0 0 0.16  0 0 0 0 0.08  0 0 0 0 0.06  1.7 0 0 0 -0.78" result="g"/>
  <feComposite in="g" in2="SourceGraphic" operator="in" result="gi"/>
  <feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="gi"/></feMerge>
 </filter>
 <!-- dirt / plaster speckle -->
 <filter id="dirt" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="0.18 0.6" numOctaves="3" seed="11" result="t"/>
  <feColorMatrix in="t" type="matrix" values="0 0 0 0 0.22  0 0 0 0 0.13  0 0 0 0 0.10  1.6 0 0 0 -0.72" result="d"/>
  <feColorMatrix in="t" type="matrix" values="0 0 0 0 1.0  0 0 0 0 0.92  0 0 0 0 0.70  -1.6 0 0 0 0.62" result="l"/>
  <feComposite in="d" in2="SourceGraphic" operator="in" result="di"/>
  <feComposite in="l" in2="SourceGraphic" operator="in" result="li"/>
  <feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="di"/><feMergeNode in="li"/></feMerge>
 </filter>
 <!-- fluffy clouds: displace edges with noise -->
 <filter id="cloud" x="-0.2" y="-0.3" width="1.4" height="1.6">
  <feTurbulence type="fractalNoise" baseFrequency="0.045" numOctaves="3" seed="2" result="t"/>
  <feDisplacementMap in="SourceGraphic" in2="t" scale="9" xChannelSelector="R" yChannelSelector="G" result="d"/>
  <feGaussianBlur in="d" stdDeviation="0.6"/>
 </filter>
 <!-- painterly wobble for soft natural shapes (foliage) -->
 <filter id="leafy" x="-0.2" y="-0.2" width="1.4" height="1.4">
  <feTurbulence type="turbulence" baseFrequency="0.25" numOctaves="2" seed="8" result="t"/>
  <feDisplacementMap in="SourceGraphic" in2="t" scale="4" xChannelSelector="R" yChannelSelector="G"/>
 </filter>
 <filter id="haze" x="0" y="0" width="1" height="1">
  <feFlood flood-color="#e9cfa8" flood-opacity="0.16" result="f"/>
  <feComposite in="f" in2="SourceGraphic" operator="in" result="fi"/>
  <feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="fi"/></feMerge>
 </filter>
 <linearGradient id="vignette" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#1a1028" stop-opacity="0"/>
  <stop offset="1" stop-color="#1a1028" stop-opacity="0.45"/>
 </linearGradient>
 <radialGradient id="lightpool" cx="150" cy="175" r="110" gradientTransform="matrix(1.6 0 0 0.55 -90 79)" gradientUnits="userSpaceOnUse">
  <stop offset="0" stop-color="#fff0b8" stop-opacity="0.45"/>
  <stop offset="1" stop-color="#fff0b8" stop-opacity="0"/>
 </radialGradient>
 <filter id="soft" x="-0.1" y="-0.1" width="1.2" height="1.2"><feGaussianBlur stdDeviation="3"/></filter>
 <pattern id="tiles" width="4" height="3" patternUnits="userSpaceOnUse">
  <rect width="4" height="3" fill="#3f7a5a"/>
  <path d="M0,3 L2,0 L4,3" fill="none" stroke="#2a5040" stroke-width="0.6"/>
  <path d="M1,1.5 L2,0.2" stroke="#8fc090" stroke-width="0.5"/>
 </pattern>
</defs>
"""


# ---------------------------------------------------------------- helpers
def onion(cx, by, w, h, fill, stroke="#3a2010"):
    p = (f"M{cx-0.33*w:.2f},{by:.2f} "
         f"C{cx-0.78*w:.2f},{by-0.22*h:.2f} {cx-0.62*w:.2f},{by-0.58*h:.2f} {cx-0.14*w:.2f},{by-0.78*h:.2f} "
         f"C{cx-0.04*w:.2f},{by-0.84*h:.2f} {cx:.2f},{by-0.9*h:.2f} {cx:.2f},{by-h:.2f} "
         f"C{cx:.2f},{by-0.9*h:.2f} {cx+0.04*w:.2f},{by-0.84*h:.2f} {cx+0.14*w:.2f},{by-0.78*h:.2f} "
         f"C{cx+0.62*w:.2f},{by-0.58*h:.2f} {cx+0.78*w:.2f},{by-0.22*h:.2f} {cx+0.33*w:.2f},{by:.2f} Z")
    out = [f'<path d="{p}" fill="{fill}" stroke="{stroke}" stroke-width="0.4"/>']
    # cross on top
    out.append(f'<path d="M{cx},{by-h} v{-h*0.35} M{cx-w*0.12},{by-h-h*0.22} h{w*0.24}" '
               f'stroke="#e8c060" stroke-width="{max(0.4, w*0.05):.2f}"/>')
    return out


def stars(cx, by, w, h, n=6):
    out = []
    for _ in range(n):
        t = rnd.uniform(0.15, 0.7)
        x = cx + rnd.uniform(-0.42, 0.42) * w * (1 - t * 0.6)
        y = by - t * h
        out.append(f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{w*0.045:.2f}" fill="#ffe070"/>')
    return out


def drum(cx, top, bot, w, body="#efe2cc", shade="#b8a4a0"):
    out = [f'<rect x="{cx-w/2:.2f}" y="{top:.2f}" width="{w:.2f}" height="{bot-top:.2f}" fill="{body}"/>',
           f'<rect x="{cx+w*0.15:.2f}" y="{top:.2f}" width="{w*0.35:.2f}" height="{bot-top:.2f}" fill="{shade}" opacity="0.6"/>']
    nwin = 3 if w > 6 else 1
    for i in range(nwin):
        x = cx - w / 2 + w * (i + 0.5) / nwin
        out.append(f'<rect x="{x-0.5:.2f}" y="{top+(bot-top)*0.3:.2f}" width="1" height="{(bot-top)*0.45:.2f}" '
                   f'rx="0.5" fill="#3c3040"/>')
    return out


def log_wall_front(x0, x1, y0, y1, lh, lit, dark, ends=True, endlit="#d8b080"):
    """Frontal log wall with protruding round log ends at both corners."""
    out = []
    n = int(round((y1 - y0) / lh))
    lh = (y1 - y0) / n
    for i in range(n):
        y = y0 + i * lh
        c = mix(lit, dark, rnd.uniform(0.0, 0.25))
        out.append(f'<rect x="{x0:.2f}" y="{y:.2f}" width="{x1-x0:.2f}" height="{lh:.2f}" fill="{c}"/>')
        out.append(f'<rect x="{x0:.2f}" y="{y+lh*0.12:.2f}" width="{x1-x0:.2f}" height="{lh*0.22:.2f}" '
                   f'fill="#fff0c8" opacity="0.28"/>')
        out.append(f'<rect x="{x0:.2f}" y="{y+lh*0.7:.2f}" width="{x1-x0:.2f}" height="{lh*0.3:.2f}" '
                   f'fill="{dark}" opacity="0.75"/>')
        out.append(f'<rect x="{x0:.2f}" y="{y+lh-0.45:.2f}" width="{x1-x0:.2f}" height="0.45" fill="#2a1a14"/>')
        if ends:
            for xe in (x0 - lh * 0.35, x1 + lh * 0.35):
                out.append(f'<circle cx="{xe:.2f}" cy="{y+lh/2:.2f}" r="{lh*0.55:.2f}" fill="{endlit}" '
                           f'stroke="#4a2e1e" stroke-width="0.45"/>')
                out.append(f'<circle cx="{xe:.2f}" cy="{y+lh/2:.2f}" r="{lh*0.22:.2f}" fill="none" '
                           f'stroke="#a07048" stroke-width="0.35"/>')
    return out


def log_wall_side(a_top, a_bot, b_top, b_bot, n, base, edge_dark="#2a1a20", hl="#fff0c8", hl_op=0.25):
    """Receding log wall: quad front edge (a) to back edge (b), n logs."""
    out = []
    for i in range(n):
        t0, t1 = i / n, (i + 1) / n
        q = [(lerp(a_top[0], a_bot[0], t0), lerp(a_top[1], a_bot[1], t0)),
             (lerp(b_top[0], b_bot[0], t0), lerp(b_top[1], b_bot[1], t0)),
             (lerp(b_top[0], b_bot[0], t1), lerp(b_top[1], b_bot[1], t1)),
             (lerp(a_top[0], a_bot[0], t1), lerp(a_top[1], a_bot[1], t1))]
        out.append(poly(q, mix(base, "#000000", rnd.uniform(0, 0.12))))
        tm = t0 + (t1 - t0) * 0.25
        out.append(f'<line x1="{lerp(a_top[0],a_bot[0],tm):.2f}" y1="{lerp(a_top[1],a_bot[1],tm):.2f}" '
                   f'x2="{lerp(b_top[0],b_bot[0],tm):.2f}" y2="{lerp(b_top[1],b_bot[1],tm):.2f}" '
                   f'stroke="{hl}" stroke-opacity="{hl_op}" stroke-width="0.6"/>')
        out.append(f'<line x1="{q[3][0]:.2f}" y1="{q[3][1]:.2f}" x2="{q[2][0]:.2f}" y2="{q[2][1]:.2f}" '
                   f'stroke="{edge_dark}" stroke-width="0.5"/>')
    return out


def window(x, y, w, h, frame="#f2e8d4", frame_sh="#9fa0b8", shutter="#3f7f5a", flower="#d83a30",
           glass="url(#glass)", scale=1.0):
    """Frontal window with carved frame (nalichnik) and open shutters."""
    s = scale
    out = []
    # shutters
    for sx in (x - w * 0.62, x + w + w * 0.08):
        out.append(f'<rect x="{sx:.2f}" y="{y:.2f}" width="{w*0.54:.2f}" height="{h:.2f}" fill="{shutter}" '
                   f'stroke="#1e2a20" stroke-width="{0.4*s:.2f}"/>')
        out.append(f'<rect x="{sx+w*0.08:.2f}" y="{y+h*0.08:.2f}" width="{w*0.38:.2f}" height="{h*0.84:.2f}" '
                   f'fill="none" stroke="{frame}" stroke-width="{0.35*s:.2f}" opacity="0.8"/>')
        out.append(f'<circle cx="{sx+w*0.27:.2f}" cy="{y+h*0.5:.2f}" r="{w*0.12:.2f}" fill="{flower}"/>')
        out.append(f'<circle cx="{sx+w*0.27:.2f}" cy="{y+h*0.5:.2f}" r="{w*0.05:.2f}" fill="#f8d050"/>')
    # frame
    out.append(f'<rect x="{x-w*0.1:.2f}" y="{y-h*0.06:.2f}" width="{w*1.2:.2f}" height="{h*1.12:.2f}" fill="{frame}" '
               f'stroke="#3a2a20" stroke-width="{0.35*s:.2f}"/>')
    # pediment (kokoshnik) with carved cutouts
    pd = (f"M{x-w*0.22:.2f},{y-h*0.06:.2f} Q{x+w*0.5:.2f},{y-h*0.75:.2f} {x+w*1.22:.2f},{y-h*0.06:.2f} Z")
    out.append(f'<path d="{pd}" fill="{frame}" stroke="#3a2a20" stroke-width="{0.35*s:.2f}"/>')
    out.append(f'<circle cx="{x+w*0.5:.2f}" cy="{y-h*0.26:.2f}" r="{w*0.13:.2f}" fill="#5a3c30"/>')
    for k in (-1, 1):
        out.append(f'<circle cx="{x+w*0.5+k*w*0.38:.2f}" cy="{y-h*0.13:.2f}" r="{w*0.07:.2f}" fill="#5a3c30"/>')
    # apron with scallops
    ay = y + h * 1.06
    out.append(f'<rect x="{x-w*0.18:.2f}" y="{ay:.2f}" width="{w*1.36:.2f}" height="{h*0.14:.2f}" fill="{frame}" '
               f'stroke="#3a2a20" stroke-width="{0.35*s:.2f}"/>')
    for i in range(4):
        cx = x - w * 0.05 + w * 1.1 * (i + 0.5) / 4
        out.append(f'<circle cx="{cx:.2f}" cy="{ay+h*0.16:.2f}" r="{w*0.11:.2f}" fill="{frame}" '
                   f'stroke="#3a2a20" stroke-width="{0.3*s:.2f}"/>')
    # glass & mullions
    out.append(f'<rect x="{x:.2f}" y="{y:.2f}" width="{w:.2f}" height="{h:.2f}" fill="{glass}"/>')
    out.append(f'<path d="M{x+w/2:.2f},{y:.2f} v{h:.2f} M{x:.2f},{y+h*0.4:.2f} h{w:.2f}" '
               f'stroke="{frame}" stroke-width="{0.7*s:.2f}"/>')
    out.append(f'<path d="M{x+w*0.15:.2f},{y+h*0.35:.2f} l{w*0.2:.2f},{-h*0.25:.2f}" stroke="#fff8e0" '
               f'stroke-width="{0.5*s:.2f}" opacity="0.7"/>')
    # right-side shade on the frame (light comes from the left)
    out.append(f'<rect x="{x+w*0.95:.2f}" y="{y-h*0.06:.2f}" width="{w*0.15:.2f}" height="{h*1.12:.2f}" '
               f'fill="{frame_sh}" opacity="0.8"/>')
    return out


def planks(quad, n, base, dirn="v", line="#3a2820", hl="#fff0d0"):
    """Fill a quad (tl,tr,br,bl) with boards running vertically ('v') or along the slope."""
    out = [poly(quad, base)]
    tl, tr, br, bl = quad
    for i in range(1, n):
        t = i / n
        if dirn == "v":
            p0 = (lerp(tl[0], tr[0], t), lerp(tl[1], tr[1], t))
            p1 = (lerp(bl[0], br[0], t), lerp(bl[1], br[1], t))
        else:
            p0 = (lerp(tl[0], bl[0], t), lerp(tl[1], bl[1], t))
            p1 = (lerp(tr[0], br[0], t), lerp(tr[1], br[1], t))
        out.append(f'<line x1="{p0[0]:.2f}" y1="{p0[1]:.2f}" x2="{p1[0]:.2f}" y2="{p1[1]:.2f}" '
                   f'stroke="{line}" stroke-width="0.45"/>')
        out.append(f'<line x1="{p0[0]+0.6:.2f}" y1="{p0[1]:.2f}" x2="{p1[0]+0.6:.2f}" y2="{p1[1]:.2f}" '
                   f'stroke="{hl}" stroke-opacity="0.18" stroke-width="0.4"/>')
    return out


# ---------------------------------------------------------------- FAR layer
def far_layer():
    o = []
    o.append('<rect x="0" y="0" width="320" height="140" fill="url(#sky)"/>')
    o.append('<rect x="0" y="0" width="320" height="140" fill="url(#sunglow)"/>')
    # clouds: shadow body, lit body, highlight; displaced for fluffy edges
    def cloud(cx, cy, sc, seed):
        r = random.Random(seed)
        g = [f'<g filter="url(#cloud)">']
        blobs = [(r.uniform(-1, 1) * 26 * sc, r.uniform(-0.4, 0.3) * 9 * sc, r.uniform(6, 11) * sc)
                 for _ in range(9)]
        for bx, by, br in blobs:
            g.append(f'<ellipse cx="{cx+bx:.1f}" cy="{cy+by+2*sc:.1f}" rx="{br*1.3:.1f}" ry="{br*0.8:.1f}" fill="#a896b4"/>')
        for bx, by, br in blobs:
            g.append(f'<ellipse cx="{cx+bx-1.5*sc:.1f}" cy="{cy+by-0.5*sc:.1f}" rx="{br*1.15:.1f}" ry="{br*0.7:.1f}" fill="#f0d2c0"/>')
        for bx, by, br in blobs[:5]:
            g.append(f'<ellipse cx="{cx+bx-3*sc:.1f}" cy="{cy+by-2.5*sc:.1f}" rx="{br*0.7:.1f}" ry="{br*0.42:.1f}" fill="#fff4dc"/>')
        g.append('</g>')
        return g
    o += cloud(70, 26, 1.0, 1)
    o += cloud(235, 16, 1.2, 2)
    o += cloud(160, 58, 0.6, 3)
    o += cloud(290, 70, 0.5, 4)
    o += cloud(20, 60, 0.55, 5)
    # birds
    for bx, by in ((120, 30), (128, 26), (136, 33)):
        o.append(f'<path d="M{bx-2},{by} q1,-1.2 2,0 q1,-1.2 2,0" fill="none" stroke="#3a3050" stroke-width="0.5"/>')
    o.append('<g filter="url(#haze)">')
    # distant forest line on the horizon
    d = "M0,124 "
    x = 0
    while x <= 320:
        d += f"L{x},{116 - rnd.uniform(0, 5):.1f} L{x+2},{121 - rnd.uniform(0, 2):.1f} "
        x += 4
    d += "L320,130 L0,130 Z"
    o.append(f'<path d="{d}" fill="{mix("#4d6e6a", HAZE, 0.45)}"/>')
    # trees behind the wall (soft blobs)
    o.append('<g filter="url(#leafy)">')
    for tx, ty, tr in ((108, 104, 9), (126, 100, 7), (196, 102, 8), (214, 98, 10), (232, 104, 7)):
        o.append(f'<circle cx="{tx}" cy="{ty}" r="{tr}" fill="{mix("#3d6a3c", HAZE, 0.35)}"/>')
        o.append(f'<circle cx="{tx-2}" cy="{ty-2}" r="{tr*0.6}" fill="{mix("#7aa050", HAZE, 0.3)}"/>')
    o.append('</g>')
    # cathedral behind the wall
    stone = mix("#efe0c8", HAZE, 0.2)
    o.append(f'<rect x="184" y="82" width="50" height="30" fill="{stone}"/>')
    o.append('<rect x="216" y="82" width="18" height="30" fill="#b9a6a8" opacity="0.7"/>')
    for i in range(4):   # zakomary (arched gables)
        cx = 190 + i * 12.5
        o.append(f'<path d="M{cx-6},82 a6,6 0 0 1 12,0 Z" fill="{stone}" stroke="#a08878" stroke-width="0.4"/>')
        o.append(f'<rect x="{cx-1}" y="88" width="2" height="6" rx="1" fill="#4a3c48"/>')
    for cx, top, w, h, fill in ((209, 58, 12, 20, "url(#gold)"), (192, 68, 7, 12, "url(#bluedome)"),
                                (226, 68, 7, 12, "url(#bluedome)")):
        o += drum(cx, top, 78, w * 0.7, body=stone)
        o += onion(cx, top + 0.5, w, h, fill)
        if "blue" in fill:
            o += stars(cx, top, w, h)
    # the town's palisade: upright pointed logs, lit from the left
    o.append('<g filter="url(#grain)">')
    x = 0.0
    while x < 320:
        w = rnd.uniform(3.2, 4.2)
        top = 104 + rnd.uniform(-1.2, 1.2)
        c = mix(mix("#b08458", HAZE, 0.25), "#5a3a2a", rnd.uniform(0.0, 0.3))
        o.append(poly([(x, 128), (x, top + 2), (x + w / 2, top - 1.5), (x + w, top + 2), (x + w, 128)], c,
                      'stroke="#4a3020" stroke-width="0.35"'))
        o.append(f'<rect x="{x+0.4:.2f}" y="{top+2:.2f}" width="{w*0.3:.2f}" height="{126-top:.2f}" fill="#fff0c8" opacity="0.22"/>')
        x += w
    o.append('</g>')
    o.append('<rect x="0" y="113" width="320" height="1.6" fill="#5a3a28" opacity="0.8"/>')
    o.append('<rect x="0" y="124" width="320" height="4" fill="#8a6a50" opacity="0.7"/>')
    # corner towers of the palisade: log towers with tent roofs
    for tx in (92, 228):
        o += log_wall_front(tx - 8, tx + 8, 84, 128, 3.0, mix("#b8895c", HAZE, 0.2), "#6a4630", ends=False)
        o.append(f'<rect x="{tx+3}" y="84" width="5" height="44" fill="#3a2430" opacity="0.35"/>')
        o.append(f'<polygon points="{tx-10},86 {tx+10},86 {tx},62" fill="#7a6a6e" stroke="#2a2028" stroke-width="0.4"/>')
        o.append(f'<polygon points="{tx},62 {tx+10},86 {tx+3},86" fill="#201820" opacity="0.4"/>')
        o.append(f'<rect x="{tx-3}" y="92" width="2" height="4" fill="#2a1a20"/>')
    o.append('</g>')
    return o


def gate_layer():
    """The town gate: a log tower over the gateway, its tent roof crowned with a
    green onion dome, the road running out under it."""
    o = ['<g filter="url(#haze)">']
    gx = 160
    lit, dark = mix("#c8955e", HAZE, 0.12), "#6a4630"
    # the gate tower's body, wider than the palisade, and its sunlit front
    o += log_wall_front(gx - 20, gx + 20, 70, 130, 3.2, lit, dark)
    o.append(f'<rect x="{gx+9}" y="70" width="11" height="60" fill="#2e1c28" opacity="0.35"/>')
    # the gateway: an arch with open leaves, the road beyond glowing in the sun
    o.append(f'<path d="M{gx-9},130 v-16 a9,9 0 0 1 18,0 v16 Z" fill="url(#gateglow)" stroke="#3a2418" stroke-width="0.8"/>')
    o.append(f'<path d="M{gx-9},130 v-15 l-5,-1.5 v18 Z" fill="#7a5030" stroke="#3a2418" stroke-width="0.4"/>')
    o.append(f'<path d="M{gx+9},130 v-15 l5,-1.5 v18 Z" fill="#5a3a28" stroke="#3a2418" stroke-width="0.4"/>')
    o.append(f'<path d="M{gx-10},114 a10,10 0 0 1 20,0" fill="none" stroke="#e8d2a8" stroke-width="1.6"/>')
    # an icon over the gateway
    o.append(f'<rect x="{gx-3}" y="92" width="6" height="8" fill="#e0b850" stroke="#5a3010" stroke-width="0.5"/>')
    o.append(f'<rect x="{gx-1.8}" y="93.4" width="3.6" height="5.2" fill="#8a2a20"/>')
    # the overhanging fighting gallery with its little roof
    o.append(f'<rect x="{gx-24}" y="60" width="48" height="11" fill="{lit}" filter="url(#grain)"/>')
    for k in range(7):
        o.append(f'<rect x="{gx-21+k*7}" y="62.5" width="2.4" height="5" fill="#2a1a20"/>')
    o.append(f'<rect x="{gx-24}" y="70" width="48" height="1.6" fill="#3a2418"/>')
    for k in range(6):
        o.append(f'<path d="M{gx-22+k*8.8},71.6 l2,4 h1.4 l-1,-4 Z" fill="#7a5030"/>')
    o.append(f'<polygon points="{gx-27},61 {gx+27},61 {gx+20},54 {gx-20},54" fill="#6e6670" stroke="#2a2028" stroke-width="0.4"/>')
    # the tent roof of boards, the lantern and the onion dome
    o.append(f'<polygon points="{gx-19},55 {gx+19},55 {gx},20" fill="#7a6a6e" stroke="#2a2028" stroke-width="0.5"/>')
    for k in range(1, 6):
        t = k / 6
        o.append(f'<line x1="{gx-19+19*t:.2f}" y1="{55-35*t:.2f}" x2="{gx+19-19*t:.2f}" y2="{55-35*t:.2f}" stroke="#4a4048" stroke-width="0.5"/>')
    o.append(f'<polygon points="{gx},20 {gx+19},55 {gx+5},55" fill="#1a1420" opacity="0.4"/>')
    o.append(f'<rect x="{gx-3}" y="16" width="6" height="6" fill="{lit}" stroke="#3a2418" stroke-width="0.4"/>')
    o.append(f'<rect x="{gx-1}" y="17.5" width="2" height="3" fill="#2a1a20"/>')
    o += onion(gx, 17, 9, 12, "url(#greendome)")
    o.append('</g>')
    return o


# ---------------------------------------------------------------- MID layer
def house_left():
    o = []
    # side wall (faces the street, in shadow) receding to the VP
    fb, ft = (82, 172), (82, 92)
    r = 0.55
    bb, bt = rec(fb, r), rec(ft, r)
    o += log_wall_side(ft, fb, bt, bb, 16, "#5e4650", edge_dark="#24161e", hl_op=0.12)
    # a small window on the shaded side wall
    wq = [rec((82, 118), 0.85), rec((82, 118), 0.72), rec((82, 136), 0.72), rec((82, 136), 0.85)]
    o.append(poly(wq, "url(#darkglass)", 'stroke="#c8c0d0" stroke-width="0.8"'))
    # roof: right slope receding
    apex, eave = (40, 34), (96, 96)
    o += planks([apex, rec(apex, r), rec(eave, r), eave], 9, "#6d6670", dirn="s", line="#2e2830", hl="#e0d8e8")
    # front gable: log wall + gable boards
    o += log_wall_front(4, 82, 92, 172, 5.4, "#b3865a", "#6a4630")
    o.append('<rect x="0" y="88" width="86" height="5" fill="#7a5438"/>')  # beam under the gable
    o += planks([(40, 40), (40, 40), (84, 91), (-4, 91)], 14, "#c79a64", dirn="v", line="#6a4830")
    # attic window (round-topped, svetyolka)
    o.append('<path d="M33,84 v-12 a7,7 0 0 1 14,0 v12 Z" fill="#f2e8d4" stroke="#3a2a20" stroke-width="0.5"/>')
    o.append('<path d="M35,84 v-11 a5,5 0 0 1 10,0 v11 Z" fill="url(#glass)"/>')
    o.append('<path d="M40,84 v-16 M35,76 h10" stroke="#f2e8d4" stroke-width="0.8"/>')
    # carved barge boards (prichelina) with scallops and a towel board
    for a, b in (((40, 33), (-8, 95)), ((40, 33), (98, 97))):
        o.append(f'<line x1="{a[0]}" y1="{a[1]}" x2="{b[0]}" y2="{b[1]}" stroke="#e8d2a8" stroke-width="3.2"/>')
        o.append(f'<line x1="{a[0]}" y1="{a[1]+1.6}" x2="{b[0]}" y2="{b[1]+1.6}" stroke="#7a5030" stroke-width="0.6"/>')
        for i in range(1, 9):
            t = i / 9
            x, y = lerp(a[0], b[0], t), lerp(a[1], b[1], t) + 2.2
            o.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="1.1" fill="#e8d2a8"/>')
    o.append('<path d="M38,36 h4 v14 l-2,3 l-2,-3 Z" fill="#e8d2a8" stroke="#7a5030" stroke-width="0.4"/>')
    # horse-head ridge ornament (okhlupen)
    o.append('<path d="M40,33 q-1,-6 -5,-7 q-3,0 -3,2 q2,0 3,2 q1,2 1,4 Z" fill="#c79a64" stroke="#4a3020" stroke-width="0.5"/>')
    # two front windows
    o += window(14, 112, 12, 16)
    o += window(54, 112, 12, 16)
    # bench along the wall & foundation shadow
    o.append('<rect x="4" y="168" width="78" height="4" fill="#4a3428"/>')
    o.append(poly([(82, 172), rec((82, 172), 0.55), (120, 160), (100, 178)], "#2e2038", 'opacity="0.35"'))
    return o


def house_right():
    o = []
    # side wall facing the sun (left side of the house), receding to the VP
    fb, ft = (240, 172), (240, 86)
    r = 0.55
    bb, bt = rec(fb, r), rec(ft, r)
    o += log_wall_side(ft, fb, bt, bb, 16, "#c8976a", edge_dark="#5a3a28", hl_op=0.35)
    # door with a little porch on the sunny side
    dq = [rec((240, 172), 0.78), rec((240, 172), 0.68), rec((240, 140), 0.68), rec((240, 140), 0.78)]
    o.append(poly(dq, "#4a2e22", 'stroke="#f0e0c0" stroke-width="1"'))
    o.append(poly([rec((240, 140), 0.8), rec((240, 140), 0.66), rec((240, 134), 0.64), rec((240, 134), 0.82)],
                  "#3f7f5a", 'stroke="#1e3a2c" stroke-width="0.4"'))
    # green painted roof slope
    apex, eave = (280, 26), (228, 92)
    o += planks([rec(apex, r), apex, eave, rec(eave, r)], 9, "#4f8a5a", dirn="s", line="#1e3a2c", hl="#d0f0c0")
    o.append(poly([apex, eave, rec(eave, r), rec(apex, r)], "url(#cylL)", 'opacity="0.3"'))
    # front: log wall on ground floor, painted boards above
    o += log_wall_front(240, 322, 122, 172, 5.5, "#a87a50", "#5e3c28", endlit="#c89a68")
    o += planks([(240, 86), (322, 86), (322, 122), (240, 122)], 12, "#d8b27c", dirn="v", line="#7a5436")
    o.append('<rect x="236" y="120" width="90" height="4" fill="#8a5a38"/>')
    o.append('<rect x="236" y="120" width="90" height="1" fill="#f0d0a0"/>')
    # gable with painted sunburst
    o += planks([(280, 32), (280, 32), (324, 88), (236, 88)], 12, "#e0bc84", dirn="v", line="#8a6040")
    for k in range(9):
        a = math.pi * (0.1 + 0.8 * k / 8)
        o.append(f'<line x1="280" y1="80" x2="{280-math.cos(a)*14:.1f}" y2="{80-math.sin(a)*14:.1f}" '
                 f'stroke="#d04a30" stroke-width="1.2"/>')
    o.append('<path d="M266,80 a14,14 0 0 1 28,0 Z" fill="none" stroke="#3a6ab0" stroke-width="1.2"/>')
    o.append('<circle cx="280" cy="80" r="4" fill="#f0c040" stroke="#a05a20" stroke-width="0.5"/>')
    for a, b in (((280, 25), (230, 92)), ((280, 25), (330, 92))):
        o.append(f'<line x1="{a[0]}" y1="{a[1]}" x2="{b[0]}" y2="{b[1]}" stroke="#f4e4c4" stroke-width="3.2"/>')
        o.append(f'<line x1="{a[0]}" y1="{a[1]+1.6}" x2="{b[0]}" y2="{b[1]+1.6}" stroke="#3a6ab0" stroke-width="0.7"/>')
        for i in range(1, 9):
            t = i / 9
            x, y = lerp(a[0], b[0], t), lerp(a[1], b[1], t) + 2.2
            o.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="1.1" fill="#f4e4c4"/>')
    # weathercock
    o.append('<path d="M280,25 v-8 M277,17 q2,-5 5,-2 l2,-2 l-1,3 q2,2 -1,3 Z" fill="#e8b840" stroke="#6a4010" stroke-width="0.5"/>')
    # upper windows (blue frames) and lower shop window
    o += window(252, 96, 11, 14, frame="#f4ecd8", shutter="#3a6ab0", flower="#f0c040")
    o += window(294, 96, 11, 14, frame="#f4ecd8", shutter="#3a6ab0", flower="#f0c040")
    o += window(270, 138, 14, 16, frame="#f4ecd8", shutter="#c0402e", flower="#f8e070")
    o.append('<rect x="240" y="168" width="82" height="4" fill="#4a3428"/>')
    return o


def street_houses():
    """Smaller houses further down the street (simpler, hazier)."""
    o = []
    specs = [  # (side, depth r, width, wall colour, roof colour)
        ("L", 0.42, 40, "#a88262", "#6e6a74"),
        ("R", 0.42, 40, "#b08a64", "#7a5a48"),
        ("L", 0.30, 40, "#b89a7a", "#7a7884"),
        ("R", 0.30, 40, "#bc9c7c", "#5a8a6a"),
    ]
    for side, r, w, wall, roof in specs:
        haze = (0.55 - r) * 1.2
        wall, roof = mix(wall, HAZE, haze), mix(roof, HAZE, haze)
        if side == "L":
            x1 = 112 if r > 0.4 else 124
            fx0, fx1 = rec((-40, 172), r)[0], x1
        else:
            x0 = 208 if r > 0.4 else 196
            fx0, fx1 = x0, rec((360, 172), r)[0]
        yb = rec((0, 172), r)[1]
        yt = rec((0, 70), r)[1]
        ya = rec((0, 10), r)[1]
        cx = (fx0 + fx1) / 2
        o += log_wall_front(fx0, fx1, yt, yb, 3.5 * r / 0.42, wall, mix(wall, "#3a2430", 0.5), ends=False)
        o.append(poly([(fx0 - 3, yt + 1), (cx, ya), (fx1 + 3, yt + 1)], roof, 'stroke="#2a2028" stroke-width="0.5"'))
        o.append(poly([(cx - 5, yt - 1), (cx, ya + 6), (cx + 5, yt - 1)], mix("#d8b888", HAZE, haze)))
        ww = 7 * r / 0.42
        for wx in (fx0 + (fx1 - fx0) * 0.25, fx0 + (fx1 - fx0) * 0.7):
            o += window(wx - ww / 2, yt + (yb - yt) * 0.3, ww, ww * 1.3, scale=r / 0.42,
                        shutter=mix("#3f7f5a", HAZE, haze), glass="url(#darkglass)")
    return o


def ground():
    o = [f'<rect x="0" y="{HZ+6}" width="320" height="{H-HZ-6}" fill="url(#ground)" filter="url(#dirt)"/>']
    # street towards the gate: a lighter trodden strip
    o.append(poly([(150, 128), (170, 128), (300, 240), (20, 240)], "#e0c090", 'opacity="0.25"'))
    # cobbles in perspective, patchy
    for k in range(60):
        z = 1.0 + k * 0.09
        if z > 5.0:
            break
        y = HZ + 122 / z
        sw, sh = 9.0 / z, 4.2 / z
        x = -rnd.uniform(0, sw)
        while x < 320:
            cxs = x + rnd.uniform(-0.2, 0.2) * sw
            patch = math.sin(cxs * 0.05 + z * 1.7) + math.sin(cxs * 0.021 - z * 2.3)
            if patch > -0.3 + max(0.0, 1.6 - z) * 0.9:
                c = mix("#c8a47a", "#7a5e4a", rnd.uniform(0, 0.7))
                y_ = y + rnd.uniform(-0.3, 0.3) * sh
                sz = rnd.uniform(0.75, 1.15)
                o.append(f'<ellipse cx="{cxs:.1f}" cy="{y_:.1f}" rx="{sw*0.45*sz:.2f}" ry="{sh*0.42*sz:.2f}" fill="{c}" '
                         f'stroke="#4a3428" stroke-width="{0.5/z**0.5:.2f}"/>')
                o.append(f'<ellipse cx="{cxs-sw*0.1:.1f}" cy="{y-sh*0.15:.1f}" rx="{sw*0.22:.2f}" ry="{sh*0.15:.2f}" '
                         f'fill="#f4dcb0" opacity="0.5"/>')
            x += sw * rnd.uniform(0.95, 1.15)
    # straw wisps
    for _ in range(40):
        x, y = rnd.uniform(0, 320), rnd.uniform(140, 238)
        a = rnd.uniform(-0.6, 0.6)
        o.append(f'<line x1="{x:.1f}" y1="{y:.1f}" x2="{x+3*math.cos(a):.1f}" y2="{y+3*math.sin(a):.1f}" '
                 f'stroke="#f0d070" stroke-width="0.5" opacity="0.8"/>')
    o.append('<rect x="0" y="124" width="320" height="116" fill="url(#lightpool)"/>')
    o.append('<rect x="0" y="150" width="320" height="90" fill="url(#vignette)"/>')
    # long cool shadow from the left house across the street
    o.append(poly([(82, 172), (112, 150), (190, 150), (150, 200), (82, 200)], "#3a2a5a", 'opacity="0.22" filter="url(#soft)"'))
    return o


def mid_layer():
    """The ground and the houses along the square; the houses stand back so that
    the square in front of them is the walk area."""
    return (ground() + ['<g filter="url(#grain)">'] + street_houses()
            + ['<g transform="translate(-6,-20) scale(1.0)">'] + house_left() + ['</g>']
            + ['<g transform="translate(6,-22)">'] + house_right() + ['</g>', '</g>'])


# ---------------------------------------------------------------- NEAR layer
def awning(x0, x1, y0, y1, cols=("#c8372d", "#f0dfb8"), n=7):
    o = []
    for i in range(n):
        a, b = lerp(x0, x1, i / n), lerp(x0, x1, (i + 1) / n)
        sk = 4
        o.append(poly([(a + sk, y0), (b + sk, y0), (b, y1), (a, y1)], cols[i % 2]))
        # scalloped valance
        o.append(f'<path d="M{a:.1f},{y1} h{b-a:.1f} v3 a{(b-a)/2:.1f},3 0 0 1 {-(b-a):.1f},0 Z" fill="{cols[i % 2]}" '
                 f'stroke="#5a1a1a" stroke-width="0.4"/>')
    o.append(poly([(x0 + 4, y0), (x1 + 4, y0), (x1, y1), (x0, y1)], "url(#cylL)", 'opacity="0.5"'))
    o.append(f'<line x1="{x0}" y1="{y1}" x2="{x1}" y2="{y1}" stroke="#5a1a1a" stroke-width="0.6"/>')
    return o


def post(x, y0, y1, w=3.2):
    return [f'<rect x="{x-w/2}" y="{y0}" width="{w}" height="{y1-y0}" fill="#8a5a38" filter="url(#grain)"/>',
            f'<rect x="{x-w/2}" y="{y0}" width="{w*0.35}" height="{y1-y0}" fill="#d8a870" opacity="0.7"/>',
            f'<rect x="{x+w*0.15}" y="{y0}" width="{w*0.35}" height="{y1-y0}" fill="#3a2028" opacity="0.6"/>']


def counter(x0, x1, ytop, ybot, depth=7):
    o = [poly([(x0 + 3, ytop - depth), (x1 - 3, ytop - depth), (x1, ytop), (x0, ytop)], "#c8965e", 'filter="url(#grain)"'),
         f'<g filter="url(#grain)">']
    o += planks([(x0, ytop), (x1, ytop), (x1, ybot), (x0, ybot)], 3, "#8e5e3a", dirn="s", line="#3a2218")
    o.append('</g>')
    o.append(f'<rect x="{x0}" y="{ytop}" width="{x1-x0}" height="1" fill="#f0c890" opacity="0.8"/>')
    o.append(f'<rect x="{x0}" y="{ybot-2}" width="{x1-x0}" height="2" fill="#2a1818" opacity="0.5"/>')
    return o


def apples(cx, cy, n, r=1.9, col="#d8342a", hl="#ffb090", dark="#6a1418"):
    o = []
    for i in range(n):
        x = cx + rnd.uniform(-1, 1) * n * 0.55
        y = cy - rnd.uniform(0, 1) * n * 0.25 + abs(x - cx) * 0.25
        c = col if rnd.random() < 0.7 else "#e8a030"
        o.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="{c}" stroke="{dark}" stroke-width="0.45"/>')
        o.append(f'<circle cx="{x-r*0.35:.1f}" cy="{y-r*0.35:.1f}" r="{r*0.35}" fill="{hl}"/>')
    return o


def basket(cx, cy, w, h):
    o = [f'<path d="M{cx-w/2},{cy} h{w} l{-w*0.1},{h} h{-w*0.8} Z" fill="#b8884a" stroke="#4a2c18" stroke-width="0.5"/>']
    for i in range(1, 4):
        y = cy + h * i / 4
        o.append(f'<line x1="{cx-w/2+w*0.1*i/4}" y1="{y}" x2="{cx+w/2-w*0.1*i/4}" y2="{y}" stroke="#6a4422" stroke-width="0.5"/>')
    o.append(f'<path d="M{cx-w/2},{cy} h{w} l{-w*0.1},{h} h{-w*0.8} Z" fill="url(#cylL)"/>')
    return o


def cabbage(cx, cy, r):
    return [f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#7ab04a" stroke="#2a4a1a" stroke-width="0.5"/>',
            f'<path d="M{cx-r*0.8},{cy} q{r*0.8},{-r*0.9} {r*1.6},0 M{cx-r*0.5},{cy+r*0.5} q{r*0.5},{-r*0.7} {r*1.0},0" '
            f'fill="none" stroke="#3a6a2a" stroke-width="0.5"/>',
            f'<circle cx="{cx-r*0.35}" cy="{cy-r*0.35}" r="{r*0.35}" fill="#cde890" opacity="0.8"/>']


def pot(cx, by, w, h, col="#b8582e"):
    p = (f"M{cx-w*0.3},{by-h} h{w*0.6} q{w*0.05},{h*0.15} {-w*0.02},{h*0.2} "
         f"q{w*0.3},{h*0.2} {w*0.2},{h*0.55} q{-w*0.05},{h*0.25} {-w*0.3},{h*0.25} h{-w*0.36} "
         f"q{-w*0.25},0 {-w*0.3},{-h*0.25} q{-w*0.1},{-h*0.35} {w*0.2},{-h*0.55} q{-w*0.07},{-h*0.05} {-w*0.02},{-h*0.2} Z")
    return [f'<path d="{p}" fill="{col}" stroke="#3a1a10" stroke-width="0.5"/>',
            f'<path d="{p}" fill="url(#cylL)"/>',
            f'<path d="M{cx-w*0.45},{by-h*0.45} q{w*0.45},{h*0.15} {w*0.9},0" stroke="#f0d090" stroke-width="0.6" fill="none"/>']


def loaf_ring(cx, cy, r):
    return [f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="#8a4a1c" stroke-width="{r*0.75}"/>',
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="#e0a050" stroke-width="{r*0.45}"/>',
            f'<path d="M{cx-r},{cy-r*0.2} a{r},{r} 0 0 1 {r*1.2},{-r*0.8}" fill="none" stroke="#fff0b0" stroke-width="{r*0.2}"/>']


def barrel(cx, by, w, h):
    o = [f'<path d="M{cx-w*0.42},{by} q{-w*0.16},{-h/2} 0,{-h} h{w*0.84} q{w*0.16},{h/2} 0,{h} Z" '
         f'fill="#9a643a" stroke="#3a2014" stroke-width="0.5" filter="url(#grain)"/>']
    for t in (0.18, 0.82):
        o.append(f'<path d="M{cx-w*0.48},{by-h*t} h{w*0.96}" stroke="#3a3038" stroke-width="1.1"/>')
    o.append(f'<path d="M{cx-w*0.42},{by} q{-w*0.16},{-h/2} 0,{-h} h{w*0.84} q{w*0.16},{h/2} 0,{h} Z" fill="url(#cylL)"/>')
    o.append(f'<ellipse cx="{cx}" cy="{by-h}" rx="{w*0.42}" ry="{h*0.1}" fill="#6a4024" stroke="#3a2014" stroke-width="0.4"/>')
    return o


def samovar(cx, by, s):
    o = [f'<path d="M{cx-3*s},{by} l{1*s},{-2*s} h{4*s} l{1*s},{2*s} Z" fill="#a86a20"/>',
         f'<path d="M{cx-4.5*s},{by-2*s} q{-1*s},{-5*s} {1*s},{-9*s} h{7*s} q{2*s},{4*s} {1*s},{9*s} Z" '
         f'fill="url(#gold)" stroke="#5a3010" stroke-width="0.5"/>',
         f'<rect x="{cx-1.5*s}" y="{by-13*s}" width="{3*s}" height="{3*s}" fill="url(#gold)" stroke="#5a3010" stroke-width="0.4"/>',
         f'<path d="M{cx-5.5*s},{by-9*s} q{-2*s},{2*s} 0,{3*s} M{cx+5.5*s},{by-9*s} q{2*s},{2*s} 0,{3*s}" '
         f'fill="none" stroke="#3a2010" stroke-width="0.8"/>',
         f'<path d="M{cx+2*s},{by-5*s} h{2.5*s} v1" stroke="#3a2010" stroke-width="0.7" fill="none"/>']
    return o


def cloth_bolts(x, y, n):
    cols = ["#c83a3a", "#3a6ab8", "#e8c050", "#5a9a4a", "#a04aa0", "#f0e8d8"]
    o = []
    for i in range(n):
        c = cols[i % len(cols)]
        bx = x + i * 5.2
        o.append(f'<rect x="{bx}" y="{y}" width="5" height="9" rx="1" fill="{c}" stroke="#2a1a20" stroke-width="0.4"/>')
        o.append(f'<rect x="{bx}" y="{y}" width="5" height="9" rx="1" fill="url(#cylL)"/>')
        o.append(f'<ellipse cx="{bx+2.5}" cy="{y}" rx="2.5" ry="0.9" fill="{mix(c, "#ffffff", 0.3)}" stroke="#2a1a20" stroke-width="0.3"/>')
    return o


def spoons_bowls(x, y):
    o = []
    for i in range(4):
        bx = x + i * 7
        o.append(f'<ellipse cx="{bx}" cy="{y}" rx="3.4" ry="1.6" fill="#1a1414"/>')
        o.append(f'<path d="M{bx-3.4},{y} a3.4,2.6 0 0 0 6.8,0 Z" fill="#c0281e" stroke="#1a1010" stroke-width="0.4"/>')
        o.append(f'<path d="M{bx-2.4},{y+0.8} q1.2,1 2.4,0 q1.2,1 2.4,0" stroke="#f0c040" stroke-width="0.5" fill="none"/>')
    return o


def wooden_spoons(cx, by):
    """A fan of wooden spoons standing in a jug."""
    o = []
    for k in range(7):
        a = math.radians(-36 + k * 12)
        tx, ty = cx + math.sin(a) * 13, by - 6 - math.cos(a) * 13
        o.append(f'<line x1="{cx:.1f}" y1="{by-4:.1f}" x2="{tx:.1f}" y2="{ty:.1f}" stroke="#d8a860" stroke-width="1"/>')
        o.append(f'<ellipse cx="{tx:.1f}" cy="{ty:.1f}" rx="1.5" ry="2.3" transform="rotate({math.degrees(a):.0f} {tx:.1f} {ty:.1f})" '
                 f'fill="#e8bc70" stroke="#6a4020" stroke-width="0.4"/>')
    o += pot(cx, by, 8, 8, col="#a85a30")
    return o


def ladle(cx, top, length):
    return [f'<line x1="{cx}" y1="{top}" x2="{cx}" y2="{top+length}" stroke="#c8965a" stroke-width="1.1"/>',
            f'<path d="M{cx-3},{top+length} a3,3 0 0 0 6,0 Z" fill="#d8a060" stroke="#5a3418" stroke-width="0.45"/>',
            f'<circle cx="{cx}" cy="{top}" r="0.9" fill="none" stroke="#5a3418" stroke-width="0.4"/>']


def lacquer_box(x, y, w, h, col="#b82820"):
    """A painted lacquer box: black with a red and gold lid."""
    return [f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="0.6" fill="#1c1418" stroke="#000" stroke-width="0.4"/>',
            f'<rect x="{x-0.5}" y="{y-1.6}" width="{w+1}" height="2" rx="0.6" fill="{col}" stroke="#2a0a08" stroke-width="0.35"/>',
            f'<path d="M{x+w*0.2},{y+h*0.6} q{w*0.3},{-h*0.5} {w*0.6},0" stroke="#f0c040" stroke-width="0.6" fill="none"/>',
            f'<circle cx="{x+w*0.5}" cy="{y+h*0.45}" r="{min(w,h)*0.14}" fill="#e04030"/>']


def birchbark_box(cx, by, w, h):
    """A birch-bark box with its wooden lid and the bark's dark marks."""
    o = [f'<rect x="{cx-w/2}" y="{by-h}" width="{w}" height="{h}" fill="#efe6d0" stroke="#4a3a28" stroke-width="0.45"/>',
         f'<rect x="{cx-w/2}" y="{by-h}" width="{w}" height="{h}" fill="url(#cylL)" opacity="0.8"/>',
         f'<ellipse cx="{cx}" cy="{by-h}" rx="{w/2+0.4}" ry="1.3" fill="#c89a60" stroke="#4a3a28" stroke-width="0.4"/>',
         f'<path d="M{cx-w/2},{by-h*0.5} h{w}" stroke="#a08a60" stroke-width="0.5"/>']
    for k in range(4):
        x = cx - w / 2 + 1 + rnd.uniform(0, w - 2.5)
        y = by - h + 2 + rnd.uniform(0, h - 3)
        o.append(f'<rect x="{x:.1f}" y="{y:.1f}" width="{rnd.uniform(1,2.2):.1f}" height="0.6" fill="#2a2420"/>')
    return o


def bucket(cx, by, w, h):
    o = [f'<path d="M{cx-w/2},{by-h} h{w} l{-w*0.08},{h} h{-w*0.84} Z" fill="#b88450" stroke="#3a2214" '
         f'stroke-width="0.5" filter="url(#grain)"/>']
    for t in (0.22, 0.78):
        o.append(f'<line x1="{cx-w/2+w*0.08*t}" y1="{by-h+h*t}" x2="{cx+w/2-w*0.08*t}" y2="{by-h+h*t}" stroke="#4a4048" stroke-width="0.9"/>')
    o.append(f'<path d="M{cx-w/2},{by-h} h{w} l{-w*0.08},{h} h{-w*0.84} Z" fill="url(#cylL)"/>')
    o.append(f'<ellipse cx="{cx}" cy="{by-h}" rx="{w/2}" ry="1.2" fill="#5a3a22"/>')
    o.append(f'<path d="M{cx-w/2},{by-h} q{w/2},{-h*0.7} {w},0" fill="none" stroke="#3a3038" stroke-width="0.5"/>')
    return o


def horse_collar(cx, top, w, h):
    """A horse collar hung from the rack: a thick padded leather ring, egg-shaped
    and open in the middle, lined with red felt, with its two wooden hames rising
    along the sides above the ring."""
    cy, rx, ry = top + h * 0.55, w * 0.34, h * 0.4
    ring = f'cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}"'
    return [f'<line x1="{cx}" y1="{top-4}" x2="{cx}" y2="{cy-ry}" stroke="#5a4030" stroke-width="0.6"/>',
            f'<ellipse {ring} fill="none" stroke="#1a0c08" stroke-width="{w*0.26+1:.1f}"/>',
            f'<ellipse {ring} fill="none" stroke="#5a3422" stroke-width="{w*0.26:.1f}"/>',
            f'<ellipse cx="{cx-0.8}" cy="{cy-0.8}" rx="{rx}" ry="{ry}" fill="none" stroke="#9a6040" '
            f'stroke-width="{w*0.07:.1f}" stroke-dasharray="{ry*1.6:.1f} {ry*4:.1f}" stroke-dashoffset="{ry*3.2:.1f}"/>',
            f'<ellipse cx="{cx}" cy="{cy}" rx="{rx-w*0.12:.1f}" ry="{ry-w*0.12:.1f}" fill="none" stroke="#c83028" '
            f'stroke-width="{w*0.08:.1f}"/>',
            f'<path d="M{cx-rx-w*0.1:.1f},{cy+ry*0.8:.1f} Q{cx-rx-w*0.22:.1f},{cy-ry*0.2:.1f} {cx-w*0.16:.1f},{top-2:.1f}" '
            f'fill="none" stroke="#3a2010" stroke-width="2.2"/>',
            f'<path d="M{cx-rx-w*0.1:.1f},{cy+ry*0.8:.1f} Q{cx-rx-w*0.22:.1f},{cy-ry*0.2:.1f} {cx-w*0.16:.1f},{top-2:.1f}" '
            f'fill="none" stroke="#d8a868" stroke-width="1.3"/>',
            f'<path d="M{cx+rx+w*0.1:.1f},{cy+ry*0.8:.1f} Q{cx+rx+w*0.22:.1f},{cy-ry*0.2:.1f} {cx+w*0.16:.1f},{top-2:.1f}" '
            f'fill="none" stroke="#3a2010" stroke-width="2.2"/>',
            f'<path d="M{cx+rx+w*0.1:.1f},{cy+ry*0.8:.1f} Q{cx+rx+w*0.22:.1f},{cy-ry*0.2:.1f} {cx+w*0.16:.1f},{top-2:.1f}" '
            f'fill="none" stroke="#b08050" stroke-width="1.3"/>',
            f'<circle cx="{cx-rx-w*0.14:.1f}" cy="{cy:.1f}" r="0.9" fill="#f0c850"/>',
            f'<circle cx="{cx+rx+w*0.14:.1f}" cy="{cy:.1f}" r="0.9" fill="#f0c850"/>']


def stall_frame():
    """The stall's posts, its striped awning and the ladles hanging from its beam."""
    o = []
    o += post(6, 122, 238, w=4)
    o += post(88, 122, 232, w=4)
    o += awning(-6, 96, 114, 136, n=8)
    o.append('<rect x="0" y="139" width="92" height="2" fill="#6a4228"/>')
    for k, cx in enumerate((22, 30, 38, 60, 68)):
        o += ladle(cx, 141, 9 + (k % 2) * 3)
    return o


def stall_counter():
    """The counter with the goods for sale, a bucket and baskets before it."""
    o = ['<ellipse cx="48" cy="236" rx="58" ry="7" fill="#2a1a30" opacity="0.4"/>']
    o += counter(-2, 96, 198, 226)
    # a painted board along the counter's front
    o.append('<rect x="-2" y="201" width="98" height="4" fill="#c03a28" stroke="#3a1410" stroke-width="0.4"/>')
    for k in range(12):
        o.append(f'<circle cx="{2 + k * 8}" cy="203" r="1.1" fill="#f0c848"/>')
    o += wooden_spoons(11, 195)
    o.append('<g transform="translate(22,180) scale(1.35)">')
    o += lacquer_box(0, 4, 9, 7)
    o += lacquer_box(1.5, -2, 6, 5, col="#d8a030")
    o.append('</g>')
    o += birchbark_box(43, 196, 10, 13)
    o += birchbark_box(54, 196, 7, 9)
    o.append('<g transform="translate(62,192) scale(1.25)">')
    o += spoons_bowls(0, 0)
    o.append('</g>')
    o += basket(86, 185, 15, 10)
    o += bucket(14, 240, 13, 14)
    o += basket(40, 233, 19, 10)
    o += birchbark_box(62, 239, 10, 13)
    o += bucket(81, 240, 12, 13)
    return o


def collar_rack():
    """A rack of horse collars on the right, with baskets and a bucket below."""
    o = ['<ellipse cx="284" cy="234" rx="44" ry="6" fill="#2a1a30" opacity="0.4"/>']
    o += post(252, 150, 236, w=3.6)
    o += post(316, 150, 232, w=3.6)
    o.append('<rect x="246" y="152" width="80" height="4" fill="#8a5a38" stroke="#3a2014" stroke-width="0.4" filter="url(#grain)"/>')
    o.append('<rect x="246" y="152" width="80" height="1" fill="#e0b080"/>')
    o += horse_collar(268, 162, 22, 30)
    o += horse_collar(298, 162, 20, 28)
    o += basket(262, 214, 22, 13)
    o += basket(292, 222, 18, 11)
    o += bucket(310, 240, 13, 15)
    o.append('<path d="M236,240 q-3,-14 6,-18 q6,-3 10,2 q7,9 4,16 Z" fill="#c8b088" stroke="#4a3a28" stroke-width="0.6" filter="url(#grain)"/>')
    return o


def svg(body, opaque_bg=False):
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
            + DEFS)
    return head + "\n".join(body) + "\n</svg>\n"


PIECES = {
    "square": lambda: far_layer() + mid_layer(),
    "gate": gate_layer,
    "awning": stall_frame,
    "counter": stall_counter,
    "rack": collar_rack,
}


def write_svgs(outdir):
    """One SVG per piece, and the whole scene for looking at."""
    names = {}
    for name, make in PIECES.items():
        names[name] = make()
    whole = names["square"] + names["gate"] + names["counter"] + names["awning"] + names["rack"]
    for name, body in list(names.items()) + [("whole", whole)]:
        with open(f"{outdir}/{name}.svg", "w") as f:
            f.write(svg(body))
    return list(names)
