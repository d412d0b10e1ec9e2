"""Content of the stand-in services: the content server's news posts and photo gallery page, and the
video platform's uploads feed, shaped like the real services' JSON answers.

The posts' texts are in posts_text.py; their pictures and the video thumbnails are files under
media/ written by pictures.py; the gallery shows the city's packaged photos with the names and
districts the attractions catalogue gives them.
"""
import html
import os
import re
import xml.etree.ElementTree as ET

import posts_text

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
MEDIA = os.path.join(HERE, "media")
PHOTOS = os.path.join(ROOT, "assets", "img", "fotos")
LANGUAGES = {"pt": "pt", "en": "en", "es": "es"}

CATEGORY_LOOK = {
    "fique-de-olho": {"colour": "#D9822B", "pictogram": "alert", "label": "Fique de olho"},
    "dicas": {"colour": "#1F9E89", "pictogram": "tip", "label": "Dicas"},
    "durante-a-copa": {"colour": "#8E5BB5", "pictogram": "monument", "label": "Monumentos"},
    "transito-e-mobilidade": {"colour": "#2F7FC1", "pictogram": "bus", "label": "Mobilidade"},
    "hospitais-credenciados": {"colour": "#C23B4B", "pictogram": "hospital", "label": "Saúde"},
    "fifa-fanfest": {"colour": "#3C9A3F", "pictogram": "ball", "label": "Fan Fest"},
    "cat": {"colour": "#C99A1E", "pictogram": "info", "label": "Atendimento"},
}

CATEGORY_TITLES = {
    "fique-de-olho": {"pt": "Fique de Olho", "en": "Stay Tuned", "es": "No te lo pierdas"},
    "dicas": {"pt": "Dicas", "en": "Tips", "es": "Consejos"},
    "durante-a-copa": {"pt": "Monumentos", "en": "Monuments", "es": "Monumentos"},
    "transito-e-mobilidade": {"pt": "Trânsito e Mobilidade", "en": "Traffic & Getting Around", "es": "Tráfico y Movilidad"},
    "hospitais-credenciados": {"pt": "Hospitais Credenciados", "en": "Accredited Hospitals", "es": "Hospitales Acreditados"},
    "fifa-fanfest": {"pt": "Fan Fest", "en": "Fan Fest", "es": "Fan Fest"},
    "cat": {"pt": "Atendimento ao Turista", "en": "Visitor Centres", "es": "Atención al Turista"},
}

AUTHORS = ["Redação Valmira Turismo", "Helena Prado", "Marcos Teixeira", "Júlia Fontes"]

# The tourism office's uploads: id, title as published, running time in seconds, words that choose the
# thumbnail's photo.
VIDEOS = [
    {"id": "vlm01", "title": "Bem-vindo a Valmira | Welcome to Valmira", "duration": 152, "photo": "visita guiada boas vindas"},
    {"id": "vlm02", "title": "Arena Valmira: o estádio da Copa por dentro", "duration": 247, "photo": "arena valmira"},
    {"id": "vlm03", "title": "Um passeio de barco pelo Lago Serrano, da Prainha dos Pescadores à Ilha dos Pássaros", "duration": 318, "photo": "lago serrano"},
    {"id": "vlm04", "title": "Sabores do Mercado Municipal", "duration": 205, "photo": "mercado municipal"},
    {"id": "vlm05", "title": "Pôr do sol no Mirante da Lagoa (timelapse)", "duration": 96, "photo": "mirante lagoa"},
    {"id": "vlm06", "title": "Catedral de Santa Luzia – vitrais e arcanjos", "duration": 184, "photo": "catedral santa luzia"},
    {"id": "vlm07", "title": "Roteiro modernista: do Palácio do Governo à Biblioteca Pública", "duration": 421, "photo": "palacio governo"},
    {"id": "vlm08", "title": "Feira da Torre: artesanato, pedras e pastel", "duration": 233, "photo": "feira torre"},
    {"id": "vlm09", "title": "Trilhas do Jardim Botânico de Valmira", "duration": 276, "photo": "jardim botanico"},
    {"id": "vlm10", "title": "Fan Fest Valmira – a festa da torcida no Parque da Cidade", "duration": 168, "photo": "parque cidade"},
    {"id": "vlm11", "title": "Como chegar à Arena de metrô, ônibus e bicicleta", "duration": 139, "photo": "rodoviaria central"},
    {"id": "vlm12", "title": "Cachoeira das Andorinhas: um dia no cerrado", "duration": 355, "photo": "cachoeira andorinhas"},
]


def posts_table():
    """Each category's posts as (slug, words of its Portuguese title), for the picture generator."""
    return {category: [(slug, html.unescape(pt[0])) for slug, pt, _en, _es in posts]
            for category, posts in posts_text.CATEGORIES.items()}


def _body(category, index, lead, language):
    shared = posts_text.SHARED[category]
    more = shared["more"][language]
    heading, items = shared["list"][language]
    # Each post shows a different run of the category's list.
    count = 2 + index % (len(items) - 1)
    start = index % len(items)
    chosen = [items[(start + i) % len(items)] for i in range(min(count, len(items)))]
    link, link_texts = shared["link"]
    parts = [f"<p>{html.escape(lead, quote=False)}</p>",
             f"<p>{html.escape(more[index % len(more)], quote=False)}</p>",
             f"<p><strong>{html.escape(heading, quote=False)}</strong></p>",
             "<ul>\n" + "\n".join(f"<li>{html.escape(item, quote=False)}</li>" for item in chosen) + "\n</ul>"]
    if index % 3 == 2:
        parts.append(f"<p>{html.escape(more[(index + 1) % len(more)], quote=False)}<br />\n"
                     f"{html.escape(CATEGORY_TITLES[category][language], quote=False)} &#8211; Valmira 2026</p>")
    parts.append(f'<p><a href="{link}?id={index + 1}">{html.escape(link_texts[language], quote=False)}</a>&nbsp;&raquo;</p>')
    return "\n".join(parts)


