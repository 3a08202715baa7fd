"""The first page of the cathedral's Scripture, as the cathedral shows it in
place of the scene while Ned reads it: the book open on its red cloth, the left
page a miniature of the Tsar's family tree, the right page the register of his
children in brown ink with red rubrics, and the youngest daughter's christening
name, Снежана, written large in cinnabar so that it can be read in the game's
8-bit picture whatever the language. The other writing is a scribe's hand too
small to read; only the name is written in real letters (drawn here as pen
strokes, so no font is needed)."""
import math
import random

import palace_kit as k
from palace_kit import circle, ellipse, group, line, mix, path, poly, rect

EXTRA_DEFS = """
<defs>
 <radialGradient id="parchment" cx="0.5" cy="0.45" r="0.75">
  <stop offset="0" stop-color="#f6ead0"/>
  <stop offset="0.7" stop-color="#ead8b0"/>
  <stop offset="1" stop-color="#c8a878"/>
 </radialGradient>
 <linearGradient id="gutterL" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0.75" stop-color="#5a3a20" stop-opacity="0"/>
  <stop offset="1" stop-color="#5a3a20" stop-opacity="0.55"/>
 </linearGradient>
 <linearGradient id="gutterR" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#5a3a20" stop-opacity="0.55"/>
  <stop offset="0.25" stop-color="#5a3a20" stop-opacity="0"/>
 </linearGradient>
 <linearGradient id="pagegilt" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#fbe890"/>
  <stop offset="0.5" stop-color="#d8a030"/>
  <stop offset="1" stop-color="#8a5a14"/>
 </linearGradient>
 <linearGradient id="miniature" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#2a4a8a"/>
  <stop offset="0.6" stop-color="#5a86b8"/>
  <stop offset="1" stop-color="#c8d8b0"/>
 </linearGradient>
</defs>
"""

INK = "#3a2414"
CINNABAR = "#c42a1c"
GREEN = "#2e6a3c"
BLUE = "#2a4a8a"

# ---- The name in pen strokes --------------------------------------------------------------
# Each letter: (its width, its strokes); the lower-case letters stand between y 0
# (their top) and y 1 (the line), the capital rises to y -0.45.
GLYPHS = {
    "С": (0.86, ["M0.82,-0.26 C0.62,-0.5 0.04,-0.46 0.04,0.28 C0.04,1.06 0.6,1.1 0.86,0.84"]),
    "н": (0.7, ["M0.08,0 V1", "M0.62,0 V1", "M0.08,0.48 H0.62"]),
    "е": (0.74, ["M0.08,0.5 H0.66 C0.68,0.12 0.48,-0.02 0.36,-0.02 C0.14,-0.02 0.04,0.22 0.04,0.5 "
                 "C0.04,0.82 0.2,1.02 0.4,1.02 C0.54,1.02 0.64,0.94 0.7,0.84"]),
    "ж": (0.96, ["M0.48,0 V1", "M0.04,0 C0.16,0.12 0.3,0.45 0.48,0.5 C0.66,0.45 0.8,0.12 0.92,0",
                 "M0.02,1 C0.18,0.9 0.3,0.56 0.48,0.5 C0.66,0.56 0.78,0.9 0.94,1"]),
    "а": (0.7, ["M0.1,0.12 C0.22,-0.04 0.6,-0.08 0.6,0.28 V1", "M0.6,0.44 C0.36,0.4 0.04,0.5 0.06,0.78 "
                "C0.08,1.04 0.46,1.04 0.6,0.78"]),
}
NAME = "Снежана"
GAP = 0.3


def name_width(unit):
    return (sum(GLYPHS[c][0] for c in NAME) + GAP * (len(NAME) - 1)) * unit


def written_name(cx, baseline, unit):
    """The name centred on cx, its small letters `unit` pixels high: a dark edge,
    the cinnabar stroke, and a thin gilt light along it."""
    x = cx - name_width(unit) / 2
    top = baseline - unit
    strokes = []
    for c in NAME:
        w, parts = GLYPHS[c]
        for d in parts:
            strokes.append(f'<path d="{d}" transform="translate({x:.2f},{top:.2f}) scale({unit:.2f})" '
                           f'fill="none" stroke-linecap="round" stroke-linejoin="round" STROKE/>')
        x += (w + GAP) * unit
    pen = 0.19
    o = [s.replace("STROKE", f'stroke="#2a0804" stroke-width="{pen + 0.12:.3f}"') for s in strokes]
    o += [s.replace("STROKE", f'stroke="{CINNABAR}" stroke-width="{pen:.3f}"') for s in strokes]
    o += [s.replace("STROKE", 'stroke="#f8c860" stroke-width="0.035" opacity="0.9"') for s in strokes]
    return o


