"""Themed routes: architecture, art, civic, leisure, nature.

Entry kinds: tipo="roteiro" is an itinerary (description, places, remark);
tipo="local" is a venue (address, phone, hours, price, site, e-mail). A venue with
ref=<attraction slug> takes the attraction's name and facts.
"""

from comum import *  # noqa: F401,F403

# ---------------------------------------------------------------- architecture

ARQUITETONICO = [

dict(
    tipo="roteiro", slug="eixo_monumental",
    titulo=T("Roteiro do Eixo Monumental", "Along the Eixo Monumental", "Recorrido por el Eixo Monumental"),
    lugares=[
        ("Memorial dos Pioneiros", T("a cobertura em forma de asa e o espelho d'água",
                                     "the wing-shaped canopy and reflecting pool",
                                     "la cubierta en forma de ala y el estanque")),
        ("Arena Valmira", T("o anel de 288 pilares brancos", "the ring of 288 white columns",
                            "el anillo de 288 pilares blancos")),
        ("Planetário Professora Alda Nunes", T("a cúpula de 23 metros", "the 23-meter dome",
                                               "la cúpula de 23 metros")),
        ("Rodoviária Central", T("a plataforma de três níveis e os painéis de azulejos",
                                 "the three-level platform and its tile panels",
                                 "la plataforma de tres niveles y sus paneles de azulejos")),
        ("Catedral de Santa Luzia", T("os doze pilares curvos e os vitrais",
                                      "the twelve curved pillars and the stained glass",
                                      "los doce pilares curvos y las vidrieras")),
        ("Torre de TV", T("o desenho da cidade visto a 75 metros de altura",
                          "the city plan seen from 75 meters up",
                          "el trazado de la ciudad visto a 75 metros de altura")),
        ("Centro de Convenções Maestro Heitor Valle", T("as linhas horizontais e os panos de vidro",
                                                        "its long horizontal lines and glass walls",
                                                        "sus líneas horizontales y paños de cristal")),
        ("Biblioteca Pública de Valmira", T("a rampa helicoidal sob a claraboia",
                                            "the spiral ramp beneath the skylight",
                                            "la rampa helicoidal bajo la claraboya")),
        ("Palácio Legislativo", T("a cúpula de concreto e o térreo aberto à praça",
                                  "the concrete dome and the open ground floor",
                                  "la cúpula de hormigón y la planta baja abierta a la plaza")),
        ("Palácio do Governo", T("as colunas de mármore sobre o espelho d'água",
                                 "the marble columns above the reflecting pool",
                                 "las columnas de mármol sobre el estanque")),
    ],
    obs=T("Os horários de cada edifício estão na seção Atrativos de Valmira; os palácios abrem "
          "para visitas guiadas sobretudo nos fins de semana.",
          "Opening hours for each building are listed in the Valmira Attractions section; the "
          "palaces open for guided tours mainly on weekends.",
          "Los horarios de cada edificio figuran en la sección Atractivos de Valmira; los palacios "
          "abren para visitas guiadas sobre todo los fines de semana."),
    pt="""
Um passeio pelo grande eixo cívico de Valmira, de oeste para leste, revela a ousadia da cidade
planejada: edifícios de concreto branco, espelhos d'água e vastos gramados desenhados para serem
vistos de longe e vividos de perto.

O percurso tem cerca de 7 quilômetros e pode ser feito de carro, de bicicleta ou combinando ônibus e
caminhadas. Reserve um dia inteiro e comece cedo, para aproveitar a luz da manhã nas fachadas.
""",
    en="""
A journey along Valmira's great civic axis, from west to east, reveals the daring of the planned
city: white concrete buildings, reflecting pools and vast lawns designed to be admired from afar
and enjoyed up close.

The route is about 7 kilometers long and can be done by car, by bike or by combining buses and
walks. Set aside a whole day and start early to catch the morning light on the façades.
""",
    es="""
Un recorrido por el gran eje cívico de Valmira, de oeste a este, revela la audacia de la ciudad
planificada: edificios de hormigón blanco, estanques y amplias praderas pensados para admirarse de
lejos y vivirse de cerca.

El itinerario tiene unos 7 kilómetros y puede hacerse en coche, en bicicleta o combinando autobuses
y paseos a pie. Conviene reservar un día entero y empezar temprano, para aprovechar la luz de la
mañana en las fachadas.
""",
),

dict(
    tipo="roteiro", slug="modernismo_beira_lago",
    titulo=T("Modernismo à Beira do Lago", "Modernism by the Lake", "Modernismo a orillas del lago"),
    lugares=[
        ("Quadra Modelo Leste", T("pilotis, cobogós e o apartamento-museu",
                                  "pilotis, cobogó screens and the museum apartment",
                                  "pilotes, celosías y el piso museo")),
        ("Avenida das Nações", T("as embaixadas em estilos de todo o mundo",
                                 "embassies in styles from around the world",
                                 "embajadas con estilos de todo el mundo")),
        ("Memorial dos Povos do Cerrado", T("o edifício circular inspirado nas aldeias",
                                            "the round building inspired by village layouts",
                                            "el edificio circular inspirado en las aldeas")),
        ("Ponte das Garças", T("os mastros inclinados e os cabos em leque",
                               "the tilted masts and fanned cables",
                               "los mástiles inclinados y los cables en abanico")),
        ("Ermida de Nossa Senhora das Águas", T("pedra e vidro numa ponta sobre o lago",
                                                "stone and glass on a point over the lake",
                                                "piedra y cristal en una punta sobre el lago")),
        ("Pontão da Lagoa Azul", T("o píer de madeira e o pôr do sol", "the wooden pier and the sunset",
                                   "el muelle de madera y la puesta de sol")),
    ],
    obs=T("Na Quadra Modelo Leste, os passeios guiados gratuitos saem aos sábados, às 10h.",
          "Free guided walks of the Quadra Modelo Leste leave on Saturdays at 10 a.m.",
          "En la Quadra Modelo Leste, los paseos guiados gratuitos salen los sábados a las 10:00."),
    pt="""
Longe dos palácios, a arquitetura moderna de Valmira também está nas casas, nas quadras
residenciais e nas obras que desenham a orla do Lago Serrano. Este roteiro mostra como a cidade
aprendeu a viver entre pilotis, cobogós e jardins, e termina com o pôr do sol na água.

É um percurso para fazer de carro ou de bicicleta, em meio dia, de preferência a partir do início
da tarde.
""",
    en="""
Away from the palaces, Valmira's modern architecture is also found in its homes, its residential
superblocks and the structures that shape the shore of the Lago Serrano. This route shows how the
city learned to live among pilotis, cobogó screens and gardens, and ends with the sunset over the
water.

Plan half a day by car or bike, ideally starting in the early afternoon.
""",
    es="""
Lejos de los palacios, la arquitectura moderna de Valmira también está en sus casas, en las
supermanzanas residenciales y en las obras que dibujan la orilla del Lago Serrano. Este itinerario
muestra cómo la ciudad aprendió a vivir entre pilotes, celosías y jardines, y termina con la puesta
de sol sobre el agua.

Es un recorrido para hacer en coche o en bicicleta, en media jornada, mejor a partir del comienzo de
la tarde.
""",
),

dict(
    tipo="local", slug="palacio_do_governo", ref="palacio_do_governo",
    email="visitas@palaciodogoverno.valmira.example",
    atrativos=T("Visitas guiadas ao Salão Nobre, à escadaria helicoidal e aos jardins internos; "
                "troca da guarda aos domingos",
                "Guided tours of the Salão Nobre, the spiral staircase and the inner gardens; "
                "changing of the guard on Sundays",
                "Visitas guiadas al Salón Noble, la escalera helicoidal y los jardines interiores; "
                "cambio de guardia los domingos"),
    pt="""
Obra-prima da arquitetura moderna, o palácio parece pousado sobre o espelho d'água, sustentado por
colunas de mármore que tocam o chão apenas em pontas. A visita guiada revela os detalhes do
projeto: a escadaria helicoidal sem corrimão, os painéis do Salão Nobre e os jardins internos de
plantas do cerrado.
""",
    en="""
A masterpiece of modern architecture, the palace seems to hover above its reflecting pool, held up
by marble columns that touch the ground only at their tips. The guided tour reveals the details of
the design: the railless spiral staircase, the murals of the Salão Nobre and the inner gardens of
cerrado plants.
""",
    es="""
Obra maestra de la arquitectura moderna, el palacio parece posado sobre el estanque, sostenido por
columnas de mármol que apenas tocan el suelo con las puntas. La visita guiada revela los detalles
del proyecto: la escalera helicoidal sin barandilla, los paneles del Salón Noble y los jardines
interiores de plantas del cerrado.
""",
),

dict(
    tipo="local", slug="palacio_legislativo", ref="palacio_legislativo",
    atrativos=T("Visita guiada ao Salão dos Pioneiros e ao plenário; galeria sobre a história da cidade",
                "Guided tour of the Salão dos Pioneiros and the chamber; gallery on the city's history",
                "Visita guiada al Salón de los Pioneros y al hemiciclo; galería sobre la historia de la ciudad"),
    pt="""
O bloco de vidro sobre pilotis e a cúpula baixa de concreto aparente formam um dos conjuntos mais
fotografados da Praça do Governo. Na visita, repare no térreo livre, que prolonga a praça para
dentro do edifício, e no plenário circular sob a cúpula.
""",
    en="""
The glass block on pilotis and the low exposed-concrete dome form one of the most photographed
ensembles on the Praça do Governo. On the tour, notice the open ground floor, which carries the
square into the building, and the round chamber beneath the dome.
""",
    es="""
El bloque de cristal sobre pilotes y la cúpula baja de hormigón visto forman uno de los conjuntos
más fotografiados de la Praça do Governo. Durante la visita, fíjese en la planta baja libre, que
prolonga la plaza dentro del edificio, y en el hemiciclo circular bajo la cúpula.
""",
),

dict(
    tipo="local", slug="quadra_modelo_leste", ref="quadra_modelo_leste",
    atrativos=T("Apartamento-museu mobiliado com peças de época, exposição sobre o plano urbanístico "
                "e passeio guiado aos sábados",
                "Museum apartment furnished with period pieces, exhibition on the city plan and "
                "Saturday guided walks",
                "Piso museo con mobiliario de época, exposición sobre el plan urbanístico y paseo "
                "guiado los sábados"),
    pt="""
A primeira superquadra de Valmira é um museu a céu aberto do modo de morar moderno: prédios sobre
pilotis, térreo livre, fachadas de pastilhas e cobogós, tudo em meio a um parque. O Centro de
Visitantes ocupa um apartamento original dos anos 1960.
""",
    en="""
Valmira's first superblock is an open-air museum of modern living: buildings on pilotis, open
ground floors, tiled façades and cobogó screens, all set in a park. The Visitor Center occupies an
original 1960s apartment.
""",
    es="""
La primera supermanzana de Valmira es un museo al aire libre de la vivienda moderna: edificios sobre
pilotes, plantas bajas libres, fachadas de teselas y celosías, todo en medio de un parque. El Centro
de Visitantes ocupa un piso original de los años sesenta.
""",
),

dict(
    tipo="local", slug="biblioteca_publica", ref="biblioteca_publica",
    atrativos=T("Rampa helicoidal, salão de leitura com claraboia, obras raras sobre o planalto e "
                "terraços com Wi-Fi",
                "Spiral ramp, skylit reading room, rare books on the plateau and terraces with Wi-Fi",
                "Rampa helicoidal, sala de lectura con claraboya, obras raras sobre el altiplano y "
                "terrazas con wifi"),
    pt="""
O disco branco de concreto sobre o espelho d'água é uma das obras mais elegantes do Eixo
Monumental. Suba a pé pela rampa helicoidal, que contorna as estantes dos três andares, até o salão
de leitura iluminado pela claraboia.
""",
    en="""
The white concrete disc above its reflecting pool is one of the most elegant works on the Eixo
Monumental. Walk up the spiral ramp that curls past three floors of shelves to the reading room
beneath the skylight.
""",
    es="""
El disco blanco de hormigón sobre el estanque es una de las obras más elegantes del Eixo Monumental.
Suba a pie por la rampa helicoidal que rodea las estanterías de las tres plantas hasta la sala de
lectura iluminada por la claraboya.
""",
),

]

