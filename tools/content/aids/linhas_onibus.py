"""Writes the two bus catalogues of Valmira:

- dao/linhasOnibusBusca.xml: every city bus line with its number, its route and the
  areas it serves (used by the search by origin and destination);
- dao/linhasOnibusAreas.xml: the lines grouped by region (used by the list by region).

Each line below is written as its number followed by the stops of its route. Upper-case
codes are areas (see AREAS): every area named in a route is an area the line serves.
Lower-case codes are streets and landmarks the route passes (see VIAS) and are shown
in the route only. A trailing "+ref" marks the match-day extra lines of the Arena.
Circular lines are listed apart with their route text and their areas.

Line numbers are text: 0.NNN are the lines of the central plan, NNN the lines of the
satellite towns (one hundred per corridor), NNN.N a variant of line NNN.
A few routes carry non-breaking spaces, as the transport company's own timetables do;
the regions catalogue repeats each route exactly as the search catalogue writes it.
"""

from xmlsaida import elem, gravar

AREAS = {
    "ROD": "RODOVIÁRIA",
    "CH": "CENTRO HISTÓRICO",
    "AER": "AEROPORTO",
    "ARE": "ARENA VALMIRA",
    "SHN": "SETOR HOTELEIRO NORTE",
    "SHS": "SETOR HOTELEIRO SUL",
    "AL": "ASA LESTE",
    "AO": "ASA OESTE",
    "LAZ": "LAGOA AZUL",
    "PL": "PORTO DO LAGO",
    "JB": "JARDIM BOTÂNICO",
    "VF": "VILA DAS FLORES",
    "AS": "ALTO DA SERRA",
    "PC": "PARQUE DA CIDADE",
    "SE": "SETOR DE EMBAIXADAS",
    "SA": "SETOR AEROPORTUÁRIO",
    "EM": "EIXO MONUMENTAL",
    "SM": "SERRA DO MIRANTE",
    "CU": "CAMPUS UNIVERSITÁRIO",
    "SI": "SETOR INDUSTRIAL",
    "NE": "NOVA ESPERANÇA",
    "VS": "VALE DO SOL",
    "BU": "BURITIZAL",
    "CA": "CAMPO DAS ACÁCIAS",
    "SJ": "SÃO JOSÉ DO PLANALTO",
    "SR": "SANTA RITA DO PLANALTO",
    "PB": "PEDRA BRANCA",
    "VG": "VEREDA GRANDE",
    "SER": "SERRINHA",
    "VP": "VILA PIONEIRA",
    "BV": "BOA VISTA DO LAGO",
    "CO": "CÓRREGO DAS ANTAS",
    "MI": "MORRO DO IPÊ",
    "CIR": "CIRCULAR",
}

VIAS = {
    "w3s": "VIA W3 SUL",
    "w3n": "VIA W3 NORTE",
    "l2s": "VIA L2 SUL",
    "l2n": "VIA L2 NORTE",
    "nac": "AVENIDA DAS NAÇÕES",
    "cen": "AVENIDA CENTRAL",
    "pio": "RUA DOS PIONEIROS",
    "bl": "AVENIDA BEIRA-LAGO",
    "emo": "EIXO MONUMENTAL OESTE",
    "pg": "PONTE DAS GARÇAS",
    "vl010": "RODOVIA VL-010",
    "vl040": "RODOVIA VL-040",
    "vl070": "RODOVIA VL-070",
    "anel": "ANEL VIÁRIO",
    "epl": "ESTRADA PARQUE DO LAGO",
    "es": "ESTRADA DA SERRA",
    "epa": "ESTRADA PARQUE AEROPORTO",
    "hb": "HOSPITAL DE BASE",
    "mm": "MERCADO MUNICIPAL",
    "tv": "TORRE DE TV",
}

REFORCO = "(REFORÇO EM DIAS DE JOGO)"

