#!/usr/bin/env python3
"""Generates the tourist-information directories of the app under dao/.

Run from the repository root:

    python3 tools/content/directories/gerar_diretorios.py

Writes embaixadas, baresRestaurantes, guiasTuristicos, feiras, casasCambio,
agenciasTurismo, taxiAereo, meiosHospedagem, aluguelCarros,
companhiasAereasNacionais and companhiasAereasInternacionais (.xml).
The output is the same on every run: every file has its own fixed seed.
"""

import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from comum import (Numeros, Xml, cep, disca, discagem_de, endereco,  # noqa: E402
                   exibe061, exibe61, inicial, slug)
import companhias  # noqa: E402
import textos  # noqa: E402

DAO = "dao"
NUMEROS = Numeros()


def caminho(nome):
    return os.path.join(DAO, nome)


# ---------------------------------------------------------------------------
# Embassies
# ---------------------------------------------------------------------------

def gera_embaixadas():
    rng = random.Random(1101)
    xml = Xml()
    xml.abre("items")
    for i, (pais, s) in enumerate(textos.PAISES, start=1):
        sorteio = rng.random()
        if sorteio < 0.12:
            bairro = rng.choice(["Lagoa Azul", "Jardim Botânico", "Asa Leste"])
            end = endereco(rng, bairro)
            codigo = cep(rng, 70600, 70699)
        else:
            bairro = "Setor de Embaixadas" if sorteio < 0.55 else ""
            end = endereco(rng, "Setor de Embaixadas")
            if not bairro and rng.random() < 0.6:
                end = "Setor de Embaixadas, " + end
            codigo = cep(rng, 70200, 70209)
        if rng.random() < 0.55:
            codigo += " Valmira"
        pref_bairro = bairro or "Setor de Embaixadas"
        primeiro = NUMEROS.fixo(rng, pref_bairro)
        forma = rng.random()
        if forma < 0.3:
            telefone = exibe061(primeiro)
        elif forma < 0.6:
            telefone = "%s / %s" % (exibe061(primeiro), exibe061(NUMEROS.vizinho(rng, primeiro)))
        elif forma < 0.85:
            telefone = "%s/%s" % (exibe061(primeiro), NUMEROS.vizinho(rng, primeiro))
        else:
            segundo = NUMEROS.vizinho(rng, primeiro)
            terceiro = NUMEROS.vizinho(rng, segundo)
            telefone = "%s / %s / %s" % (exibe061(primeiro), segundo, terceiro)
        f = rng.random()
        if f < 0.3:
            fax = ""
        elif f < 0.9:
            fax = exibe061(NUMEROS.vizinho(rng, primeiro))
        else:
            fax1 = NUMEROS.vizinho(rng, primeiro)
            fax = "%s / %s" % (exibe061(fax1), exibe061(NUMEROS.vizinho(rng, fax1)))
        horario = rng.choice(textos.HORARIOS_EMBAIXADA)
        dominio = rng.choice(["embaixada-%s", "%s-valmira", "emb%s", "valmira.%s"]) % s
        st = rng.random()
        if st < 0.1:
            site = ""
        elif st < 0.7:
            site = "www.%s.example" % dominio
        elif st < 0.8:
            site = "http://www.%s.example" % dominio
        else:
            site = "www.%s.example / www.consulado-%s.example" % (dominio, s)
        em = rng.random()
        if em < 0.6:
            email = "%s@%s.example" % (rng.choice(["embaixada", "info", "secretaria", "contato"]), dominio)
        elif em < 0.85:
            email = "consular@%s.example / cultural@%s.example" % (dominio, dominio)
        else:
            email = "secretaria@%s.example/vistos@%s.example" % (dominio, dominio)
        xml.abre("item")
        xml.campo("id", i)
        xml.campo("titulo", "Embaixada " + pais)
        xml.campo("endereco", end)
        xml.campo("bairro", bairro)
        xml.campo("cep", codigo)
        xml.campo("telefone", telefone)
        xml.campo("discagem", discagem_de(telefone))
        xml.campo("fax", fax)
        xml.campo("horario", horario)
        xml.campo("site", site)
        xml.campo("email", email)
        xml.fecha("item")
    xml.fecha("items")
    xml.grava(caminho("embaixadas.xml"))
    return len(textos.PAISES)