# ---------------------------------------------------------------- art and culture

ARTE = [

dict(
    tipo="roteiro", slug="circuito_centro_historico",
    titulo=T("Circuito das Artes do Centro Histórico", "Centro Histórico Art Trail",
             "Circuito de las Artes del Centro Histórico"),
    lugares=[
        ("Igreja de Nossa Senhora do Rosário", T("altares de talha dourada e forro pintado",
                                                 "gilded carved altars and painted ceiling",
                                                 "altares de talla dorada y techo pintado")),
        ("Solar do Arraial", T("arte popular e exposições de artistas do planalto",
                               "folk art and shows by artists from the plateau",
                               "arte popular y muestras de artistas del altiplano")),
        ("Museu da Cidade", T("fotografias e a maquete do plano urbanístico",
                              "photographs and the model of the city plan",
                              "fotografías y la maqueta del plan urbanístico")),
        ("Calçadão da Rua dos Pioneiros", T("murais de grafiteiros valmirenses",
                                            "murals by local graffiti artists",
                                            "murales de grafiteros valmirenses")),
        ("Catedral de Santa Luzia", T("vitrais e esculturas de bronze", "stained glass and bronze sculptures",
                                      "vidrieras y esculturas de bronce")),
        ("Teatro Municipal Rosa Amaral", T("a cúpula pintada e o lustre de cristal",
                                           "the painted dome and crystal chandelier",
                                           "la cúpula pintada y la lámpara de cristal")),
    ],
    obs=T("O Solar do Arraial e o Museu da Cidade fecham às segundas-feiras.",
          "The Solar do Arraial and the Museu da Cidade are closed on Mondays.",
          "El Solar do Arraial y el Museu da Cidade cierran los lunes."),
    pt="""
Da talha dourada colonial aos murais de grafite, o Centro Histórico guarda três séculos de arte em
poucas quadras. O circuito pode ser feito a pé, em uma manhã ou uma tarde, e combina igrejas,
casarões, museus e a rua mais animada do bairro.

Termine a caminhada com um espetáculo no Teatro Municipal Rosa Amaral ou, às sextas-feiras, com os
artistas de rua do Calçadão da Rua dos Pioneiros.
""",
    en="""
From colonial gilded woodcarving to graffiti murals, the Centro Histórico packs three centuries of
art into a few blocks. The trail can be walked in a morning or an afternoon and combines churches,
manor houses, museums and the liveliest street in the district.

End the walk with a show at the Teatro Municipal Rosa Amaral or, on Fridays, with the street
performers of the Calçadão da Rua dos Pioneiros.
""",
    es="""
De la talla dorada colonial a los murales de grafiti, el Centro Histórico reúne tres siglos de arte
en pocas manzanas. El circuito se recorre a pie en una mañana o una tarde y combina iglesias,
casonas, museos y la calle más animada del barrio.

Termine el paseo con un espectáculo en el Teatro Municipal Rosa Amaral o, los viernes, con los
artistas callejeros del Calçadão da Rua dos Pioneiros.
""",
),

dict(
    tipo="roteiro", slug="arte_contemporanea_e_musica",
    titulo=T("Arte Contemporânea e Música", "Contemporary Art and Music", "Arte contemporáneo y música"),
    lugares=[
        ("Galpão das Artes", T("instalações, fotografia e ateliês abertos",
                               "installations, photography and open studios",
                               "instalaciones, fotografía y talleres abiertos")),
        ("Museu de Arte de Valmira", T("o acervo modernista e o jardim de esculturas",
                                       "the modernist collection and sculpture garden",
                                       "la colección modernista y el jardín de esculturas")),
        ("Sala de Concertos Cecília Brandão", T("um concerto da Orquestra Sinfônica de Valmira",
                                                "a Valmira Symphony Orchestra concert",
                                                "un concierto de la Orquesta Sinfónica de Valmira")),
        ("Cine Ipê", T("cinema brasileiro na tela única de 1962", "Brazilian films on the single 1962 screen",
                       "cine brasileño en la pantalla única de 1962")),
        ("Casa do Choro de Valmira", T("shows de choro a partir das 20h", "choro shows from 8 p.m.",
                                       "conciertos de choro desde las 20:00")),
    ],
    obs=T("A programação dos espaços pode mudar; confira antes de sair.",
          "Programs may change; check before you go.",
          "La programación puede cambiar; consúltela antes de salir."),
    pt="""
A Valmira de hoje se expressa em galerias instaladas em velhos galpões, museus suspensos sobre
jardins e salas de concerto de acústica impecável. Este roteiro atravessa as duas asas da cidade, da
tarde à noite, e termina ao som do choro.

Combine ônibus e táxi, ou faça o percurso de carro; os melhores dias são de quarta a sábado, quando
todos os espaços estão abertos.
""",
    en="""
Today's Valmira speaks through galleries in old warehouses, museums raised above gardens and
concert halls with flawless acoustics. This route crosses both wings of the city from afternoon
into evening and ends to the sound of choro.

Combine buses and taxis or drive; Wednesday to Saturday is the best time, when every venue is open.
""",
    es="""
La Valmira de hoy se expresa en galerías instaladas en antiguos almacenes, museos suspendidos sobre
jardines y salas de conciertos de acústica impecable. Este itinerario atraviesa las dos alas de la
ciudad, de la tarde a la noche, y termina al son del choro.

Combine autobús y taxi, o haga el recorrido en coche; lo ideal es ir de miércoles a sábado, cuando
todos los espacios están abiertos.
""",
),

dict(
    tipo="local", slug="museu_de_arte", ref="museu_de_arte", email="educativo@mav.valmira.example",
    atrativos=T("Acervo de mais de 3 mil obras, jardim de esculturas, exposições temporárias, oficinas "
                "infantis e restaurante no terraço",
                "More than 3,000 works, sculpture garden, temporary exhibitions, children's workshops "
                "and a terrace restaurant",
                "Más de 3000 obras, jardín de esculturas, exposiciones temporales, talleres infantiles "
                "y restaurante en la terraza"),
    pt="""
O MAV reúne a mais importante coleção de arte moderna do Centro-Oeste, com obras dos artistas que
chegaram ao planalto com a construção da capital. O jardim de esculturas, aberto durante todo o
horário do museu, é um passeio à parte.
""",
    en="""
MAV holds the most important modern art collection in Brazil's Center-West, including works by the
artists who came to the plateau when the capital was built. The sculpture garden, open during
museum hours, is a visit in itself.
""",
    es="""
El MAV reúne la colección de arte moderno más importante del Centro-Oeste, con obras de los
artistas que llegaron al altiplano con la construcción de la capital. El jardín de esculturas,
abierto durante todo el horario del museo, es un paseo aparte.
""",
),

dict(
    tipo="local", slug="galpao_das_artes", ref="galpao_das_artes",
    atrativos=T("Exposições de arte contemporânea, ateliês abertos, livraria de arte e café no pátio",
                "Contemporary art exhibitions, open studios, art bookshop and courtyard café",
                "Exposiciones de arte contemporáneo, talleres abiertos, librería de arte y café en el patio"),
    pt="""
Num antigo depósito dos anos 1960, o Galpão das Artes é o ponto de encontro da cena contemporânea de
Valmira. As exposições mudam a cada dois meses, e os ateliês abertos permitem conversar com os
artistas enquanto trabalham.
""",
    en="""
Set in a former 1960s warehouse, the Galpão das Artes is the meeting point of Valmira's
contemporary art scene. Exhibitions change every two months, and the open studios let you chat with
artists as they work.
""",
    es="""
En un antiguo almacén de los años sesenta, el Galpão das Artes es el punto de encuentro de la escena
contemporánea de Valmira. Las exposiciones cambian cada dos meses, y los talleres abiertos permiten
conversar con los artistas mientras trabajan.
""",
),

dict(
    tipo="local", slug="teatro_rosa_amaral", ref="teatro_rosa_amaral",
    email="bilheteria@teatrorosaamaral.example",
    atrativos=T("Espetáculos de ópera, balé, música e teatro; visitas guiadas aos bastidores; festival "
                "de inverno em julho",
                "Opera, ballet, music and drama; backstage tours; winter festival in July",
                "Ópera, ballet, música y teatro; visitas guiadas a los bastidores; festival de invierno "
                "en julio"),
    pt="""
O teatro de 1936 é o palco mais tradicional da cidade, com ópera, balé, música de concerto e teatro
ao longo do ano. Nas visitas guiadas de sábado, conhece-se a cúpula pintada com as estações do
cerrado e a antiga maquinaria de cena.
""",
    en="""
This 1936 theater is the city's most traditional stage, with opera, ballet, concert music and drama
all year round. Saturday guided tours show the dome painted with the seasons of the cerrado and the
old stage machinery.
""",
    es="""
El teatro de 1936 es el escenario más tradicional de la ciudad, con ópera, ballet, música clásica y
teatro durante todo el año. En las visitas guiadas de los sábados se descubren la cúpula pintada con
las estaciones del cerrado y la antigua tramoya.
""",
),

dict(
    tipo="local", slug="atelie_coletivo_da_vila", titulo="Ateliê Coletivo da Vila", bairro=VF,
    coord=(-15.7542, -47.8995), endereco="Rua das Hortênsias, 88 – CEP 70520-088", fones=1,
    horario=H(("tue-sat", 10, 18)),
    valor=T("Entrada gratuita; oficinas a partir de R$ 60,00", "Free admission; workshops from R$ 60.00",
            "Entrada gratuita; talleres desde R$ 60,00"),
    site="http://www.ateliedavila.example", transporte=L("0.060", "0.061"),
    atrativos=T("Ateliês abertos de cerâmica, gravura e tecelagem; loja; oficinas aos sábados",
                "Open ceramics, printmaking and weaving studios; shop; Saturday workshops",
                "Talleres abiertos de cerámica, grabado y tejido; tienda; talleres los sábados"),
    pt="""
Numa antiga marcenaria da Vila das Flores, doze artistas dividem ateliês de cerâmica, gravura,
tecelagem e marcenaria artística. O público pode visitar os espaços, acompanhar o trabalho e comprar
peças diretamente dos criadores.

Aos sábados há oficinas curtas de cerâmica e de xilogravura para iniciantes, uma ótima lembrança da
viagem feita com as próprias mãos.
""",
    en="""
In an old carpentry shop in Vila das Flores, twelve artists share studios for ceramics,
printmaking, weaving and fine woodwork. Visitors can tour the spaces, watch the work and buy pieces
straight from the makers.

On Saturdays there are short ceramics and woodcut workshops for beginners, a perfect handmade
souvenir of your trip.
""",
    es="""
En una antigua carpintería de Vila das Flores, doce artistas comparten talleres de cerámica,
grabado, tejido y ebanistería artística. El público puede visitar los espacios, ver trabajar a los
artistas y comprar piezas directamente a sus creadores.

Los sábados hay talleres breves de cerámica y xilografía para principiantes, un recuerdo del viaje
hecho con sus propias manos.
""",
),

dict(
    tipo="local", slug="sala_de_concertos", ref="sala_de_concertos",
    atrativos=T("Temporada sinfônica de março a dezembro, recitais de câmara, séries infantis e ensaios "
                "abertos às quintas",
                "Symphony season from March to December, chamber recitals, children's series and open "
                "rehearsals on Thursdays",
                "Temporada sinfónica de marzo a diciembre, recitales de cámara, ciclos infantiles y "
                "ensayos abiertos los jueves"),
    pt="""
A casa da Orquestra Sinfônica de Valmira tem uma das melhores acústicas da América do Sul. Os
concertos matinais de domingo, gratuitos, são a porta de entrada perfeita para conhecer a orquestra.
""",
    en="""
Home of the Valmira Symphony Orchestra, the hall has some of the finest acoustics in South America.
The free Sunday morning concerts are the perfect introduction to the orchestra.
""",
    es="""
La sede de la Orquesta Sinfónica de Valmira tiene una de las mejores acústicas de Sudamérica. Los
conciertos matinales gratuitos del domingo son la puerta de entrada perfecta para conocer la
orquesta.
""",
),

]

