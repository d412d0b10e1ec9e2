#!/usr/bin/env python3
"""Local stand-ins for the app's outside services, for machines without internet.

Answers on 127.0.0.1 the paths the app asks of its outside hosts: map pages (/maps/...), the content
server (/orlavia/api/get_posts/, /orlavia/api/get_page/), the currency quote service
(/v1/public/yql), the video feed (/feeds/api/users/Sorvelo/uploads), the tourism site's agenda
(/programe-se), packaged photos under /media/ and the posts' pictures and video thumbnails under
/media/news/ and /media/videos/. News, gallery and videos come from content.py. The sample catalogue
update that the build signs is published under /orlavia/conteudo/ (--update-dir).
"""
import argparse
import html
import json
import os
import re
import urllib.parse
from email.utils import formatdate
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

import content
import quotes

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PHOTOS = os.path.join(ROOT, "assets", "img", "fotos")
UPDATE_DIR = os.path.join(ROOT, "build-run", "standin-update", "site")

MAP_PAGE = """<!doctype html><html><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1"><title>Mapa · Valmira</title>
<style>html,body{{margin:0;height:100%;font-family:sans-serif;background:#e8efe3}}
.bar{{position:absolute;top:0;left:0;right:0;padding:10px 14px;background:#fff;box-shadow:0 1px 4px #0003;
font-size:15px;color:#333}} .bar b{{color:#1a73e8}} svg{{width:100%;height:100%}}
.zoom{{position:absolute;right:12px;bottom:40px;background:#fff;border-radius:4px;box-shadow:0 1px 4px #0004}}
.zoom div{{width:38px;height:38px;line-height:38px;text-align:center;font-size:22px;color:#555}}
.attr{{position:absolute;right:6px;bottom:6px;font-size:11px;color:#555;background:#fff9;padding:2px 5px}}</style>
</head><body>
<svg viewBox="0 0 400 600" preserveAspectRatio="xMidYMid slice">
<rect width="400" height="600" fill="#eef2e6"/>
<path d="M-20 420 C 80 380 160 470 260 430 S 420 380 440 410 L 440 620 L -20 620 Z" fill="#a8d4f0"/>
<g stroke="#fff" stroke-width="9" fill="none"><path d="M-10 250 L 410 250"/><path d="M200 -10 L 200 610"/>
<path d="M40 40 L 360 380"/><path d="M360 40 L 40 380"/></g>
<g stroke="#f6d36b" stroke-width="5" fill="none"><path d="M-10 250 L 410 250"/><path d="M200 -10 L 200 610"/></g>
<g fill="#cfe6bd"><circle cx="300" cy="140" r="38"/><rect x="50" y="300" width="70" height="50" rx="8"/></g>
<g fill="#e0dbd0"><rect x="120" y="150" width="40" height="30"/><rect x="230" y="290" width="50" height="36"/>
<rect x="90" y="200" width="30" height="28"/><rect x="260" y="190" width="36" height="30"/></g>
<path d="M200 236 c -14 -22 -22 -34 -22 -44 a 22 22 0 1 1 44 0 c 0 10 -8 22 -22 44 z" fill="#d93025"/>
<circle cx="200" cy="192" r="8" fill="#fff"/>
<text x="200" y="275" font-size="15" text-anchor="middle" fill="#333">{place}</text>
</svg>
<div class="bar"><b>Valmira</b> · {query}</div>
<div class="zoom"><div>+</div><div>−</div></div><div class="attr">Mapa de demonstração</div>
</body></html>"""


class Handler(BaseHTTPRequestHandler):
    server_version = "OrlaviaStandIn/1.0"

    def log_message(self, fmt, *args):
        pass

    def send(self, status, body, content_type):
        data = body.encode("utf-8") if isinstance(body, str) else body
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def json(self, payload):
        self.send(200, json.dumps(payload, ensure_ascii=False), "application/json; charset=utf-8")

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        query = urllib.parse.parse_qs(url.query)
        host = self.headers.get("Host", "127.0.0.1")
        path = url.path
        if path.startswith("/maps"):
            label = urllib.parse.unquote(path[len("/maps"):]).strip("/") or query.get("q", [""])[0]
            place = re.sub(r"^(place|search|preview)/", "", label).split("@")[0].strip("/").replace("+", " ") or "Valmira"
            self.send(200, MAP_PAGE.format(place=html.escape(place[:40]), query=html.escape(label[:80])),
                      "text/html; charset=utf-8")
        elif path == "/orlavia/api/get_posts/":
            self.json(content.posts(query.get("category_name", [""])[0], f"http://{host}"))
        elif path == "/orlavia/api/get_page/":
            self.json(content.gallery(f"http://{host}"))
        elif path == "/v1/public/yql":
            self.json(quotes.answer(url.query))
        elif path == "/feeds/api/users/Sorvelo/uploads":
            self.json(content.videos(f"http://{host}"))
        elif content.media_file(path):
            with open(content.media_file(path), "rb") as f:
                self.send(200, f.read(), "image/jpeg")
        elif path.startswith("/media/"):
            name = os.path.basename(path)
            file = os.path.join(PHOTOS, name)
            if not os.path.isfile(file):
                return self.send(404, "not found", "text/plain")
            with open(file, "rb") as f:
                self.send(200, f.read(), "image/jpeg")
        elif path.startswith("/orlavia/conteudo/"):
            self.update_file(path[len("/orlavia/conteudo/"):])
        elif path in ("/programe-se", "/") or path.startswith("/watch/"):
            self.send(200, "<html><body><h1>Valmira</h1><p>Página de demonstração.</p></body></html>",
                      "text/html; charset=utf-8")
        else:
            self.send(404, "not found", "text/plain")

    def update_file(self, name):
        # Static files as a web server publishes them: an unchanged one costs a 304.
        base = os.path.realpath(UPDATE_DIR)
        file = os.path.realpath(os.path.join(base, urllib.parse.unquote(name)))
        if not file.startswith(base + os.sep) or not os.path.isfile(file):
            return self.send(404, "not found", "text/plain")
        stat = os.stat(file)
        etag = '"%x-%x"' % (stat.st_size, int(stat.st_mtime))
        modified = formatdate(stat.st_mtime, usegmt=True)
        if self.headers.get("If-None-Match") == etag or (
                "If-None-Match" not in self.headers and self.headers.get("If-Modified-Since") == modified):
            self.send_response(304)
            self.send_header("ETag", etag)
            self.end_headers()
            return
        with open(file, "rb") as f:
            data = f.read()
        self.send_response(200)
        self.send_header("Content-Type", "application/json" if name.endswith(".json") else "application/octet-stream")
        self.send_header("Content-Length", str(len(data)))
        self.send_header("ETag", etag)
        self.send_header("Last-Modified", modified)
        self.end_headers()
        self.wfile.write(data)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, default=8765)
    parser.add_argument("--update-dir", help="the signed sample update (the build's standin-update/site)")
    args = parser.parse_args()
    if args.update_dir:
        global UPDATE_DIR
        UPDATE_DIR = args.update_dir
    server = ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    server.serve_forever()


if __name__ == "__main__":
    main()
