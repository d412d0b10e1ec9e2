"""Themed routes: sports, food, law and justice, faith, countryside.

Same entry kinds as roteiros_a. The food route is a single entry whose whole text is kept
in the itinerary field ("texto") and which has no description.
"""

from comum import *  # noqa: F401,F403

# ---------------------------------------------------------------- sports

ESPORTE = [

dict(
    tipo="roteiro", slug="valmira_em_movimento",
    titulo=T("Valmira em Movimento", "Valmira on the Move", "Valmira en movimiento"),
    lugares=[
        ("Arena Valmira", T("visita guiada ao vestiário e ao gramado",
                            "guided tour of the dressing room and the field",
                            "visita guiada al vestuario y al césped")),
        ("Museu do Futebol do Planalto", T("chute, narração e defesa interativos",
                                           "interactive kicking, commentary and goalkeeping",
                                           "disparo, narración y paradas interactivas")),
        ("Parque da Cidade Dona Lúcia", T("a pista de 10 km para correr ou pedalar",
                                          "the 10 km loop for running or cycling",
                                          "el circuito de 10 km para correr o pedalear")),
        ("Praia do Porto", T("vela, windsurfe e stand up paddle", "sailing, windsurfing and stand-up paddle",
                             "vela, windsurf y pádel surf")),
        ("Serra do Mirante", T("voo duplo de parapente e mountain bike",
                               "tandem paragliding and mountain biking",
                               "vuelo biplaza en parapente y bicicleta de montaña")),
    ],
    obs=T("Nos dias de jogo, a Arena Valmira e o Museu do Futebol do Planalto não abrem para visitas.",
          "On match days the Arena Valmira and the Museu do Futebol do Planalto are closed to visitors.",
          "Los días de partido, la Arena Valmira y el Museu do Futebol do Planalto no abren al público."),
    pt="""
Cidade de céu aberto, clima seco e muito espaço verde, Valmira convida ao esporte o ano inteiro. Este
roteiro vai do estádio da Copa à água e ao ar: conheça os bastidores da Arena, corra no Parque da
Cidade, veleje no Lago Serrano e, para os mais ousados, voe de parapente sobre a Serra do Mirante.

A estação seca, de maio a setembro, traz os melhores ventos para a vela e o voo livre; nas manhãs de
domingo, o Eixo Monumental fecha para os carros e vira pista de lazer.
""",
    en="""
With open skies, a dry climate and plenty of green space, Valmira invites you to get active all year
round. This route goes from the Copa stadium to the water and the air: go behind the scenes at the
Arena, run in the Parque da Cidade, sail on the Lago Serrano and, if you dare, paraglide over the
Serra do Mirante.

The dry season, from May to September, brings the best winds for sailing and free flight; on Sunday
mornings the Eixo Monumental closes to cars and becomes a leisure lane.
""",
    es="""
Ciudad de cielo abierto, clima seco y muchos espacios verdes, Valmira invita a hacer deporte todo el
año. Este itinerario va del estadio de la Copa al agua y al aire: conozca los entresijos de la
Arena, corra en el Parque da Cidade, navegue a vela por el Lago Serrano y, si se atreve, vuele en
parapente sobre la Serra do Mirante.

La estación seca, de mayo a septiembre, trae los mejores vientos para la vela y el vuelo libre; los
domingos por la mañana el Eixo Monumental se cierra al tráfico y se convierte en pista de ocio.
""",
),

dict(
    tipo="local", slug="arena_valmira", ref="arena_valmira", email="visitas@arenavalmira.example",
    atrativos=T("Visita guiada ao vestiário, ao túnel, à sala de imprensa e ao camarote; jogos da Copa",
                "Guided tour of the dressing room, tunnel, press room and VIP box; Copa matches",
                "Visita guiada al vestuario, el túnel, la sala de prensa y el palco; partidos de la Copa"),
    pt="""
Pise no gramado onde jogam as seleções da Copa: a visita guiada à Arena Valmira passa pelo
vestiário, pelo túnel de acesso e pela sala de imprensa e termina à beira do campo. Nos dias de
jogo, o clima de festa toma conta de todo o Eixo Monumental Oeste.
""",
    en="""
Step onto the field where the Copa teams play: the guided tour of the Arena Valmira visits the
dressing room, the players' tunnel and the press room and ends at the edge of the field. On match
days a festive mood takes over the whole Eixo Monumental Oeste.
""",
    es="""
Pise el césped donde juegan las selecciones de la Copa: la visita guiada a la Arena Valmira pasa por
el vestuario, el túnel de acceso y la sala de prensa y termina a pie de campo. Los días de partido,
el ambiente de fiesta se apodera de todo el Eixo Monumental Oeste.
""",
),

dict(
    tipo="local", slug="museu_do_futebol", ref="museu_do_futebol",
    atrativos=T("Acervo histórico, instalações interativas e sala das Copas do Mundo com réplica da taça",
                "Historic collection, interactive displays and a World Cup gallery with a replica trophy",
                "Colección histórica, instalaciones interactivas y sala de los Mundiales con réplica del trofeo"),
    pt="""
Camisas históricas, bolas costuradas à mão e muita interatividade: narre um gol, meça a força do seu
chute e teste os reflexos de goleiro. A sala das Copas do Mundo é parada obrigatória para os
torcedores.
""",
    en="""
Historic jerseys, hand-stitched balls and lots of interactivity: call a goal, measure the power of
your kick and test your goalkeeping reflexes. The World Cup gallery is a must for fans.
""",
    es="""
Camisetas históricas, balones cosidos a mano y mucha interactividad: narre un gol, mida la potencia
de su disparo y ponga a prueba sus reflejos de portero. La sala de los Mundiales es parada obligada
para los aficionados.
""",
),

dict(
    tipo="local", slug="ginasio_nilo_guedes", titulo="Ginásio Poliesportivo Nilo Guedes", bairro=AO,
    coord=(-15.7826, -47.9310), endereco="Eixo Monumental Oeste, Lote 7 – CEP 70070-370", fones=2,
    horario=H(("daily", 6, 22)),
    valor=T("Treinos abertos com entrada gratuita; ingressos dos eventos conforme a programação",
            "Open training sessions are free; event tickets vary",
            "Entrenamientos abiertos con entrada gratuita; entradas de los eventos según la programación"),
    site="www.ginasioniloguedes.valmira.example", transporte=L("0.020", "0.033"),
    atrativos=T("Jogos e eventos esportivos, piscina olímpica, pista de atletismo e aulas gratuitas",
                "Games and sports events, Olympic pool, athletics track and free classes",
                "Partidos y eventos deportivos, piscina olímpica, pista de atletismo y clases gratuitas"),
    pt="""
Vizinho à Arena Valmira, o ginásio de 16 mil lugares recebe jogos de vôlei, basquete, handebol e
futsal, além de lutas e grandes shows. Leva o nome de Nilo Guedes, armador que levou o basquete da
cidade ao título nacional em 1978.

No complexo há ainda piscina olímpica, pista de atletismo e quadras abertas ao público, com aulas
gratuitas de várias modalidades.
""",
    en="""
Next to the Arena Valmira, this 16,000-seat indoor arena hosts volleyball, basketball, handball and
futsal games, as well as combat sports and big concerts. It is named after Nilo Guedes, the point
guard who led the city's basketball team to the national title in 1978.

The complex also has an Olympic pool, an athletics track and public courts, with free classes in
several sports.
""",
    es="""
Junto a la Arena Valmira, el pabellón de 16 000 localidades acoge partidos de voleibol, baloncesto,
balonmano y fútbol sala, además de combates y grandes conciertos. Lleva el nombre de Nilo Guedes, el
base que llevó al baloncesto de la ciudad al título nacional en 1978.

El complejo cuenta también con piscina olímpica, pista de atletismo y pistas abiertas al público,
con clases gratuitas de varias modalidades.
""",
),

dict(
    tipo="local", slug="clube_nautico_lago_serrano", titulo="Clube Náutico Lago Serrano", bairro=PL,
    coord=(-15.8235, -47.8785), endereco="Avenida Beira-Lago, Trecho 10 – CEP 70870-100", fones=1,
    horario=H(("tue-sun", 8, 18)),
    valor=T("Aula experimental de vela: R$ 120,00; aluguel de stand up paddle: R$ 40,00 por hora",
            "Trial sailing lesson: R$ 120.00; stand-up paddleboard rental: R$ 40.00 per hour",
            "Clase de prueba de vela: R$ 120,00; alquiler de tabla de pádel surf: R$ 40,00 la hora"),
    site="http://www.nauticolagoserrano.example", transporte=L("0.043", "0.047"),
    atrativos=T("Aulas de vela, windsurfe, remo e stand up paddle; aluguel de equipamentos",
                "Sailing, windsurfing, rowing and stand-up paddle lessons; equipment rental",
                "Clases de vela, windsurf, remo y pádel surf; alquiler de equipos"),
    pt="""
Ao lado da Praia do Porto, o clube abre suas escolas de vela, windsurfe, remo e stand up paddle aos
visitantes, com instrutores que falam inglês e espanhol. Não é preciso experiência: as aulas
experimentais duram duas horas e incluem todo o equipamento.

Na estação seca, de maio a setembro, os ventos constantes fazem do Lago Serrano um dos melhores
lugares do interior do Brasil para velejar.
""",
    en="""
Next to the Praia do Porto, the club opens its sailing, windsurfing, rowing and stand-up paddle
schools to visitors, with instructors who speak English and Spanish. No experience is needed: trial
lessons last two hours and include all equipment.

In the dry season, from May to September, steady winds make the Lago Serrano one of the best inland
sailing spots in Brazil.
""",
    es="""
Junto a la Praia do Porto, el club abre sus escuelas de vela, windsurf, remo y pádel surf a los
visitantes, con monitores que hablan inglés y español. No hace falta experiencia: las clases de
prueba duran dos horas e incluyen todo el equipo.

En la estación seca, de mayo a septiembre, los vientos constantes hacen del Lago Serrano uno de los
mejores lugares del interior de Brasil para navegar a vela.
""",
),

dict(
    tipo="local", slug="rampa_de_voo_livre", titulo="Rampa de Voo Livre da Serra do Mirante", bairro=AS,
    coord=(-15.7055, -48.0070), endereco="Estrada da Serra do Mirante, km 16 – CEP 70760-160", fones=1,
    horario=T("Voos duplos todos os dias, das 9h às 17h, conforme as condições do vento",
              "Tandem flights daily, 9 a.m. to 5 p.m., weather permitting",
              "Vuelos biplaza todos los días, de 9:00 a 17:00, según el viento"),
    valor=T("Voo duplo de parapente: R$ 350,00, com fotos e vídeo",
            "Tandem paragliding flight: R$ 350.00, including photos and video",
            "Vuelo biplaza en parapente: R$ 350,00, con fotos y vídeo"),
    site="www.voolivreserra.example", transporte=L("0.121", "601"),
    atrativos=T("Voos duplos de parapente, área de observação das decolagens e lanchonete",
                "Tandem paragliding flights, a takeoff viewing area and a snack bar",
                "Vuelos biplaza en parapente, zona para ver los despegues y cafetería"),
    pt="""
A 1.200 metros de altitude, a rampa natural da Serra do Mirante é famosa entre pilotos de parapente
e asa-delta de todo o país. Para quem nunca voou, pilotos credenciados oferecem voos duplos de 15 a
30 minutos sobre os cânions e campos da serra, com pouso num gramado à beira da estrada.

Mesmo sem voar, vale subir até a rampa para ver as decolagens e a vista, uma das mais bonitas de
Valmira.
""",
    en="""
At 1,200 meters, the natural launch ramp of the Serra do Mirante is famous among paragliding and
hang-gliding pilots from all over Brazil. If you have never flown, licensed pilots offer 15- to
30-minute tandem flights over the canyons and meadows of the hills, landing on a field by the road.

Even if you don't fly, it is worth going up to the ramp to watch the takeoffs and enjoy one of the
most beautiful views in Valmira.
""",
    es="""
A 1200 metros de altitud, la rampa natural de la Serra do Mirante es famosa entre los pilotos de
parapente y ala delta de todo el país. Para quien nunca ha volado, pilotos acreditados ofrecen
vuelos biplaza de 15 a 30 minutos sobre los cañones y campos de la sierra, con aterrizaje en una
pradera junto a la carretera.

Aunque no vuele, merece la pena subir a la rampa para ver los despegues y disfrutar de una de las
vistas más bonitas de Valmira.
""",
),

dict(
    tipo="local", slug="kartodromo", titulo="Kartódromo Internacional de Valmira", bairro=SA,
    coord=(-15.8620, -47.9290), endereco="Setor Aeroportuário, Área Especial 12 – CEP 70900-120", fones=1,
    horario=H(("wed-sun", 14, 23)),
    valor=T("Baterias de 20 minutos a partir de R$ 90,00", "20-minute races from R$ 90.00",
            "Tandas de 20 minutos desde R$ 90,00"),
    site="www.kartodromovalmira.example", transporte=L("0.100", "0.104"),
    atrativos=T("Pista de 1.300 metros, karts de aluguel, baterias cronometradas e karts infantis",
                "1,300-meter track, rental karts, timed races and karts for children",
                "Pista de 1300 metros, karts de alquiler, tandas cronometradas y karts infantiles"),
    pt="""
Com 1.300 metros de traçado e padrão internacional, o kartódromo recebe etapas do campeonato
brasileiro e abre a pista ao público com karts de aluguel. As baterias de 20 minutos são
cronometradas, com pódio e resultado impresso no fim.

Há karts para crianças a partir de 7 anos e pacotes para grupos.
""",
    en="""
With a 1,300-meter international-standard track, the kart circuit hosts rounds of the Brazilian
championship and opens to the public with rental karts. The 20-minute races are timed, with a
podium and printed results at the end.

There are karts for children from age 7 and packages for groups.
""",
    es="""
Con un trazado de 1300 metros de nivel internacional, el kartódromo acoge pruebas del campeonato
brasileño y abre la pista al público con karts de alquiler. Las tandas de 20 minutos se cronometran,
con podio y resultados impresos al final.

Hay karts para niños a partir de 7 años y paquetes para grupos.
""",
),

]

