#!/usr/bin/env python3
"""Store badges of the cycling app screen: assets/img/badge_google_play.png and
assets/img/badge_app_store.png, 176 x 64 px. Generic drawings: a black
rounded plate, a simple glyph and two lines of text."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mediakit as mk  # noqa: E402

W, H = 176, 64

PLAY_GLYPH = '''
<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#36D1A8"/><stop offset="0.55" stop-color="#3FA7F0"/>
  <stop offset="1" stop-color="#F6C343"/></linearGradient></defs>
<path d="M15,16 Q15,12.5 18.2,14.2 L43,29 Q46,32 43,35 L18.2,49.8 Q15,51.5 15,48 Z" fill="url(#g)"/>
<path d="M22,25 L34,32 L22,39 Z" fill="#000000" opacity="0.35"/>
'''

PHONE_GLYPH = '''
<rect x="17" y="13" width="24" height="38" rx="5" fill="none" stroke="#FFFFFF" stroke-width="2.6"/>
<path d="M25,17 H33" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round"/>
<path d="M29,23 V38 M23.5,32.5 L29,38 L34.5,32.5" fill="none" stroke="#FFFFFF" stroke-width="2.8"
      stroke-linecap="round" stroke-linejoin="round"/>
<path d="M24,44.5 H34" stroke="#FFFFFF" stroke-width="2.2" stroke-linecap="round"/>
'''


def badge_svg(glyph, small, big, big_size):
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">
<rect x="1" y="1" width="{W - 2}" height="{H - 2}" rx="10" fill="#000000" stroke="#A6A6A6" stroke-width="1.5"/>
{glyph}
<text x="54" y="27" font-family="{mk.SANS}" font-size="11" font-weight="400" letter-spacing="0.6"
      fill="#FFFFFF">{mk.esc(small)}</text>
<text x="53" y="49" font-family="{mk.SANS}" font-size="{big_size}" font-weight="700"
      fill="#FFFFFF">{mk.esc(big)}</text>
</svg>'''


def main():
    mk.save_png(mk.render(badge_svg(PLAY_GLYPH, "GET IT ON", "Google Play", 21), W, H),
                os.path.join(mk.IMG, "badge_google_play.png"))
    mk.save_png(mk.render(badge_svg(PHONE_GLYPH, "Download on the", "App Store", 23), W, H),
                os.path.join(mk.IMG, "badge_app_store.png"))
    print("badges: 2 pictures")


if __name__ == "__main__":
    main()
