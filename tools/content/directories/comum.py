"""Shared helpers for the tourist-information directory generators.

Phone numbers, street addresses, web addresses and the XML writer used by
gerar_diretorios.py. Everything is deterministic: callers pass their own
random.Random with a fixed seed.
"""

import os
import re
import unicodedata

# ---------------------------------------------------------------------------
# Phones
# ---------------------------------------------------------------------------

# Landline exchanges (first four digits) by district, so that numbers of one
# area look alike, as they do in the city's phone book.
PREFIXOS = {
    "Centro Histórico": ["3224", "3225", "3226"],
    "Setor Hoteleiro Norte": ["3327", "3328", "3329"],
    "Setor Hoteleiro Sul": ["3321", "3322", "3323"],
    "Asa Leste": ["3346", "3347", "3348"],
    "Asa Oeste": ["3361", "3362", "3363"],
    "Lagoa Azul": ["3367", "3368", "3369"],
    "Porto do Lago": ["3377", "3378"],
    "Jardim Botânico": ["3386", "3387"],
    "Vila das Flores": ["3391", "3392"],
    "Alto da Serra": ["3501", "3502"],
    "Parque da Cidade": ["3341", "3342"],
    "Setor de Embaixadas": ["3443", "3444", "3445"],
    "Setor Aeroportuário": ["3364", "3365", "3366"],
}

CELULARES = ["8112", "8145", "8421", "8456", "9608", "9923", "9956",
             "9965", "9974", "9981", "9982", "9987"]


class Numeros:
    """Hands out local numbers "NNNN-NNNN" that are never repeated."""

    def __init__(self):
        self.usados = set()

    def _livre(self, numero):
        if numero in self.usados:
            return False
        self.usados.add(numero)
        return True

    def novo(self, rng, prefixos):
        while True:
            numero = "%s-%04d" % (rng.choice(prefixos), rng.randint(1000, 9799))
            if self._livre(numero):
                return numero

    def fixo(self, rng, bairro):
        return self.novo(rng, PREFIXOS[bairro])

    def celular(self, rng):
        return self.novo(rng, CELULARES)

    def vizinho(self, rng, numero):
        """A number of the same line group: same exchange, a few units on."""
        prefixo, final = numero.split("-")
        passo = rng.choice([1, 1, 2, 3, 4, 5, 10, 20, 50, 100])
        while True:
            candidato = "%s-%04d" % (prefixo, int(final) + passo)
            if self._livre(candidato):
                return candidato
            passo += 1


def exibe061(numero):
    return "(061) " + numero


def exibe61(numero):
    return "(61) " + numero


def disca(numero):
    """Dial form of a local number."""
    return "+55 61 " + numero


def discagem_de(exibido):
    """Dial form of the first number of a display text."""
    primeiro = re.split(r"\s*/\s*", exibido)[0].strip()
    m = re.fullmatch(r"\(0?61\) (\d{4}-\d{4})", primeiro)
    if m:
        return disca(m.group(1))
    if re.fullmatch(r"0800 \d{3} \d{4}|4004-\d{4}|3003-\d{4}", primeiro):
        return primeiro
    raise ValueError("unexpected phone form: %r" % exibido)


# ---------------------------------------------------------------------------
# Names, slugs, web addresses
# ---------------------------------------------------------------------------

def sem_acentos(texto):
    return "".join(c for c in unicodedata.normalize("NFD", texto)
                   if unicodedata.category(c) != "Mn")


def slug(texto, sep=""):
    base = sem_acentos(texto).lower().replace("&", " e ")
    partes = re.findall(r"[a-z0-9]+", base)
    return sep.join(partes)


def inicial(nome):
    primeiro = nome[0]
    if primeiro.isdigit():
        return "#"
    return sem_acentos(primeiro).lower()


# ---------------------------------------------------------------------------
# Addresses
# ---------------------------------------------------------------------------

BLOCOS = "ABCDEFGHIJK"

PREDIOS = {
    "Centro Histórico": ["Edifício Pioneiros", "Edifício Casa Grande",
                         "Galeria Três Sinos", "Edifício Santa Luzia",
                         "Centro Comercial do Mercado"],
    "Setor Hoteleiro Norte": ["Edifício Torre Norte", "Centro Empresarial Planalto",
                              "Edifício Executivo Norte"],
    "Setor Hoteleiro Sul": ["Edifício Torre Sul", "Centro Empresarial Valmira",
                            "Edifício Monumental"],
    "Asa Leste": ["Edifício Via L2", "Centro Comercial Leste"],
    "Asa Oeste": ["Edifício Arena Center", "Centro Comercial W3",
                  "Edifício Eixo Oeste"],
    "Lagoa Azul": ["Centro Comercial Lagoa Azul"],
    "Porto do Lago": ["Galeria do Porto"],
    "Jardim Botânico": ["Centro Comercial Jacarandá"],
    "Vila das Flores": ["Galeria das Flores"],
    "Parque da Cidade": ["Edifício Parque Center"],
    "Setor Aeroportuário": ["Centro Empresarial Aeroporto"],
}