# ---------------------------------------------------------------- food (one entry)

GASTRONOMICO = [

dict(
    tipo="roteiro", slug="sabores_do_cerrado",
    titulo=T("Roteiro Gastronômico – Sabores do Cerrado", "Food Route – Flavors of the Cerrado",
             "Ruta gastronómica – Sabores del Cerrado"),
    texto=T("""
A cozinha de Valmira é um retrato da própria cidade: junta os sabores do cerrado e da roça goiana e
mineira às receitas que os pioneiros trouxeram de todas as regiões do Brasil. Este roteiro propõe um
dia inteiro de descobertas à mesa, do café da manhã no mercado ao jantar à beira do lago.

Manhã – Mercado Municipal (Centro Histórico): comece com café coado e pão de queijo no Box 12 e
percorra as bancas de pequi, baru, cagaita, queijos curados da Serra do Mirante e doces de leite em
barra. No mezanino, prove o pastel com caldo de cana, e às quartas e aos sábados aproveite a Feira
do Produtor no largo.

Almoço – Serra do Mirante (Alto da Serra): nos restaurantes de fazenda, a comida sai do fogão a
lenha: galinhada com pequi, arroz com guariroba, empadão goiano, frango caipira com angu e feijão
tropeiro. De sobremesa, doce de leite com queijo fresco e, para quem quiser, uma dose de cachaça de
alambique.

Tarde – Feira da Torre (Asa Leste): aos sábados, domingos e feriados, a praça de alimentação reúne
pamonha, tapioca, acarajé, caldo de mocotó e sucos de frutas regionais.

Noite – Pontão da Lagoa Azul e Feira Gastronômica do Porto (Lagoa Azul e Porto do Lago): os
restaurantes à beira do Lago Serrano servem tucunaré na brasa, moquecas e peixe na telha, e de
quinta a domingo a feira da Praça do Porto oferece cervejas locais e cozinha de vários países.

Não deixe de provar: o pequi (com cuidado: roa a polpa sem morder o caroço, que tem espinhos), o
licor de jenipapo, o sorvete de baru e os biscoitos de polvilho da Feira das Flores, aos domingos.
""", """
Valmira's cooking is a portrait of the city itself: it blends the flavors of the cerrado and the
farm kitchens of Goiás and Minas Gerais with the recipes that pioneers brought from every corner of
Brazil. This route suggests a full day of discoveries at the table, from breakfast at the market to
dinner by the lake.

Morning – Mercado Municipal (Centro Histórico): start with drip coffee and pão de queijo at Stall
12, then browse the stalls of pequi, baru nuts, cagaita, aged cheeses from the Serra do Mirante and
slabs of dulce de leche. On the mezzanine, try a pastel with sugarcane juice, and on Wednesdays and
Saturdays visit the farmers' market on the square.

Lunch – Serra do Mirante (Alto da Serra): at the farm restaurants, food comes straight off the wood
stove: chicken and rice with pequi, rice with gueroba palm heart, empadão pie from Goiás, free-range
chicken with angu and tropeiro beans. For dessert, dulce de leche with fresh cheese and, if you
like, a shot of small-batch cachaça.

Afternoon – Feira da Torre (Asa Leste): on Saturdays, Sundays and holidays the food court serves
pamonha, tapioca crêpes, acarajé, mocotó broth and juices of regional fruits.

Evening – Pontão da Lagoa Azul and Feira Gastronômica do Porto (Lagoa Azul and Porto do Lago):
restaurants along the Lago Serrano serve grilled peacock bass, moquecas and fish baked on clay
tiles, and from Thursday to Sunday the market on the Praça do Porto offers local beers and food from
many countries.

Don't miss: pequi (careful: nibble the flesh and never bite the stone, which is full of spines),
jenipapo liqueur, baru ice cream and the cassava-starch biscuits of the Feira das Flores on Sundays.
""", """
La cocina de Valmira es un retrato de la propia ciudad: une los sabores del cerrado y de la cocina
campesina de Goiás y Minas Gerais con las recetas que los pioneros trajeron de todas las regiones de
Brasil. Este itinerario propone un día entero de descubrimientos en la mesa, del desayuno en el
mercado a la cena junto al lago.

Mañana – Mercado Municipal (Centro Histórico): empiece con café de colador y pão de queijo en el
Puesto 12 y recorra los puestos de pequi, baru, cagaita, quesos curados de la Serra do Mirante y
dulce de leche en barra. En el entresuelo, pruebe el pastel con zumo de caña, y los miércoles y
sábados aproveche el mercado de productores de la plaza.

Almuerzo – Serra do Mirante (Alto da Serra): en los restaurantes de hacienda, la comida sale del
fogón de leña: gallinada con pequi, arroz con gueroba, empadão goiano, pollo de corral con angú y
frijoles tropeiros. De postre, dulce de leche con queso fresco y, para quien quiera, un trago de
cachaza de alambique.

Tarde – Feira da Torre (Asa Leste): los sábados, domingos y festivos, la zona de comidas reúne
pamonha, tapioca, acarajé, caldo de mocotó y zumos de frutas regionales.

Noche – Pontão da Lagoa Azul y Feira Gastronômica do Porto (Lagoa Azul y Porto do Lago): los
restaurantes a orillas del Lago Serrano sirven tucunaré a la brasa, moquecas y pescado a la teja, y
de jueves a domingo la feria de la Praça do Porto ofrece cervezas locales y cocina de varios países.

No deje de probar: el pequi (con cuidado: roa la pulpa sin morder el hueso, que tiene espinas), el
licor de jenipapo, el helado de baru y las galletas de almidón de yuca de la Feira das Flores, los
domingos.
"""),
),

]