# ---------------------------------------------------------------------------
# Bars and restaurants
# ---------------------------------------------------------------------------

def gera_bares():
    rng = random.Random(1202)
    xml = Xml()
    xml.abre("items")
    dominios = set()
    for i, (nome, bairro) in enumerate(textos.BARES, start=1):
        numero = NUMEROS.fixo(rng, bairro)
        telefone = exibe061(numero)
        end = endereco(rng, bairro)
        palavras = slug(nome, " ").split()
        if (len(palavras) > 2 and palavras[0] in ("restaurante", "bar", "cafe", "pizzaria")
                and palavras[1] not in ("do", "da", "dos", "das", "e") and rng.random() < 0.5):
            palavras = palavras[1:]
        base = "".join(palavras)
        if base in dominios:
            base = slug(nome, "-")
        dominios.add(base)
        xml.abre("item")
        xml.campo("id", i)
        xml.campo("nomeFantasia", nome)
        xml.campo("telefone", telefone)
        xml.campo("discagem", disca(numero))
        xml.campo("endereco", end)
        xml.campo("bairro", bairro)
        if rng.random() < 0.55:
            xml.campo("email", rng.choice(["contato", "reservas", "atendimento", "eventos"])
                      + "@" + base + ".example")
        else:
            xml.campo("site", rng.choice(["www.", "www.", "www.", "http://www."]) + base + ".example")
        xml.fecha("item")
    xml.fecha("items")
    xml.grava(caminho("baresRestaurantes.xml"))
    return len(textos.BARES)


# ---------------------------------------------------------------------------
# Tourist guides
# ---------------------------------------------------------------------------

def gera_guias():
    rng = random.Random(1303)
    nomes = []
    vistos = set()
    while len(nomes) < 36:
        primeiro = rng.choice(textos.PRENOMES)
        meio = rng.choice(textos.SOBRENOMES) if rng.random() < 0.45 else ""
        ultimo = rng.choice(textos.SOBRENOMES)
        if meio == ultimo:
            continue
        nome = " ".join(p for p in (primeiro, meio, ultimo) if p)
        chave = (primeiro.split()[0], ultimo)
        if chave in vistos:
            continue
        vistos.add(chave)
        nomes.append(nome.upper())
    bairros = list(textos.BAIRROS_RESIDENCIAIS)
    xml = Xml()
    xml.abre("items")
    for i, nome in enumerate(nomes, start=1):
        forma = rng.random()
        if forma < 0.4:
            telefone = exibe061(NUMEROS.celular(rng))
        elif forma < 0.65:
            telefone = exibe061(NUMEROS.fixo(rng, rng.choice(bairros)))
        elif forma < 0.85:
            telefone = "%s/%s" % (exibe061(NUMEROS.fixo(rng, rng.choice(bairros))),
                                  NUMEROS.celular(rng))
        else:
            telefone = "%s/%s" % (exibe061(NUMEROS.celular(rng)),
                                  exibe061(NUMEROS.celular(rng)))
        xml.abre("item")
        xml.campo("id", i)
        xml.campo("nome", nome)
        xml.campo("telefone", telefone)
        xml.campo("discagem", discagem_de(telefone))
        xml.campo("categoria", rng.choice(textos.CATEGORIAS_GUIA))
        xml.campo("idioma", rng.choice(textos.IDIOMAS_GUIA))
        xml.fecha("item")
    xml.fecha("items")
    xml.grava(caminho("guiasTuristicos.xml"))
    return len(nomes)


# ---------------------------------------------------------------------------
# Fairs (localised sections)
# ---------------------------------------------------------------------------

def gera_feiras():
    xml = Xml()
    xml.abre("items")
    for n, local in enumerate(("pt_BR", "en_US", "es_ES")):
        xml.abre(local)
        for feira in textos.FEIRAS:
            xml.abre("item")
            xml.campo("nome", feira["nome"][n])
            xml.campo("endereco", feira["endereco"][n])
            xml.campo("dia", feira["dia"][n])
            xml.campo("horario", feira["horario"])
            xml.fecha("item")
        xml.fecha(local)
    xml.fecha("items")
    xml.grava(caminho("feiras.xml"))
    return len(textos.FEIRAS)