LINHAS = """
0.010 ROD w3s AO
0.011 ROD w3n AO
0.012 ROD l2s AL
0.013 ROD l2n AL
0.014 ROD SHN
0.015 ROD SHS PC
0.016 ROD hb AO
0.020 ROD EM ARE
0.021 CH emo ARE
0.022 SHN EM ARE
0.023 SHS emo ARE
0.024 PC ARE
0.025 AL EM ARE
0.040 ROD nac SE
0.041 ROD SE LAZ
0.042 ROD bl LAZ
0.043 ROD pg PL
0.044 CH pg PL
0.045 ROD JB
0.046 SE LAZ PL
0.047 LAZ bl PL
0.048 PL JB
0.050 ROD l2n CU
0.051 AL CU
0.052 AO w3n CU
0.053 CH AL CU
0.060 ROD VF
0.061 CH w3n VF
0.062 VF AS
0.063 ROD VF AS
0.070 ROD AO SI
0.071 CH emo SI
0.100 ROD epa SA AER
0.101 CH epa AER
0.102 SHN SHS AER
0.103 SHS epa AER
0.104 AER SA JB
0.105 ARE emo AER
0.106 AL l2s AER
0.107 AO w3s AER
0.108 ROD PC ARE
0.109 SE nac AER
0.110 CH mm AO
0.111 CH tv AL
0.112 AL cen AO
0.113 SHN cen AL
0.114 SHS cen AO
0.115 PC AO
0.116 PC w3s CH
0.117 JB SA
0.118 LAZ SE CH
0.119 SHN nac SE
0.120 CH es SM
0.121 AS es SM
0.122 ROD pio AS
0.123 CH tv SHN
0.124 ROD AL LAZ
101 NE vl070 ROD
102 NE vl070 w3s ROD
102.1 NE SI w3s ROD
103 NE vl070 AO ROD
104 NE vl070 l2s AL
105 NE SI
106 NE VS
107 NE BU
108 NE emo ARE
109 NE anel SA AER
110 NE vl070 CH
111 NE emo SHS SHN
112 NE w3n CU
131 VS vl070 ROD
131.1 VS NE ROD
132 VS vl070 AO ROD
133 VS SI
134 VS CA
135 VS anel SJ
136 VS emo ARE
137 VS vl070 CH
138 VS emo PC
161 BU vl070 ROD
162 BU SI AO ROD
163 BU NE SI
164 BU CA
165 BU es AS
166 BU es VG
167 BU emo ARE
168 BU vl070 CH
201 CA vl070 ROD
201.1 CA VS ROD
202 CA SI ROD
203 CA anel SJ
204 CA emo ARE
205 CA vl070 CH
206 CA anel AER
207 CA NE
251 SI es AS
252 SI anel SJ
253 SI anel SA
301 SJ vl040 ROD
302 SJ SA ROD
302.1 SJ AER SA ROD
303 SJ vl040 w3s AO
304 SJ vl040 l2s AL
305 SJ AER
306 SJ SR
307 SJ PB
308 SJ anel ARE
309 SJ vl040 CH
310 SJ JB
311 SJ epa SHS
331 SR vl040 ROD
332 SR SJ SA ROD
333 SR AER
334 SR PB
335 SR JB
336 SR anel ARE
337 SR vl040 CH
338 SR anel SI
361 PB vl040 ROD
361.1 PB SJ ROD
362 PB AER
363 PB SA l2s AL
364 PB JB
365 PB epl MI
366 PB anel ARE
367 PB vl040 CH
401 VG vl010 ROD
402 VG VF ROD
403 VG vl010 w3n AO
404 VG vl010 l2n CU
405 VG SER
406 VG VP
407 VG AS
408 VG emo ARE
409 VG vl010 CH
410 VG es SM
431 SER vl010 ROD
431.1 SER VG ROD
432 SER VF CH
433 SER AS SM
434 SER VP
435 SER l2n CU
436 SER emo ARE
437 SER vl010 SHN
461 VP vl010 ROD
462 VP VF AL
463 VP CU
464 VP epl BV
465 VP emo ARE
466 VP vl010 CH
467 VP es AS
501 BV pg ROD
502 BV PL ROD
502.1 BV PL SE ROD
503 BV bl LAZ
504 BV epl CU
505 BV CO
506 BV MI
507 BV pg ARE
508 BV pg CH
509 BV JB AER
531 CO pg ROD
532 CO JB ROD
533 CO PL
534 CO JB
535 CO MI
536 CO pg ARE
537 CO pg SHS
538 CO SA AER
561 MI epl ROD
561.1 MI JB ROD
562 MI JB
563 MI LAZ SE
564 MI epa AER
565 MI pg ARE
566 MI pg CH
567 MI bl PL
601 ROD AS SM
602 CH pio VF SM
603 VF es SM
604 AS es ARE
700 ROD EM ARE +ref
701 SHN emo ARE +ref
702 SHS emo ARE +ref
703 AER epa ARE +ref
704 LAZ nac ARE +ref
705 CH emo ARE +ref
706 VF w3n ARE +ref
"""