# ---------------------------------------------------------------- law and justice

JURIDICO = [

dict(
    tipo="roteiro", slug="caminhos_da_justica",
    titulo=T("Caminhos da Justiça", "Halls of Justice", "Caminos de la Justicia"),
    lugares=[
        ("Museu da Justiça – Antiga Casa de Câmara e Cadeia", T("as celas de pedra de 1789",
                                                               "the 1789 stone cells",
                                                               "las celdas de piedra de 1789")),
        ("Câmara Municipal de Valmira", T("as atas do antigo arraial", "the old village's minutes",
                                          "las actas del antiguo arraial")),
        ("Fórum Desembargador Otávio Lins", T("uma sessão do tribunal do júri", "a jury trial session",
                                              "una sesión del tribunal del jurado")),
        ("Tribunal Regional Eleitoral de Valmira – Museu do Voto", T("urnas de todas as épocas",
                                                                    "ballot boxes from every era",
                                                                    "urnas de todas las épocas")),
        ("Tribunal de Justiça de Valmira", T("o salão do pleno e a biblioteca jurídica",
                                             "the full-court chamber and the law library",
                                             "el salón del pleno y la biblioteca jurídica")),
        ("Palácio Legislativo", T("onde nascem as leis da cidade", "where the city's laws are made",
                                  "donde nacen las leyes de la ciudad")),
    ],
    obs=T("Leve documento com foto; a entrada nos tribunais passa por detector de metais.",
          "Bring photo ID; court entrances have metal detectors.",
          "Lleve un documento con foto; en la entrada de los tribunales hay detector de metales."),
    pt="""
Da antiga cadeia colonial do arraial aos tribunais modernos da capital, este roteiro mostra como a
justiça se fez presente no planalto ao longo de dois séculos. Em todas as paradas os visitantes são
bem-vindos: há museus, visitas guiadas e até sessões de julgamento abertas ao público.

Faça o percurso num dia útil, pois os tribunais só abrem para visitas de segunda a sexta. Use roupas
discretas: bermudas e chinelos não são permitidos nos plenários.
""",
    en="""
From the old colonial jail of the village to the capital's modern courts, this route shows how
justice took root on the plateau over two centuries. Visitors are welcome at every stop: there are
museums, guided tours and even trials open to the public.

Plan it for a weekday, as the courts only open for visits Monday to Friday. Dress modestly: shorts
and flip-flops are not allowed in the courtrooms.
""",
    es="""
De la antigua cárcel colonial del arraial a los tribunales modernos de la capital, este itinerario
muestra cómo la justicia se asentó en el altiplano a lo largo de dos siglos. En todas las paradas el
visitante es bienvenido: hay museos, visitas guiadas e incluso juicios abiertos al público.

Conviene hacerlo en día laborable, ya que los tribunales solo abren para visitas de lunes a viernes.
Vístase con discreción: no se permiten pantalones cortos ni chanclas en las salas de vistas.
""",
),

dict(
    tipo="local", slug="museu_da_justica", titulo="Museu da Justiça – Antiga Casa de Câmara e Cadeia",
    bairro=CH, coord=(-15.7852, -47.9141), endereco="Largo do Rosário, 12 – CEP 70040-052", fones=1,
    horario=H(("tue-sun", 10, 17)), valor=FREE,
    site="www.museudajustica.valmira.example", transporte=L("0.030", "0.110"),
    atrativos=T("Celas coloniais, salão da antiga câmara, processos históricos e sala de júri simulado",
                "Colonial cells, the old council hall, historic lawsuits and a mock trial room",
                "Celdas coloniales, salón del antiguo concejo, procesos históricos y sala de juicio simulado"),
    pt="""
O sobrado de pedra e taipa de 1789, no Largo do Rosário, abrigou por mais de um século a câmara e a
cadeia do Arraial de Santa Luzia. No térreo, as antigas celas, de paredes com um metro de espessura,
guardam ferros, grilhões e os registros dos presos; no andar de cima, o salão da câmara mostra
processos históricos, togas e o primeiro código de posturas da vila.

Uma sala interativa simula um julgamento, em que o visitante pode fazer o papel de juiz, promotor ou
advogado.
""",
    en="""
This stone and rammed-earth building from 1789, on the Largo do Rosário, housed the council and
jail of the Arraial de Santa Luzia for more than a century. On the ground floor, the old cells with
meter-thick walls display irons, shackles and prisoners' records; upstairs, the council hall shows
historic lawsuits, judges' robes and the village's first code of bylaws.

An interactive room stages a mock trial in which visitors can play judge, prosecutor or defense
attorney.
""",
    es="""
La casona de piedra y tapia de 1789, en el Largo do Rosário, albergó durante más de un siglo el
concejo y la cárcel del Arraial de Santa Luzia. En la planta baja, las antiguas celdas, de muros de
un metro de espesor, guardan grilletes, cadenas y los registros de los presos; en la planta alta, el
salón del concejo muestra procesos históricos, togas y las primeras ordenanzas del pueblo.

Una sala interactiva simula un juicio en el que el visitante puede hacer de juez, fiscal o abogado.
""",
),

dict(
    tipo="local", slug="tribunal_de_justica", titulo="Tribunal de Justiça de Valmira", bairro=AL,
    coord=(-15.7829, -47.8860),
    endereco="Praça do Governo, Eixo Monumental Leste, Bloco 1 – CEP 70100-100", fones=2,
    horario=T("Visitas guiadas: segunda a sexta, às 10h e às 15h, com agendamento",
              "Guided tours: Monday to Friday at 10 a.m. and 3 p.m., by appointment",
              "Visitas guiadas: de lunes a viernes, a las 10:00 y a las 15:00, con cita previa"),
    valor=FREE, site="www.tjvalmira.example", email="visitas@tjvalmira.example",
    transporte=L("0.025", "0.111", "0.112"),
    atrativos=T("Visita guiada ao salão do pleno, biblioteca jurídica e a grande balança de bronze",
                "Guided tour of the full-court chamber, the law library and the great bronze scales",
                "Visita guiada al salón del pleno, la biblioteca jurídica y la gran balanza de bronce"),
    pt="""
Na Praça do Governo, ao lado do Palácio do Governo e do Palácio Legislativo, o tribunal completa o
conjunto dos três poderes da cidade. O edifício de concreto e vidro, com uma longa marquise sobre
colunas em forma de leque, guarda o salão do pleno, revestido de madeira, e uma biblioteca jurídica
com mais de 100 mil volumes.

A visita guiada explica o funcionamento da Justiça e termina diante da grande balança de bronze
criada por uma escultora valmirense para a entrada do prédio.
""",
    en="""
On the Praça do Governo, beside the Palácio do Governo and the Palácio Legislativo, the court
completes the city's ensemble of the three branches of government. The concrete-and-glass building,
with a long canopy on fan-shaped columns, houses the wood-paneled full-court chamber and a law
library of more than 100,000 volumes.

The guided tour explains how the courts work and ends before the great bronze scales made by a
Valmira sculptor for the building's entrance.
""",
    es="""
En la Praça do Governo, junto al Palácio do Governo y al Palácio Legislativo, el tribunal completa
el conjunto de los tres poderes de la ciudad. El edificio de hormigón y cristal, con una larga
marquesina sobre columnas en abanico, alberga el salón del pleno, revestido de madera, y una
biblioteca jurídica con más de 100 000 volúmenes.

La visita guiada explica el funcionamiento de la justicia y termina ante la gran balanza de bronce
que una escultora valmirense creó para la entrada del edificio.
""",
),

dict(
    tipo="local", slug="forum_otavio_lins", titulo="Fórum Desembargador Otávio Lins", bairro=AO,
    coord=(-15.7760, -47.9290), endereco="Via W3 Norte, Quadra 514 – CEP 70340-514", fones=1,
    horario=T("Segunda a sexta, das 12h às 19h. Sessões do júri: terças e quintas, a partir das 13h",
              "Monday to Friday, noon to 7 p.m. Jury sessions: Tuesdays and Thursdays from 1 p.m.",
              "De lunes a viernes, de 12:00 a 19:00. Sesiones del jurado: martes y jueves, desde las 13:00"),
    valor=FREE, site="http://www.forumotaviolins.example", transporte=L("0.011", "0.052"),
    atrativos=T("Sessões públicas do tribunal do júri e exposição sobre casos célebres",
                "Public jury trials and an exhibition on famous cases",
                "Sesiones públicas del tribunal del jurado y exposición sobre casos célebres"),
    pt="""
Principal fórum da cidade, o edifício de 1975 leva o nome do desembargador Otávio Lins, um dos
primeiros juízes da capital. É um dos poucos lugares onde o visitante pode assistir a um julgamento
de verdade: as sessões do tribunal do júri são públicas, e a galeria comporta cerca de 80 pessoas.

No saguão, uma exposição permanente conta os casos mais célebres julgados em Valmira.
""",
    en="""
The city's main courthouse, built in 1975, is named after Judge Otávio Lins, one of the capital's
first magistrates. It is one of the few places where visitors can watch a real trial: jury sessions
are public, and the gallery seats about 80 people.

In the lobby, a permanent exhibition recounts the most famous cases tried in Valmira.
""",
    es="""
Principal palacio de justicia de la ciudad, el edificio de 1975 lleva el nombre del magistrado
Otávio Lins, uno de los primeros jueces de la capital. Es uno de los pocos lugares donde el visitante
puede presenciar un juicio de verdad: las sesiones del tribunal del jurado son públicas, y la
tribuna tiene capacidad para unas 80 personas.

En el vestíbulo, una exposición permanente repasa los casos más célebres juzgados en Valmira.
""",
),

dict(
    tipo="local", slug="museu_do_voto", titulo="Tribunal Regional Eleitoral de Valmira – Museu do Voto",
    bairro=AL, coord=(-15.7985, -47.8985), endereco="Via L2 Sul, Quadra 611 – CEP 70200-611", fones=1,
    horario=H(("mon-fri", 9, 18)), valor=FREE, site="www.museudovoto.example",
    transporte=L("0.012", "0.106"),
    atrativos=T("Urnas históricas, títulos de eleitor antigos, urna eletrônica interativa e galeria do "
                "voto feminino",
                "Historic ballot boxes, old voter cards, an interactive voting machine and a women's "
                "suffrage gallery",
                "Urnas históricas, antiguos carnés de elector, urna electrónica interactiva y galería del "
                "voto femenino"),
    pt="""
No térreo do tribunal eleitoral, o Museu do Voto conta a história das eleições no Brasil, das
cédulas de papel do Império às urnas eletrônicas. Há urnas de madeira e de lona, títulos de eleitor
antigos, cartazes de campanha e uma urna eletrônica em que os visitantes votam em perguntas
divertidas sobre a cidade.

Uma galeria dedicada ao voto feminino lembra as primeiras eleitoras e candidatas do planalto.
""",
    en="""
On the ground floor of the electoral court, the Museu do Voto tells the story of elections in
Brazil, from the paper ballots of the Empire to electronic voting machines. There are wooden and
canvas ballot boxes, old voter cards, campaign posters and an electronic machine where visitors vote
on fun questions about the city.

A gallery devoted to women's suffrage remembers the first women voters and candidates on the
plateau.
""",
    es="""
En la planta baja del tribunal electoral, el Museu do Voto cuenta la historia de las elecciones en
Brasil, desde las papeletas del Imperio hasta las urnas electrónicas. Hay urnas de madera y de lona,
antiguos carnés de elector, carteles de campaña y una urna electrónica en la que los visitantes
votan preguntas divertidas sobre la ciudad.

Una galería dedicada al voto femenino recuerda a las primeras electoras y candidatas del altiplano.
""",
),

]