# ---------------------------------------------------------------------------
# Exchange houses
# ---------------------------------------------------------------------------

def gera_cambio():
    rng = random.Random(1505)
    xml = Xml()
    xml.abre("items")
    for i, (nome, bairro, end_fixo) in enumerate(textos.CASAS_CAMBIO, start=1):
        numero = NUMEROS.fixo(rng, bairro)
        if rng.random() < 0.35:
            telefone = "%s / %s" % (exibe061(numero), exibe061(NUMEROS.vizinho(rng, numero)))
        else:
            telefone = exibe061(numero)
        end = end_fixo or endereco(rng, bairro, sala=rng.random() < 0.5)
        mostra_bairro = bairro
        if rng.random() < 0.2 and not end_fixo:
            end = "%s - %s" % (end, bairro)
            mostra_bairro = ""
        base = slug(nome)
        xml.abre("item")
        xml.campo("id", i)
        xml.campo("nomeFantasia", nome)
        xml.campo("telefone", telefone)
        xml.campo("discagem", disca(numero))
        xml.campo("bairro", mostra_bairro)
        xml.campo("endereco", end)
        xml.campo("fax", "")
        sorteio = rng.random()
        if sorteio < 0.4:
            xml.campo("site", "www.%s.example" % base)
            xml.campo("email", "cambio@%s.example" % base)
        elif sorteio < 0.65:
            xml.campo("site", "www.%s.example" % base)
        elif sorteio < 0.85:
            xml.campo("email", "atendimento@%s.example" % base)
        xml.fecha("item")
    xml.fecha("items")
    xml.grava(caminho("casasCambio.xml"))
    return len(textos.CASAS_CAMBIO)


# ---------------------------------------------------------------------------
# Travel agencies
# ---------------------------------------------------------------------------

BAIRROS_AGENCIAS = [
    ("Centro Histórico", 24), ("Setor Hoteleiro Norte", 15), ("Setor Hoteleiro Sul", 15),
    ("Asa Leste", 10), ("Asa Oeste", 12), ("Lagoa Azul", 5), ("Porto do Lago", 3),
    ("Jardim Botânico", 3), ("Vila das Flores", 3), ("Alto da Serra", 2),
    ("Parque da Cidade", 3), ("Setor Aeroportuário", 5),
]


def nomes_agencias(rng, quantos):
    nomes = []
    vistos = set()
    for nome in textos.AGENCIAS_FIXAS:
        vistos.add(nome)
        nomes.append(nome)
    nucleos = list(textos.NUCLEOS_AGENCIA)
    por_nucleo = {}
    rodada = 0
    while len(nomes) < quantos:
        rng.shuffle(nucleos)
        for nucleo in nucleos:
            if len(nomes) >= quantos:
                break
            if rodada > 0 and rng.random() < 0.35:
                continue
            modelo = rng.choice(textos.MODELOS_AGENCIA)
            nome = modelo.format(nucleo)
            # one trade name per core and kind ("X TOUR" beside "X TOURS" looks like a typo)
            familia = (nucleo, modelo.replace("TOURS", "TOUR"))
            if nome in vistos or familia in vistos or por_nucleo.get(nucleo, 0) >= 4:
                continue
            por_nucleo[nucleo] = por_nucleo.get(nucleo, 0) + 1
            vistos.add(nome)
            vistos.add(familia)
            nomes.append(nome)
        rodada += 1
    return nomes


def gera_agencias():
    rng = random.Random(1606)
    nomes = nomes_agencias(rng, 650)
    rng.shuffle(nomes)
    bairros = [b for b, _ in BAIRROS_AGENCIAS]
    pesos = [p for _, p in BAIRROS_AGENCIAS]
    dominios = set()
    xml = Xml()
    xml.abre("items")
    for nome in nomes:
        bairro = rng.choices(bairros, pesos)[0]
        numero = NUMEROS.fixo(rng, bairro)
        end = "%s - %s" % (endereco(rng, bairro, sala=True), bairro)
        palavras = [p for p in slug(nome, " ").split()
                    if p not in ("e", "de", "do", "da", "agencia")]
        dominio = "".join(palavras[:2])
        if dominio in dominios or len(dominio) < 6:
            dominio = "-".join(palavras)
        if dominio in dominios:
            dominio += "-valmira"
        dominios.add(dominio)
        caixa = rng.choice(["contato", "contato", "reservas", "atendimento", "vendas",
                            "comercial", "receptivo"])
        xml.abre("item", inicial=inicial(nome))
        xml.campo("nomeFantasia", nome)
        xml.campo("telefone", exibe061(numero))
        xml.campo("discagem", disca(numero))
        xml.campo("endereco", end)
        xml.campo("email", "%s@%s.example" % (caixa, dominio))
        xml.fecha("item")
    xml.fecha("items")
    xml.grava(caminho("agenciasTurismo.xml"))
    return len(nomes)