# ---------------------------------------------------------------- civic

CIVICO = [

dict(
    tipo="roteiro", slug="caminho_da_cidadania",
    titulo=T("Caminho da Cidadania", "Civic Heritage Trail", "Camino de la Ciudadanía"),
    lugares=[
        ("Praça dos Três Sinos", T("onde o arraial se reunia em festas e assembleias",
                                   "where the village gathered for feasts and assemblies",
                                   "donde el arraial se reunía en fiestas y asambleas")),
        ("Câmara Municipal de Valmira", T("o plenário histórico de 1912", "the historic 1912 chamber",
                                          "el salón de plenos histórico de 1912")),
        ("Museu da Cidade", T("documentos da fundação da capital", "documents from the founding of the capital",
                              "documentos de la fundación de la capital")),
        ("Memorial dos Pioneiros", T("o Muro dos Nomes", "the Wall of Names", "el Muro de los Nombres")),
        ("Palácio Legislativo", T("sessões abertas às terças e quartas",
                                  "public sessions on Tuesdays and Wednesdays",
                                  "sesiones abiertas los martes y miércoles")),
        ("Palácio do Governo", T("a troca da guarda aos domingos", "the changing of the guard on Sundays",
                                 "el cambio de guardia los domingos")),
        ("Arquivo Público de Valmira", T("mapas e plantas originais da cidade",
                                         "original maps and plans of the city",
                                         "mapas y planos originales de la ciudad")),
    ],
    obs=T("Leve documento com foto para entrar nos palácios. O Arquivo Público abre apenas de segunda "
          "a sexta.",
          "Bring photo ID to enter the palaces. The Public Archive opens Monday to Friday only.",
          "Lleve un documento con foto para entrar en los palacios. El Archivo Público solo abre de "
          "lunes a viernes."),
    pt="""
Do largo onde se reunia o velho arraial aos palácios da capital moderna, este roteiro conta como
Valmira se organizou, votou e governou ao longo de mais de dois séculos. É uma boa introdução à
história política da cidade, com visitas guiadas gratuitas na maioria das paradas.

O percurso liga o Centro Histórico ao Eixo Monumental e pode ser feito em um dia, de ônibus ou de
carro.
""",
    en="""
From the square where the old village gathered to the palaces of the modern capital, this route
tells how Valmira organized itself, voted and governed over more than two centuries. It is a good
introduction to the city's political history, with free guided tours at most stops.

The route links the Centro Histórico with the Eixo Monumental and takes a day by bus or car.
""",
    es="""
De la plaza donde se reunía el viejo arraial a los palacios de la capital moderna, este itinerario
cuenta cómo Valmira se organizó, votó y gobernó a lo largo de más de dos siglos. Es una buena
introducción a la historia política de la ciudad, con visitas guiadas gratuitas en la mayoría de
las paradas.

El recorrido une el Centro Histórico con el Eixo Monumental y se hace en un día, en autobús o en
coche.
""",
),

dict(
    tipo="local", slug="palacio_do_governo", ref="palacio_do_governo",
    email="visitas@palaciodogoverno.valmira.example",
    atrativos=T("Visitas guiadas gratuitas, sala dos símbolos da cidade e troca da guarda aos domingos",
                "Free guided tours, a room on the city's symbols and the changing of the guard on Sundays",
                "Visitas guiadas gratuitas, sala de los símbolos de la ciudad y cambio de guardia los domingos"),
    pt="""
Sede do governo, o palácio abre as portas ao público nos fins de semana. Além da arquitetura, a
visita apresenta os símbolos da cidade, a bandeira e o brasão, e conta a história dos governadores
desde a inauguração da capital.

Aos domingos, às 9h, a troca da guarda reúne banda e cavalaria na Praça do Governo.
""",
    en="""
The seat of government opens its doors to the public on weekends. Beyond the architecture, the tour
presents the city's symbols, its flag and coat of arms, and the story of its governors since the
capital was inaugurated.

On Sundays at 9 a.m. the changing of the guard brings a band and mounted troops to the Praça do
Governo.
""",
    es="""
La sede del gobierno abre sus puertas al público los fines de semana. Además de la arquitectura, la
visita presenta los símbolos de la ciudad, su bandera y su escudo, y repasa la historia de los
gobernadores desde la inauguración de la capital.

Los domingos, a las 9:00, el cambio de guardia reúne banda y caballería en la Praça do Governo.
""",
),

dict(
    tipo="local", slug="palacio_legislativo", ref="palacio_legislativo",
    atrativos=T("Galeria do público nas sessões plenárias, visita guiada e exposição sobre a história "
                "das eleições",
                "Public gallery at plenary sessions, guided tour and an exhibition on the history of "
                "elections",
                "Tribuna del público en las sesiones plenarias, visita guiada y exposición sobre la "
                "historia de las elecciones"),
    pt="""
Na Assembleia, o visitante pode ver a democracia em funcionamento: às terças e quartas, às 14h, as
sessões plenárias são abertas ao público na galeria. Nos outros horários, a visita guiada explica
como nascem as leis da cidade.
""",
    en="""
At the Assembly you can watch democracy at work: on Tuesdays and Wednesdays at 2 p.m., plenary
sessions are open to the public in the gallery. At other times the guided tour explains how the
city's laws are made.
""",
    es="""
En la Asamblea el visitante puede ver la democracia en acción: los martes y miércoles, a las 14:00,
las sesiones plenarias están abiertas al público desde la tribuna. En otros horarios, la visita
guiada explica cómo nacen las leyes de la ciudad.
""",
),

dict(
    tipo="local", slug="memorial_dos_pioneiros", ref="memorial_dos_pioneiros",
    atrativos=T("Muro dos Nomes, pranchetas originais do plano urbanístico, caminhão de obra de 1959 e "
                "espelho d'água",
                "Wall of Names, original drafting boards of the city plan, a 1959 construction truck "
                "and reflecting pool",
                "Muro de los Nombres, tableros originales del plan urbanístico, camión de obra de 1959 "
                "y estanque"),
    pt="""
O memorial guarda a memória coletiva da construção de Valmira. No Muro dos Nomes estão gravados mais
de 40 mil pioneiros, e muitas famílias vêm procurar ali o nome de pais e avós. As pranchetas
originais do projeto mostram a cidade antes de existir.
""",
    en="""
The memorial keeps the collective memory of how Valmira was built. More than 40,000 pioneers are
engraved on the Wall of Names, and many families come to look for the names of parents and
grandparents. The original drafting boards show the city before it existed.
""",
    es="""
El memorial guarda la memoria colectiva de la construcción de Valmira. En el Muro de los Nombres
figuran más de 40 000 pioneros, y muchas familias vienen a buscar allí el nombre de padres y
abuelos. Los tableros de dibujo originales muestran la ciudad antes de que existiera.
""",
),

dict(
    tipo="local", slug="camara_municipal", titulo="Câmara Municipal de Valmira", bairro=CH,
    coord=(-15.7830, -47.9117), endereco="Praça dos Três Sinos, 20 – CEP 70040-012", fones=2,
    horario=T("Visitas guiadas: segunda a sexta, das 9h às 17h. Sessões: quintas-feiras, às 15h",
              "Guided tours: Monday to Friday, 9 a.m. to 5 p.m. Sessions: Thursdays at 3 p.m.",
              "Visitas guiadas: de lunes a viernes, de 9:00 a 17:00. Sesiones: jueves, a las 15:00"),
    valor=FREE, site="www.camara.valmira.example", email="visitas@camara.valmira.example",
    transporte=L("0.030", "0.053", "0.123"),
    atrativos=T("Plenário histórico, exposição de atas do arraial e sessões abertas às quintas-feiras",
                "Historic chamber, exhibition of the village's minutes and public sessions on Thursdays",
                "Salón de plenos histórico, exposición de actas del arraial y sesiones abiertas los jueves"),
    pt="""
Instalada num sobrado eclético de 1912 na Praça dos Três Sinos, a Câmara Municipal é herdeira da
antiga câmara do Arraial de Santa Luzia, criada em 1789. O plenário histórico, com cadeiras de
jacarandá e vitrais com o brasão da cidade, ainda recebe as sessões dos vereadores às quintas-feiras.

A visita inclui uma pequena exposição com as atas mais antigas do arraial e a sala onde foi assinada
a ata de instalação da nova capital.
""",
    en="""
Housed in an eclectic 1912 building on the Praça dos Três Sinos, the City Council is the heir of the
old council of the Arraial de Santa Luzia, founded in 1789. The historic chamber, with jacaranda-wood
chairs and stained glass bearing the city's coat of arms, still hosts council sessions on Thursdays.

The tour includes a small exhibition of the village's oldest minutes and the room where the founding
charter of the new capital was signed.
""",
    es="""
Instalado en una casona ecléctica de 1912 en la Praça dos Três Sinos, el Ayuntamiento es heredero
del antiguo concejo del Arraial de Santa Luzia, creado en 1789. El salón de plenos histórico, con
sillas de jacarandá y vidrieras con el escudo de la ciudad, sigue acogiendo las sesiones de los
concejales los jueves.

La visita incluye una pequeña exposición con las actas más antiguas del arraial y la sala donde se
firmó el acta de instalación de la nueva capital.
""",
),

dict(
    tipo="local", slug="arquivo_publico", titulo="Arquivo Público de Valmira", bairro=AL,
    coord=(-15.7775, -47.9000), endereco="Via L2 Norte, Quadra 601 – CEP 70200-610", fones=1,
    horario=H(("mon-fri", 8, 17)), valor=FREE,
    site="http://www.arquivopublico.valmira.example", email="atendimento@arquivopublico.valmira.example",
    transporte=L("0.013", "0.113"),
    atrativos=T("Exposições temporárias, desenhos originais do plano da cidade e sala de consulta "
                "aberta ao público",
                "Temporary exhibitions, original drawings of the city plan and a reading room open to all",
                "Exposiciones temporales, dibujos originales del plan de la ciudad y sala de consulta "
                "abierta al público"),
    pt="""
Guardião da memória documental da capital, o Arquivo Público reúne mais de 2 milhões de documentos,
fotografias e plantas, entre eles os desenhos originais do plano urbanístico e os registros de
chegada dos pioneiros. A sala de exposições apresenta mostras temporárias, e a sala de consulta é
aberta a qualquer cidadão.
""",
    en="""
Keeper of the capital's documentary memory, the Public Archive holds more than 2 million documents,
photographs and plans, including the original drawings of the city plan and the arrival records of
the pioneers. The exhibition room hosts temporary shows, and the reading room is open to everyone.
""",
    es="""
Guardián de la memoria documental de la capital, el Archivo Público reúne más de 2 millones de
documentos, fotografías y planos, entre ellos los dibujos originales del plan urbanístico y los
registros de llegada de los pioneros. La sala de exposiciones presenta muestras temporales, y la
sala de consulta está abierta a cualquier ciudadano.
""",
),

]