# ---- A scribe's hand too small to read ------------------------------------------------------

def scribble_word(x, y, n, colour, r, h=3.2):
    """n letter-like marks from (x, y) (the line); returns the marks and the end x."""
    o = []
    for _ in range(n):
        kind = r.randrange(6)
        w = r.uniform(1.8, 2.8)
        if kind == 0:
            d = f"M{x:.2f},{y:.2f} v{-h:.2f}"
        elif kind == 1:
            d = f"M{x:.2f},{y:.2f} v{-h:.2f} M{x + w:.2f},{y:.2f} v{-h:.2f} M{x:.2f},{y - h / 2:.2f} h{w:.2f}"
        elif kind == 2:
            d = f"M{x + w:.2f},{y - h + 0.4:.2f} a{w / 2:.2f},{h / 2:.2f} 0 1 0 0,{h - 0.8:.2f}"
        elif kind == 3:
            d = f"M{x:.2f},{y - h:.2f} v{h:.2f} h{w:.2f} v{-h:.2f}"
        elif kind == 4:
            d = f"M{x:.2f},{y:.2f} l{w / 2:.2f},{-h:.2f} l{w / 2:.2f},{h:.2f}"
        else:
            d = f"M{x + w / 2:.2f},{y - h / 2:.2f} m{-w / 2:.2f},0 a{w / 2:.2f},{h / 2:.2f} 0 1 0 {w:.2f},0 " \
                f"a{w / 2:.2f},{h / 2:.2f} 0 1 0 {-w:.2f},0"
        o.append(path(d, "none", f'stroke="{colour}" stroke-width="0.75" stroke-linecap="round"'))
        if r.random() < 0.15:
            o.append(path(f"M{x:.2f},{y - h - 1.2:.2f} q{w / 2:.2f},-1 {w:.2f},0", "none",
                          f'stroke="{colour}" stroke-width="0.5"'))
        x += w + 1.0
    return o, x


def script_lines(x0, x1, y0, lines, seed, spacing=7.0, red_first=False):
    r = random.Random(seed)
    o = []
    for i in range(lines):
        y = y0 + i * spacing
        x = x0 + (r.uniform(6, 12) if i == 0 and red_first else 0)
        first = True
        while True:
            n = r.randint(2, 6)
            if x + n * 3.4 > x1:
                break
            colour = CINNABAR if (first and red_first and i == 0) or r.random() < 0.06 else INK
            marks, x = scribble_word(x, y, n, colour, r)
            o += marks
            x += r.uniform(2.6, 4.0)
            first = False
    return o


# ---- Ornaments ----------------------------------------------------------------------------

def headpiece(x0, x1, y, h):
    """A band of interlace in red, green and gold, as over a chapter."""
    o = [rect(x0, y, x1 - x0, h, "url(#pagegilt)", 'stroke="#5a3410" stroke-width="0.5"'),
         rect(x0 + 1.5, y + 1.5, x1 - x0 - 3, h - 3, GREEN)]
    n = int((x1 - x0) / 8)
    for i in range(n):
        cx = x0 + (i + 0.5) * (x1 - x0) / n
        o.append(ellipse(cx, y + h / 2, 3.2, h / 2 - 2, "none", f'stroke="{CINNABAR}" stroke-width="1.1"'))
        o.append(ellipse(cx, y + h / 2, 3.2, h / 2 - 2, "none", 'stroke="#f4d060" stroke-width="0.4"'))
    o.append(path(f"M{(x0 + x1) / 2 - 6:.2f},{y:.2f} q6,-7 12,0 Z", "url(#pagegilt)", 'stroke="#5a3410" stroke-width="0.4"'))
    return o


def initial(x, y, s):
    """A painted initial square: a gilt frame, a red bird on blue among vines."""
    o = [rect(x, y, s, s, "url(#pagegilt)", 'stroke="#5a3410" stroke-width="0.5"'),
         rect(x + 1.5, y + 1.5, s - 3, s - 3, BLUE)]
    o.append(path(f"M{x + s * 0.25:.2f},{y + s * 0.7:.2f} q{s * 0.2:.2f},{-s * 0.45:.2f} {s * 0.5:.2f},{-s * 0.35:.2f} "
                  f"l{s * 0.12:.2f},{-s * 0.08:.2f} l{-s * 0.05:.2f},{s * 0.14:.2f} q{-s * 0.1:.2f},{s * 0.35:.2f} "
                  f"{-s * 0.62:.2f},{s * 0.29:.2f} Z", CINNABAR, 'stroke="#2a0804" stroke-width="0.5"'))
    o.append(circle(x + s * 0.72, y + s * 0.3, s * 0.04, "#f4d060"))
    o.append(path(f"M{x + s * 0.15:.2f},{y + s * 0.88:.2f} q{s * 0.35:.2f},{-s * 0.12:.2f} {s * 0.7:.2f},0", "none",
                  'stroke="#5ab050" stroke-width="0.9"'))
    for dx in (0.2, 0.5, 0.8):
        o.append(circle(x + s * dx, y + s * 0.86, s * 0.05, "#f4d060"))
    return o