# ---------------------------------------------------------------------------
# Air taxi (localised records)
# ---------------------------------------------------------------------------

def gera_taxi_aereo():
    rng = random.Random(1707)
    xml = Xml()
    xml.abre("items")
    for i, op in enumerate(companhias.TAXI_AEREO, start=1):
        telefones = []
        for forma in op["telefones"]:
            if forma == "fixo":
                n = NUMEROS.fixo(rng, "Setor Aeroportuário")
                telefones.append((exibe61(n), disca(n)))
            elif forma == "par":
                n = NUMEROS.fixo(rng, "Setor Aeroportuário")
                m = NUMEROS.vizinho(rng, n)
                telefones.append(("%s / %s" % (exibe61(n), exibe61(m)), disca(n)))
            elif forma == "celular":
                n = NUMEROS.celular(rng)
                telefones.append((exibe61(n), disca(n)))
        xml.abre("item")
        xml.campo("id", i)
        for n, local in enumerate(("pt_BR", "en_US", "es_ES")):
            xml.abre(local)
            xml.campo("titulo", op["titulo"])
            xml.abre("telefones")
            for numero, discagem in telefones:
                xml.abre("telefone")
                xml.campo("titulo", "")
                xml.campo("numero", numero)
                xml.campo("discagem", discagem)
                xml.campo("atendimento", "")
                xml.fecha("telefone")
            xml.fecha("telefones")
            xml.campo("horario", op["horario"][n])
            xml.campo("site", op["site"])
            xml.campo("obs", op["obs"][n])
            xml.fecha(local)
        xml.fecha("item")
    xml.fecha("items")
    xml.grava(caminho("taxiAereo.xml"))
    return len(companhias.TAXI_AEREO)


# ---------------------------------------------------------------------------
# Lodging
# ---------------------------------------------------------------------------

def gera_hospedagem():
    rng = random.Random(1808)
    registros = []
    for setor, nomes in textos.HOSPEDAGEM:
        for nome in nomes:
            registros.append((setor, nome))
    rng.shuffle(registros)
    dominios = set()
    xml = Xml()
    xml.abre("items")
    for i, (setor, nome) in enumerate(registros, start=1):
        numero = NUMEROS.fixo(rng, setor)
        palavras = [p for p in slug(nome, " ").split()
                    if p not in ("hotel", "pousada", "de", "da", "do", "das", "dos")]
        tipo = slug(nome, " ").split()[0]
        dominio = "".join(palavras) if tipo not in ("hotel", "pousada") else tipo + "".join(palavras)
        if dominio in dominios:
            dominio = slug(nome, "-")
        dominios.add(dominio)
        xml.abre("item")
        xml.campo("id", i)
        xml.campo("setor", setor)
        xml.campo("nome", nome)
        xml.campo("telefone", exibe061(numero))
        xml.campo("discagem", disca(numero))
        xml.campo("endereco", endereco(rng, setor))
        if rng.random() < 0.6:
            xml.campo("email", rng.choice(["reservas", "reservas", "contato", "recepcao"])
                      + "@" + dominio + ".example")
        else:
            xml.campo("site", rng.choice(["www.", "www.", "www.", "http://www."]) + dominio + ".example")
        xml.fecha("item")
    xml.fecha("items")
    xml.grava(caminho("meiosHospedagem.xml"))
    return len(registros), len(textos.HOSPEDAGEM)


# ---------------------------------------------------------------------------
# Car rental
# ---------------------------------------------------------------------------