CIRCULARES = [
    ("0.030", "CIRCULAR CENTRO HISTÓRICO / MERCADO MUNICIPAL / TORRE DE TV", ["CIR"]),
    ("0.031", "CIRCULAR ASA LESTE / ASA OESTE (SENTIDO HORÁRIO)", ["CIR"]),
    ("0.032", "CIRCULAR ASA LESTE / ASA OESTE (SENTIDO ANTI-HORÁRIO)", ["CIR"]),
    ("0.033", "CIRCULAR ARENA VALMIRA / EIXO MONUMENTAL OESTE", ["CIR", "ARE"]),
    ("0.034", "CIRCULAR LAGOA AZUL / AVENIDA BEIRA-LAGO", ["CIR", "LAZ"]),
    ("113", "CIRCULAR NOVA ESPERANÇA", ["CIR"]),
    ("139", "CIRCULAR VALE DO SOL / BURITIZAL", ["CIR"]),
    ("312", "CIRCULAR SÃO JOSÉ DO PLANALTO", ["CIR"]),
    ("438", "CIRCULAR SERRINHA / VEREDA GRANDE", ["CIR"]),
    ("510", "CIRCULAR BOA VISTA DO LAGO / CÓRREGO DAS ANTAS", ["CIR"]),
]

# Regions of the list by region, in the order shown: (name, area codes served).
REGIOES = [
    ("CENTRO HISTÓRICO", ["CH"]),
    ("RODOVIÁRIA CENTRAL", ["ROD"]),
    ("SETORES HOTELEIROS E PARQUE DA CIDADE", ["SHN", "SHS", "PC"]),
    ("EIXO MONUMENTAL E ARENA VALMIRA", ["EM", "ARE"]),
    ("ASA LESTE E CAMPUS UNIVERSITÁRIO", ["AL", "CU"]),
    ("ASA OESTE E SETOR INDUSTRIAL", ["AO", "SI"]),
    ("LAGO SERRANO E SETOR DE EMBAIXADAS", ["LAZ", "PL", "SE"]),
    ("JARDIM BOTÂNICO", ["JB"]),
    ("AEROPORTO E SETOR AEROPORTUÁRIO", ["AER", "SA"]),
    ("VILA DAS FLORES, ALTO DA SERRA E SERRA DO MIRANTE", ["VF", "AS", "SM"]),
    ("REGIÃO NORTE", ["VG", "SER", "VP"]),
    ("REGIÃO SUL", ["SJ", "SR", "PB"]),
    ("REGIÃO LESTE", ["BV", "CO", "MI"]),
    ("REGIÃO OESTE", ["NE", "VS", "BU", "CA"]),
    ("LINHAS CIRCULARES", ["CIR"]),
]

# The printed timetable of the southern region repeats this line (it serves two of
# its towns); the region list keeps the repeat, right after the line itself.
REPETIDA = ("REGIÃO SUL", "332")

NBSP = "\u00a0"


def chave(numero):
    """Order of the catalogue: central lines (0.NNN) first, then by number and variant."""
    if numero.startswith("0."):
        return (0, int(numero[2:]), 0)
    principal, _, variante = numero.partition(".")
    return (1, int(principal), int(variante or 0))