# ---------------------------------------------------------------- leisure (kept in this order:
# the leisure list shows the file order, not the alphabetical one)

DIVERSAO = [

dict(
    tipo="local", slug="parque_encantado", ref="parque_encantado",
    atrativos=T("Mais de 30 brinquedos, área infantil, roda-gigante de 40 metros e lanchonetes",
                "More than 30 rides, children's area, 40-meter Ferris wheel and snack bars",
                "Más de 30 atracciones, zona infantil, noria de 40 metros y cafeterías"),
    pt="""
Diversão garantida para todas as idades no parque mais tradicional da cidade, com roda-gigante,
montanha-russa, carrinhos de bate-bate e o carrossel de cavalinhos de madeira de 1971. Nas noites de
fim de semana, as luzes dos brinquedos transformam o Parque da Cidade num cenário de festa.
""",
    en="""
Guaranteed fun for all ages at the city's most traditional amusement park, with a Ferris wheel,
roller coaster, bumper cars and the 1971 carousel of wooden horses. On weekend nights the lights of
the rides turn the Parque da Cidade into a party.
""",
    es="""
Diversión asegurada para todas las edades en el parque de atracciones más tradicional de la ciudad,
con noria, montaña rusa, coches de choque y el tiovivo de caballitos de madera de 1971. Las noches de
fin de semana, las luces de las atracciones convierten el Parque da Cidade en una fiesta.
""",
),

dict(
    tipo="local", slug="aquario_do_lago", titulo="Aquário do Lago", bairro=LA,
    coord=(-15.8040, -47.8775), endereco="Avenida Beira-Lago, Trecho 6 – CEP 70860-600", fones=1,
    horario=H(("tue-sun", 10, 20)), valor=P(45, 22.5),
    site="www.aquariodolago.example", transporte=L("0.034", "0.042"),
    atrativos=T("Túnel de vidro, 40 tanques de peixes de água doce, tanques de toque e café com deque",
                "Glass tunnel, 40 freshwater tanks, touch tanks and a café with a deck",
                "Túnel de cristal, 40 tanques de agua dulce, tanques táctiles y café con terraza"),
    pt="""
O maior aquário de água doce do país reúne peixes, répteis e anfíbios dos rios brasileiros em 40
tanques, com destaque para o túnel de vidro onde pirarucus de dois metros nadam sobre a cabeça dos
visitantes. Há tanques de toque para as crianças e alimentação dos peixes comentada por biólogos, às
11h e às 16h.

À beira do Lago Serrano, o aquário tem ainda um café com deque sobre a água.
""",
    en="""
The largest freshwater aquarium in Brazil brings together fish, reptiles and amphibians from the
country's rivers in 40 tanks, highlighted by a glass tunnel where two-meter arapaimas swim over
visitors' heads. There are touch tanks for children and feeding sessions with biologists at 11 a.m.
and 4 p.m.

On the shore of the Lago Serrano, the aquarium also has a café with a deck over the water.
""",
    es="""
El mayor acuario de agua dulce del país reúne peces, reptiles y anfibios de los ríos brasileños en
40 tanques; la gran atracción es el túnel de cristal donde pirarucús de dos metros nadan sobre la
cabeza de los visitantes. Hay tanques táctiles para los niños y sesiones de alimentación comentadas
por biólogos, a las 11:00 y a las 16:00.

A orillas del Lago Serrano, el acuario tiene además un café con terraza sobre el agua.
""",
),

dict(
    tipo="roteiro", slug="noite_no_pontao",
    titulo=T("Noite no Pontão", "A Night at the Pontão", "Noche en el Pontão"),
    lugares=[
        ("Pontão da Lagoa Azul", T("pôr do sol nas mesas à beira d'água", "sunset at the waterside tables",
                                   "puesta de sol en las mesas junto al agua")),
        ("Feira Noturna da Beira-Lago", T("barracas de comida e artesanato junto ao píer",
                                          "food and craft stalls by the pier",
                                          "puestos de comida y artesanía junto al muelle")),
        ("Teatro do Lago", T("espetáculo no anfiteatro ao ar livre", "a show in the open-air amphitheater",
                             "función en el anfiteatro al aire libre")),
        ("Casa do Choro de Valmira", T("música instrumental até tarde", "instrumental music until late",
                                       "música instrumental hasta tarde")),
    ],
    obs=T("A Feira Noturna da Beira-Lago funciona às sextas e aos sábados, das 18h às 23h30.",
          "The Feira Noturna da Beira-Lago runs on Fridays and Saturdays, 6 p.m. to 11:30 p.m.",
          "La Feira Noturna da Beira-Lago abre los viernes y sábados, de 18:00 a 23:30."),
    pt="""
Quando o sol se põe sobre o Lago Serrano, a orla de Lagoa Azul vira o endereço mais animado da
cidade. Este roteiro começa com o pôr do sol no píer, segue por feiras, teatro e música ao vivo e
termina, para os mais resistentes, numa roda de choro.

Ideal para sextas e sábados. Os táxis e as linhas 0.034 e 0.042 circulam até tarde pela Avenida
Beira-Lago.
""",
    en="""
When the sun goes down over the Lago Serrano, the Lagoa Azul waterfront becomes the liveliest place
in town. This route starts with sunset on the pier, moves on to night markets, theater and live
music and, for night owls, ends at a choro session.

Best on Fridays and Saturdays. Taxis and bus lines 0.034 and 0.042 run late along the Avenida
Beira-Lago.
""",
    es="""
Cuando el sol se pone sobre el Lago Serrano, la orilla de Lagoa Azul se convierte en el rincón más
animado de la ciudad. Este itinerario empieza con la puesta de sol en el muelle, sigue por ferias,
teatro y música en directo y termina, para los más trasnochadores, en una rueda de choro.

Ideal para viernes y sábados. Los taxis y las líneas 0.034 y 0.042 circulan hasta tarde por la
Avenida Beira-Lago.
""",
),

dict(
    tipo="local", slug="zoologico", ref="zoologico",
    atrativos=T("Fauna do cerrado, borboletário, serpentário, lago das ariranhas e áreas de piquenique",
                "Cerrado wildlife, butterfly house, reptile house, giant otter lake and picnic areas",
                "Fauna del cerrado, mariposario, serpentario, lago de las nutrias gigantes y zonas de pícnic"),
    pt="""
Um dia inteiro entre onças, lobos-guarás, antas e araras. O passeio pelos recintos arborizados é
ótimo para crianças, que adoram o borboletário e o lago das ariranhas. Leve lanche: há áreas de
piquenique à sombra.
""",
    en="""
A whole day among jaguars, maned wolves, tapirs and macaws. The walk through the wooded enclosures is
great for children, who love the butterfly house and the giant otter lake. Bring a snack: there are
shaded picnic areas.
""",
    es="""
Un día entero entre jaguares, lobos de crin, tapires y guacamayos. El paseo por los recintos
arbolados es ideal para los niños, que disfrutan del mariposario y del lago de las nutrias gigantes.
Lleve merienda: hay zonas de pícnic a la sombra.
""",
),

dict(
    tipo="local", slug="eden_parque_aquatico", titulo="Éden Parque Aquático", bairro=AS,
    coord=(-15.7280, -47.9660), endereco="Estrada da Serra do Mirante, km 4 – CEP 70760-040", fones=2,
    horario=T("Sábados, domingos e feriados, das 9h às 17h; de dezembro a fevereiro, todos os dias",
              "Saturdays, Sundays and holidays, 9 a.m. to 5 p.m.; daily from December to February",
              "Sábados, domingos y festivos, de 9:00 a 17:00; de diciembre a febrero, todos los días"),
    valor=T("Adultos: R$ 70,00; crianças de 3 a 11 anos: R$ 45,00",
            "Adults: R$ 70.00; children 3 to 11: R$ 45.00",
            "Adultos: R$ 70,00; niños de 3 a 11 años: R$ 45,00"),
    site="http://www.edenparqueaquatico.example", transporte=L("0.062", "0.063"),
    atrativos=T("Piscina de ondas, rio lento, toboáguas, área infantil, restaurante e armários",
                "Wave pool, lazy river, water slides, children's area, restaurant and lockers",
                "Piscina de olas, río lento, toboganes, zona infantil, restaurante y taquillas"),
    pt="""
Aos pés da Serra do Mirante, o Éden é o maior parque aquático da região, com piscina de ondas, rio
lento, toboáguas radicais e uma área infantil com barco pirata e baldão. As piscinas são abastecidas
por água de nascente, e o gramado sombreado por mangueiras é perfeito para descansar entre uma
descida e outra.

Há restaurante, quiosques e armários para guardar os pertences.
""",
    en="""
At the foot of the Serra do Mirante, Éden is the region's largest water park, with a wave pool, a
lazy river, thrilling slides and a children's area with a pirate ship and tipping bucket. The pools
are filled with spring water, and the lawn shaded by mango trees is perfect for resting between
rides.

There is a restaurant, snack kiosks and lockers for your belongings.
""",
    es="""
Al pie de la Serra do Mirante, el Éden es el mayor parque acuático de la región, con piscina de
olas, río lento, toboganes de vértigo y una zona infantil con barco pirata y cubo gigante. Las
piscinas se llenan con agua de manantial, y el césped a la sombra de los mangos es perfecto para
descansar entre bajada y bajada.

Hay restaurante, quioscos y taquillas para guardar las pertenencias.
""",
),

dict(
    tipo="local", slug="cine_ipe", ref="cine_ipe",
    atrativos=T("Sala única de 600 lugares, cinema brasileiro e clássicos, festival de cinema em setembro",
                "Single 600-seat auditorium, Brazilian films and classics, film festival in September",
                "Sala única de 600 butacas, cine brasileño y clásicos, festival de cine en septiembre"),
    pt="""
Uma sessão no Cine Ipê é uma viagem no tempo: letreiro de neon, cortina de veludo e uma única tela
gigante. Às quartas-feiras, o ingresso custa a metade para todos.
""",
    en="""
A screening at Cine Ipê is a trip back in time: neon sign, velvet curtain and a single giant screen.
On Wednesdays, tickets are half price for everyone.
""",
    es="""
Una sesión en el Cine Ipê es un viaje en el tiempo: letrero de neón, telón de terciopelo y una única
pantalla gigante. Los miércoles, la entrada cuesta la mitad para todos.
""",
),

dict(
    tipo="roteiro", slug="dia_em_familia",
    titulo=T("Dia em Família no Parque da Cidade", "Family Day at the Parque da Cidade",
             "Día en familia en el Parque da Cidade"),
    lugares=[
        ("Parque da Cidade Dona Lúcia", T("passeio de bicicleta alugada", "a ride on a rental bike",
                                          "paseo en bicicleta de alquiler")),
        ("Museu de História Natural do Cerrado", T("o mastodonte e a sala de descobertas",
                                                   "the mastodon and the discovery room",
                                                   "el mastodonte y la sala de descubrimientos")),
        ("Parque Encantado", T("roda-gigante e carrossel", "Ferris wheel and carousel", "noria y tiovivo")),
        ("Planetário Professora Alda Nunes", T("sessão das 17h na cúpula", "the 5 p.m. dome show",
                                               "sesión de las 17:00 en la cúpula")),
    ],
    obs=T("O Parque Encantado abre de quinta a domingo; o Planetário, de quarta a domingo.",
          "The Parque Encantado opens Thursday to Sunday; the Planetário, Wednesday to Sunday.",
          "El Parque Encantado abre de jueves a domingo; el Planetário, de miércoles a domingo."),
    pt="""
Um dia completo de diversão no Parque da Cidade Dona Lúcia e arredores: bicicleta pela manhã,
fósseis e preguiças-gigantes antes do almoço, brinquedos à tarde e uma viagem pelas estrelas para
fechar o dia.

Leve protetor solar e garrafas de água; há quiosques e restaurantes em vários pontos do parque.
""",
    en="""
A full day of fun in and around the Parque da Cidade Dona Lúcia: a bike ride in the morning, fossils
and giant sloths before lunch, rides in the afternoon and a trip to the stars to end the day.

Bring sunscreen and water bottles; there are kiosks and restaurants throughout the park.
""",
    es="""
Un día completo de diversión en el Parque da Cidade Dona Lúcia y alrededores: bicicleta por la
mañana, fósiles y perezosos gigantes antes de comer, atracciones por la tarde y un viaje a las
estrellas para terminar el día.

Lleve protector solar y agua; hay quioscos y restaurantes en varios puntos del parque.
""",
),

]

