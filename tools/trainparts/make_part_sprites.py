#!/usr/bin/env python3
"""Writes the SVG sources of the train parts' icons and of their button frames into
content/sprites/ui_sprite_atlas_high/.

Per part n (1..20): "パーツのアイコン<n>a" (maintained look), "パーツのアイコン<n>b" (greyed: a look
not made yet), "パーツBのアイコン<n>a" and "パーツCのアイコン<n>a" (the two colour variants). The
colours follow the part models' looks. Frames: "車両基地_カスタム枠a" (available), "b" (locked),
"c" (fitted).

Deterministic: run it again after changing a shape and commit the files it writes.
  tools/trainparts/make_part_sprites.py [REPO_ROOT]
"""
import os
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..')
OUT = os.path.join(ROOT, 'content', 'sprites', 'ui_sprite_atlas_high')
SIZE = 112

BRASS = '#ecba48'
BLACK = '#2c2e38'
LAMP = '#fff6c8'

# The part's own colour on its maintained look (as on the models).
OWN = {1: BLACK, 2: '#d23034', 3: '#3a3c48', 4: '#464a5a', 5: '#d23034', 6: '#283e78', 7: '#285aaa',
       8: '#c8282c', 9: BRASS, 10: '#dcaa3c', 11: '#d23034', 12: '#ecba48', 13: '#d23034', 14: '#ff8250',
       15: '#3a3c48', 16: '#fad25a', 17: '#ff6e78', 18: '#d23034', 19: '#282c3c', 20: '#282c3c'}


def palette(n, look):
    """main, trim, accent, backdrop of a look: 0 greyed, 1 maintained, 2 variant B, 3 variant C."""
    if look == 0:
        return '#8c8680', '#6c6864', '#a8a29a', '#d6d6d6'
    if look == 2:
        return '#22a8aa', '#ced8e4', '#78ecde', '#d4f4f0'
    if look == 3:
        return '#e86096', '#ffce40', '#ffeea0', '#fde0ec'
    return OWN[n], BRASS, '#faf6ec', '#fff1c8'