# ---------------------------------------------------------------- faith

RELIGIOSO = [

dict(
    tipo="roteiro", slug="fe_e_arquitetura",
    titulo=T("Fé e Arquitetura", "Faith and Architecture", "Fe y arquitectura"),
    lugares=[
        ("Igreja de Nossa Senhora do Rosário", T("a igreja mais antiga da cidade, de 1768",
                                                 "the city's oldest church, from 1768",
                                                 "la iglesia más antigua de la ciudad, de 1768")),
        ("Catedral de Santa Luzia", T("os doze pilares e os arcanjos suspensos",
                                      "the twelve pillars and floating archangels",
                                      "los doce pilares y los arcángeles suspendidos")),
        ("Santuário de São Francisco de Assis", T("os vitrais azuis e lilases", "the blue and lilac stained glass",
                                                  "las vidrieras azules y lilas")),
        ("Templo da Paz Universal", T("o quartzo rosa e o labirinto do jardim",
                                      "the rose quartz and the garden labyrinth",
                                      "el cuarzo rosa y el laberinto del jardín")),
        ("Ermida de Nossa Senhora das Águas", T("o pôr do sol sobre o Lago Serrano", "sunset over the Lago Serrano",
                                                "la puesta de sol sobre el Lago Serrano")),
    ],
    obs=T("Durante as missas, a visitação turística é suspensa nas igrejas.",
          "Sightseeing in the churches stops during Mass.",
          "Durante las misas se suspenden las visitas turísticas en las iglesias."),
    pt="""
Das talhas douradas de uma igreja colonial aos vitrais de um santuário moderno e ao silêncio de um
templo aberto a todas as crenças, este roteiro percorre os principais espaços de fé de Valmira.
Cada parada mostra uma forma diferente de traduzir o sagrado em arquitetura.

O percurso leva um dia, de carro ou de táxi. Respeite os horários de missa e os pedidos de silêncio
em cada templo.
""",
    en="""
From the gilded carvings of a colonial church to the stained glass of a modern sanctuary and the
silence of a temple open to all faiths, this route visits Valmira's main places of worship. Each
stop shows a different way of expressing the sacred in architecture.

Allow a day by car or taxi. Please respect Mass times and requests for silence at each site.
""",
    es="""
De las tallas doradas de una iglesia colonial a las vidrieras de un santuario moderno y al silencio
de un templo abierto a todas las creencias, este itinerario recorre los principales espacios de fe
de Valmira. Cada parada muestra una forma distinta de traducir lo sagrado en arquitectura.

El recorrido lleva un día, en coche o en taxi. Respete los horarios de misa y las peticiones de
silencio en cada templo.
""",
),

dict(
    tipo="roteiro", slug="caminho_da_serra",
    titulo=T("Caminho da Serra", "The Road to the Hills", "Camino de la Sierra"),
    lugares=[
        ("Capela de São José Operário", T("a capela de madeira erguida em mutirão em 1958",
                                          "the wooden chapel raised by volunteers in 1958",
                                          "la capilla de madera levantada por los vecinos en 1958")),
        ("Engenho Velho – Museu Rural", T("a capela da fazenda de 1870 e o almoço caipira",
                                          "the 1870 farm chapel and a country lunch",
                                          "la capilla de la hacienda de 1870 y la comida campestre")),
        ("Mosteiro de São Bento da Serra", T("vésperas com canto gregoriano às 17h30",
                                             "vespers with Gregorian chant at 5:30 p.m.",
                                             "vísperas con canto gregoriano a las 17:30")),
    ],
    obs=T("O almoço de domingo do Engenho Velho exige reserva.",
          "Sunday lunch at the Engenho Velho requires a reservation.",
          "La comida del domingo en el Engenho Velho requiere reserva."),
    pt="""
Um roteiro de recolhimento pelo norte da cidade: começa na capela dos operários da Vila das Flores,
segue para a capela colonial do Engenho Velho, onde se almoça comida feita no fogão a lenha, e
termina no mosteiro beneditino do Alto da Serra, com as vésperas cantadas pelos monges às 17h30.

Faça o percurso de carro, num domingo: é o dia do almoço caipira do Engenho Velho e da missa cantada
no mosteiro.
""",
    en="""
A reflective route through the north of the city: it starts at the workers' chapel in Vila das
Flores, goes on to the colonial chapel of the Engenho Velho, where lunch comes off a wood stove, and
ends at the Benedictine monastery of Alto da Serra with vespers sung by the monks at 5:30 p.m.

Do it by car on a Sunday, the day of the Engenho Velho's country lunch and of the sung Mass at the
monastery.
""",
    es="""
Un itinerario de recogimiento por el norte de la ciudad: empieza en la capilla de los obreros de
Vila das Flores, sigue hasta la capilla colonial del Engenho Velho, donde se come en fogón de leña,
y termina en el monasterio benedictino de Alto da Serra, con las vísperas cantadas por los monjes a
las 17:30.

Hágalo en coche y en domingo, el día de la comida campestre del Engenho Velho y de la misa cantada
en el monasterio.
""",
),

dict(
    tipo="local", slug="catedral_santa_luzia", ref="catedral_santa_luzia",
    email="secretaria@catedralsantaluzia.example",
    atrativos=T("Missas diárias, coral aos domingos, pia batismal do século XVIII e procissão de Santa "
                "Luzia em 13 de dezembro",
                "Daily Mass, Sunday choir, an 18th-century baptismal font and the St. Lucy procession on "
                "December 13",
                "Misas diarias, coro los domingos, pila bautismal del siglo XVIII y procesión de Santa "
                "Lucía el 13 de diciembre"),
    pt="""
Sede da arquidiocese, a catedral é o coração religioso da cidade. Além da arquitetura, vale conhecer
a pia batismal de pedra-sabão da antiga matriz e ouvir o coral na missa das 10h de domingo.

Em 13 de dezembro, dia de Santa Luzia, uma procissão de velas percorre as ruas do Centro Histórico.
""",
    en="""
Seat of the archdiocese, the cathedral is the religious heart of the city. Beyond the architecture,
look for the soapstone baptismal font from the old mother church and hear the choir at Sunday's
10 a.m. Mass.

On December 13, St. Lucy's Day, a candlelit procession winds through the streets of the Centro
Histórico.
""",
    es="""
Sede de la archidiócesis, la catedral es el corazón religioso de la ciudad. Además de la
arquitectura, merece la pena ver la pila bautismal de esteatita de la antigua matriz y escuchar al
coro en la misa de las 10:00 del domingo.

El 13 de diciembre, día de Santa Lucía, una procesión de velas recorre las calles del Centro
Histórico.
""",
),

dict(
    tipo="local", slug="santuario_sao_francisco", ref="santuario_sao_francisco",
    atrativos=T("Vitrais em degradê, cruz de aroeira de nove metros, missas diárias e bênção dos animais "
                "em outubro",
                "Shaded stained glass, a nine-meter aroeira cross, daily Mass and the blessing of the "
                "animals in October",
                "Vidrieras en degradado, cruz de aroeira de nueve metros, misas diarias y bendición de los "
                "animales en octubre"),
    pt="""
Por dentro, o santuário é um mar de vidro azul e lilás, e a luz que atravessa os vitrais cria uma
atmosfera de profundo recolhimento. Em 4 de outubro, dia de São Francisco, há bênção dos animais no
adro.
""",
    en="""
Inside, the sanctuary is a sea of blue and lilac glass, and the light pouring through it creates an
atmosphere of deep contemplation. On October 4, St. Francis's Day, pets are blessed in the
churchyard.
""",
    es="""
Por dentro, el santuario es un mar de vidrio azul y lila, y la luz que atraviesa las vidrieras crea
una atmósfera de profundo recogimiento. El 4 de octubre, día de San Francisco, se bendicen los
animales en el atrio.
""",
),

dict(
    tipo="local", slug="templo_da_paz", ref="templo_da_paz",
    atrativos=T("Nave de meditação aberta 24 horas, labirinto de pedra, lago de carpas e concertos de "
                "música sacra",
                "Meditation nave open 24 hours, stone labyrinth, koi pond and sacred music concerts",
                "Nave de meditación abierta las 24 horas, laberinto de piedra, estanque de carpas y "
                "conciertos de música sacra"),
    pt="""
Aberto dia e noite, o templo ecumênico recebe pessoas de todas as crenças para meditar sob a cúpula
de cobre, diante do grande bloco de quartzo rosa. O labirinto de pedra do jardim é percorrido em
silêncio, como uma pequena peregrinação.
""",
    en="""
Open day and night, the interfaith temple welcomes people of every belief to meditate beneath the
copper dome, before the great block of rose quartz. The stone labyrinth in the garden is walked in
silence, like a small pilgrimage.
""",
    es="""
Abierto día y noche, el templo ecuménico recibe a personas de todas las creencias para meditar bajo
la cúpula de cobre, ante el gran bloque de cuarzo rosa. El laberinto de piedra del jardín se recorre
en silencio, como una pequeña peregrinación.
""",
),

dict(
    tipo="local", slug="mosteiro_sao_bento", ref="mosteiro_sao_bento",
    email="hospedaria@mosteirosaobento-serra.example",
    atrativos=T("Canto gregoriano, jardins e pomar, loja de produtos dos monges e retiros na hospedaria",
                "Gregorian chant, gardens and orchard, a shop of the monks' products and guesthouse retreats",
                "Canto gregoriano, jardines y huerto, tienda de productos de los monjes y retiros en la "
                "hospedería"),
    pt="""
A comunidade beneditina do Alto da Serra acolhe visitantes na missa com canto gregoriano aos
domingos e nas vésperas diárias. O mosteiro oferece também retiros de fim de semana na hospedaria,
mediante reserva.
""",
    en="""
The Benedictine community of Alto da Serra welcomes visitors to Sunday Mass with Gregorian chant and
to daily vespers. The monastery also offers weekend retreats in its guesthouse, by reservation.
""",
    es="""
La comunidad benedictina de Alto da Serra acoge a los visitantes en la misa con canto gregoriano de
los domingos y en las vísperas diarias. El monasterio ofrece también retiros de fin de semana en su
hospedería, con reserva previa.
""",
),

]