def star(cx, cy, r, colour="#f4c840"):
    ps = []
    for i in range(16):
        a = math.pi * i / 8 - math.pi / 2
        rr = r if i % 2 == 0 else r * 0.42
        ps.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return [poly(ps, colour, 'stroke="#6a3c08" stroke-width="0.5"')]


# ---- The family tree ------------------------------------------------------------------------

def medallion(cx, cy, r, robe, seed, crown=False, bright=False):
    o = [circle(cx, cy, r, "url(#pagegilt)", 'stroke="#5a3410" stroke-width="0.5"'),
         circle(cx, cy, r - 1.3, "#f8f0dc" if bright else "#e8dcc0")]
    o.append(path(f"M{cx - r * 0.62:.2f},{cy + r * 0.7:.2f} Q{cx:.2f},{cy - r * 0.1:.2f} {cx + r * 0.62:.2f},{cy + r * 0.7:.2f} Z", robe))
    o.append(circle(cx, cy - r * 0.2, r * 0.3, "#e8b890"))
    hair = random.Random(seed).choice(("#6a3a1a", "#c89a40", "#3a2a1a", "#a0602a"))
    o.append(path(f"M{cx - r * 0.3:.2f},{cy - r * 0.2:.2f} a{r * 0.3:.2f},{r * 0.3:.2f} 0 0 1 {r * 0.6:.2f},0 Z", hair))
    if crown:
        o.append(path(f"M{cx - r * 0.3:.2f},{cy - r * 0.42:.2f} l0,{-r * 0.3:.2f} l{r * 0.15:.2f},{r * 0.15:.2f} "
                      f"l{r * 0.15:.2f},{-r * 0.2:.2f} l{r * 0.15:.2f},{r * 0.2:.2f} l{r * 0.15:.2f},{-r * 0.15:.2f} "
                      f"l0,{r * 0.3:.2f} Z", "#f4c840", 'stroke="#6a3c08" stroke-width="0.3"'))
    return o


def family_tree(x0, y0, x1, y1):
    o = [rect(x0, y0, x1 - x0, y1 - y0, "url(#pagegilt)", 'stroke="#5a3410" stroke-width="0.7"'),
         rect(x0 + 2, y0 + 2, x1 - x0 - 4, y1 - y0 - 4, CINNABAR),
         rect(x0 + 4, y0 + 4, x1 - x0 - 8, y1 - y0 - 8, "url(#miniature)")]
    cx = (x0 + x1) / 2
    # a green hill, and the tree growing from the parents' thrones
    o.append(path(f"M{x0 + 4},{y1 - 4} Q{cx},{y1 - 30} {x1 - 4},{y1 - 4} Z", "#4a7a3a"))
    o.append(path(f"M{cx - 3},{y1 - 26} C{cx - 6},{y1 - 70} {cx + 6},{y1 - 100} {cx},{y0 + 34} "
                  f"L{cx + 3},{y0 + 34} C{cx + 9},{y1 - 100} {cx - 2},{y1 - 70} {cx + 4},{y1 - 26} Z", "#6a4024",
                  'stroke="#2a1408" stroke-width="0.5"'))
    branches = [(-36, 0.78), (34, 0.68), (-34, 0.55), (36, 0.44), (-30, 0.32), (30, 0.21)]
    robes = ("#8a1c1c", "#1e3a7a", "#2a6a40", "#7a2a6a", "#a84a1a", "#1e5a6a")
    for i, (dx, t) in enumerate(branches):
        by = y1 - 26 - (y1 - 26 - (y0 + 34)) * t
        o.append(path(f"M{cx:.2f},{by + 6:.2f} Q{cx + dx * 0.5:.2f},{by + 2:.2f} {cx + dx:.2f},{by:.2f}", "none",
                      'stroke="#6a4024" stroke-width="2.2"'))
        for lx in (0.35, 0.7):
            o.append(ellipse(cx + dx * lx, by + 2 - 2, 2.4, 1.2, "#5ab050", f'transform="rotate({dx * 0.8:.1f} {cx + dx * lx:.1f} {by:.1f})"'))
        o += medallion(cx + dx, by, 8.5, robes[i], i)
    # the youngest daughter at the crown of the tree, in light under a star
    o.append(circle(cx + 1.5, y0 + 24, 16, "#fff8d0", 'opacity="0.55"'))
    o += medallion(cx + 1.5, y0 + 24, 11, "#f0f0f8", 9, crown=True, bright=True)
    o += star(cx + 1.5, y0 + 8, 5)
    # the Tsar and the Tsaritsa on their thrones at the foot
    for dx, robe in ((-20, "#a01c2a"), (20, "#1e3a7a")):
        px = cx + dx
        o.append(rect(px - 7, y1 - 34, 14, 22, "url(#pagegilt)", 'stroke="#5a3410" stroke-width="0.4"'))
        o.append(path(f"M{px - 6},{y1 - 10} Q{px},{y1 - 34} {px + 6},{y1 - 10} Z", robe))
        o.append(circle(px, y1 - 27, 3, "#e8b890"))
        o.append(path(f"M{px - 3},{y1 - 29} l0,-3 l1.5,1.5 l1.5,-2 l1.5,2 l1.5,-1.5 l0,3 Z", "#f4c840"))
        if dx < 0:
            o.append(path(f"M{px - 2.5},{y1 - 25} q2.5,6 5,0 Z", "#d8d0c8"))   # the Tsar's beard
    return o