def wheel(cx, cy, r, main, trim):
    spokes = ''.join('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="3"/>'
                     % (cx - r * 0.8 * c, cy - r * 0.8 * s, cx + r * 0.8 * c, cy + r * 0.8 * s, BLACK)
                     for c, s in ((1, 0), (0, 1), (0.707, 0.707), (0.707, -0.707)))
    return ('<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="3"/>%s'
            '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx, cy, r, main, BLACK, spokes, cx, cy, r * 0.3, trim))


def shape(n, look):
    m, t, a, _ = palette(n, look)
    extra = look >= 2
    s = []
    if n == 1:
        s += ['<rect x="42" y="34" width="28" height="56" rx="3" fill="%s"/>' % m,
              '<rect x="32" y="22" width="48" height="16" rx="4" fill="%s"/>' % t]
        if extra: s.append('<rect x="40" y="52" width="32" height="8" fill="%s"/>' % a)
    elif n == 2:
        s += ['<path d="M16 84 L56 36 L96 84 Z" fill="%s"/>' % m,
              '<rect x="14" y="44" width="84" height="8" rx="3" fill="%s"/>' % t]
        if extra: s.append('<rect x="30" y="68" width="52" height="7" rx="3" fill="%s"/>' % a)
    elif n == 3:
        s += ['<circle cx="56" cy="56" r="38" fill="%s"/>' % m,
              '<circle cx="56" cy="56" r="26" fill="%s"/>' % t]
        if extra: s.append('<rect x="74" y="40" width="8" height="32" fill="%s"/>' % a)
    elif n == 4:
        s += ['<rect x="30" y="34" width="52" height="48" rx="6" fill="%s"/>' % m,
              '<circle cx="56" cy="58" r="16" fill="%s"/>' % LAMP,
              '<rect x="26" y="28" width="60" height="8" rx="3" fill="%s"/>' % t]
        if extra: s.append('<circle cx="56" cy="58" r="19" fill="none" stroke="%s" stroke-width="4"/>' % a)
    elif n == 5:
        s += ['<rect x="12" y="32" width="88" height="48" rx="22" fill="%s"/>' % m]
        s += ['<rect x="%d" y="30" width="8" height="52" fill="%s"/>' % (x, t) for x in (30, 74)]
        if extra: s.append('<rect x="14" y="40" width="84" height="6" fill="%s"/>' % a)
    elif n == 6:
        for y in (30, 62):
            s += ['<rect x="22" y="%d" width="64" height="22" rx="10" fill="%s"/>' % (y, m),
                  '<rect x="80" y="%d" width="10" height="22" rx="4" fill="%s"/>' % (y, t)]
            if extra: s.append('<rect x="40" y="%d" width="24" height="6" fill="%s"/>' % (y - 5, a))
    elif n == 7:
        s += ['<rect x="22" y="38" width="68" height="56" rx="4" fill="%s"/>' % m,
              '<rect x="16" y="26" width="80" height="14" rx="4" fill="%s"/>' % t,
              '<rect x="34" y="48" width="44" height="22" rx="3" fill="%s"/>' % a]
        if extra: s.append('<rect x="44" y="16" width="24" height="10" rx="2" fill="%s"/>' % a)
    elif n == 8:
        s += ['<rect x="14" y="34" width="84" height="44" rx="8" fill="%s"/>' % m,
              '<rect x="30" y="48" width="52" height="16" rx="3" fill="%s"/>' % t]
        if extra: s.append('<rect x="18" y="38" width="76" height="36" rx="6" fill="none" stroke="%s" '
                           'stroke-width="3"/>' % a)
    elif n == 9:
        s += ['<path d="M24 76 Q24 30 56 30 Q88 30 88 76 Z" fill="%s"/>' % m,
              '<rect x="18" y="74" width="76" height="12" rx="4" fill="%s"/>' % t]
        if extra: s.append('<circle cx="56" cy="28" r="8" fill="%s"/>' % a)
    elif n == 10:
        s += ['<rect x="66" y="22" width="12" height="60" rx="4" fill="%s"/>' % t,
              '<path d="M22 80 Q24 40 40 36 Q56 40 58 80 Z" fill="%s"/>' % m,
              '<circle cx="40" cy="32" r="6" fill="%s"/>' % t]
        if extra: s.append('<rect x="36" y="18" width="8" height="16" fill="%s"/>' % a)
    elif n == 11:
        s.append(wheel(56, 60, 30, m, t))
        s.append('<rect x="20" y="54" width="72" height="8" rx="3" fill="%s"/>' % t)
        if extra: s.append('<circle cx="56" cy="60" r="6" fill="%s"/>' % a)
    elif n == 12:
        s += ['<path d="M28 80 Q28 22 56 22 Q84 22 84 80 Z" fill="%s"/>' % m,
              '<rect x="22" y="78" width="68" height="12" rx="4" fill="%s"/>' % t]
        if extra: s.append('<rect x="50" y="10" width="12" height="14" rx="3" fill="%s"/>' % a)
    elif n == 13:
        for x in (24, 56, 88):
            s.append(wheel(x, 62, 15, m, t))
        s.append('<rect x="16" y="58" width="80" height="7" rx="3" fill="%s"/>' % t)
        if extra: s += ['<circle cx="%d" cy="62" r="4" fill="%s"/>' % (x, a) for x in (24, 56, 88)]
    elif n == 14:
        s += ['<path d="M56 14 L66 44 L98 44 L72 62 L82 94 L56 74 L30 94 L40 62 L14 44 L46 44 Z" '
              'fill="%s"/>' % m, '<circle cx="56" cy="56" r="9" fill="%s"/>' % t]
        if extra: s.append('<circle cx="56" cy="56" r="44" fill="none" stroke="%s" stroke-width="3"/>' % a)
    elif n == 15:
        s += ['<rect x="10" y="48" width="92" height="18" rx="3" fill="%s"/>' % m]
        s += ['<rect x="%d" y="42" width="8" height="30" rx="2" fill="%s"/>' % (x, t) for x in (8, 96)]
        if extra: s += ['<circle cx="%d" cy="57" r="5" fill="%s"/>' % (x, a) for x in (4, 108)]
    elif n == 16:
        s += ['<rect x="10" y="38" width="92" height="36" rx="6" fill="%s"/>' % m,
              '<rect x="18" y="52" width="76" height="8" rx="3" fill="%s"/>' % t]
        if extra: s.append('<circle cx="56" cy="56" r="8" fill="%s"/>' % a)
    elif n == 17:
        s += ['<path d="M52 96 L52 60 L34 36 M52 60 L72 32 M52 74 L80 60" stroke="%s" stroke-width="9" '
              'stroke-linecap="round" fill="none"/>' % m]
        s += ['<circle cx="%d" cy="%d" r="8" fill="%s"/>' % (x, y, t) for x, y in ((34, 36), (72, 32), (80, 60))]
        if extra: s.append('<circle cx="52" cy="52" r="8" fill="%s"/>' % a)
    elif n == 18:
        for x in (32, 80):
            s.append(wheel(x, 62, 22, m, t))
        s.append('<rect x="20" y="58" width="72" height="7" rx="3" fill="%s"/>' % t)
        if extra: s += ['<circle cx="%d" cy="62" r="5" fill="%s"/>' % (x, a) for x in (32, 80)]
    else:
        flip = 'transform="translate(112 0) scale(-1 1)"' if n == 20 else ''
        body = ['<ellipse cx="56" cy="60" rx="26" ry="34" fill="%s"/>' % m,
                '<ellipse cx="60" cy="66" rx="16" ry="24" fill="#fafaf6"/>',
                '<circle cx="62" cy="42" r="4" fill="#fafaf6"/><circle cx="63" cy="42" r="2" fill="%s"/>' % BLACK,
                '<path d="M74 46 L90 50 L74 54 Z" fill="%s"/>' % t]
        if extra: body.append('<rect x="40" y="18" width="30" height="12" rx="4" fill="%s"/>' % a)
        s.append('<g %s>%s</g>' % (flip, ''.join(body)))
    return '\n'.join(s)


def icon(n, look):
    m, t, a, back = palette(n, look)
    body = ('<circle cx="56" cy="56" r="52" fill="%s"/>\n' % back
            + '<ellipse cx="56" cy="100" rx="36" ry="5" fill="#000000" fill-opacity="0.15"/>\n'
            + shape(n, look) + '\n')
    if look == 0:
        body = '<g opacity="0.75">\n%s</g>\n' % body
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s</svg>\n'
            % (SIZE, SIZE, SIZE, SIZE, body))


