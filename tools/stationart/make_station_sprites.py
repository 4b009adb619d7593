#!/usr/bin/env python3
"""Writes the SVG sources of the station screens' sprites into content/sprites/ui_sprite_atlas_high/.

Deterministic: run it again after changing a shape and commit the files it writes.
  tools/stationart/make_station_sprites.py [REPO_ROOT]
"""
import colorsys
import os
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..')
OUT = os.path.join(ROOT, 'content', 'sprites', 'ui_sprite_atlas_high')


def hexc(rgb):
    return '#%02x%02x%02x' % tuple(max(0, min(255, int(round(c * 255)))) for c in rgb)


def hue(n, s=0.55, v=0.85):
    return colorsys.hsv_to_rgb(((n - 1) * 0.137) % 1.0, s, v)


def darker(rgb, f=0.65):
    return tuple(c * f for c in rgb)


def svg(w, h, body, defs=''):
    d = '<defs>\n%s</defs>\n' % defs if defs else ''
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s%s</svg>\n'
            % (w, h, w, h, d, body))


def grad(gid, top, bottom):
    return ('<linearGradient id="%s" x1="0%%" y1="0%%" x2="0%%" y2="100%%"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>\n' % (gid, top, bottom))


def pill(w, h, top, bottom, edge):
    r = h / 2.0
    defs = grad('f', top, bottom) + grad('s', '#ffffff', '#ffffff').replace(
        '<stop offset="1" stop-color="#ffffff"/>', '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/>').replace(
        '<stop offset="0" stop-color="#ffffff"/>', '<stop offset="0" stop-color="#ffffff" stop-opacity="0.3"/>')
    body = ('<rect x="1" y="4" width="%g" height="%g" rx="%g" fill="#000000" fill-opacity="0.22"/>\n'
            '<rect x="1" y="1" width="%g" height="%g" rx="%g" fill="%s"/>\n'
            '<rect x="4" y="4" width="%g" height="%g" rx="%g" fill="url(#f)"/>\n'
            '<rect x="9" y="7" width="%g" height="%g" rx="%g" fill="url(#s)"/>\n'
            % (w - 2, h - 4, r - 2, w - 2, h - 4, r - 2, edge, w - 8, h - 10, r - 5, w - 18, (h - 10) * 0.45,
               (h - 10) * 0.22))
    return svg(w, h, body, defs)


GREY = ('#c8c8c8', '#8e8e8e', '#6a6a6a')
BUTTONS = {
    'zouchiku': ('#ffc26a', '#f07a1a', '#a04a08'),
    'seibi': ('#8ee070', '#3ca040', '#1e6e28'),
    'kensetsu': ('#7cc8ff', '#2a7ad8', '#164a90'),
}


def station_icon(n, locked):
    c = hue(n)
    if locked:
        c = (0.62, 0.62, 0.64)
    wall, roof, dark = hexc(c), hexc(darker(c, 0.7)), hexc(darker(c, 0.45))
    glass = '#e8f6ff' if not locked else '#b8b8b8'
    variant = n % 4
    body = ['<ellipse cx="64" cy="116" rx="56" ry="8" fill="#000000" fill-opacity="0.18"/>']
    body.append('<rect x="14" y="58" width="100" height="56" rx="6" fill="%s" stroke="%s" stroke-width="3"/>'
                % (wall, dark))
    if variant == 0:
        body.append('<path d="M6 62 L64 20 L122 62 Z" fill="%s" stroke="%s" stroke-width="3"/>' % (roof, dark))
    elif variant == 1:
        body.append('<path d="M8 60 Q64 8 120 60 Z" fill="%s" stroke="%s" stroke-width="3"/>' % (roof, dark))
    elif variant == 2:
        body.append('<rect x="10" y="42" width="108" height="20" rx="4" fill="%s" stroke="%s" stroke-width="3"/>'
                    % (roof, dark))
        body.append('<rect x="50" y="18" width="28" height="28" rx="4" fill="%s" stroke="%s" stroke-width="3"/>'
                    % (roof, dark))
    else:
        body.append('<path d="M10 62 L30 30 L98 30 L118 62 Z" fill="%s" stroke="%s" stroke-width="3"/>'
                    % (roof, dark))
    body.append('<rect x="50" y="78" width="28" height="36" rx="3" fill="%s"/>' % dark)
    for x in (24, 86):
        body.append('<rect x="%d" y="72" width="18" height="18" rx="3" fill="%s" stroke="%s" stroke-width="2"/>'
                    % (x, glass, dark))
    # A bubble mark per station: its count of dots tells neighbours apart.
    for k in range(1 + (n - 1) % 3):
        body.append('<circle cx="%d" cy="%d" r="4" fill="#ffffff" fill-opacity="0.8"/>' % (58 + 8 * k, 50))
    return svg(128, 128, '\n'.join(body) + '\n')