def montar_linhas():
    linhas = []
    for texto in LINHAS.strip().splitlines():
        campos = texto.split()
        numero, paradas = campos[0], campos[1:]
        reforco = paradas[-1] == "+ref"
        if reforco:
            paradas = paradas[:-1]
        nomes, areas = [], []
        for codigo in paradas:
            if codigo in AREAS:
                nomes.append(AREAS[codigo])
                areas.append(codigo)
            else:
                nomes.append(VIAS[codigo])
        descricao = " / ".join(nomes)
        if reforco:
            descricao += " " + REFORCO
        linhas.append((numero, descricao, areas))
    for numero, descricao, areas in CIRCULARES:
        linhas.append((numero, descricao, list(areas)))
    linhas.sort(key=lambda linha: chave(linha[0]))
    numeros = [linha[0] for linha in linhas]
    assert len(numeros) == len(set(numeros)), "repeated line number"

    # Non-breaking spaces in some routes: around the first slash, or inside the last stop.
    resultado = []
    for indice, (numero, descricao, areas) in enumerate(linhas):
        if indice % 7 == 3 and " / " in descricao:
            descricao = descricao.replace(" / ", NBSP + "/" + NBSP, 1)
        elif indice % 11 == 5:
            antes, barra, ultima = descricao.rpartition(" / ")
            if barra and " " in ultima:
                descricao = antes + barra + ultima.replace(" ", NBSP)
        resultado.append((numero, descricao, areas))
    return resultado


def verificar(linhas):
    """Sanity checks: enough lines and areas, and every area joined to several others."""
    vizinhos = {}
    for _, _, areas in linhas:
        for a in areas:
            vizinhos.setdefault(a, set()).update(b for b in areas if b != a and b != "CIR")
    usadas = [a for a in vizinhos if a != "CIR"]
    assert len(linhas) >= 150, len(linhas)
    assert len(usadas) >= 30, len(usadas)
    assert set(usadas) == set(AREAS) - {"CIR"}, set(AREAS) - set(usadas)
    fracas = {AREAS[a]: len(v) for a, v in vizinhos.items() if a != "CIR" and len(v) < 4}
    assert not fracas, fracas
    return len(usadas)


def gravar_busca(linhas):
    saida = ["<items>"]
    for numero, descricao, areas in linhas:
        saida.append("  <item>")
        saida.append(elem("linha", numero, 2))
        saida.append(elem("descricao", descricao, 2))
        saida.append("    <areas>")
        for codigo in areas:
            saida.append(elem("area", AREAS[codigo], 3))
        saida.append("    </areas>")
        saida.append("  </item>")
    saida.append("</items>")
    return gravar("linhasOnibusBusca.xml", saida)


def gravar_regioes(linhas):
    saida = ["<items>"]
    total = 0
    for nome, codigos in REGIOES:
        da_regiao = [(n, d) for n, d, areas in linhas if any(c in areas for c in codigos)]
        if nome == REPETIDA[0]:
            posicao = [n for n, _ in da_regiao].index(REPETIDA[1])
            da_regiao.insert(posicao + 1, da_regiao[posicao])
        assert da_regiao, nome
        saida.append("  <area>")
        saida.append(elem("name", nome, 2))
        saida.append("    <linhas>")
        for numero, descricao in da_regiao:
            saida.append("      <item>")
            saida.append(elem("linha", numero, 4))
            saida.append(elem("descricao", descricao, 4))
            saida.append("      </item>")
        saida.append("    </linhas>")
        saida.append("  </area>")
        total += len(da_regiao)
    saida.append("</items>")
    return gravar("linhasOnibusAreas.xml", saida), total


def main():
    linhas = montar_linhas()
    n_areas = verificar(linhas)
    busca = gravar_busca(linhas)
    regioes, entradas = gravar_regioes(linhas)
    return busca, len(linhas), n_areas, regioes, len(REGIOES), entradas


if __name__ == "__main__":
    print(*main())
