"""Attractions of the Centro Histórico and of the two wings (Asa Oeste, Asa Leste)."""

from comum import *  # noqa: F401,F403

ATRATIVOS = [

dict(
    slug="catedral_santa_luzia", titulo="Catedral de Santa Luzia", bairro=CH,
    coord=(-15.7872, -47.9085), endereco="Praça da Catedral, s/n – CEP 70040-020",
    fones=2,
    horario=T("Todos os dias, das 7h às 19h. Missas: segunda a sábado, às 7h30 e às 18h; "
              "domingos, às 8h, 10h, 12h e 18h",
              "Daily, 7 a.m. to 7 p.m. Mass: Monday to Saturday at 7:30 a.m. and 6 p.m.; "
              "Sundays at 8 a.m., 10 a.m., noon and 6 p.m.",
              "Todos los días, de 7:00 a 19:00. Misas: de lunes a sábado, a las 7:30 y a las "
              "18:00; domingos, a las 8:00, 10:00, 12:00 y 18:00"),
    valor=FREE, site="www.catedralsantaluzia.example",
    obs=T("Durante as missas a visitação turística é suspensa. Pede-se silêncio e roupas adequadas.",
          "Sightseeing stops during Mass. Please keep quiet and dress respectfully.",
          "Durante las misas se suspenden las visitas turísticas. Se ruega silencio y ropa adecuada."),
    transporte=L("0.030", "0.110", "0.111"), creditos=ACERVO,
    pt="""
Erguida entre 1959 e 1964 no lugar da antiga matriz do Arraial de Santa Luzia, a catedral é o
grande cartão-postal do Centro Histórico. Doze pilares curvos de concreto se abrem em direção ao
céu como mãos em prece, e entre eles os vitrais em tons de azul, verde e âmbar filtram a luz do
planalto sobre a nave circular.

Na entrada, quatro esculturas de bronze dos evangelistas recebem os visitantes; lá dentro, três
arcanjos de alumínio suspensos por cabos de aço parecem flutuar sobre os bancos. A pia batismal de
pedra-sabão, do século XVIII, é uma das poucas peças que restaram da igreja original.

Vale chegar no fim da tarde, quando o sol atravessa os vitrais e tinge o piso de cores. Aos
domingos, o coral da catedral acompanha a missa das 10h.
""",
    en="""
Built between 1959 and 1964 on the site of the old mother church of the Arraial de Santa Luzia,
the cathedral is the signature sight of the Centro Histórico. Twelve curved concrete pillars rise
toward the sky like hands joined in prayer, and the blue, green and amber stained glass between
them pours the bright plateau light into the round nave.

Four bronze evangelists greet visitors at the entrance; inside, three aluminum archangels hung on
steel cables seem to float above the pews. The soapstone baptismal font, carved in the 18th
century, is one of the few pieces saved from the original church.

Come in the late afternoon, when the sun shines through the glass and paints the floor in color.
On Sundays the cathedral choir sings at the 10 a.m. Mass.
""",
    es="""
Levantada entre 1959 y 1964 en el solar de la antigua iglesia matriz del Arraial de Santa Luzia,
la catedral es la gran postal del Centro Histórico. Doce pilares curvos de hormigón se abren hacia
el cielo como manos en oración, y entre ellos las vidrieras en tonos azules, verdes y ámbar filtran
la luz del altiplano sobre la nave circular.

En la entrada, cuatro esculturas de bronce de los evangelistas dan la bienvenida al visitante;
dentro, tres arcángeles de aluminio suspendidos con cables de acero parecen flotar sobre los
bancos. La pila bautismal de esteatita, del siglo XVIII, es una de las pocas piezas que se
conservan de la iglesia original.

Merece la pena llegar a última hora de la tarde, cuando el sol atraviesa las vidrieras y tiñe el
suelo de colores. Los domingos, el coro de la catedral acompaña la misa de las 10:00.
""",
),

dict(
    slug="praca_tres_sinos", titulo="Praça dos Três Sinos", bairro=CH,
    coord=(-15.7835, -47.9120), endereco="Praça dos Três Sinos, s/n – CEP 70040-010",
    fones=0,
    horario=T("Acesso livre, 24 horas. Os sinos tocam todos os dias ao meio-dia e às 18h",
              "Open 24 hours. The bells ring daily at noon and 6 p.m.",
              "Acceso libre las 24 horas. Las campanas repican todos los días a las 12:00 y a las 18:00"),
    valor=FREE, site="",
    obs=T("Feira de artesanato de quinta a domingo, das 10h às 20h. O quiosque de informações "
          "turísticas funciona das 8h às 18h.",
          "Crafts fair Thursday to Sunday, 10 a.m. to 8 p.m. The tourist information kiosk is "
          "open 8 a.m. to 6 p.m.",
          "Feria de artesanía de jueves a domingo, de 10:00 a 20:00. El quiosco de información "
          "turística abre de 8:00 a 18:00."),
    transporte=L("0.030", "0.053", "0.123"),
    pt="""
Coração do antigo Arraial de Santa Luzia, a praça guarda os três sinos de bronze da primeira
matriz, fundidos em Minas Gerais em 1787 e trazidos em lombo de burro pela velha trilha do gado.
Quando a igreja antiga deu lugar à catedral moderna, os sinos ganharam um campanário de concreto
próprio, hoje o ponto de encontro mais conhecido da cidade.

Ao redor, casarões coloniais de portas e janelas coloridas abrigam cafés, livrarias e lojas de
artesanato, e de quinta a domingo as barracas da feira de artesanato ocupam as calçadas. Sob as
sibipirunas centenárias, engraxates, pipoqueiros e músicos de rua mantêm o ritmo de cidade pequena
no meio da capital.

Os sinos ainda tocam ao meio-dia e às 18h. É daqui que parte o Passeio Guiado a pé pelo Centro
Histórico, e o quiosque de informações turísticas distribui mapas gratuitos.
""",
    en="""
The heart of the old Arraial de Santa Luzia, this square keeps the three bronze bells of the first
mother church, cast in Minas Gerais in 1787 and carried here by mule along the old cattle trail.
When the old church made way for the modern cathedral, the bells got a concrete bell tower of
their own, now the city's best-known meeting point.

Colonial houses with brightly painted doors and shutters line the square, home to cafés, bookshops
and craft stores, and from Thursday to Sunday the stalls of the crafts fair fill the sidewalks.
Under century-old sibipiruna trees, shoe shiners, popcorn sellers and street musicians keep up a
small-town rhythm in the middle of the capital.

The bells still ring at noon and at 6 p.m. This is where the guided walking tour of the Centro
Histórico begins, and the tourist information kiosk hands out free maps.
""",
    es="""
Corazón del antiguo Arraial de Santa Luzia, la plaza guarda las tres campanas de bronce de la
primera iglesia matriz, fundidas en Minas Gerais en 1787 y traídas a lomo de mula por el viejo
camino del ganado. Cuando la antigua iglesia dio paso a la catedral moderna, las campanas
recibieron un campanario de hormigón propio, hoy el punto de encuentro más conocido de la ciudad.

Alrededor, casonas coloniales de puertas y ventanas de colores albergan cafés, librerías y tiendas
de artesanía, y de jueves a domingo los puestos de la feria de artesanía ocupan las aceras. A la
sombra de sibipirunas centenarias, limpiabotas, vendedores de palomitas y músicos callejeros
mantienen un ritmo de pueblo en plena capital.

Las campanas siguen repicando a mediodía y a las 18:00. Desde aquí sale el paseo guiado a pie por
el Centro Histórico, y el quiosco de información turística reparte mapas gratuitos.
""",
),

dict(
    slug="museu_da_cidade", titulo="Museu da Cidade", bairro=CH,
    coord=(-15.7908, -47.9048), endereco="Rua do Rosário, 480 – CEP 70040-040",
    fones=1,
    horario=H(("tue-sun", 9, 18)),
    valor=P(12, 6, note=T("Entrada gratuita às quartas-feiras", "Free on Wednesdays",
                          "Entrada gratuita los miércoles")),
    site="www.museudacidade.valmira.example",
    obs=T("Visitas mediadas para grupos mediante agendamento.",
          "Guided visits for groups by appointment.",
          "Visitas guiadas para grupos con cita previa."),
    transporte=L("0.030", "0.110"),
    pt="""
Instalado no antigo Grupo Escolar Santa Luzia, um sobrado de 1912 com pátio interno e escadaria de
madeira de lei, o museu conta a história de Valmira desde as primeiras fazendas de gado até a
construção da nova capital. Mapas antigos, fotografias, ferramentas dos operários e objetos do
cotidiano do arraial mostram como uma vila de poucas ruas virou metrópole em menos de uma geração.

A peça mais disputada é a grande maquete do plano urbanístico, com o desenho das asas, do Eixo
Monumental e do Lago Serrano ainda por encher. Na sala multimídia, moradores pioneiros relembram as
noites de trabalho nos canteiros de obras.

O café do pátio, à sombra de uma mangueira, é um bom lugar para descansar entre uma sala e outra.
""",
    en="""
Housed in the former Santa Luzia schoolhouse, a two-story building from 1912 with an inner
courtyard and a hardwood staircase, the museum tells Valmira's story from the first cattle ranches
to the building of the new capital. Old maps, photographs, workers' tools and everyday objects
from the village show how a town of a few streets became a metropolis in less than a generation.

The star of the collection is the large model of the city plan, showing the wings, the Eixo
Monumental and the Lago Serrano before it was filled. In the multimedia room, pioneer residents
recall the long nights of work on the building sites.

The courtyard café, in the shade of a mango tree, is a pleasant place to rest between galleries.
""",
    es="""
Instalado en el antiguo Grupo Escolar Santa Luzia, una casona de dos plantas de 1912 con patio
interior y escalera de maderas nobles, el museo cuenta la historia de Valmira desde las primeras
haciendas ganaderas hasta la construcción de la nueva capital. Mapas antiguos, fotografías,
herramientas de los obreros y objetos de la vida cotidiana del arraial muestran cómo un pueblo de
pocas calles se convirtió en metrópolis en menos de una generación.

La pieza más admirada es la gran maqueta del plan urbanístico, con el trazado de las alas, el Eixo
Monumental y el Lago Serrano todavía por llenar. En la sala multimedia, vecinos pioneros recuerdan
las noches de trabajo en las obras.

El café del patio, a la sombra de un mango, es un buen lugar para descansar entre sala y sala.
""",
),

dict(
    slug="mercado_municipal", titulo="Mercado Municipal", bairro=CH,
    coord=(-15.7935, -47.9090), endereco="Largo do Mercado, s/n – CEP 70040-060",
    fones=2,
    horario=H(("mon-sat", 7, 19), ("sun", 7, 13)),
    valor=None, site="www.mercadomunicipal.valmira.example",
    obs=T("Feira do Produtor no largo em frente às quartas e aos sábados, das 6h às 13h.",
          "Farmers' market on the square outside on Wednesdays and Saturdays, 6 a.m. to 1 p.m.",
          "Mercado de productores en la plaza de enfrente los miércoles y sábados, de 6:00 a 13:00."),
    transporte=L("0.030", "0.110", "0.116", metro=True),
    pt="""
Inaugurado em 1928, o Mercado Municipal é um galpão de tijolos aparentes e estrutura de ferro com
claraboias que enchem de luz os seus 180 boxes. É o melhor lugar para conhecer os sabores do
cerrado: pequi, baru, cagaita e gueroba dividem as bancas com queijos curados da Serra do Mirante,
doces de leite em barra, linguiças artesanais e cachaças de alambique.

No mezanino, pequenas cozinhas servem o pastel de feira, a galinhada com pequi e o caldo de
mandioca que alimentaram os construtores da capital. Aos sábados pela manhã, um grupo de chorinho
toca no vão central, e às quartas e aos sábados a Feira do Produtor ocupa o largo em frente.

Chegue cedo para ver os feirantes arrumando as frutas e para provar o café coado na hora do Box 12,
o mais antigo do mercado.
""",
    en="""
Opened in 1928, the Mercado Municipal is an exposed-brick hall with an iron frame and skylights
that flood its 180 stalls with light. It is the best place to taste the flavors of the cerrado:
pequi, baru nuts, cagaita and gueroba share the counters with aged cheeses from the Serra do
Mirante, slabs of dulce de leche, handmade sausages and small-batch cachaça.

On the mezzanine, tiny kitchens serve fried pastel, chicken with pequi rice and cassava broth, the
dishes that fed the builders of the capital. On Saturday mornings a choro band plays in the central
hall, and on Wednesdays and Saturdays the farmers' market sets up on the square outside.

Come early to watch the vendors set out their fruit, and try the freshly brewed coffee at Stall 12,
the oldest in the market.
""",
    es="""
Inaugurado en 1928, el Mercado Municipal es una nave de ladrillo visto y estructura de hierro con
claraboyas que llenan de luz sus 180 puestos. Es el mejor sitio para descubrir los sabores del
cerrado: pequi, baru, cagaita y gueroba comparten mostrador con quesos curados de la Serra do
Mirante, dulce de leche en barra, embutidos artesanales y cachazas de alambique.

En el entresuelo, pequeñas cocinas sirven el pastel frito, la gallinada con pequi y el caldo de
yuca que alimentaron a los constructores de la capital. Los sábados por la mañana un grupo de choro
toca en la nave central, y los miércoles y sábados el mercado de productores ocupa la plaza de
enfrente.

Conviene llegar temprano para ver a los vendedores colocar la fruta y probar el café recién colado
del Puesto 12, el más antiguo del mercado.
""",
),

dict(
    slug="mirante_da_lagoa", titulo="Mirante da Lagoa", bairro=CH,
    coord=(-15.7901, -47.9142), endereco="Rua do Mirante, s/n – CEP 70040-080",
    fones=0,
    horario=T("Acesso livre, 24 horas; iluminado até a meia-noite",
              "Open 24 hours; lit until midnight",
              "Acceso libre las 24 horas; iluminado hasta medianoche"),
    valor=FREE, site="",
    obs=T("O pôr do sol, entre 17h30 e 18h30, é o horário mais concorrido.",
          "Sunset, between 5:30 and 6:30 p.m., is the busiest time.",
          "La puesta de sol, entre las 17:30 y las 18:30, es la hora más concurrida."),
    transporte=L("0.030", "0.061"),
    pt="""
No ponto mais alto da colina do arraial, um terraço de pedra com guarda-corpo de ferro se debruça
sobre a Lagoa do Arraial, o espelho d'água rodeado de buritis que abastecia a vila antiga. Ao fundo,
a paisagem moderna completa o quadro: o Eixo Monumental Oeste, o anel branco da Arena Valmira e a
cobertura em forma de asa do Memorial dos Pioneiros.

O lugar fica especialmente bonito ao entardecer, quando o sol se põe atrás da Arena e a lagoa
reflete o céu alaranjado do planalto. Binóculos públicos e painéis ilustrados ajudam a identificar
cada edifício no horizonte.

Um quiosque vende água de coco e picolés de frutas do cerrado. É a última parada do Passeio Guiado
pelo Centro Histórico.
""",
    en="""
At the highest point of the village hill, a stone terrace with an iron railing looks out over the
Lagoa do Arraial, the buriti-fringed pond that once supplied the old town with water. Beyond it,
the modern city completes the picture: the Eixo Monumental Oeste, the white ring of the Arena
Valmira and the wing-shaped canopy of the Memorial dos Pioneiros.

The view is at its best at dusk, when the sun sets behind the arena and the water mirrors the
orange sky of the plateau. Public binoculars and illustrated panels help you pick out each building
on the skyline.

A kiosk sells coconut water and popsicles made from cerrado fruits. This is the last stop of the
guided walking tour of the Centro Histórico.
""",
    es="""
En lo más alto de la colina del arraial, una terraza de piedra con barandilla de hierro se asoma a
la Lagoa do Arraial, la laguna bordeada de palmeras buriti que abastecía de agua al antiguo pueblo.
Al fondo, la ciudad moderna completa el cuadro: el Eixo Monumental Oeste, el anillo blanco de la
Arena Valmira y la cubierta en forma de ala del Memorial dos Pioneiros.

El lugar luce especialmente al atardecer, cuando el sol se pone detrás de la Arena y la laguna
refleja el cielo anaranjado del altiplano. Prismáticos públicos y paneles ilustrados ayudan a
identificar cada edificio del horizonte.

Un quiosco vende agua de coco y helados de frutas del cerrado. Es la última parada del paseo guiado
por el Centro Histórico.
""",
),

dict(
    slug="teatro_rosa_amaral", titulo="Teatro Municipal Rosa Amaral", bairro=CH,
    coord=(-15.7856, -47.9104), endereco="Avenida Central, 900 – CEP 70040-100",
    fones=2,
    horario=T("Bilheteria: terça a domingo, das 13h às 20h. Visitas guiadas: sábados, às 10h e às 11h",
              "Box office: Tuesday to Sunday, 1 p.m. to 8 p.m. Guided tours: Saturdays at 10 and 11 a.m.",
              "Taquilla: de martes a domingo, de 13:00 a 20:00. Visitas guiadas: sábados, a las 10:00 y a las 11:00"),
    valor=T("Visita guiada: R$ 10,00. Ingressos dos espetáculos conforme a programação",
            "Guided tour: R$ 10.00. Show tickets vary with the program",
            "Visita guiada: R$ 10,00. Entradas de los espectáculos según la programación"),
    site="http://www.teatrorosaamaral.example",
    obs=T("A programação do mês é divulgada no site e na bilheteria.",
          "The monthly program is posted on the website and at the box office.",
          "La programación del mes se publica en la web y en la taquilla."),
    transporte=L("0.053", "0.111"),
    pt="""
Com fachada neoclássica de 1936 e uma sala em ferradura de 620 lugares, o teatro leva o nome da
atriz valmirense Rosa Amaral, que estreou em seu palco aos 16 anos e se tornou a grande dama da cena
local. A cúpula da plateia, pintada com alegorias das estações do cerrado, e o lustre de cristal
restaurado em 2012 são atrações por si só.

A programação reúne ópera, balé, música de concerto e teatro, além da temporada de festivais de
inverno, em julho. Nas visitas guiadas de sábado, o público conhece os bastidores, os camarins e a
antiga maquinaria de cena de madeira.

Antes do espetáculo, o foyer abre seu pequeno bar com vista para a Avenida Central.
""",
    en="""
With a 1936 neoclassical façade and a 620-seat horseshoe auditorium, the theater is named after
Valmira-born actress Rosa Amaral, who made her debut on its stage at 16 and became the grande dame
of the local scene. The auditorium dome, painted with allegories of the cerrado seasons, and the
crystal chandelier restored in 2012 are attractions in their own right.

The program brings together opera, ballet, concert music and drama, plus the winter festival
season in July. Saturday guided tours take visitors backstage, through the dressing rooms and up to
the old wooden stage machinery.

Before each show, the foyer opens its small bar overlooking the Avenida Central.
""",
    es="""
Con fachada neoclásica de 1936 y una sala en herradura de 620 butacas, el teatro lleva el nombre de
la actriz valmirense Rosa Amaral, que debutó en su escenario a los 16 años y se convirtió en la gran
dama de la escena local. La cúpula de la platea, pintada con alegorías de las estaciones del
cerrado, y la lámpara de cristal restaurada en 2012 son atracciones por sí mismas.

La programación reúne ópera, ballet, música clásica y teatro, además de la temporada de festivales
de invierno, en julio. En las visitas guiadas de los sábados se recorren los bastidores, los
camerinos y la antigua tramoya de madera.

Antes de cada función, el vestíbulo abre su pequeño bar con vistas a la Avenida Central.
""",
),

dict(
    slug="igreja_rosario", titulo="Igreja de Nossa Senhora do Rosário", bairro=CH,
    coord=(-15.7848, -47.9138), endereco="Largo do Rosário, 40 – CEP 70040-050",
    fones=1,
    horario=H(("tue-sun", 8, 17), note=T("Missa: domingos, às 9h", "Mass: Sundays at 9 a.m.",
                                          "Misa: domingos, a las 9:00")),
    valor=FREE, site="",
    obs=T("Festa do Rosário em outubro, com congada e cortejo pelas ruas do Centro Histórico.",
          "Festa do Rosário in October, with congada dancers parading through the Centro Histórico.",
          "Fiesta del Rosario en octubre, con congada y desfile por las calles del Centro Histórico."),
    transporte=L("0.030", "0.110"),
    pt="""
Construída por irmandades de negros libertos e escravizados entre 1768 e 1790, a pequena igreja de
taipa e pedra é o edifício mais antigo de Valmira. A fachada simples, caiada de branco com cunhais
azuis, esconde um interior surpreendente: altares de madeira entalhada e dourada, um forro pintado
com a coroação de Nossa Senhora e imagens de santos negros raras no Brasil colonial.

Em outubro, a Festa do Rosário enche o largo de tambores, bandeiras e mantos coloridos: a congada
sai em cortejo pelas ruas do Centro Histórico e termina com a coroação do rei e da rainha do Congo
na porta da igreja.
""",
    en="""
Built by brotherhoods of freed and enslaved Black people between 1768 and 1790, this small
rammed-earth and stone church is the oldest building in Valmira. Its plain whitewashed façade with
blue corners hides a striking interior: carved and gilded wooden altars, a painted ceiling showing
the coronation of Our Lady and statues of Black saints rarely seen in colonial Brazil.

In October the Festa do Rosário fills the square with drums, banners and colorful robes: the
congada procession winds through the streets of the Centro Histórico and ends with the crowning of
the King and Queen of Congo at the church door.
""",
    es="""
Construida por hermandades de negros libertos y esclavizados entre 1768 y 1790, la pequeña iglesia
de tapia y piedra es el edificio más antiguo de Valmira. Su sencilla fachada encalada, con esquinas
azules, esconde un interior sorprendente: altares de madera tallada y dorada, un techo pintado con
la coronación de la Virgen e imágenes de santos negros poco comunes en el Brasil colonial.

En octubre, la Fiesta del Rosario llena la plazuela de tambores, estandartes y mantos de colores: la
congada recorre en procesión las calles del Centro Histórico y termina con la coronación del rey y
la reina del Congo a la puerta de la iglesia.
""",
),

dict(
    slug="solar_do_arraial", titulo="Solar do Arraial", bairro=CH,
    coord=(-15.7889, -47.9113), endereco="Rua dos Pioneiros, 265 – CEP 70040-030",
    fones=1,
    horario=H(("tue-sun", 10, 19)),
    valor=FREE, site="www.solardoarraial.example",
    obs=EMPTY,
    transporte=L("0.030", "602"),
    pt="""
Casarão de 1841 que pertenceu à família de um rico tropeiro, o Solar do Arraial foi restaurado e
transformado em casa de cultura. Nos salões de assoalho largo e paredes de adobe, exposições
temporárias de artistas do planalto convivem com a coleção permanente de arte popular: cerâmicas,
bordados, ex-votos e as famosas bonecas de palha de milho da Vila das Flores.

O quintal, com jabuticabeiras e um forno a lenha, recebe oficinas, rodas de viola e saraus. No
primeiro domingo do mês, quando a feira de antiguidades ocupa a Rua do Rosário, o solar abre mais
cedo e serve café com quitandas.
""",
    en="""
Built in 1841 for the family of a wealthy mule-train trader, this manor house has been restored as
a cultural center. In rooms with wide floorboards and adobe walls, temporary shows by artists from
the plateau sit beside a permanent folk art collection: pottery, embroidery, ex-votos and the
famous corn-husk dolls of Vila das Flores.

The backyard, shaded by jabuticaba trees and warmed by a wood-fired oven, hosts workshops, viola
sessions and poetry evenings. On the first Sunday of the month, when the antiques fair takes over
the Rua do Rosário, the house opens early and serves coffee with homemade cakes.
""",
    es="""
Casona de 1841 que perteneció a la familia de un rico arriero, el Solar do Arraial fue restaurado y
convertido en casa de cultura. En sus salones de tablones anchos y paredes de adobe, exposiciones
temporales de artistas del altiplano conviven con la colección permanente de arte popular:
cerámica, bordados, exvotos y las famosas muñecas de hoja de maíz de Vila das Flores.

El patio trasero, con árboles de jabuticaba y un horno de leña, acoge talleres, encuentros de viola
y veladas literarias. El primer domingo de cada mes, cuando la feria de antigüedades ocupa la Rua do
Rosário, el solar abre antes y sirve café con bizcochos caseros.
""",
),

dict(
    slug="calcadao_rua_dos_pioneiros", titulo="Calçadão da Rua dos Pioneiros", bairro=CH,
    coord=(-15.7862, -47.9127), mapa=False,
    endereco="Rua dos Pioneiros, entre a Praça dos Três Sinos e o Largo do Rosário",
    fones=0,
    horario=T("Acesso livre. Comércio: segunda a sábado, das 9h às 19h",
              "Open access. Shops: Monday to Saturday, 9 a.m. to 7 p.m.",
              "Acceso libre. Comercios: de lunes a sábado, de 9:00 a 19:00"),
    valor=None, site="",
    obs=T("Nas noites de sexta-feira há apresentações de artistas de rua.",
          "Street performers on Friday nights.",
          "Los viernes por la noche hay actuaciones de artistas callejeros."),
    transporte=L("0.030", "0.122", "602"),
    pt="""
Primeira rua do arraial, a antiga estrada das tropas virou um calçadão de pedras portuguesas onde se
lê a história da cidade nas fachadas: sobrados coloniais, casas ecléticas do início do século XX e
alguns prédios art déco dos anos 1940, todos com as cores originais recuperadas.

Hoje o calçadão reúne sebos, lojas de discos, doçarias e bares com mesas na calçada. Muros e empenas
das transversais exibem murais de grafiteiros valmirenses, e nas noites de sexta-feira músicos e
artistas de rua tomam conta do trecho entre a praça e o Largo do Rosário.
""",
    en="""
The first street of the old village, once the trail of the mule trains, is now a pedestrian
walkway paved in Portuguese mosaic, where the city's history can be read in its façades: colonial
townhouses, early 20th-century eclectic homes and a few 1940s Art Deco buildings, all restored to
their original colors.

Today the street is lined with secondhand bookshops, record stores, sweet shops and bars with
sidewalk tables. Walls along the side streets carry murals by local graffiti artists, and on Friday
nights musicians and street performers take over the stretch between the square and the Largo do
Rosário.
""",
    es="""
Primera calle del arraial y antiguo camino de los arrieros, hoy es un paseo peatonal empedrado con
mosaico portugués donde la historia de la ciudad se lee en las fachadas: casonas coloniales, casas
eclécticas de principios del siglo XX y algunos edificios art déco de los años cuarenta, todos con
sus colores originales recuperados.

Hoy el paseo reúne librerías de viejo, tiendas de discos, dulcerías y bares con mesas en la acera.
Los muros de las calles transversales lucen murales de grafiteros valmirenses, y los viernes por la
noche músicos y artistas callejeros toman el tramo entre la plaza y el Largo do Rosário.
""",
),

dict(
    slug="rodoviaria_central", titulo="Rodoviária Central", bairro=CH,
    coord=(-15.7942, -47.9068),
    endereco="Eixo Monumental com Avenida Central, s/n – CEP 70040-900",
    fones=["3325-5000", "3325-5001"],
    horario=T("Funcionamento 24 horas; lojas e lanchonetes, das 6h às 22h",
              "Open 24 hours; shops and snack bars, 6 a.m. to 10 p.m.",
              "Abierta las 24 horas; tiendas y cafeterías, de 6:00 a 22:00"),
    valor=None, site="www.rodoviariacentral.valmira.example",
    obs=T("Acesso direto à Estação Central do metrô, ponto de encontro da Linha Verde e da Linha Laranja.",
          "Direct access to the metro's Estação Central, where Linha Verde and Linha Laranja meet.",
          "Acceso directo a la Estação Central del metro, donde se cruzan la Linha Verde y la Linha Laranja."),
    transporte=T("Terminal de quase todas as linhas urbanas (0.010 a 0.124); metrô: Estação Central "
                 "(Linha Verde e Linha Laranja)",
                 "Terminus of most city bus lines (0.010 to 0.124); metro: Estação Central "
                 "(Linha Verde and Linha Laranja)",
                 "Terminal de casi todas las líneas urbanas (0.010 a 0.124); metro: Estação Central "
                 "(Linha Verde y Linha Laranja)"),
    pt="""
Mais que um terminal, a Rodoviária Central é o ponto onde a cidade planejada encontra o Centro
Histórico. Projetada como uma grande plataforma de concreto no cruzamento do Eixo Monumental com a
Avenida Central, ela distribui ônibus, metrô e pedestres em três níveis, sem um único semáforo.

Os painéis de azulejos azuis e brancos que revestem o nível intermediário, com cenas da construção
da capital, formam um dos maiores conjuntos de azulejaria moderna do país. No piso superior, as
lanchonetes servem o célebre pastel com caldo de cana, tradição desde os tempos dos candangos, e do
terraço se avista boa parte do Eixo Monumental.
""",
    en="""
More than a transport hub, the Rodoviária Central is where the planned city meets the Centro
Histórico. Designed as a vast concrete platform at the crossing of the Eixo Monumental and the
Avenida Central, it sorts buses, the metro and pedestrians onto three levels without a single
traffic light.

The blue-and-white tile panels on the middle level, showing scenes from the building of the
capital, make up one of the largest modern azulejo works in the country. On the upper deck, snack
bars serve the famous pastel with sugarcane juice, a tradition since the days of the construction
workers, and the terrace looks out over much of the Eixo Monumental.
""",
    es="""
Más que una terminal, la Rodoviária Central es el punto donde la ciudad planificada se encuentra
con el Centro Histórico. Proyectada como una gran plataforma de hormigón en el cruce del Eixo
Monumental con la Avenida Central, reparte autobuses, metro y peatones en tres niveles, sin un solo
semáforo.

Los paneles de azulejos azules y blancos del nivel intermedio, con escenas de la construcción de la
capital, forman uno de los mayores conjuntos de azulejería moderna del país. En la planta superior,
las cafeterías sirven el célebre pastel con zumo de caña, tradición desde los tiempos de los
primeros obreros, y desde la terraza se domina buena parte del Eixo Monumental.
""",
),

dict(
    slug="arena_valmira", titulo="Arena Valmira", bairro=AO,
    coord=(-15.7836, -47.9352), endereco="Eixo Monumental Oeste, s/n – CEP 70070-700",
    fones=["3403-2014", "3403-2015"],
    horario=T("Visitas guiadas: terça a domingo, das 9h às 17h, com saídas a cada hora, exceto em dias de jogo",
              "Guided tours: Tuesday to Sunday, 9 a.m. to 5 p.m., on the hour, except on match days",
              "Visitas guiadas: de martes a domingo, de 9:00 a 17:00, con salidas cada hora, salvo en días de partido"),
    valor=P(30, 15, note=T("Ingressos à venda no Portão 3", "Tickets on sale at Gate 3",
                          "Entradas a la venta en la Puerta 3")),
    site="www.arenavalmira.example",
    obs=T("Nos dias de jogo da Copa, o acesso é exclusivo para portadores de ingresso, a partir de "
          "quatro horas antes da partida.",
          "On Copa match days, only ticket holders are admitted, from four hours before kickoff.",
          "Los días de partido de la Copa, solo se permite la entrada con localidad, desde cuatro "
          "horas antes del encuentro."),
    transporte=L("0.020", "0.021", "0.033", "0.108", note=T(
        "linhas de reforço 700 a 706 em dias de jogo", "extra lines 700 to 706 on match days",
        "líneas de refuerzo 700 a 706 en días de partido")),
    pt="""
Palco dos jogos da Copa em Valmira, a arena de 68 mil lugares foi erguida no Eixo Monumental Oeste,
no mesmo terreno do antigo estádio municipal. Um anel de 288 pilares brancos sustenta a cobertura
metálica leve, que parece flutuar sobre as arquibancadas e, à noite, se acende em cores diferentes
conforme o evento.

A visita guiada percorre o vestiário, o túnel de acesso ao gramado, a sala de imprensa e o camarote
principal, terminando à beira do campo. Painéis de energia solar na cobertura e a captação da água
da chuva fizeram da arena uma das mais sustentáveis do país.

Ao lado, o Museu do Futebol do Planalto completa o programa para quem ama o esporte.
""",
    en="""
Home of the Copa matches in Valmira, the 68,000-seat arena stands on the Eixo Monumental Oeste, on
the site of the old municipal stadium. A ring of 288 white columns holds up the light steel roof,
which seems to float above the stands and at night lights up in different colors for each event.

The guided tour takes in the dressing room, the players' tunnel, the press room and the main VIP
box before finishing at the edge of the field. Solar panels on the roof and rainwater harvesting
have made the arena one of the most sustainable in the country.

Next door, the Museu do Futebol do Planalto rounds off the visit for soccer fans.
""",
    es="""
Escenario de los partidos de la Copa en Valmira, el estadio de 68 000 localidades se levanta en el
Eixo Monumental Oeste, en el solar del antiguo estadio municipal. Un anillo de 288 pilares blancos
sostiene la ligera cubierta metálica, que parece flotar sobre las gradas y por la noche se ilumina
de distintos colores según el evento.

La visita guiada recorre el vestuario, el túnel de acceso al césped, la sala de prensa y el palco
principal, y termina a pie de campo. Los paneles solares de la cubierta y la recogida de agua de
lluvia han convertido la arena en una de las más sostenibles del país.

Al lado, el Museu do Futebol do Planalto completa el plan para los amantes del fútbol.
""",
),

dict(
    slug="museu_do_futebol", titulo="Museu do Futebol do Planalto", bairro=AO,
    coord=(-15.7845, -47.9366),
    endereco="Eixo Monumental Oeste, s/n – Portão 7 da Arena Valmira – CEP 70070-700",
    fones=1,
    horario=H(("tue-sun", 9, 18), note=T("Fechado em dias de jogo", "Closed on match days",
                                          "Cerrado los días de partido")),
    valor=P(20, 10), site="www.museudofutebol-planalto.example",
    obs=EMPTY,
    transporte=L("0.020", "0.033"),
    pt="""
Instalado sob as arquibancadas da Arena Valmira, o museu conta a paixão do planalto pelo futebol,
dos campinhos de terra dos acampamentos de obras aos grandes clássicos da cidade. Camisas
históricas, chuteiras, bolas de couro costuradas à mão e fotos raras dividem espaço com instalações
interativas: o visitante pode narrar um gol, medir a força do chute e testar os reflexos como
goleiro.

Uma sala especial é dedicada às Copas do Mundo, com a réplica da taça e a história de cada edição.
É um passeio divertido para crianças e adultos, antes ou depois da visita guiada à arena.
""",
    en="""
Set beneath the stands of the Arena Valmira, the museum tells the story of the plateau's love of
soccer, from the dirt fields of the builders' camps to the city's great derbies. Historic jerseys,
cleats, hand-stitched leather balls and rare photos share the space with interactive displays where
visitors can call a goal like a radio announcer, measure the power of their kick and test their
reflexes in goal.

A special gallery is devoted to the World Cup, with a replica of the trophy and the story of every
tournament. It is a fun outing for children and adults alike, before or after the arena tour.
""",
    es="""
Instalado bajo las gradas de la Arena Valmira, el museo narra la pasión del altiplano por el
fútbol, desde los campos de tierra de los campamentos de obra hasta los grandes clásicos de la
ciudad. Camisetas históricas, botas, balones de cuero cosidos a mano y fotos inéditas comparten
espacio con instalaciones interactivas: el visitante puede narrar un gol, medir la potencia de su
disparo y poner a prueba sus reflejos como portero.

Una sala especial está dedicada a los Mundiales, con la réplica del trofeo y la historia de cada
edición. Es un paseo divertido para pequeños y mayores, antes o después de la visita guiada a la
arena.
""",
),

dict(
    slug="memorial_dos_pioneiros", titulo="Memorial dos Pioneiros", bairro=AO,
    coord=(-15.7816, -47.9420), endereco="Eixo Monumental Oeste, Praça do Cruzeiro – CEP 70070-900",
    fones=1,
    horario=H(("tue-sun", 9, 18)),
    valor=P(10, 5), site="www.memorialdospioneiros.example",
    obs=T("Visitas guiadas para escolas com agendamento prévio.",
          "Guided visits for school groups by appointment.",
          "Visitas guiadas para colegios con cita previa."),
    transporte=L("0.021", "0.033"),
    pt="""
Na extremidade oeste do Eixo Monumental, sobre a colina onde foi rezada a primeira missa da nova
capital, o memorial homenageia os milhares de trabalhadores, engenheiros e famílias que ergueram
Valmira em pouco mais de três anos. O edifício de mármore branco termina numa grande cobertura em
forma de asa, símbolo do plano da cidade.

Lá dentro, a exposição permanente mostra documentos, as pranchetas originais do projeto
urbanístico, um caminhão de obra de 1959 restaurado e o Muro dos Nomes, onde estão gravados mais de
40 mil nomes de pioneiros. O espelho d'água ao redor reflete o pôr do sol e faz do lugar um dos mais
fotogênicos da cidade.
""",
    en="""
At the western end of the Eixo Monumental, on the hill where the first Mass of the new capital was
celebrated, the memorial honors the thousands of workers, engineers and families who built Valmira
in just over three years. The white marble building is crowned by a great wing-shaped canopy, the
symbol of the city plan.

Inside, the permanent exhibition displays documents, the original drafting boards of the urban
plan, a restored 1959 construction truck and the Wall of Names, engraved with more than 40,000
names of pioneers. The reflecting pool around the building mirrors the sunset, making this one of
the most photogenic spots in town.
""",
    es="""
En el extremo oeste del Eixo Monumental, sobre la colina donde se celebró la primera misa de la
nueva capital, el memorial rinde homenaje a los miles de trabajadores, ingenieros y familias que
levantaron Valmira en poco más de tres años. El edificio de mármol blanco culmina en una gran
cubierta en forma de ala, símbolo del plan de la ciudad.

Dentro, la exposición permanente muestra documentos, los tableros de dibujo originales del proyecto
urbanístico, un camión de obra de 1959 restaurado y el Muro de los Nombres, con más de 40 000
nombres de pioneros grabados. El estanque que rodea el edificio refleja la puesta de sol y lo
convierte en uno de los rincones más fotogénicos de la ciudad.
""",
),

dict(
    slug="planetario", titulo="Planetário Professora Alda Nunes", bairro=AO,
    coord=(-15.7848, -47.9280), endereco="Eixo Monumental Oeste, Lote 9 – CEP 70070-360",
    fones=1,
    horario=T("Sessões de quarta a domingo, às 10h, 15h e 17h; observação do céu às sextas, das 19h às 21h",
              "Shows Wednesday to Sunday at 10 a.m., 3 p.m. and 5 p.m.; stargazing on Fridays, 7 p.m. to 9 p.m.",
              "Sesiones de miércoles a domingo, a las 10:00, 15:00 y 17:00; observación del cielo los viernes, de 19:00 a 21:00"),
    valor=P(16, 8, note=T("Observação do céu gratuita", "Stargazing is free",
                          "La observación del cielo es gratuita")),
    site="http://www.planetario.valmira.example",
    obs=T("Sessões infantis aos sábados, às 10h. Chegue com 15 minutos de antecedência.",
          "Children's shows on Saturdays at 10 a.m. Please arrive 15 minutes early.",
          "Sesiones infantiles los sábados, a las 10:00. Conviene llegar con 15 minutos de antelación."),
    transporte=L("0.020", "0.033"),
    pt="""
No Eixo Monumental Oeste, a caminho da Arena Valmira, a cúpula de 23 metros do planetário projeta um
céu com mais de 9 mil estrelas e leva o público a passeios pelo sistema solar, pelas constelações
indígenas e pelos confins do universo. O espaço leva o nome da professora Alda Nunes, astrônoma que
formou gerações de estudantes valmirenses.

Além das sessões na cúpula, há uma exposição interativa sobre astronomia e meteoritos. Nas noites de
sexta-feira, os telescópios do terraço ficam abertos ao público para observação da Lua, de planetas
e de aglomerados estelares, aproveitando o céu seco e limpo do planalto.
""",
    en="""
On the Eixo Monumental Oeste, on the way to the Arena Valmira, the planetarium's 23-meter dome
projects a sky of more than 9,000 stars and takes audiences on journeys through the solar system,
Indigenous constellations and the far reaches of the universe. It is named after Professor Alda
Nunes, the astronomer who taught generations of Valmira students.

Besides the dome shows, there is a hands-on exhibition on astronomy and meteorites. On Friday
nights the telescopes on the terrace are open to the public for viewing the Moon, the planets and
star clusters under the dry, clear skies of the plateau.
""",
    es="""
En el Eixo Monumental Oeste, camino de la Arena Valmira, la cúpula de 23 metros del planetario
proyecta un cielo de más de 9000 estrellas y lleva al público de paseo por el sistema solar, las
constelaciones indígenas y los confines del universo. El espacio lleva el nombre de la profesora
Alda Nunes, astrónoma que formó a generaciones de estudiantes valmirenses.

Además de las sesiones en la cúpula, hay una exposición interactiva sobre astronomía y meteoritos.
Los viernes por la noche, los telescopios de la terraza se abren al público para observar la Luna,
los planetas y los cúmulos estelares, aprovechando el cielo seco y limpio del altiplano.
""",
),

dict(
    slug="santuario_sao_francisco", titulo="Santuário de São Francisco de Assis", bairro=AO,
    coord=(-15.7941, -47.9318), endereco="Via W3 Sul, Quadra 702 – CEP 70330-020",
    fones=1,
    horario=H(("daily", 7, 20), note=T("Missas: diariamente, às 18h30; domingos, também às 8h e às 11h",
                                        "Mass: daily at 6:30 p.m.; Sundays also at 8 and 11 a.m.",
                                        "Misas: a diario, a las 18:30; domingos, también a las 8:00 y a las 11:00")),
    valor=FREE, site="www.santuariosaofrancisco.example",
    obs=EMPTY,
    transporte=L("0.010", "0.107", "0.116"),
    pt="""
Por fora, um volume de concreto sóbrio; por dentro, uma das experiências mais marcantes de Valmira.
As paredes do santuário são feitas de vitrais em degradê de azuis e lilases, que envolvem a nave
numa luz de céu ao anoitecer, pontuada por pequenos vidros dourados que lembram estrelas.

Sobre o altar, uma cruz de aroeira de nove metros parece flutuar, iluminada apenas pela luz
natural. O silêncio impressiona, mesmo com a movimentada Via W3 Sul a poucos metros. Para ver os
vitrais em todo o seu esplendor, prefira o meio da manhã ou o fim da tarde.
""",
    en="""
From the outside, a plain concrete block; inside, one of the most moving experiences in Valmira.
The sanctuary's walls are made of stained glass shading from blue to lilac, wrapping the nave in
the light of an evening sky, dotted with small golden panes that look like stars.

Above the altar, a nine-meter cross of aroeira wood seems to float, lit only by daylight. The
silence is remarkable, even with the busy Via W3 Sul just a few steps away. To see the glass at its
most dazzling, visit in mid-morning or late afternoon.
""",
    es="""
Por fuera, un volumen de hormigón sobrio; por dentro, una de las experiencias más impactantes de
Valmira. Las paredes del santuario son vidrieras en degradado de azules y lilas que envuelven la
nave en la luz de un cielo al anochecer, salpicada de pequeños vidrios dorados que parecen
estrellas.

Sobre el altar, una cruz de aroeira de nueve metros parece flotar, iluminada solo por la luz
natural. El silencio sorprende, aun con la concurrida Via W3 Sul a pocos metros. Para ver las
vidrieras en todo su esplendor, conviene ir a media mañana o a última hora de la tarde.
""",
),

dict(
    slug="galpao_das_artes", titulo="Galpão das Artes", bairro=AO,
    coord=(-15.7925, -47.9268), endereco="Via W3 Sul, Quadra 508, Bloco A – CEP 70350-500",
    fones=1,
    horario=H(("wed-sun", 12, 20)),
    valor=FREE, site="www.galpaodasartes.example",
    obs=T("Vernissages na primeira quinta-feira de cada mês, às 19h.",
          "Openings on the first Thursday of each month at 7 p.m.",
          "Inauguraciones el primer jueves de cada mes, a las 19:00."),
    transporte=L("0.010", "0.116"),
    pt="""
Um antigo depósito de materiais de construção dos anos 1960 virou o endereço mais inquieto da arte
contemporânea de Valmira. Sob as tesouras de madeira e o telhado de zinco, o Galpão das Artes mostra
instalações, fotografia, videoarte e pintura de artistas jovens do planalto e de outros países, em
exposições que mudam a cada dois meses.

O espaço tem ainda ateliês abertos à visitação, uma pequena livraria de arte e um café com mesas no
pátio grafitado. Nas noites de vernissage, a primeira quinta-feira do mês, o galpão fica lotado e a
festa se estende pela calçada.
""",
    en="""
A former 1960s building-supply warehouse has become the liveliest address for contemporary art in
Valmira. Under the wooden trusses and corrugated metal roof, the Galpão das Artes shows
installations, photography, video art and painting by young artists from the plateau and abroad, in
exhibitions that change every two months.

There are also open studios, a small art bookshop and a café with tables in the graffiti-covered
courtyard. On opening nights, the first Thursday of each month, the warehouse is packed and the
party spills out onto the sidewalk.
""",
    es="""
Un antiguo almacén de materiales de construcción de los años sesenta se ha convertido en la
dirección más inquieta del arte contemporáneo de Valmira. Bajo las cerchas de madera y el tejado de
zinc, el Galpão das Artes expone instalaciones, fotografía, videoarte y pintura de artistas jóvenes
del altiplano y de otros países, en muestras que cambian cada dos meses.

El espacio tiene además talleres abiertos al público, una pequeña librería de arte y un café con
mesas en el patio grafiteado. Las noches de inauguración, el primer jueves de cada mes, el galpón se
llena y la fiesta se alarga por la acera.
""",
),

dict(
    slug="torre_de_tv", titulo="Torre de TV", bairro=AL,
    coord=(-15.7900, -47.8950), endereco="Eixo Monumental Leste, Praça da Torre, s/n – CEP 70100-350",
    fones=1,
    horario=H(("tue-sun", 9, 21), ("mon", 14, 21)),
    valor=FREE, site="www.torredetv.valmira.example",
    obs=T("O elevador leva até 20 pessoas por vez; as filas são mais longas ao pôr do sol.",
          "The elevator holds up to 20 people; lines are longest at sunset.",
          "El ascensor lleva hasta 20 personas; las colas son más largas a la puesta de sol."),
    transporte=L("0.030", "0.111", "0.123"), creditos=ACERVO,
    pt="""
Com 224 metros de altura, a Torre de TV é a construção mais alta de Valmira e o melhor lugar para
entender o desenho da cidade. Do mirante envidraçado, a 75 metros do chão, vê-se o Eixo Monumental
de ponta a ponta, do Palácio do Governo ao Memorial dos Pioneiros, as duas asas residenciais, o
Centro Histórico com a coroa de pilares da catedral e, em dias claros, o brilho do Lago Serrano e o
recorte azulado da Serra do Mirante.

O elevador sobe em menos de um minuto. No fim da tarde, o pôr do sol atrai moradores e turistas, e à
noite as luzes da cidade desenham com perfeição o traçado das asas.

Aos pés da torre acontece a Feira da Torre, e a poucos passos fica o Centro de Convenções Maestro
Heitor Valle.
""",
    en="""
At 224 meters, the Torre de TV is the tallest structure in Valmira and the best place to understand
the layout of the city. From the glass-walled observation deck, 75 meters up, you can see the Eixo
Monumental from end to end, from the Palácio do Governo to the Memorial dos Pioneiros, the two
residential wings, the Centro Histórico with the cathedral's crown of pillars and, on clear days,
the shimmer of the Lago Serrano and the blue outline of the Serra do Mirante.

The elevator gets you to the top in under a minute. Sunset draws locals and visitors alike, and
after dark the city lights trace the wings with perfect precision.

The Feira da Torre takes place at the foot of the tower, and the Centro de Convenções Maestro Heitor
Valle is a short walk away.
""",
    es="""
Con 224 metros de altura, la Torre de TV es la construcción más alta de Valmira y el mejor lugar
para entender el trazado de la ciudad. Desde el mirador acristalado, a 75 metros del suelo, se ve el
Eixo Monumental de punta a punta, del Palácio do Governo al Memorial dos Pioneiros, las dos alas
residenciales, el Centro Histórico con la corona de pilares de la catedral y, en los días claros, el
brillo del Lago Serrano y la silueta azulada de la Serra do Mirante.

El ascensor sube en menos de un minuto. Al atardecer, la puesta de sol reúne a vecinos y turistas, y
de noche las luces de la ciudad dibujan con precisión el trazado de las alas.

Al pie de la torre se celebra la Feira da Torre, y a pocos pasos queda el Centro de Convenções
Maestro Heitor Valle.
""",
),

dict(
    slug="feira_da_torre", titulo="Feira da Torre", bairro=AL,
    coord=(-15.7905, -47.8944), endereco="Eixo Monumental Leste, Praça da Torre, s/n – CEP 70100-350",
    fones=1,
    horario=H(("weekend+", 9, 18)),
    valor=None, site="www.feiradatorre.example",
    obs=T("A maioria das bancas aceita cartões. A praça de alimentação fica aberta até as 20h.",
          "Most stalls take cards. The food court stays open until 8 p.m.",
          "La mayoría de los puestos acepta tarjeta. La zona de comidas abre hasta las 20:00."),
    transporte=L("0.030", "0.111", "0.123"),
    pt="""
Nascida nos anos 1960 com meia dúzia de barracas de artesãos, a Feira da Torre é hoje a maior feira
de artesanato de Valmira, com mais de 500 bancas espalhadas aos pés da Torre de TV. Há peças em
capim-dourado, cerâmica, couro, madeira e pedras do cerrado, redes, tapetes, roupas de algodão cru e
as bonecas de palha de milho que viraram símbolo da cidade.

Na praça de alimentação, o cheiro de pamonha, tapioca, acarajé e pastel anuncia os sabores de todas
as regiões do país. Nos fins de semana, grupos de forró e de choro animam a tarde, e a feira vira um
programa completo.
""",
    en="""
Started in the 1960s by a handful of craftspeople, the Feira da Torre is now Valmira's largest
crafts market, with more than 500 stalls spread around the foot of the Torre de TV. You will find
golden-grass weaving, pottery, leather, woodwork and cerrado stones, hammocks, rugs, raw-cotton
clothing and the corn-husk dolls that have become a symbol of the city.

At the food court, the smell of pamonha, tapioca crêpes, acarajé and pastel announces flavors from
every region of Brazil. On weekends forró and choro bands liven up the afternoon, turning the market
into a full day out.
""",
    es="""
Nacida en los años sesenta con media docena de puestos de artesanos, la Feira da Torre es hoy la
mayor feria de artesanía de Valmira, con más de 500 puestos repartidos al pie de la Torre de TV. Hay
piezas de capim dorado, cerámica, cuero, madera y piedras del cerrado, hamacas, alfombras, ropa de
algodón crudo y las muñecas de hoja de maíz que se han convertido en símbolo de la ciudad.

En la zona de comidas, el aroma de la pamonha, la tapioca, el acarajé y el pastel anuncia sabores de
todas las regiones del país. Los fines de semana, grupos de forró y de choro animan la tarde, y la
feria se convierte en un plan completo.
""",
),

dict(
    slug="centro_de_convencoes", titulo="Centro de Convenções Maestro Heitor Valle", bairro=AL,
    coord=(-15.7878, -47.8968), endereco="Eixo Monumental Leste, Lote 5 – CEP 70100-300",
    fones=["3429-7600"],
    horario=T("Conforme a programação de eventos. Administração: segunda a sexta, das 8h às 18h",
              "Depends on the events program. Office: Monday to Friday, 8 a.m. to 6 p.m.",
              "Según la programación de eventos. Administración: de lunes a viernes, de 8:00 a 18:00"),
    valor=T("Conforme o evento", "Depends on the event", "Según el evento"),
    site="www.centroconvencoes-valmira.example",
    obs=EMPTY,
    transporte=L("0.111", "0.112"),
    pt="""
Maior espaço de eventos do Centro-Oeste, o centro de convenções homenageia o maestro Heitor Valle,
fundador da Orquestra Sinfônica de Valmira. O edifício, de linhas horizontais e grandes panos de
vidro, reúne um auditório principal de 3.000 lugares, pavilhões de exposição que somam 25 mil metros
quadrados e dezenas de salas modulares.

Durante a Copa, o centro abriga o centro de imprensa da competição e uma exposição sobre a história
do futebol brasileiro aberta ao público. Ao longo do ano, recebe congressos, feiras de negócios,
festivais de música e a tradicional Bienal do Livro de Valmira.
""",
    en="""
The largest event venue in Brazil's Center-West, the convention center honors conductor Heitor
Valle, founder of the Valmira Symphony Orchestra. The building, with its long horizontal lines and
vast glass walls, holds a 3,000-seat main auditorium, exhibition halls covering 25,000 square meters
and dozens of modular meeting rooms.

During the Copa it houses the tournament's media center and a public exhibition on the history of
Brazilian soccer. Year-round it stages congresses, trade fairs, music festivals and the traditional
Valmira Book Biennial.
""",
    es="""
El mayor espacio de eventos del Centro-Oeste brasileño rinde homenaje al maestro Heitor Valle,
fundador de la Orquesta Sinfónica de Valmira. El edificio, de líneas horizontales y grandes paños de
cristal, reúne un auditorio principal de 3000 butacas, pabellones de exposiciones que suman 25 000
metros cuadrados y decenas de salas modulares.

Durante la Copa alberga el centro de prensa de la competición y una exposición abierta al público
sobre la historia del fútbol brasileño. A lo largo del año acoge congresos, ferias de negocios,
festivales de música y la tradicional Bienal del Libro de Valmira.
""",
),

]