def gera_aluguel():
    rng = random.Random(1909)
    xml = Xml()
    xml.abre("items")
    for i, (nome, bairro) in enumerate(textos.LOCADORAS, start=1):
        numero = NUMEROS.fixo(rng, bairro)
        if rng.random() < 0.4:
            email = "%s@%s.example" % (rng.choice(["reservas", "contato", "locacao"]), slug(nome))
        else:
            email = ""
        xml.abre("item")
        xml.campo("id", i)
        xml.campo("nome", nome)
        xml.campo("endereco", endereco(rng, bairro))
        xml.campo("bairro", bairro)
        xml.campo("email", email)
        xml.campo("telefone", exibe61(numero))
        xml.campo("discagem", disca(numero))
        xml.fecha("item")
    xml.fecha("items")
    xml.grava(caminho("aluguelCarros.xml"))
    return len(textos.LOCADORAS), len({b for _, b in textos.LOCADORAS})


# ---------------------------------------------------------------------------
# Airlines (localised records)
# ---------------------------------------------------------------------------

def numero_companhia(rng, forma):
    if forma == "0800":
        while True:
            n = "0800 %03d %04d" % (rng.choice([701, 722, 727, 770, 881, 883, 886, 891, 940, 979]),
                                    rng.randint(1000, 9999))
            if NUMEROS._livre(n):
                return n
    if forma == "4004":
        while True:
            n = "4004-%04d" % rng.randint(1000, 9999)
            if NUMEROS._livre(n):
                return n
    if forma == "aeroporto":
        return exibe61(NUMEROS.fixo(rng, "Setor Aeroportuário"))
    if forma == "escritorio":
        return exibe61(NUMEROS.fixo(rng, rng.choice(["Setor Hoteleiro Sul", "Setor Hoteleiro Norte",
                                                    "Centro Histórico"])))
    raise ValueError(forma)


def gera_companhias(arquivo, lista, seed, com_email):
    rng = random.Random(seed)
    xml = Xml()
    xml.abre("items")
    for i, cia in enumerate(lista, start=1):
        numeros = []
        for fone in cia["telefones"]:
            numero = numero_companhia(rng, fone["forma"])
            if fone.get("par"):
                numero = "%s / %s" % (numero, numero_companhia(rng, fone["forma"]))
            numeros.append(numero)
        discagem = discagem_de(numeros[0])
        xml.abre("item")
        xml.campo("id", i)
        for n, local in enumerate(("pt_BR", "en_US", "es_ES")):
            xml.abre(local)
            xml.campo("titulo", cia["titulo"])
            xml.abre("telefones")
            for fone, numero in zip(cia["telefones"], numeros):
                xml.abre("telefone")
                xml.campo("titulo", companhias.LEGENDAS[fone["legenda"]][n])
                xml.campo("numero", numero)
                xml.campo("atendimento", companhias.ATENDIMENTOS[fone["atendimento"]][n])
                xml.fecha("telefone")
            xml.fecha("telefones")
            xml.campo("horario", "")
            xml.campo("discagem", discagem)
            xml.campo("site", cia["site"])
            if com_email:
                xml.campo("email", "")
            xml.campo("obs", cia["obs"][n])
            xml.fecha(local)
        xml.fecha("item")
    xml.fecha("items")
    xml.grava(caminho(arquivo))
    return len(lista)


# ---------------------------------------------------------------------------

def main():
    if not os.path.isdir(DAO):
        sys.exit("run from the repository root (dao/ not found)")
    contagens = [
        ("embaixadas.xml", gera_embaixadas()),
        ("baresRestaurantes.xml", gera_bares()),
        ("guiasTuristicos.xml", gera_guias()),
        ("feiras.xml", gera_feiras()),
        ("casasCambio.xml", gera_cambio()),
        ("agenciasTurismo.xml", gera_agencias()),
        ("taxiAereo.xml", gera_taxi_aereo()),
        ("meiosHospedagem.xml", gera_hospedagem()),
        ("aluguelCarros.xml", gera_aluguel()),
        ("companhiasAereasNacionais.xml",
         gera_companhias("companhiasAereasNacionais.xml", companhias.NACIONAIS, 2010, False)),
        ("companhiasAereasInternacionais.xml",
         gera_companhias("companhiasAereasInternacionais.xml", companhias.INTERNACIONAIS, 2111, True)),
    ]
    for nome, n in contagens:
        print("%-36s %s" % (nome, n))


if __name__ == "__main__":
    main()