def frame(fill, edge, glow):
    w = 128
    g = ('<rect x="2" y="2" width="124" height="124" rx="20" fill="none" stroke="%s" stroke-width="4"/>\n'
         % glow) if glow else ''
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '<rect x="6" y="10" width="116" height="116" rx="16" fill="#000000" fill-opacity="0.2"/>\n'
            '<rect x="6" y="6" width="116" height="116" rx="16" fill="%s" stroke="%s" stroke-width="6"/>\n'
            '%s</svg>\n' % (w, w, w, w, fill, edge, g))


def write(name, text):
    with open(os.path.join(OUT, name + '.svg'), 'w', encoding='utf-8') as f:
        f.write(text)


def main():
    os.makedirs(OUT, exist_ok=True)
    for n in range(1, 21):
        write('パーツのアイコン%da' % n, icon(n, 1))
        write('パーツのアイコン%db' % n, icon(n, 0))
        write('パーツBのアイコン%da' % n, icon(n, 2))
        write('パーツCのアイコン%da' % n, icon(n, 3))
    write('車両基地_カスタム枠a', frame('#ffffff', '#3a8ad8', None))
    write('車両基地_カスタム枠b', frame('#b8b8bc', '#7c7c84', None))
    write('車両基地_カスタム枠c', frame('#fff6d8', '#ff8a1a', '#ffd040'))


if __name__ == '__main__':
    main()