# ---------------------------------------------------------------- countryside

RURAL = [

dict(
    tipo="roteiro", slug="caminhos_da_serra_do_mirante",
    titulo=T("Caminhos da Serra do Mirante", "Serra do Mirante Country Roads",
             "Caminos de la Serra do Mirante"),
    lugares=[
        ("Engenho Velho – Museu Rural", T("moagem de cana e degustação de rapadura (km 9)",
                                          "cane crushing and rapadura tasting (km 9)",
                                          "molienda de caña y degustación de rapadura (km 9)")),
        ("3 Marias – Queijaria Artesanal", T("queijos curados da serra (km 11)",
                                             "aged cheeses from the hills (km 11)",
                                             "quesos curados de la sierra (km 11)")),
        ("Fazenda Santa Clara", T("almoço no fogão a lenha (km 13)", "wood-stove lunch (km 13)",
                                  "comida en fogón de leña (km 13)")),
        ("Alambique Serra Velha", T("visita ao alambique e degustação (km 15)",
                                    "distillery tour and tasting (km 15)",
                                    "visita al alambique y degustación (km 15)")),
        ("Cachoeira das Andorinhas", T("banho de cachoeira (km 18)", "waterfall swim (km 18)",
                                       "baño en la cascada (km 18)")),
        ("Pedra do Sol", T("pôr do sol no ponto mais alto da cidade (km 14)",
                           "sunset from the city's highest point (km 14)",
                           "puesta de sol en el punto más alto de la ciudad (km 14)")),
    ],
    obs=T("Aos domingos e feriados, a feira do produtor rural do km 12 vende queijos, doces e "
          "hortaliças, das 7h às 13h.",
          "On Sundays and holidays the farmers' market at km 12 sells cheeses, sweets and vegetables, "
          "7 a.m. to 1 p.m.",
          "Los domingos y festivos, el mercado de productores del km 12 vende quesos, dulces y "
          "hortalizas, de 7:00 a 13:00."),
    pt="""
A meia hora do centro, as estradas de terra da Serra do Mirante levam a um Brasil rural que parece
parado no tempo. Este roteiro de um dia combina um engenho do século XIX, queijarias e alambiques
artesanais, almoço de fazenda, banho de cachoeira e o pôr do sol no ponto mais alto de Valmira.

Vá de carro, com calma: a estrada é de terra a partir do km 6, e na época das chuvas é melhor usar um
veículo alto. Muitos produtores só recebem visitas de quarta a domingo.
""",
    en="""
Half an hour from downtown, the dirt roads of the Serra do Mirante lead to a rural Brazil that seems
frozen in time. This day trip combines a 19th-century sugar mill, artisan cheese dairies and
cachaça stills, a farm lunch, a waterfall swim and sunset at the highest point in Valmira.

Drive and take your time: the road is unpaved from km 6, and in the rainy season a high-clearance
vehicle is best. Many producers only receive visitors Wednesday to Sunday.
""",
    es="""
A media hora del centro, los caminos de tierra de la Serra do Mirante llevan a un Brasil rural que
parece detenido en el tiempo. Esta excursión de un día combina un trapiche del siglo XIX, queserías
y alambiques artesanales, comida en una hacienda, baño en una cascada y la puesta de sol en el punto
más alto de Valmira.

Vaya en coche y sin prisas: el camino es de tierra a partir del km 6, y en la época de lluvias
conviene un vehículo alto. Muchos productores solo reciben visitas de miércoles a domingo.
""",
),

dict(
    tipo="local", slug="engenho_velho", ref="engenho_velho",
    atrativos=T("Engenho em funcionamento, casa-grande, capela de 1870, coleção de carros de boi e "
                "almoço caipira aos domingos",
                "A working mill, the manor house, an 1870 chapel, an ox-cart collection and country "
                "lunch on Sundays",
                "Trapiche en funcionamiento, casa grande, capilla de 1870, colección de carretas de "
                "bueyes y comida campestre los domingos"),
    pt="""
O engenho movido a roda-d'água ainda mói cana como em 1870. Na visita, acompanha-se todo o processo,
da moagem ao tacho de cobre onde se faz a rapadura, e termina-se com garapa fresca na varanda da
casa-grande.
""",
    en="""
The water-wheel mill still crushes cane as it did in 1870. The visit follows the whole process, from
crushing to the copper pan where rapadura is made, and ends with fresh cane juice on the
manor-house veranda.
""",
    es="""
El trapiche movido por rueda hidráulica todavía muele caña como en 1870. En la visita se sigue todo
el proceso, de la molienda a la paila de cobre donde se hace la rapadura, y se termina con guarapo
fresco en la galería de la casa grande.
""",
),

dict(
    tipo="local", slug="fazenda_santa_clara", titulo="Fazenda Santa Clara", bairro=AS,
    coord=(-15.7060, -48.0010), endereco="Estrada da Serra do Mirante, km 13 – CEP 70760-130", fones=2,
    horario=H(("fri-sun", 9, 18)),
    valor=T("Day use com almoço: R$ 110,00; crianças até 10 anos: R$ 55,00",
            "Day pass with lunch: R$ 110.00; children under 10: R$ 55.00",
            "Pase de día con comida: R$ 110,00; niños hasta 10 años: R$ 55,00"),
    site="www.fazendasantaclara.example", email="reservas@fazendasantaclara.example",
    transporte=L("0.120", "601"),
    atrativos=T("Ordenha, passeios a cavalo e de charrete, banho de rio, almoço caipira e hospedagem na "
                "casa-sede",
                "Milking, horseback and buggy rides, river swimming, country lunch and rooms in the "
                "farmhouse",
                "Ordeño, paseos a caballo y en calesa, baño en el río, comida campestre y alojamiento en "
                "la casa principal"),
    pt="""
Fazenda de gado leiteiro desde 1902, a Santa Clara abre a porteira aos visitantes de sexta a domingo
com um day use completo: ordenha ao amanhecer, passeio a cavalo ou de charrete, banho de rio e o
almoço servido direto das panelas de ferro no fogão a lenha.

As crianças adoram alimentar os bezerros e recolher ovos no galinheiro. Quem quiser pode pernoitar
nos quartos da antiga casa-sede, com reserva.
""",
    en="""
A dairy farm since 1902, Santa Clara opens its gate to visitors Friday to Sunday with a full day
pass: milking at dawn, horseback or buggy rides, a river swim and lunch served straight from
cast-iron pots on the wood stove.

Children love feeding the calves and collecting eggs in the henhouse. Overnight stays in the rooms
of the old farmhouse are available by reservation.
""",
    es="""
Hacienda lechera desde 1902, la Santa Clara abre sus puertas a los visitantes de viernes a domingo
con un pase de día completo: ordeño al amanecer, paseo a caballo o en calesa, baño en el río y la
comida servida directamente de las ollas de hierro del fogón de leña.

A los niños les encanta dar de comer a los terneros y recoger huevos en el gallinero. Quien lo desee
puede pasar la noche en las habitaciones de la antigua casa principal, con reserva.
""",
),

dict(
    tipo="local", slug="sitio_vale_dos_ipes", titulo="Sítio Vale dos Ipês", bairro=AS,
    coord=(-15.7160, -47.9900),
    endereco="Estrada da Serra do Mirante, km 7, Ramal do Córrego Fundo – CEP 70760-070", fones=1,
    horario=H(("sat-sun", 8, 16)),
    valor=T("Colha e pague: morangos a R$ 30,00 o quilo. Café da manhã na roça: R$ 65,00",
            "Pick your own: strawberries at R$ 30.00 per kilo. Farm breakfast: R$ 65.00",
            "Recolección propia: fresas a R$ 30,00 el kilo. Desayuno en la finca: R$ 65,00"),
    site="http://www.valedosipes.example", transporte=L("0.120", "601"),
    atrativos=T("Colheita de morangos e hortaliças orgânicas, café da manhã na roça e venda de produtos",
                "Pick-your-own strawberries and organic vegetables, farm breakfast and produce for sale",
                "Recolección de fresas y hortalizas ecológicas, desayuno en la finca y venta de productos"),
    pt="""
Pequena propriedade de agricultura orgânica, o Vale dos Ipês convida os visitantes a colher com as
próprias mãos morangos, amoras, hortaliças e flores comestíveis. De junho a setembro, época dos
morangos, as famílias disputam as fileiras mais carregadas.

O café da manhã na roça, servido na varanda, reúne pães de fermentação natural, geleias, queijos e
frutas do sítio.
""",
    en="""
A small organic farm, Vale dos Ipês invites visitors to pick their own strawberries, blackberries,
vegetables and edible flowers. From June to September, strawberry season, families compete for the
most laden rows.

The farm breakfast, served on the veranda, features sourdough bread, jams, cheeses and fruit from
the farm.
""",
    es="""
Pequeña finca de agricultura ecológica, el Vale dos Ipês invita a los visitantes a recoger con sus
propias manos fresas, moras, hortalizas y flores comestibles. De junio a septiembre, temporada de
fresas, las familias se disputan las hileras más cargadas.

El desayuno en la finca, servido en la galería, reúne panes de masa madre, mermeladas, quesos y
frutas de la propia finca.
""",
),

dict(
    tipo="local", slug="alambique_serra_velha", titulo="Alambique Serra Velha", bairro=AS,
    coord=(-15.6990, -48.0150), endereco="Estrada da Serra do Mirante, km 15 – CEP 70760-150", fones=1,
    horario=H(("tue-sun", 9, 17)),
    valor=T("Visita com degustação: R$ 25,00", "Tour with tasting: R$ 25.00",
            "Visita con degustación: R$ 25,00"),
    site="www.alambiqueserravelha.example", transporte=L("0.121", "601"),
    obs=T("Degustação apenas para maiores de 18 anos.", "Tastings for adults 18 and over only.",
          "Degustación solo para mayores de 18 años."),
    atrativos=T("Visita ao canavial e ao alambique, degustação guiada e loja de cachaças e licores",
                "Tour of the cane field and still, guided tasting and a shop of cachaças and liqueurs",
                "Visita al cañaveral y al alambique, degustación guiada y tienda de cachazas y licores"),
    pt="""
Há quatro gerações, a família do alambique produz cachaça artesanal com cana cultivada na própria
serra, destilada em alambiques de cobre e envelhecida em tonéis de carvalho e de madeiras
brasileiras como amburana e bálsamo. A visita guiada mostra o canavial, a moagem, a fermentação e a
destilação.

Na degustação, o visitante aprende a distinguir os aromas de cada madeira. A loja vende cachaças,
licores de frutas do cerrado e doces caseiros.
""",
    en="""
For four generations the family has made artisan cachaça from cane grown in the hills, distilled in
copper stills and aged in barrels of oak and Brazilian woods such as amburana and balsam. The guided
tour covers the cane field, crushing, fermentation and distillation.

At the tasting you learn to tell apart the aromas of each wood. The shop sells cachaças, cerrado
fruit liqueurs and homemade sweets.
""",
    es="""
Desde hace cuatro generaciones, la familia del alambique elabora cachaza artesanal con caña
cultivada en la propia sierra, destilada en alambiques de cobre y envejecida en toneles de roble y
de maderas brasileñas como la amburana y el bálsamo. La visita guiada muestra el cañaveral, la
molienda, la fermentación y la destilación.

En la degustación, el visitante aprende a distinguir los aromas de cada madera. La tienda vende
cachazas, licores de frutas del cerrado y dulces caseros.
""",
),

dict(
    tipo="local", slug="tres_marias_queijaria", titulo="3 Marias – Queijaria Artesanal", bairro=AS,
    coord=(-15.7085, -48.0035), endereco="Estrada da Serra do Mirante, km 11 – CEP 70760-110", fones=1,
    horario=H(("wed-sun", 8, 17)),
    valor=T("Visita guiada com degustação: R$ 30,00", "Guided tour with tasting: R$ 30.00",
            "Visita guiada con degustación: R$ 30,00"),
    site="www.tresmarias-queijos.example", transporte=L("0.120", "601"),
    atrativos=T("Visita à ordenha e à sala de maturação, degustação harmonizada e loja de queijos",
                "A look at the milking and the aging room, paired tasting and a cheese shop",
                "Visita al ordeño y a la sala de maduración, degustación maridada y tienda de quesos"),
    pt="""
Três irmãs comandam esta queijaria premiada, que transforma o leite das vacas da própria fazenda em
queijos curados, frescos e de casca florida. Na visita, conhece-se a ordenha, a produção e a sala de
maturação, onde centenas de peças descansam em prateleiras de madeira.

A degustação harmoniza os queijos com doce de leite, goiabada cascão e mel da serra.
""",
    en="""
Three sisters run this award-winning cheese dairy, turning milk from their own cows into aged, fresh
and bloomy-rind cheeses. The tour shows the milking, the cheesemaking and the aging room, where
hundreds of wheels rest on wooden shelves.

The tasting pairs the cheeses with dulce de leche, guava paste and honey from the hills.
""",
    es="""
Tres hermanas dirigen esta premiada quesería, que transforma la leche de las vacas de su propia
hacienda en quesos curados, frescos y de corteza enmohecida. En la visita se conocen el ordeño, la
elaboración y la sala de maduración, donde cientos de piezas reposan en estantes de madera.

La degustación marida los quesos con dulce de leche, dulce de guayaba y miel de la sierra.
""",
),

]

ROTEIROS = [
    ("esporte", "roteiroEsporte.xml", ESPORTE),
    ("gastronomico", "roteiroGastronomico.xml", GASTRONOMICO),
    ("juridico", "roteiroJuridico.xml", JURIDICO),
    ("religioso", "roteiroReligioso.xml", RELIGIOSO),
    ("rural", "roteiroRural.xml", RURAL),
]