def _picture(origin, category, slug):
    url = f"{origin}/media/news/{category}_{slug}.jpg"
    return {"full": {"url": url, "width": 640, "height": 400},
            "thumbnail": {"url": url, "width": 150, "height": 150},
            "medium": {"url": url, "width": 300, "height": 188}}


def posts(category_name, origin):
    """The get_posts answer for a category in one language (category_name = slug + "-pt"/"-es"/"-en")."""
    base, _, suffix = category_name.rpartition("-")
    language = LANGUAGES.get(suffix)
    table = posts_text.CATEGORIES.get(base)
    if not language or table is None:
        return {"status": "error", "error": "Not found."}
    column = {"pt": 1, "en": 2, "es": 3}[language]
    items = []
    for index, row in enumerate(table):
        slug = row[0]
        title, lead = row[column]
        post_id = 1000 + list(posts_text.CATEGORIES).index(base) * 100 + index
        day = 28 - index * 2
        items.append({
            "id": post_id,
            "type": "post",
            "slug": f"{slug}-{suffix}",
            "url": f"{origin}/{category_name}/{slug}/",
            "status": "publish",
            "title": title,
            "title_plain": html.unescape(title),
            "content": _body(base, index, lead, language),
            "excerpt": f"<p>{html.escape(lead[:140], quote=False)}&#8230;</p>",
            "date": f"2026-{'06' if day > 0 else '05'}-{(day if day > 0 else 31 + day):02d} {9 + index % 8:02d}:30:00",
            "modified": f"2026-06-28 18:00:00",
            "categories": [{"id": 10 + list(posts_text.CATEGORIES).index(base), "slug": category_name,
                            "title": CATEGORY_TITLES[base][language], "post_count": len(table)}],
            "author": {"id": 2 + index % len(AUTHORS), "name": AUTHORS[index % len(AUTHORS)]},
            "comment_count": (index * 7) % 11,
            "attachments": [{
                "id": post_id * 10,
                "url": f"{origin}/media/news/{base}_{slug}.jpg",
                "slug": slug,
                "title": html.unescape(title),
                "mime_type": "image/jpeg",
                "images": _picture(origin, base, slug),
            }],
        })
    return {"status": "ok", "count": len(items), "count_total": len(items), "pages": 1, "posts": items}


def _photo_captions():
    """Caption of each packaged attraction photo: the attraction's name and district in Portuguese."""
    captions = {}
    try:
        tree = ET.parse(os.path.join(ROOT, "dao", "atrativosValmira.xml"))
    except (OSError, ET.ParseError):
        return captions
    for record in tree.getroot().iter("pt_BR"):
        foto = (record.findtext("foto") or "").strip()
        name = (record.findtext("titulo") or "").strip()
        district = (record.findtext("bairro") or "").strip()
        if foto and name:
            captions.setdefault(os.path.basename(foto), f"{name} – {district}" if district else name)
    return captions


def gallery(origin):
    """The get_page answer of the gallery page: one attachment per attraction photo."""
    captions = _photo_captions()
    attachments = []
    names = sorted(n for n in os.listdir(PHOTOS) if n.startswith("atrativo_") and n.endswith(".jpg")) \
        if os.path.isdir(PHOTOS) else []
    for number, name in enumerate(names, 1):
        url = f"{origin}/media/{name}"
        title = captions.get(name) or re.sub(r"^atrativo |_", " ", name[:-4]).strip().title()
        attachments.append({
            "id": 5000 + number, "url": url, "slug": name[:-4], "title": title, "caption": "",
            "mime_type": "image/jpeg",
            "images": {"full": {"url": url, "width": 960, "height": 640},
                       "medium": {"url": url, "width": 450, "height": 300},
                       "thumbnail": {"url": url, "width": 150, "height": 150}},
        })
    return {"status": "ok", "page": {"id": 42, "type": "page", "slug": "galeria-de-fotos",
                                     "title": "Galeria de Fotos", "content": "", "attachments": attachments}}


def videos(origin):
    """The uploads feed, API version 2 in its compact JSON form."""
    items = []
    for number, video in enumerate(VIDEOS):
        items.append({
            "id": video["id"],
            "uploaded": f"2026-0{5 + number % 2}-{10 + number:02d}T14:00:00.000Z",
            "uploader": "sorvelo",
            "category": "Travel",
            "title": video["title"],
            "description": "Valmira, cidade-sede da Copa.",
            "thumbnail": {"sqDefault": f"{origin}/media/videos/{video['id']}.jpg",
                          "hqDefault": f"{origin}/media/videos/{video['id']}.jpg"},
            "player": {"default": f"{origin}/watch/{video['id']}",
                       "mobile": f"{origin}/watch/{video['id']}?m=1"},
            "duration": video["duration"],
            "viewCount": 1200 + number * 733,
        })
    return {"apiVersion": "2.1", "data": {"updated": "2026-06-28T18:00:00.000Z", "totalItems": len(items),
                                         "startIndex": 1, "itemsPerPage": 25, "items": items}}


def media_file(path):
    """The file under media/ that a /media/news/ or /media/videos/ path names, or None."""
    parts = path.strip("/").split("/")
    if len(parts) != 3 or parts[1] not in ("news", "videos") or not re.fullmatch(r"[a-z0-9_-]+\.jpg", parts[2]):
        return None
    file = os.path.join(MEDIA, parts[1], parts[2])
    return file if os.path.isfile(file) else None