# {n} street number, {q} block number, {b} building letter, {l} shop,
# {s} office room, {k} km, {p} building name
RUAS = {
    "Centro Histórico": [
        "Rua dos Pioneiros, {n}", "Avenida Central, {n}", "Rua do Rosário, {n}",
        "Travessa dos Sinos, {n}", "Rua Direita, {n}", "Rua da Matriz, {n}",
        "Largo do Mercado, {n}", "Rua Conselheiro Almeida, {n}",
        "Rua Frei Anselmo, {n}", "Praça dos Três Sinos, {n}",
    ],
    "Setor Hoteleiro Norte": [
        "SHN Quadra {q1}, Bloco {b}", "SHN Quadra {q1}, Bloco {b}, Loja {l}",
    ],
    "Setor Hoteleiro Sul": [
        "SHS Quadra {q1}, Bloco {b}", "SHS Quadra {q1}, Bloco {b}, Loja {l}",
    ],
    "Asa Leste": [
        "Via L2 Norte, Quadra {q2}, Bloco {b}, Loja {l}",
        "Via L2 Sul, Quadra {q2}, Bloco {b}, Loja {l}",
        "Rua das Sibipirunas, {n}", "Rua dos Buritis, {n}",
        "Comércio Local {q2} Leste, Bloco {b}, Loja {l}",
    ],
    "Asa Oeste": [
        "Via W3 Norte, Quadra {q5}, Bloco {b}, Loja {l}",
        "Via W3 Sul, Quadra {q5}, Bloco {b}, Loja {l}",
        "Eixo Monumental Oeste, {n}", "Rua dos Flamboyants, {n}",
        "Rua Arquiteto Nélio Faria, {n}",
    ],
    "Lagoa Azul": [
        "Avenida Beira-Lago, {n}", "Rua das Garças, {n}",
        "Alameda das Palmeiras, {n}", "Rua dos Ipês, {n}",
    ],
    "Porto do Lago": [
        "Avenida Beira-Lago, {n}", "Rua do Cais, {n}",
        "Rua dos Pescadores, {n}", "Praça do Porto, {n}",
    ],
    "Jardim Botânico": [
        "Estrada do Jardim Botânico, {n}", "Rua das Orquídeas, {n}",
        "Avenida dos Jacarandás, {n}",
    ],
    "Vila das Flores": [
        "Rua das Margaridas, {n}", "Rua das Hortênsias, {n}",
        "Avenida das Flores, {n}", "Praça das Violetas, {n}",
    ],
    "Alto da Serra": [
        "Estrada da Serra do Mirante, km {k}", "Rua do Mirante, {n}",
        "Rua das Araucárias, {n}",
    ],
    "Parque da Cidade": [
        "Avenida do Parque, {n}", "Rua do Bosque, {n}", "Alameda Dona Lúcia, {n}",
    ],
    "Setor de Embaixadas": [
        "Avenida das Nações, Quadra {q8}, Lote {lt}",
    ],
    "Setor Aeroportuário": [
        "Avenida dos Aviadores, {n}",
        "Aeroporto Internacional de Valmira, Terminal de Passageiros, Loja {l}",
        "Rodovia do Aeroporto, km {k}",
    ],
}


ENDERECOS_USADOS = set()


def endereco(rng, bairro, sala=False):
    """A street address in the district, never the same twice; with
    sala=True an office room is added when the street form allows it."""
    while True:
        texto = _endereco(rng, bairro, sala)
        if texto not in ENDERECOS_USADOS:
            ENDERECOS_USADOS.add(texto)
            return texto


def _endereco(rng, bairro, sala):
    modelo = rng.choice(RUAS[bairro])
    valores = {
        "n": rng.choice([rng.randint(12, 480), rng.randint(100, 2400)]),
        "q1": rng.randint(1, 6),
        "q2": rng.choice([202, 204, 206, 208, 210, 302, 304, 306, 402, 404, 406, 408]),
        "q5": rng.choice([502, 504, 506, 508, 510, 512, 702, 704, 706, 708]),
        "q8": rng.choice([801, 802, 803, 804, 805, 806, 807, 808, 809, 811]),
        "lt": rng.randint(1, 40),
        "b": rng.choice(BLOCOS),
        "l": rng.randint(1, 60),
        "k": rng.choice([2, 3, 4, 5, 6, 7, 8, 9, 12, 14, 17]),
    }
    texto = modelo.format(**valores)
    if sala and "Loja" not in texto and "km" not in texto:
        predios = PREDIOS.get(bairro)
        sufixo = rng.choice(["Sala %d" % rng.choice([101, 104, 203, 208, 301, 306,
                                                      402, 410, 504, 612, 708, 804,
                                                      901, 1004, 1112, 1203]),
                             "Loja %d" % rng.randint(1, 40)])
        texto += ", " + sufixo
        if predios and sufixo.startswith("Sala") and rng.random() < 0.6:
            texto += ", " + rng.choice(predios)
    return texto


def cep(rng, inicio=70000, fim=70999):
    return "%05d-%03d" % (rng.randint(inicio, fim), rng.choice([10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 900, 902, 904]))


# ---------------------------------------------------------------------------
# XML writer
# ---------------------------------------------------------------------------

def esc(texto):
    return (texto.replace("&", "&amp;").replace("<", "&lt;")
            .replace(">", "&gt;"))


class Xml:
    """Writes an indented catalogue file, one element per line."""

    def __init__(self):
        self.linhas = ['<?xml version="1.0" encoding="UTF-8"?>']
        self.nivel = 0

    def abre(self, nome, **atributos):
        attrs = "".join(' %s="%s"' % (k, esc(v).replace('"', "&quot;"))
                        for k, v in atributos.items())
        self.linhas.append("  " * self.nivel + "<%s%s>" % (nome, attrs))
        self.nivel += 1

    def fecha(self, nome):
        self.nivel -= 1
        self.linhas.append("  " * self.nivel + "</%s>" % nome)

    def campo(self, nome, valor):
        valor = "" if valor is None else str(valor)
        if valor != valor.strip():
            raise ValueError("value with surrounding spaces in <%s>: %r" % (nome, valor))
        self.linhas.append("  " * self.nivel + "<%s>%s</%s>" % (nome, esc(valor), nome))

    def grava(self, caminho):
        os.makedirs(os.path.dirname(caminho), exist_ok=True)
        with open(caminho, "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(self.linhas) + "\n")