def penguin_icon(n):
    c = hexc(hue(n, 0.7, 0.9))
    body = [
        '<circle cx="48" cy="50" r="44" fill="#e8f4fb" stroke="#9cc4dc" stroke-width="3"/>',
        '<ellipse cx="48" cy="56" rx="30" ry="32" fill="#23303c"/>',
        '<ellipse cx="48" cy="62" rx="20" ry="22" fill="#ffffff"/>',
        '<circle cx="39" cy="48" r="5" fill="#ffffff"/><circle cx="57" cy="48" r="5" fill="#ffffff"/>',
        '<circle cx="40" cy="49" r="2.5" fill="#101010"/><circle cx="56" cy="49" r="2.5" fill="#101010"/>',
        '<path d="M42 57 L54 57 L48 65 Z" fill="#f5a623"/>',
        '<path d="M22 32 Q48 6 74 32 L74 36 L22 36 Z" fill="%s" stroke="#1c1c1c" stroke-width="2"/>' % c,
        '<rect x="16" y="34" width="64" height="6" rx="3" fill="%s" stroke="#1c1c1c" stroke-width="2"/>' % c,
    ]
    return svg(96, 96, '\n'.join(body) + '\n')


def frame(active):
    edge, fill = ('#2a6ea8', '#e6f4ff') if active else ('#8a7a6a', '#d8d2cc')
    body = ('<rect x="3" y="5" width="144" height="144" rx="18" fill="#000000" fill-opacity="0.2"/>\n'
            '<rect x="3" y="3" width="144" height="144" rx="18" fill="%s" stroke="%s" stroke-width="6"/>\n'
            % (fill, edge))
    return svg(150, 150, body)


def badge(w, h, top, bottom, edge):
    defs = grad('f', top, bottom)
    body = ('<rect x="1" y="1" width="%g" height="%g" rx="8" fill="%s"/>\n'
            '<rect x="3" y="3" width="%g" height="%g" rx="6" fill="url(#f)"/>\n' % (w - 2, h - 2, edge, w - 6, h - 6))
    return svg(w, h, body, defs)


def star():
    pts = []
    import math
    for k in range(10):
        r = 11 if k % 2 == 0 else 4.6
        a = -math.pi / 2 + k * math.pi / 5
        pts.append('%.2f %.2f' % (12 + r * math.cos(a), 12.5 + r * math.sin(a)))
    body = '<path d="M%s Z" fill="#ffd23a" stroke="#b07800" stroke-width="1.5"/>\n' % ' L'.join(pts)
    return svg(24, 24, body)


def main():
    os.makedirs(OUT, exist_ok=True)
    files = {}
    for n in range(1, 21):
        files['各駅のアイコン%da' % n] = station_icon(n, False)
        files['各駅のアイコン%db' % n] = station_icon(n, True)
        files['ペンギンアイコン_%d' % n] = penguin_icon(n)
    files['駅アイコン枠a'] = frame(True)
    files['駅アイコン枠b'] = frame(False)
    for screen, w, h in (('リスト画面', 150, 64), ('ポップ画面', 220, 84)):
        on_names = {'zouchiku': '増築ボタン', 'seibi': '整備ボタン' if screen == 'リスト画面' else 'ランクアップボタン',
                    'kensetsu': '建設ボタン'}
        for key, name in on_names.items():
            files['%s_%sa' % (screen, name)] = pill(w, h, *BUTTONS[key])
            off = 'c' if (screen == 'リスト画面' and key == 'zouchiku') else 'b'
            files['%s_%s%s' % (screen, name, off)] = pill(w, h, *GREY)
    files['ランクアップx1'] = pill(140, 60, '#9fd8ff', '#3f8fd0', '#205a8a')
    files['ランクアップx5'] = pill(140, 60, '#ffd98a', '#f0a020', '#9a6008')
    files['ランクアップx10'] = pill(140, 60, '#ff9f9f', '#e04848', '#902020')
    files['ランクアップx5_mini'] = badge(60, 32, '#ffd98a', '#f0a020', '#9a6008')
    files['ランクアップx10_mini'] = badge(60, 32, '#ff9f9f', '#e04848', '#902020')
    files['ランクの星'] = star()
    for name, text in sorted(files.items()):
        with open(os.path.join(OUT, name + '.svg'), 'w', encoding='utf-8') as f:
            f.write(text)
    print('%d sprites in %s' % (len(files), OUT))


if __name__ == '__main__':
    main()