# ---------------------------------------------------------------- nature

ECOLOGICO = [

dict(
    tipo="roteiro", slug="trilhas_do_cerrado",
    titulo=T("Trilhas do Cerrado", "Cerrado Trails", "Senderos del Cerrado"),
    lugares=[
        ("Jardim Botânico de Valmira", T("orquidário e trilha das nascentes", "orchid house and springs trail",
                                         "orquidario y sendero de los manantiales")),
        ("Reserva Ecológica Vereda das Araras", T("buritizal e observação de aves",
                                                  "buriti palm grove and birdwatching",
                                                  "palmar de buritis y observación de aves")),
        ("Zoológico de Valmira", T("lobos-guarás e tamanduás resgatados", "rescued maned wolves and anteaters",
                                   "lobos de crin y osos hormigueros rescatados")),
        ("Museu de História Natural do Cerrado", T("a história do bioma em milhões de anos",
                                                   "the biome's story over millions of years",
                                                   "la historia del bioma a lo largo de millones de años")),
    ],
    obs=T("As trilhas longas da Reserva Ecológica Vereda das Araras exigem guia credenciado.",
          "The long trails of the Reserva Ecológica Vereda das Araras require a licensed guide.",
          "Los senderos largos de la Reserva Ecológica Vereda das Araras requieren guía acreditado."),
    pt="""
O cerrado, a savana mais rica em espécies do planeta, começa nas portas de Valmira. Este roteiro
reúne as melhores áreas protegidas a sudeste da cidade, com trilhas para todos os níveis,
observação de aves e o encontro com a fauna resgatada no zoológico.

Comece cedo, quando a temperatura é mais amena e os animais estão ativos. Na estação seca, de maio a
setembro, as trilhas ficam firmes e muitas árvores florescem.
""",
    en="""
The cerrado, the most species-rich savanna on Earth, begins at Valmira's doorstep. This route brings
together the best protected areas southeast of the city, with trails for every level, birdwatching
and a chance to meet rescued wildlife at the zoo.

Start early, when it is cooler and the animals are active. In the dry season, from May to
September, the trails are firm and many trees are in bloom.
""",
    es="""
El cerrado, la sabana con mayor biodiversidad del planeta, empieza a las puertas de Valmira. Este
itinerario reúne las mejores áreas protegidas al sudeste de la ciudad, con senderos para todos los
niveles, observación de aves y el encuentro con la fauna rescatada del zoológico.

Empiece temprano, cuando la temperatura es más suave y los animales están activos. En la estación
seca, de mayo a septiembre, los senderos están firmes y muchos árboles florecen.
""",
),

dict(
    tipo="roteiro", slug="aguas_do_planalto",
    titulo=T("Águas do Planalto", "Waters of the Plateau", "Aguas del Altiplano"),
    lugares=[
        ("Lago Serrano", T("passeio de barco a partir do Pontão da Lagoa Azul",
                           "boat trip from the Pontão da Lagoa Azul",
                           "paseo en barco desde el Pontão da Lagoa Azul")),
        ("Ilha dos Pássaros", T("trilha suspensa e torre de observação", "raised boardwalk and observation tower",
                                "pasarela elevada y torre de observación")),
        ("Parque Ecológico das Garças", T("as garças ao entardecer", "the egrets at dusk",
                                          "las garcetas al atardecer")),
        ("Água Mineral – Parque das Fontes", T("banho nas piscinas naturais", "a dip in the natural pools",
                                               "baño en las piscinas naturales")),
        ("Cachoeira das Andorinhas", T("queda de 42 metros e poço para banho",
                                       "42-meter fall and a pool for swimming",
                                       "salto de 42 metros y poza para bañarse")),
    ],
    obs=T("Evite o banho de cachoeira depois de chuvas fortes.",
          "Avoid swimming at the waterfall after heavy rain.",
          "Evite bañarse en la cascada después de lluvias fuertes."),
    pt="""
Lago, nascentes, veredas e cachoeiras: a água é a grande riqueza do planalto e o fio condutor deste
roteiro. Ele começa com um passeio de barco pelo Lago Serrano, passa pelo santuário de aves da Ilha
dos Pássaros e pelas piscinas naturais do Parque das Fontes e termina com um banho de cachoeira na
Serra do Mirante.

São dois dias de passeio, um no lago e outro na serra; leve roupa de banho, tênis de caminhada e
binóculos.
""",
    en="""
Lake, springs, wetlands and waterfalls: water is the great treasure of the plateau and the thread
running through this route. It begins with a boat trip on the Lago Serrano, visits the bird
sanctuary of the Ilha dos Pássaros and the natural pools of the Parque das Fontes, and ends with a
waterfall swim in the Serra do Mirante.

Allow two days, one on the lake and one in the hills; bring swimwear, walking shoes and binoculars.
""",
    es="""
Lago, manantiales, veredas y cascadas: el agua es la gran riqueza del altiplano y el hilo conductor
de este itinerario. Empieza con un paseo en barco por el Lago Serrano, pasa por el santuario de aves
de la Ilha dos Pássaros y las piscinas naturales del Parque das Fontes y termina con un baño en una
cascada de la Serra do Mirante.

Son dos días de paseo, uno en el lago y otro en la sierra; lleve bañador, calzado de senderismo y
prismáticos.
""",
),

dict(
    tipo="local", slug="jardim_botanico", ref="jardim_botanico",
    email="visitantes@jardimbotanico.valmira.example",
    atrativos=T("Trilhas autoguiadas, orquidário, jardim japonês, centro de visitantes e feira orgânica "
                "aos sábados",
                "Self-guided trails, orchid house, Japanese garden, visitor center and Saturday organic market",
                "Senderos autoguiados, orquidario, jardín japonés, centro de visitantes y mercado ecológico "
                "los sábados"),
    pt="""
O Jardim Botânico é a melhor introdução ao cerrado: trilhas sinalizadas, orquidário, jardim de
plantas medicinais e um centro de visitantes que explica o bioma. Aos sábados, a feira orgânica do
estacionamento completa o passeio.
""",
    en="""
The Jardim Botânico is the best introduction to the cerrado: signposted trails, an orchid house, a
medicinal plant garden and a visitor center that explains the biome. On Saturdays the organic market
in the parking lot rounds off the visit.
""",
    es="""
El Jardim Botânico es la mejor introducción al cerrado: senderos señalizados, orquidario, jardín de
plantas medicinales y un centro de visitantes que explica el bioma. Los sábados, el mercado
ecológico del aparcamiento completa la visita.
""",
),

dict(
    tipo="local", slug="reserva_vereda_das_araras", ref="reserva_vereda_das_araras",
    atrativos=T("Trilhas de 2 a 12 km, observação de aves, passarelas sobre a vereda e trilha noturna guiada",
                "Trails from 2 to 12 km, birdwatching, boardwalks over the wetland and a guided night walk",
                "Senderos de 2 a 12 km, observación de aves, pasarelas sobre la vereda y ruta nocturna guiada"),
    pt="""
Na maior vereda da região, milhares de buritis abrigam os ninhos das araras-canindé. As trilhas com
passarelas sobre o brejo e a trilha noturna guiada de sábado são experiências inesquecíveis para
quem gosta de natureza.
""",
    en="""
In the region's largest vereda, thousands of buriti palms shelter nesting blue-and-yellow macaws.
The boardwalk trails over the marsh and Saturday's guided night walk are unforgettable for nature
lovers.
""",
    es="""
En la mayor vereda de la región, miles de buritis acogen los nidos de los guacamayos azules y
amarillos. Los senderos con pasarelas sobre el humedal y la ruta nocturna guiada del sábado son
experiencias inolvidables para los amantes de la naturaleza.
""",
),

dict(
    tipo="local", slug="agua_mineral_parque_das_fontes", ref="agua_mineral_parque_das_fontes",
    atrativos=T("Duas piscinas naturais, trilhas curtas na mata de galeria, churrasqueiras e lanchonete",
                "Two natural pools, short gallery-forest trails, barbecue grills and a snack bar",
                "Dos piscinas naturales, senderos cortos por el bosque de galería, parrillas y cafetería"),
    pt="""
As piscinas naturais de água mineral corrente, a 22 graus o ano todo, são um refresco perfeito
depois de uma manhã de trilha. A água volta ao córrego sem tratamento químico, e os macacos-prego da
mata são presença garantida.
""",
    en="""
The natural pools of flowing mineral water, at 22 °C all year round, are the perfect way to cool off
after a morning on the trails. The water returns to the stream with no chemical treatment, and the
forest's capuchin monkeys are sure to show up.
""",
    es="""
Las piscinas naturales de agua mineral corriente, a 22 grados todo el año, son el refresco perfecto
después de una mañana de senderismo. El agua vuelve al arroyo sin tratamiento químico, y los monos
capuchinos del bosque nunca faltan.
""",
),

dict(
    tipo="local", slug="parque_ecologico_das_garcas", ref="parque_ecologico_das_garcas",
    atrativos=T("Passarelas, observatório de aves, pistas de caminhada e ciclovia ligada à ponte",
                "Boardwalks, bird hide, walking paths and a bike lane linked to the bridge",
                "Pasarelas, observatorio de aves, sendas para caminar y carril bici conectado con el puente"),
    pt="""
Junto à Ponte das Garças, o parque protege a mata ciliar do Lago Serrano e uma lagoa onde centenas
de garças se reúnem ao entardecer. Do observatório de aves é possível ver os ninhais de perto, sem
perturbar os animais.
""",
    en="""
Beside the Ponte das Garças, the park protects the Lago Serrano's riverside forest and a lagoon where
hundreds of egrets gather at dusk. The bird hide gives a close view of the nesting colonies without
disturbing the birds.
""",
    es="""
Junto a la Ponte das Garças, el parque protege el bosque de ribera del Lago Serrano y una laguna
donde cientos de garcetas se reúnen al atardecer. Desde el observatorio de aves se ven de cerca las
colonias sin molestar a los animales.
""",
),

dict(
    tipo="local", slug="ecotrilhas_cerrado_vivo", titulo="Ecotrilhas Cerrado Vivo", bairro=JB,
    coord=(-15.8640, -47.8410), endereco="Estrada do Jardim Botânico, km 1, Loja 3 – CEP 70680-010",
    fones=1, horario=H(("mon-sat", 8, 18)),
    valor=T("Trilhas guiadas a partir de R$ 80,00 por pessoa", "Guided hikes from R$ 80.00 per person",
            "Rutas guiadas desde R$ 80,00 por persona"),
    site="www.cerradovivo.example", email="trilhas@cerradovivo.example",
    transporte=L("0.045", "0.117"),
    atrativos=T("Trilhas guiadas, observação de aves, fotografia de natureza e transporte a partir dos hotéis",
                "Guided hikes, birdwatching, nature photography and hotel pickup",
                "Rutas guiadas, observación de aves, fotografía de naturaleza y recogida en los hoteles"),
    pt="""
Agência de ecoturismo formada por biólogos e guias credenciados, a Cerrado Vivo organiza trilhas
guiadas na Reserva Ecológica Vereda das Araras e na Serra do Mirante, saídas de observação de aves
ao amanhecer e cursos de fotografia de natureza.

Os grupos são pequenos, de no máximo dez pessoas, e é possível combinar a saída a partir dos hotéis
do Setor Hoteleiro.
""",
    en="""
An ecotourism agency run by biologists and licensed guides, Cerrado Vivo organizes guided hikes in
the Reserva Ecológica Vereda das Araras and the Serra do Mirante, dawn birdwatching outings and
nature photography courses.

Groups are small, ten people at most, and pickup from the hotel sectors can be arranged.
""",
    es="""
Agencia de ecoturismo formada por biólogos y guías acreditados, Cerrado Vivo organiza rutas guiadas
por la Reserva Ecológica Vereda das Araras y la Serra do Mirante, salidas de observación de aves al
amanecer y cursos de fotografía de naturaleza.

Los grupos son pequeños, de diez personas como máximo, y se puede concertar la recogida en los
hoteles del Setor Hoteleiro.
""",
),

]

ROTEIROS = [
    ("arquitetonico", "roteiroArquitetonico.xml", ARQUITETONICO),
    ("arte", "roteiroArte.xml", ARTE),
    ("civico", "roteiroCivico.xml", CIVICO),
    ("diversao", "roteiroDiversao.xml", DIVERSAO),
    ("ecologico", "roteiroEcologico.xml", ECOLOGICO),
]
