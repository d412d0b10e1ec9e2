"""The guided walking tour of the Centro Histórico: five stops, in tour order.

The coordinates must stay equal to the stop screen's built-in positions (coordPlaces);
change both together. Names, photos' slugs and districts come from the attraction of the
same place (ref).
"""

PARADAS = [

dict(
    ref="praca_tres_sinos", coord=(-15.78350, -47.91200),
    endereco="Praça dos Três Sinos, s/n – Centro Histórico – CEP 70040-010 Valmira",
    transporte="Linhas 0.030, 0.053 e 0.123 – parada Praça dos Três Sinos",
    pt="""
Bem-vindo ao coração do antigo Arraial de Santa Luzia! Comece pelo campanário de concreto no centro
da praça: nele estão os três sinos de bronze da primeira matriz, fundidos em 1787. Repare nas
inscrições em latim gravadas em cada um deles e, se estiver aqui ao meio-dia ou às 18h, espere para
ouvi-los tocar.

Dê uma volta pela praça observando os casarões coloniais, com seus beirais largos, janelas de
guilhotina e portas pintadas de azul, verde e ocre. No quiosque de informações turísticas, ao lado
da banca de jornais, há mapas gratuitos, e de quinta a domingo as barracas de artesanato ocupam as
calçadas. Daqui, siga pela Rua dos Pioneiros em direção à coroa de pilares da catedral.
""",
    en="""
Welcome to the heart of the old Arraial de Santa Luzia! Start at the concrete bell tower in the
middle of the square, which holds the three bronze bells of the first mother church, cast in 1787.
Look for the Latin inscriptions on each one and, if you are here at noon or 6 p.m., wait to hear
them ring.

Stroll around the square to admire the colonial houses, with their deep eaves, sash windows and
doors painted blue, green and ochre. The tourist information kiosk beside the newsstand has free
maps, and from Thursday to Sunday craft stalls line the sidewalks. From here, follow the Rua dos
Pioneiros toward the crown of pillars of the cathedral.
""",
    es="""
¡Bienvenido al corazón del antiguo Arraial de Santa Luzia! Empiece por el campanario de hormigón en
el centro de la plaza, que guarda las tres campanas de bronce de la primera iglesia matriz,
fundidas en 1787. Fíjese en las inscripciones en latín grabadas en cada una y, si está aquí a
mediodía o a las 18:00, espere para oírlas repicar.

Dé una vuelta por la plaza para admirar las casonas coloniales, con sus amplios aleros, ventanas de
guillotina y puertas pintadas de azul, verde y ocre. En el quiosco de información turística, junto
al puesto de periódicos, hay mapas gratuitos, y de jueves a domingo los puestos de artesanía ocupan
las aceras. Desde aquí, siga por la Rua dos Pioneiros hacia la corona de pilares de la catedral.
""",
),

dict(
    ref="catedral_santa_luzia", coord=(-15.78720, -47.90850),
    endereco="Praça da Catedral, s/n – Centro Histórico – CEP 70040-020 Valmira",
    transporte="Linhas 0.030, 0.110 e 0.111 – parada Catedral",
    pt="""
Antes de entrar, pare na esplanada para apreciar o conjunto: os doze pilares curvos de concreto que
se unem no alto e as quatro estátuas de bronze dos evangelistas que guardam a entrada. A rampa de
acesso desce suavemente até a nave, semienterrada, para que a explosão de luz dos vitrais seja ainda
mais impressionante.

Lá dentro, procure à esquerda do altar a pia batismal de pedra-sabão do século XVIII, única peça
que restou da igreja antiga, e olhe para cima para ver os três arcanjos de alumínio suspensos sobre
os bancos. Lembre-se de que é um lugar de oração: fale baixo e não fotografe durante as missas. Ao
sair, siga pela Rua do Rosário até o Museu da Cidade.
""",
    en="""
Before going in, pause on the esplanade to take in the whole: the twelve curved concrete pillars
meeting overhead and the four bronze evangelists guarding the entrance. The entrance ramp slopes
gently down into the half-sunken nave, so that the burst of light from the stained glass is all
the more striking.

Inside, look to the left of the altar for the 18th-century soapstone baptismal font, the only piece
left from the old church, and look up to see the three aluminum archangels floating above the pews.
Remember that this is a place of prayer: speak softly and take no photos during Mass. When you
leave, follow the Rua do Rosário to the Museu da Cidade.
""",
    es="""
Antes de entrar, deténgase en la explanada para apreciar el conjunto: los doce pilares curvos de
hormigón que se unen en lo alto y las cuatro estatuas de bronce de los evangelistas que custodian la
entrada. La rampa de acceso desciende suavemente hasta la nave, semienterrada, para que el estallido
de luz de las vidrieras resulte aún más impresionante.

Dentro, busque a la izquierda del altar la pila bautismal de esteatita del siglo XVIII, única pieza
que queda de la antigua iglesia, y mire hacia arriba para ver los tres arcángeles de aluminio
suspendidos sobre los bancos. Recuerde que es un lugar de oración: hable en voz baja y no haga fotos
durante las misas. Al salir, siga por la Rua do Rosário hasta el Museu da Cidade.
""",
),

dict(
    ref="museu_da_cidade", coord=(-15.79080, -47.90480),
    endereco="Rua do Rosário, 480 – Centro Histórico – CEP 70040-040 Valmira",
    transporte="Linhas 0.030 e 0.110 – parada Rua do Rosário",
    pt="""
O antigo Grupo Escolar Santa Luzia ainda tem cara de escola: repare no relógio da fachada, parado às
8h em lembrança da primeira aula, e nos azulejos portugueses do vestíbulo. No térreo, a exposição
percorre o tempo do arraial, com as ferramentas dos tropeiros, as selas e os primeiros mapas da
região.

Suba a escadaria de madeira até o andar de cima para ver a grande maquete do plano urbanístico e
procure nela o ponto onde você está agora. Na sala multimídia, vale ouvir ao menos um dos
depoimentos dos pioneiros. Para uma pausa, o café do pátio, sob a mangueira, serve um ótimo pão de
queijo. Daqui, desça a Rua do Rosário até o Largo do Mercado.
""",
    en="""
The former Santa Luzia schoolhouse still looks like a school: notice the clock on the façade,
stopped at 8 o'clock in memory of the first class, and the Portuguese tiles in the entrance hall. On
the ground floor, the exhibition covers the village years, with the mule drivers' tools, saddles
and the first maps of the region.

Climb the wooden staircase to the upper floor to see the large model of the city plan and find the
spot where you are standing now. In the multimedia room, listen to at least one of the pioneers'
stories. For a break, the courtyard café under the mango tree serves excellent pão de queijo. From
here, walk down the Rua do Rosário to the Largo do Mercado.
""",
    es="""
El antiguo Grupo Escolar Santa Luzia todavía tiene aire de escuela: fíjese en el reloj de la
fachada, parado a las 8:00 en recuerdo de la primera clase, y en los azulejos portugueses del
vestíbulo. En la planta baja, la exposición recorre la época del arraial, con las herramientas de
los arrieros, las sillas de montar y los primeros mapas de la región.

Suba por la escalera de madera hasta la planta alta para ver la gran maqueta del plan urbanístico y
busque en ella el punto donde se encuentra ahora. En la sala multimedia, merece la pena escuchar al
menos uno de los testimonios de los pioneros. Para hacer una pausa, el café del patio, bajo el
mango, sirve un excelente pão de queijo. Desde aquí, baje por la Rua do Rosário hasta el Largo do
Mercado.
""",
),

dict(
    ref="mercado_municipal", coord=(-15.79350, -47.90900),
    endereco="Largo do Mercado, s/n – Centro Histórico – CEP 70040-060 Valmira",
    transporte="Linhas 0.030, 0.110 e 0.116 – parada Largo do Mercado",
    pt="""
Entre pelo portão principal, no Largo do Mercado, e olhe para cima: a estrutura de ferro de 1928 e
as claraboias ainda são as originais. Percorra a nave central sem pressa, parando nas bancas de
frutas do cerrado para conhecer o pequi, o baru e a cagaita, e nas de queijos da Serra do Mirante,
onde os vendedores costumam oferecer uma prova.

No mezanino, experimente um pastel com caldo de cana ou uma galinhada com pequi. Às quartas e aos
sábados pela manhã, a Feira do Produtor ocupa o largo em frente, e aos sábados há chorinho no vão
central. Para seguir até a última parada, saia pela porta lateral e suba a ladeira em direção ao
Mirante da Lagoa.
""",
    en="""
Enter through the main gate on the Largo do Mercado and look up: the 1928 iron frame and the
skylights are still the originals. Take your time along the central hall, stopping at the cerrado
fruit stalls to meet pequi, baru and cagaita, and at the Serra do Mirante cheese counters, where
vendors usually offer a taste.

On the mezzanine, try a pastel with sugarcane juice or chicken and rice with pequi. On Wednesday and
Saturday mornings the farmers' market fills the square outside, and on Saturdays a choro band plays
in the central hall. To reach the last stop, leave by the side door and walk up the hill toward the
Mirante da Lagoa.
""",
    es="""
Entre por la puerta principal, en el Largo do Mercado, y mire hacia arriba: la estructura de hierro
de 1928 y las claraboyas siguen siendo las originales. Recorra sin prisa la nave central,
deteniéndose en los puestos de frutas del cerrado para conocer el pequi, el baru y la cagaita, y en
los de quesos de la Serra do Mirante, donde los vendedores suelen ofrecer una prueba.

En el entresuelo, pruebe un pastel con zumo de caña o una gallinada con pequi. Los miércoles y
sábados por la mañana, el mercado de productores ocupa la plaza de enfrente, y los sábados hay choro
en la nave central. Para llegar a la última parada, salga por la puerta lateral y suba la cuesta
hacia el Mirante da Lagoa.
""",
),

dict(
    ref="mirante_da_lagoa", coord=(-15.79010, -47.91420),
    endereco="Rua do Mirante, s/n – Centro Histórico – CEP 70040-080 Valmira",
    transporte="Linhas 0.030 e 0.061 – parada Rua do Mirante",
    pt="""
Chegamos ao ponto final do passeio, o terraço mais alto do Centro Histórico. Aproxime-se do
guarda-corpo de ferro e use os binóculos públicos e os painéis ilustrados para identificar no
horizonte o Memorial dos Pioneiros, a Arena Valmira e o Eixo Monumental Oeste. Lá embaixo, a Lagoa
do Arraial, rodeada de buritis, era a fonte de água da vila antiga.

Se puder, fique para o pôr do sol, quando o céu do planalto se tinge de laranja atrás da Arena. O
quiosque ao lado vende água de coco e picolés de frutas do cerrado, uma boa forma de comemorar o fim
da caminhada.
""",
    en="""
You have reached the end of the tour, the highest terrace in the Centro Histórico. Walk up to the
iron railing and use the public binoculars and illustrated panels to pick out the Memorial dos
Pioneiros, the Arena Valmira and the Eixo Monumental Oeste on the horizon. Below, the Lagoa do
Arraial, ringed by buriti palms, was once the old village's water supply.

If you can, stay for sunset, when the plateau sky turns orange behind the arena. The kiosk next door
sells coconut water and cerrado fruit popsicles, a fine way to celebrate the end of the walk.
""",
    es="""
Ha llegado al final del paseo, la terraza más alta del Centro Histórico. Acérquese a la barandilla
de hierro y use los prismáticos públicos y los paneles ilustrados para identificar en el horizonte
el Memorial dos Pioneiros, la Arena Valmira y el Eixo Monumental Oeste. Abajo, la Lagoa do Arraial,
rodeada de palmeras buriti, era la fuente de agua del antiguo pueblo.

Si puede, quédese a ver la puesta de sol, cuando el cielo del altiplano se tiñe de naranja detrás de
la Arena. El quiosco de al lado vende agua de coco y helados de frutas del cerrado, una buena manera
de celebrar el final del recorrido.
""",
),

]