# ---- The page ----------------------------------------------------------------------------------

def page():
    o = [rect(0, 0, 320, 240, "#4a0c10"),
         rect(0, 0, 320, 240, "url(#brocade)", 'opacity="0.9" filter="url(#dirt)"')]
    r = random.Random(12)
    for _ in range(50):   # the cloth's gold thread pattern
        x, y = r.uniform(0, 320), r.uniform(0, 240)
        o.append(circle(x, y, 1.3, "#d8a838", 'opacity="0.45"'))
    # the binding and the page edges showing under the pages
    o.append(rect(5, 7, 310, 229, "#3a1a0c", 'rx="3"'))
    o.append(rect(7, 9, 306, 225, "none", 'stroke="#d8a838" stroke-width="1.2" rx="2"'))
    o.append(rect(10, 11, 300, 223, "#d8c8a0"))
    for i in range(4):
        o.append(line(11, 232 - i * 0.8, 309, 232 - i * 0.8, "#a89068", 0.4))
    # the two pages, curving down into the gutter
    o.append(path("M13,14 Q86,8 159,14 L159,229 Q86,223 13,229 Z", "url(#parchment)"))
    o.append(path("M161,14 Q234,8 307,14 L307,229 Q234,223 161,229 Z", "url(#parchment)"))
    o.append(rect(13, 10, 146, 222, "url(#gutterL)"))
    o.append(rect(161, 10, 146, 222, "url(#gutterR)"))
    o.append(line(160, 10, 160, 232, "#4a2a14", 1.0))
    for _ in range(40):   # foxing and wear
        x, y = r.uniform(16, 304), r.uniform(16, 226)
        o.append(circle(x, y, r.uniform(0.6, 1.8), "#b08a58", 'opacity="0.25"'))
    # the left page: a headpiece, the family tree, a line under it
    o += headpiece(24, 148, 20, 9)
    o += family_tree(26, 34, 146, 204)
    o += script_lines(28, 146, 214, 2, seed=3, spacing=6.5)
    # the right page: a headpiece, the initial, the register, the name, more register
    o += headpiece(172, 296, 20, 9)
    o += initial(173, 36, 20)
    o += script_lines(197, 296, 42, 3, seed=5, red_first=True)
    o += script_lines(173, 296, 63, 5, seed=7)
    o += script_lines(173, 296, 98, 1, seed=9, red_first=True)
    o += star(234, 108, 4.5)
    o += written_name(234, 137, 15)
    o.append(path("M190,143 q22,5 44,0 q22,-5 44,0", "none", f'stroke="{CINNABAR}" stroke-width="0.9"'))
    o += script_lines(173, 296, 156, 7, seed=11)
    o.append(path("M222,212 q12,-9 24,0 q-12,-3 -24,0 Z", GREEN, 'stroke="#1a3a20" stroke-width="0.4"'))
    o.append(circle(234, 209.5, 1.6, CINNABAR))
    return o


def render_page():
    """The page as a 240 x 320 RGBA array."""
    return k.render(page(), EXTRA_DEFS + """
<defs>
 <linearGradient id="brocade" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#5a0c14"/>
  <stop offset="0.35" stop-color="#b82a2a"/>
  <stop offset="1" stop-color="#4a0810"/>
 </linearGradient>
</defs>""")
