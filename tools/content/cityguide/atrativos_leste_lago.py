"""Attractions of the Asa Leste, the hotel sectors and the shores of the Lago Serrano."""

from comum import *  # noqa: F401,F403

ATRATIVOS = [

dict(
    slug="palacio_do_governo", titulo="Palácio do Governo", bairro=AL,
    coord=(-15.7838, -47.8851), endereco="Praça do Governo, Eixo Monumental Leste – CEP 70100-900",
    fones=2,
    horario=T("Visitas guiadas: sábados e domingos, das 9h às 14h, com saídas a cada 30 minutos. "
              "Troca da guarda: domingos, às 9h",
              "Guided tours: Saturdays and Sundays, 9 a.m. to 2 p.m., every 30 minutes. "
              "Changing of the guard: Sundays at 9 a.m.",
              "Visitas guiadas: sábados y domingos, de 9:00 a 14:00, con salidas cada 30 minutos. "
              "Cambio de guardia: domingos, a las 9:00"),
    valor=FREE, site="www.palaciodogoverno.valmira.example",
    obs=T("Leve documento com foto. Não é permitida a entrada com mochilas grandes.",
          "Bring photo ID. Large backpacks are not allowed.",
          "Es necesario un documento con foto. No se permite la entrada con mochilas grandes."),
    transporte=L("0.025", "0.111", "0.112"), creditos=ACERVO,
    pt="""
Sede do governo, o palácio fecha o Eixo Monumental a leste e é uma das obras mais celebradas da
arquitetura moderna brasileira. Suas colunas de mármore branco, finas e curvas, tocam o chão apenas
em pontas, como se o edifício tivesse acabado de pousar sobre a praça, e se refletem no grande
espelho d'água que o cerca.

Nas visitas guiadas de fim de semana é possível conhecer o Salão Nobre, com painéis de artistas
valmirenses, a escadaria helicoidal sem corrimão e os jardins internos de plantas do cerrado. Aos
domingos pela manhã, a troca da guarda, com banda e cavalaria, reúne famílias na Praça do Governo.
""",
    en="""
Seat of the government, the palace closes the eastern end of the Eixo Monumental and is one of the
most celebrated works of Brazilian modern architecture. Its slender, curving white marble columns
touch the ground only at their tips, as if the building had just landed on the square, and are
reflected in the vast pool that surrounds it.

Weekend guided tours show the Salão Nobre, with murals by Valmira artists, the railless spiral
staircase and the inner gardens of cerrado plants. On Sunday mornings the changing of the guard,
with a military band and mounted troops, draws families to the Praça do Governo.
""",
    es="""
Sede del gobierno, el palacio cierra el Eixo Monumental por el este y es una de las obras más
celebradas de la arquitectura moderna brasileña. Sus columnas de mármol blanco, finas y curvas,
apenas tocan el suelo con las puntas, como si el edificio acabara de posarse sobre la plaza, y se
reflejan en el gran estanque que lo rodea.

En las visitas guiadas de fin de semana se recorren el Salón Noble, con paneles de artistas
valmirenses, la escalera helicoidal sin barandilla y los jardines interiores de plantas del cerrado.
Los domingos por la mañana, el cambio de guardia, con banda y caballería, reúne a las familias en la
Praça do Governo.
""",
),

dict(
    slug="palacio_legislativo", titulo="Palácio Legislativo", bairro=AL,
    coord=(-15.7846, -47.8872), endereco="Praça do Governo, Eixo Monumental Leste – CEP 70100-950",
    fones=1,
    horario=T("Visitas guiadas: segunda a sexta, das 9h às 17h; sábados, das 9h às 13h",
              "Guided tours: Monday to Friday, 9 a.m. to 5 p.m.; Saturdays, 9 a.m. to 1 p.m.",
              "Visitas guiadas: de lunes a viernes, de 9:00 a 17:00; sábados, de 9:00 a 13:00"),
    valor=FREE, site="www.legislativo.valmira.example",
    obs=T("Sessões plenárias abertas ao público às terças e quartas, às 14h.",
          "Plenary sessions open to the public on Tuesdays and Wednesdays at 2 p.m.",
          "Sesiones plenarias abiertas al público los martes y miércoles, a las 14:00."),
    transporte=L("0.025", "0.111"),
    pt="""
Um longo bloco de vidro apoiado sobre pilotis, coroado por uma cúpula baixa de concreto aparente,
forma a silhueta do Palácio Legislativo, sede da Assembleia. Sob a cúpula fica o plenário circular,
e o térreo livre, aberto à praça, traduz a ideia de um parlamento sem portas fechadas para o
cidadão.

A visita guiada passa pelo Salão dos Pioneiros, pelo plenário e por uma galeria sobre a história das
leis e das eleições da cidade. Às terças e quartas à tarde, qualquer visitante pode acompanhar as
sessões da galeria do público.
""",
    en="""
A long glass block raised on pilotis and crowned by a low exposed-concrete dome gives the Palácio
Legislativo, home of the Assembly, its distinctive outline. The round chamber sits beneath the dome,
and the open ground floor, flowing into the square, expresses the idea of a parliament with no
closed doors for citizens.

The guided tour visits the Salão dos Pioneiros, the chamber and a gallery on the history of the
city's laws and elections. On Tuesday and Wednesday afternoons anyone may follow the sessions from
the public gallery.
""",
    es="""
Un largo bloque de cristal sobre pilotes, coronado por una cúpula baja de hormigón visto, dibuja la
silueta del Palácio Legislativo, sede de la Asamblea. Bajo la cúpula se encuentra el pleno
circular, y la planta baja libre, abierta a la plaza, simboliza la idea de un parlamento sin puertas
cerradas para el ciudadano.

La visita guiada pasa por el Salón de los Pioneros, el hemiciclo y una galería sobre la historia de
las leyes y las elecciones de la ciudad. Los martes y miércoles por la tarde, cualquier visitante
puede seguir las sesiones desde la tribuna del público.
""",
),

dict(
    slug="museu_de_arte", titulo="Museu de Arte de Valmira", bairro=AL,
    coord=(-15.7935, -47.9010), endereco="Via L2 Sul, Quadra 603 – CEP 70200-630",
    fones=2,
    horario=H(("tue-sun", 9, 19)),
    valor=P(14, 7, note=T("Entrada gratuita aos domingos", "Free on Sundays",
                          "Entrada gratuita los domingos")),
    site="www.mav.valmira.example",
    obs=T("Oficinas gratuitas para crianças aos sábados e domingos, às 15h.",
          "Free children's workshops on Saturdays and Sundays at 3 p.m.",
          "Talleres gratuitos para niños los sábados y domingos, a las 15:00."),
    transporte=L("0.012", "0.106"),
    pt="""
Conhecido pela sigla MAV, o museu ocupa um pavilhão suspenso de concreto e vidro às margens da Via
L2 Sul, cercado por um jardim de esculturas. Seu acervo de mais de 3 mil obras cobre a arte
brasileira do século XX até hoje, com destaque para o modernismo e para os artistas que chegaram ao
planalto junto com a construção da capital.

As exposições temporárias trazem mostras nacionais e internacionais, e a sala de arte-educação
oferece oficinas gratuitas para crianças nos fins de semana. O restaurante do terraço, com vista
para o jardim, é um dos favoritos para um almoço tranquilo.
""",
    en="""
Known by its initials, MAV, the museum occupies a raised concrete-and-glass pavilion along the Via
L2 Sul, surrounded by a sculpture garden. Its collection of more than 3,000 works covers Brazilian
art from the 20th century to the present, with a focus on modernism and on the artists who arrived
on the plateau with the building of the capital.

Temporary exhibitions bring national and international shows, and the education room runs free
workshops for children on weekends. The terrace restaurant, overlooking the garden, is a favorite
for a relaxed lunch.
""",
    es="""
Conocido por sus siglas, MAV, el museo ocupa un pabellón suspendido de hormigón y cristal junto a la
Via L2 Sul, rodeado por un jardín de esculturas. Su colección de más de 3000 obras abarca el arte
brasileño desde el siglo XX hasta hoy, con especial atención al modernismo y a los artistas que
llegaron al altiplano con la construcción de la capital.

Las exposiciones temporales traen muestras nacionales e internacionales, y la sala educativa ofrece
talleres gratuitos para niños los fines de semana. El restaurante de la terraza, con vistas al
jardín, es uno de los preferidos para un almuerzo tranquilo.
""",
),

dict(
    slug="sala_de_concertos", titulo="Sala de Concertos Cecília Brandão", bairro=AL,
    coord=(-15.7790, -47.9015), endereco="Via L2 Norte, Quadra 602 – CEP 70200-620",
    fones=1,
    horario=T("Bilheteria: terça a sábado, das 12h às 20h; domingos, das 9h às 13h",
              "Box office: Tuesday to Saturday, noon to 8 p.m.; Sundays, 9 a.m. to 1 p.m.",
              "Taquilla: de martes a sábado, de 12:00 a 20:00; domingos, de 9:00 a 13:00"),
    valor=T("De R$ 20,00 a R$ 80,00. Concertos matinais de domingo, às 11h, com entrada gratuita",
            "R$ 20.00 to R$ 80.00. Sunday morning concerts at 11 a.m. are free",
            "De R$ 20,00 a R$ 80,00. Conciertos matinales del domingo, a las 11:00, con entrada gratuita"),
    site="www.salaceciliabrandao.example",
    obs=T("Ensaios abertos da orquestra às quintas-feiras, às 10h.",
          "Open orchestra rehearsals on Thursdays at 10 a.m.",
          "Ensayos abiertos de la orquesta los jueves, a las 10:00."),
    transporte=L("0.013", "0.113"),
    pt="""
Casa da Orquestra Sinfônica de Valmira, a sala de concertos tem 1.400 lugares dispostos em vinhedo
ao redor do palco, o que garante a todos uma visão próxima dos músicos e uma acústica considerada
das melhores da América do Sul. O nome homenageia a pianista valmirense Cecília Brandão, primeira
solista da orquestra.

A temporada vai de março a dezembro, com concertos sinfônicos, recitais de câmara, música popular e
séries para crianças. Os concertos matinais de domingo, às 11h, são gratuitos e muito procurados:
chegue cedo para garantir o seu lugar.
""",
    en="""
Home of the Valmira Symphony Orchestra, the concert hall seats 1,400 in vineyard-style terraces
around the stage, giving everyone a close view of the musicians and acoustics rated among the
finest in South America. It is named after Valmira-born pianist Cecília Brandão, the orchestra's
first soloist.

The season runs from March to December, with symphonic concerts, chamber recitals, Brazilian
popular music and children's series. The free Sunday morning concerts at 11 a.m. are very popular,
so arrive early to get a seat.
""",
    es="""
Sede de la Orquesta Sinfónica de Valmira, la sala de conciertos cuenta con 1400 butacas dispuestas
en viñedo alrededor del escenario, lo que da a todos una visión cercana de los músicos y una
acústica considerada de las mejores de Sudamérica. Su nombre homenajea a la pianista valmirense
Cecília Brandão, primera solista de la orquesta.

La temporada va de marzo a diciembre, con conciertos sinfónicos, recitales de cámara, música
popular y ciclos para niños. Los conciertos matinales de los domingos, a las 11:00, son gratuitos y
muy solicitados: conviene llegar pronto para conseguir sitio.
""",
),

dict(
    slug="biblioteca_publica", titulo="Biblioteca Pública de Valmira", bairro=AL,
    coord=(-15.7866, -47.8915), endereco="Eixo Monumental Leste, Lote 2 – CEP 70100-200",
    fones=1,
    horario=H(("mon-fri", 8, 20), ("sat-sun", 9, 14)),
    valor=FREE, site="www.bibliotecapublica.valmira.example",
    obs=T("Wi-Fi gratuito. Empréstimo de livros mediante cadastro.",
          "Free Wi-Fi. Book loans for registered readers.",
          "Wifi gratuito. Préstamo de libros previa inscripción."),
    transporte=L("0.111", "0.113"),
    pt="""
Um disco branco de concreto apoiado sobre um espelho d'água, ao lado do Eixo Monumental, guarda a
maior biblioteca pública do Centro-Oeste, com mais de 400 mil volumes. A rampa helicoidal que sobe
pelos três andares de estantes e a claraboia que ilumina o salão de leitura fazem do prédio uma
visita obrigatória para os amantes da arquitetura.

O acervo inclui obras raras sobre a história do planalto, uma hemeroteca com os jornais da cidade
desde 1961 e uma grande seção infantil, com contação de histórias aos sábados. Os terraços com
poltronas e Wi-Fi gratuito são um refúgio tranquilo em meio ao movimento do Eixo.
""",
    en="""
A white concrete disc set on a reflecting pool beside the Eixo Monumental houses the largest public
library in Brazil's Center-West, with more than 400,000 volumes. The spiral ramp climbing through
three floors of shelves and the skylight over the reading room make the building a must for
architecture lovers.

The collection includes rare books on the history of the plateau, a newspaper archive holding every
local paper since 1961 and a large children's section with storytelling on Saturdays. The terraces,
with armchairs and free Wi-Fi, are a quiet refuge from the bustle of the Eixo.
""",
    es="""
Un disco blanco de hormigón sobre un estanque, junto al Eixo Monumental, alberga la mayor biblioteca
pública del Centro-Oeste brasileño, con más de 400 000 volúmenes. La rampa helicoidal que sube por
las tres plantas de estanterías y la claraboya que ilumina la sala de lectura hacen del edificio una
visita obligada para los amantes de la arquitectura.

El fondo incluye obras raras sobre la historia del altiplano, una hemeroteca con los periódicos de
la ciudad desde 1961 y una gran sección infantil con cuentacuentos los sábados. Las terrazas, con
sillones y wifi gratuito, son un refugio tranquilo en medio del bullicio del Eixo.
""",
),

dict(
    slug="quadra_modelo_leste", titulo="Quadra Modelo Leste", bairro=AL,
    coord=(-15.7962, -47.8990), endereco="Via L2 Sul, Quadra 108 Leste – Centro de Visitantes – CEP 70250-080",
    fones=1,
    horario=H(("tue-sun", 9, 17)),
    valor=FREE, site="www.quadramodelo.example",
    obs=T("Passeios guiados gratuitos aos sábados, às 10h, com saída do Centro de Visitantes.",
          "Free guided walks on Saturdays at 10 a.m., leaving from the Visitor Center.",
          "Paseos guiados gratuitos los sábados, a las 10:00, con salida desde el Centro de Visitantes."),
    transporte=L("0.012", "0.106"),
    pt="""
Para entender como se vive em Valmira, nada melhor que passear pela Quadra Modelo Leste, a primeira
superquadra residencial da cidade, entregue em 1961 e preservada como patrimônio urbano. Os prédios
de seis andares sobre pilotis deixam o térreo livre para os pedestres, e os blocos se espalham num
parque arborizado com escola, igrejinha, comércio local e playgrounds.

No Centro de Visitantes, instalado num apartamento original mobiliado com peças dos anos 1960, uma
exposição explica as ideias do plano urbanístico. Os cobogós, as fachadas de pastilhas coloridas e
os jardins de ipês fazem a alegria dos fotógrafos, sobretudo em agosto, quando as árvores florescem.
""",
    en="""
To see how people live in Valmira, take a stroll through the Quadra Modelo Leste, the city's first
residential superblock, completed in 1961 and preserved as urban heritage. Its six-story buildings
on pilotis leave the ground floor open to pedestrians, and the blocks are scattered through a leafy
park with a school, a little church, local shops and playgrounds.

At the Visitor Center, set in an original apartment furnished with 1960s pieces, an exhibition
explains the ideas behind the city plan. The cobogó screen walls, the colorful tiled façades and the
ipê gardens delight photographers, especially in August, when the trees are in bloom.
""",
    es="""
Para entender cómo se vive en Valmira, nada mejor que pasear por la Quadra Modelo Leste, la primera
supermanzana residencial de la ciudad, entregada en 1961 y protegida como patrimonio urbano. Los
edificios de seis plantas sobre pilotes dejan libre la planta baja para los peatones, y los bloques
se reparten por un parque arbolado con escuela, iglesita, comercio de barrio y zonas de juegos.

En el Centro de Visitantes, instalado en un piso original amueblado con piezas de los años sesenta,
una exposición explica las ideas del plan urbanístico. Las celosías de cobogó, las fachadas de
teselas de colores y los jardines de ipês encantan a los fotógrafos, sobre todo en agosto, cuando
florecen los árboles.
""",
),

dict(
    slug="templo_da_paz", titulo="Templo da Paz Universal", bairro=SHS,
    coord=(-15.7985, -47.9156), endereco="Setor Hoteleiro Sul, Quadra 4, Lote 1 – CEP 70322-900",
    fones=1,
    horario=T("Nave: aberta 24 horas, todos os dias. Jardim e galeria: das 8h às 20h",
              "Nave: open 24 hours, every day. Garden and gallery: 8 a.m. to 8 p.m.",
              "Nave: abierta las 24 horas, todos los días. Jardín y galería: de 8:00 a 20:00"),
    valor=FREE, site="www.templodapaz.example",
    obs=T("Templo ecumênico: pede-se silêncio na nave.",
          "An interfaith temple: please keep silent in the nave.",
          "Templo ecuménico: se ruega silencio en la nave."),
    transporte=L("0.015", "0.103", "0.114"),
    pt="""
Aberto a pessoas de todas as crenças, o Templo da Paz Universal é um pavilhão circular de vidro
fosco coroado por uma cúpula de cobre que ganhou, com os anos, um tom verde-água. No centro da nave,
sob a claraboia, repousa um bloco de quartzo rosa de três toneladas encontrado na Serra do Mirante,
que os visitantes costumam tocar em silêncio.

No jardim, um lago de carpas e um labirinto de pedra convidam à meditação a céu aberto. O templo
ecumênico promove ainda concertos de música sacra de várias tradições e encontros inter-religiosos,
sempre abertos ao público.
""",
    en="""
Open to people of every faith, the Templo da Paz Universal is a round pavilion of frosted glass
topped by a copper dome that has weathered to a soft sea green. At the center of the nave, under
the skylight, rests a three-ton block of rose quartz found in the Serra do Mirante, which visitors
often touch in silence.

In the garden, a koi pond and a stone labyrinth invite open-air meditation. The interfaith temple
also hosts concerts of sacred music from many traditions and interfaith gatherings, all open to the
public.
""",
    es="""
Abierto a personas de todas las creencias, el Templo da Paz Universal es un pabellón circular de
vidrio esmerilado coronado por una cúpula de cobre que, con los años, ha tomado un tono verde agua.
En el centro de la nave, bajo la claraboya, descansa un bloque de cuarzo rosa de tres toneladas
hallado en la Serra do Mirante, que los visitantes suelen tocar en silencio.

En el jardín, un estanque de carpas y un laberinto de piedra invitan a meditar al aire libre. El
templo ecuménico organiza además conciertos de música sacra de distintas tradiciones y encuentros
interreligiosos, siempre abiertos al público.
""",
),

dict(
    slug="casa_do_choro", titulo="Casa do Choro de Valmira", bairro=SHS,
    coord=(-15.7978, -47.9132), mapa=False,
    endereco="Setor Hoteleiro Sul, Quadra 2, Bloco G – CEP 70322-200",
    fones=2,
    horario=T("Shows de quarta a domingo, a partir das 20h; roda aberta aos domingos, às 16h",
              "Shows Wednesday to Sunday from 8 p.m.; open jam on Sundays at 4 p.m.",
              "Conciertos de miércoles a domingo, desde las 20:00; rueda abierta los domingos, a las 16:00"),
    valor=T("Shows: de R$ 30,00 a R$ 50,00. Roda de domingo com entrada gratuita",
            "Shows: R$ 30.00 to R$ 50.00. The Sunday jam is free",
            "Conciertos: de R$ 30,00 a R$ 50,00. Rueda del domingo con entrada gratuita"),
    site="http://www.casadochoro-valmira.example",
    obs=EMPTY,
    transporte=L("0.015", "0.114"),
    pt="""
O choro chegou ao planalto na mala dos pioneiros e encontrou em Valmira uma segunda casa. Neste
pequeno auditório de 250 lugares, com mesas e bar, os grandes nomes do gênero se revezam com os
jovens talentos formados pela escola de música da própria casa.

As noites de quarta a domingo trazem shows de choro, samba e música instrumental brasileira, e nas
tardes de domingo a roda aberta reúne músicos amadores e profissionais em volta de uma mesa, sob o
olhar atento do público. Um programa imperdível para quem quer ouvir a trilha sonora da cidade.
""",
    en="""
Choro, Brazil's first urban instrumental music, came to the plateau in the pioneers' luggage and
found a second home in Valmira. In this intimate 250-seat club, with tables and a bar, the great
names of the genre share the stage with young talent from the house's own music school.

Wednesday to Sunday nights bring choro, samba and Brazilian instrumental music, and on Sunday
afternoons an open jam gathers amateurs and pros around a table while the audience listens closely.
A must for anyone who wants to hear the city's soundtrack.
""",
    es="""
El choro, la primera música instrumental urbana de Brasil, llegó al altiplano en la maleta de los
pioneros y encontró en Valmira una segunda casa. En este pequeño auditorio de 250 plazas, con mesas
y barra, las grandes figuras del género se alternan con los jóvenes talentos formados en la escuela
de música de la propia casa.

De miércoles a domingo por la noche hay conciertos de choro, samba y música instrumental
brasileña, y los domingos por la tarde la rueda abierta reúne a músicos aficionados y profesionales
alrededor de una mesa, ante un público atento. Un plan imprescindible para escuchar la banda sonora
de la ciudad.
""",
),

dict(
    slug="cine_ipe", titulo="Cine Ipê", bairro=SHN,
    coord=(-15.7748, -47.9097), mapa=False,
    endereco="Setor Hoteleiro Norte, Quadra 5, Bloco B – CEP 70710-050",
    fones=1,
    horario=T("Sessões de terça a domingo, a partir das 14h", "Screenings Tuesday to Sunday from 2 p.m.",
              "Sesiones de martes a domingo, desde las 14:00"),
    valor=P(16, 8, note=T("Às quartas-feiras, R$ 8,00 para todos", "R$ 8.00 for everyone on Wednesdays",
                          "Los miércoles, R$ 8,00 para todos")),
    site="www.cineipe.example",
    obs=T("Festival de Cinema de Valmira em setembro.", "Valmira Film Festival in September.",
          "Festival de Cine de Valmira en septiembre."),
    transporte=L("0.014", "0.123"),
    pt="""
Inaugurado em 1962, o Cine Ipê é o cinema de rua mais antigo da cidade e um dos últimos do país com
uma única grande tela. A sala de 600 poltronas conserva o painel de madeira curvo, o letreiro
luminoso vermelho da fachada e a cortina de veludo que se abre antes de cada sessão.

A programação privilegia o cinema brasileiro, os clássicos e os filmes de autor, e em setembro o
Cine Ipê sedia o Festival de Cinema de Valmira, com mostras competitivas e debates com diretores.
""",
    en="""
Opened in 1962, Cine Ipê is the city's oldest street-front movie theater and one of the last in
Brazil with a single big screen. The 600-seat auditorium keeps its curved wooden paneling, the red
neon sign on the façade and the velvet curtain that opens before every screening.

The program favors Brazilian cinema, classics and art-house films, and in September Cine Ipê hosts
the Valmira Film Festival, with competitive screenings and Q&As with directors.
""",
    es="""
Inaugurado en 1962, el Cine Ipê es el cine de calle más antiguo de la ciudad y uno de los últimos
del país con una sola gran pantalla. La sala de 600 butacas conserva los paneles curvos de madera,
el letrero luminoso rojo de la fachada y el telón de terciopelo que se abre antes de cada sesión.

La programación da prioridad al cine brasileño, los clásicos y el cine de autor, y en septiembre el
Cine Ipê acoge el Festival de Cine de Valmira, con secciones a competición y coloquios con
directores.
""",
),

dict(
    slug="praca_dos_cristais", titulo="Praça dos Cristais", bairro=SHN,
    coord=(-15.7762, -47.9130), endereco="Setor Hoteleiro Norte, entre as Quadras 2 e 3 – CEP 70710-020",
    fones=0,
    horario=T("Acesso livre, 24 horas. Fontes ligadas das 10h às 22h",
              "Open 24 hours. Fountains run from 10 a.m. to 10 p.m.",
              "Acceso libre las 24 horas. Fuentes en funcionamiento de 10:00 a 22:00"),
    valor=FREE, site="",
    obs=EMPTY,
    transporte=L("0.014", "0.113", "0.123"),
    pt="""
Entre os hotéis do setor norte, a Praça dos Cristais é um jardim de água e concreto: espelhos d'água
em vários níveis, fontes que dançam ao ritmo da música ao anoitecer e grandes esculturas
geométricas de concreto branco que lembram cristais de quartzo brotando do chão.

O paisagismo combina palmeiras, vitórias-régias e plantas nativas do cerrado. É um bom lugar para
uma pausa entre compromissos, e à noite, com as esculturas iluminadas, vira cenário para fotos.
""",
    en="""
Set among the hotels of the northern sector, the Praça dos Cristais is a garden of water and
concrete: reflecting pools on several levels, fountains that dance to music at dusk and tall
geometric sculptures in white concrete that look like quartz crystals breaking through the ground.

The landscaping mixes palm trees, giant water lilies and native cerrado plants. It is a good spot
for a break between appointments, and at night, with the sculptures lit up, it becomes a favorite
backdrop for photos.
""",
    es="""
Entre los hoteles del sector norte, la Praça dos Cristais es un jardín de agua y hormigón:
estanques a distintos niveles, fuentes que bailan al ritmo de la música al anochecer y grandes
esculturas geométricas de hormigón blanco que recuerdan cristales de cuarzo brotando del suelo.

El paisajismo combina palmeras, nenúfares gigantes y plantas autóctonas del cerrado. Es un buen
sitio para hacer una pausa entre compromisos, y de noche, con las esculturas iluminadas, se
convierte en escenario de fotos.
""",
),

dict(
    slug="casa_do_artesao", titulo="Casa do Artesão Valmirense", bairro=SHN,
    coord=(-15.7755, -47.9075), endereco="Setor Hoteleiro Norte, Quadra 1, Bloco A, Loja 10 – CEP 70710-010",
    fones=1,
    horario=H(("mon-fri", 9, 19), ("sat", 9, 14)),
    valor=None, site="www.casadoartesao.valmira.example",
    obs=T("Oficinas rápidas para turistas às terças e quintas, às 15h (inscrição na loja).",
          "Short workshops for visitors on Tuesdays and Thursdays at 3 p.m. (sign up in the shop).",
          "Talleres breves para turistas los martes y jueves, a las 15:00 (inscripción en la tienda)."),
    transporte=L("0.014", "0.113"),
    pt="""
Vitrine oficial do artesanato da cidade, a Casa do Artesão reúne trabalhos de mais de 200 artesãos
cadastrados, com selo de origem e preço justo. Há peças em capim-dourado, cerâmica do Alto da Serra,
bordados da Vila das Flores, bonecas de palha de milho, joias com sementes do cerrado e objetos de
madeira de reaproveitamento.

Além da loja, o espaço promove demonstrações de técnicas tradicionais e oficinas rápidas para
turistas, uma boa oportunidade de levar para casa uma lembrança feita com as próprias mãos.
""",
    en="""
The official showcase of local crafts, the Casa do Artesão brings together work by more than 200
registered artisans, with certified origin and fair prices. Look for golden-grass weaving, pottery
from Alto da Serra, embroidery from Vila das Flores, corn-husk dolls, jewelry made with cerrado
seeds and objects in reclaimed wood.

Besides the shop, the center hosts demonstrations of traditional techniques and short workshops for
visitors, a great chance to take home a souvenir you made yourself.
""",
    es="""
Escaparate oficial de la artesanía de la ciudad, la Casa do Artesão reúne trabajos de más de 200
artesanos registrados, con sello de origen y precio justo. Hay piezas de capim dorado, cerámica de
Alto da Serra, bordados de Vila das Flores, muñecas de hoja de maíz, joyas con semillas del cerrado
y objetos de madera reutilizada.

Además de la tienda, el espacio organiza demostraciones de técnicas tradicionales y talleres breves
para turistas, una buena ocasión para llevarse a casa un recuerdo hecho con sus propias manos.
""",
),

dict(
    slug="lago_serrano", titulo="Lago Serrano", bairro=LA,
    coord=(-15.8045, -47.8702), endereco="Avenida Beira-Lago (orla) – embarque no Pontão da Lagoa Azul",
    fones=0,
    horario=None,
    valor=T("Acesso livre à orla. Passeios de barco a partir de R$ 40,00",
            "The shore is open to all. Boat trips from R$ 40.00",
            "Acceso libre a la orilla. Paseos en barco desde R$ 40,00"),
    site="www.valmira-turismo.example",
    obs=T("Os barcos de passeio saem do Pontão da Lagoa Azul de hora em hora, das 10h às 17h.",
          "Sightseeing boats leave the Pontão da Lagoa Azul every hour from 10 a.m. to 5 p.m.",
          "Los barcos de paseo salen del Pontão da Lagoa Azul cada hora, de 10:00 a 17:00."),
    transporte=L("0.034", "0.042", "0.047"), creditos=ACERVO,
    pt="""
Formado em 1960 pelo represamento do Rio Serrano, o lago de 40 quilômetros quadrados abraça a cidade
pelo leste e pelo sul e mudou o clima e o modo de vida de Valmira. Suas margens recortadas, com mais
de 80 quilômetros de orla, reúnem praias, clubes, restaurantes, parques e as casas dos bairros de
Lagoa Azul e Porto do Lago.

O melhor jeito de conhecê-lo é pela água: barcos de passeio, escunas e táxis aquáticos partem do
Pontão da Lagoa Azul, passam sob os cabos da Ponte das Garças e contornam a Ilha dos Pássaros. Para
quem prefere remar, há aluguel de caiaques e pranchas de stand up paddle nas praias.

No fim da tarde, o sol tinge a água de dourado e a brisa do lago alivia os dias secos do inverno.
""",
    en="""
Created in 1960 by damming the Rio Serrano, the 40-square-kilometer lake wraps around the city to
the east and south and changed both the climate and the way of life in Valmira. Its winding shores,
more than 80 kilometers long, are lined with beaches, clubs, restaurants, parks and the homes of
the Lagoa Azul and Porto do Lago districts.

The best way to see it is from the water: sightseeing boats, schooners and water taxis leave from
the Pontão da Lagoa Azul, pass beneath the cables of the Ponte das Garças and circle the Ilha dos
Pássaros. If you would rather paddle, kayaks and stand-up paddleboards are for rent at the beaches.

In the late afternoon the sun turns the water gold, and the lake breeze brings relief during the
dry winter days.
""",
    es="""
Formado en 1960 al embalsar el río Serrano, el lago de 40 kilómetros cuadrados abraza la ciudad por
el este y por el sur y cambió el clima y el modo de vida de Valmira. Sus orillas recortadas, con más
de 80 kilómetros de costa, reúnen playas, clubes, restaurantes, parques y las casas de los barrios
de Lagoa Azul y Porto do Lago.

La mejor manera de conocerlo es desde el agua: barcos de paseo, goletas y taxis acuáticos salen del
Pontão da Lagoa Azul, pasan bajo los cables de la Ponte das Garças y rodean la Ilha dos Pássaros.
Para quien prefiere remar, en las playas se alquilan kayaks y tablas de pádel surf.

Al caer la tarde, el sol tiñe el agua de dorado y la brisa del lago alivia los días secos del
invierno.
""",
),

dict(
    slug="praia_da_lagoa_azul", titulo="Praia da Lagoa Azul", bairro=LA,
    coord=(-15.7998, -47.8738), endereco="Avenida Beira-Lago, Trecho 3 – CEP 70860-300",
    fones=0,
    horario=T("Acesso livre. Salva-vidas aos sábados, domingos e feriados, das 9h às 18h",
              "Open access. Lifeguards on Saturdays, Sundays and holidays, 9 a.m. to 6 p.m.",
              "Acceso libre. Socorristas los sábados, domingos y festivos, de 9:00 a 18:00"),
    valor=FREE, site="",
    obs=T("Banho permitido apenas na área demarcada por boias.",
          "Swimming is allowed only inside the buoyed area.",
          "El baño solo está permitido en la zona señalizada con boyas."),
    transporte=L("0.034", "0.042", "0.124"),
    pt="""
A praia mais popular do Lago Serrano tem 600 metros de areia clara, gramado com sombra de mangueiras
e uma área de banho demarcada por boias, com salva-vidas nos fins de semana e feriados. A água calma
e morna é ideal para famílias com crianças.

Quiosques servem peixe frito, caldinho de feijão e água de coco, e há aluguel de caiaques,
pedalinhos e pranchas de stand up paddle. Nos fins de semana de calor, chegue cedo: ao meio-dia a
praia fica lotada.
""",
    en="""
The most popular beach on the Lago Serrano has 600 meters of pale sand, lawns shaded by mango trees
and a swimming area marked with buoys, with lifeguards on weekends and holidays. The calm, warm
water is ideal for families with children.

Kiosks serve fried fish, bean broth and coconut water, and you can rent kayaks, pedal boats and
stand-up paddleboards. On hot weekends, get there early: by noon the beach is packed.
""",
    es="""
La playa más popular del Lago Serrano tiene 600 metros de arena clara, césped a la sombra de mangos
y una zona de baño señalizada con boyas, con socorristas los fines de semana y festivos. El agua,
tranquila y templada, es ideal para familias con niños.

Los quioscos sirven pescado frito, caldito de frijoles y agua de coco, y se alquilan kayaks,
hidropedales y tablas de pádel surf. Los fines de semana de calor conviene llegar temprano: a
mediodía la playa está llena.
""",
),

dict(
    slug="pontao_da_lagoa_azul", titulo="Pontão da Lagoa Azul", bairro=LA,
    coord=(-15.8068, -47.8761), endereco="Avenida Beira-Lago, Trecho 5 – CEP 70860-500",
    fones=2,
    horario=H(("daily", 8, 24), note=T("Restaurantes com horários próprios",
                                        "Restaurants keep their own hours",
                                        "Los restaurantes tienen horarios propios")),
    valor=FREE, site="www.pontaolagoaazul.example",
    obs=T("Estacionamento gratuito com 1.200 vagas.", "Free parking for 1,200 cars.",
          "Aparcamiento gratuito con 1200 plazas."),
    transporte=L("0.034", "0.042"),
    pt="""
Um píer de madeira de 400 metros avança sobre o Lago Serrano e reúne restaurantes, bares,
sorveterias e lojas num dos endereços mais animados da cidade. Do deque saem os barcos de passeio
pelo lago, e o calçadão arborizado é perfeito para caminhar, andar de bicicleta ou simplesmente
sentar e ver o vaivém dos veleiros.

O pôr do sol no Pontão é quase uma instituição valmirense: no fim da tarde as mesas à beira d'água
ficam disputadas, e às sextas e aos sábados a Feira Noturna da Beira-Lago se instala junto ao píer,
com música ao vivo em vários bares.
""",
    en="""
A 400-meter wooden pier reaches out into the Lago Serrano, lined with restaurants, bars, ice cream
shops and stores in one of the liveliest spots in town. Sightseeing boats leave from the deck, and
the tree-lined promenade is perfect for walking, cycling or simply sitting and watching the
sailboats come and go.

Sunset at the Pontão is practically a Valmira institution: in the late afternoon the waterside
tables are in high demand, and on Fridays and Saturdays the Feira Noturna da Beira-Lago night market
sets up by the pier, with live music in several bars.
""",
    es="""
Un muelle de madera de 400 metros se adentra en el Lago Serrano y reúne restaurantes, bares,
heladerías y tiendas en uno de los rincones más animados de la ciudad. Desde la pasarela salen los
barcos de paseo por el lago, y el paseo arbolado es perfecto para caminar, montar en bicicleta o
simplemente sentarse a ver el ir y venir de los veleros.

La puesta de sol en el Pontão es casi una institución valmirense: al final de la tarde las mesas
junto al agua se disputan, y los viernes y sábados la Feira Noturna da Beira-Lago se instala junto
al muelle, con música en directo en varios bares.
""",
),

dict(
    slug="ilha_dos_passaros", titulo="Ilha dos Pássaros", bairro=LA,
    coord=(-15.8105, -47.8640), mapa=False,
    endereco="Lago Serrano – acesso de barco a partir do Pontão da Lagoa Azul",
    fones=0,
    horario=T("Visitas em barcos autorizados, todos os dias, das 8h às 17h",
              "Visits on licensed boats, daily, 8 a.m. to 5 p.m.",
              "Visitas en barcos autorizados, todos los días, de 8:00 a 17:00"),
    valor=T("Travessia de barco: R$ 35,00 por pessoa", "Boat crossing: R$ 35.00 per person",
            "Travesía en barco: R$ 35,00 por persona"),
    site="",
    obs=T("Área de preservação: não é permitido sair das trilhas nem levar animais de estimação.",
          "Protected area: stay on the trails; no pets allowed.",
          "Área protegida: no se permite salir de los senderos ni llevar mascotas."),
    transporte=T("Barco a partir do Pontão da Lagoa Azul (linhas 0.034 e 0.042)",
                 "Boat from the Pontão da Lagoa Azul (bus lines 0.034 and 0.042)",
                 "Barco desde el Pontão da Lagoa Azul (líneas 0.034 y 0.042)"),
    pt="""
A pequena ilha no meio do Lago Serrano é um santuário de aves: garças, biguás, socós,
martins-pescadores e até o raro colhereiro rosado fazem ninhos nas árvores da margem. Uma trilha
suspensa de madeira de 800 metros atravessa a mata e leva a uma torre de observação com vista para
todo o lago.

O melhor horário é logo cedo ou no fim da tarde, quando as aves voltam em bandos para dormir. Leve
binóculos e protetor solar.
""",
    en="""
The small island in the middle of the Lago Serrano is a bird sanctuary: egrets, cormorants, herons,
kingfishers and even the rare roseate spoonbill nest in the trees along its shore. An 800-meter
raised boardwalk crosses the woods to an observation tower overlooking the whole lake.

The best times are early morning and late afternoon, when the birds fly back in flocks to roost.
Bring binoculars and sunscreen.
""",
    es="""
La pequeña isla en medio del Lago Serrano es un santuario de aves: garzas, cormoranes, martinetes,
martines pescadores e incluso la rara espátula rosada anidan en los árboles de la orilla. Una
pasarela elevada de madera de 800 metros atraviesa el bosque y lleva a una torre de observación con
vistas a todo el lago.

Las mejores horas son a primera hora de la mañana y al final de la tarde, cuando las aves regresan
en bandadas a dormir. Conviene llevar prismáticos y protector solar.
""",
),

dict(
    slug="teatro_do_lago", titulo="Teatro do Lago", bairro=LA,
    coord=(-15.8022, -47.8790), endereco="Avenida Beira-Lago, Trecho 4, Lote 12 – CEP 70860-400",
    fones=1,
    horario=T("Bilheteria: quarta a domingo, das 14h às 21h", "Box office: Wednesday to Sunday, 2 p.m. to 9 p.m.",
              "Taquilla: de miércoles a domingo, de 14:00 a 21:00"),
    valor=T("De R$ 25,00 a R$ 60,00, conforme o espetáculo", "R$ 25.00 to R$ 60.00, depending on the show",
            "De R$ 25,00 a R$ 60,00, según el espectáculo"),
    site="http://www.teatrodolago.example",
    obs=EMPTY,
    transporte=L("0.034", "0.124"),
    pt="""
À beira do Lago Serrano, o Teatro do Lago combina uma sala fechada de 400 lugares com um anfiteatro
ao ar livre cujo palco tem como fundo o próprio lago. A programação é voltada para teatro
contemporâneo, dança, humor e shows de música popular.

Nas noites de verão, os espetáculos do anfiteatro começam ao pôr do sol, com o céu e a água mudando
de cor atrás dos artistas. Há um café-bar com terraço e estacionamento próprio.
""",
    en="""
On the shore of the Lago Serrano, the Teatro do Lago pairs a 400-seat indoor hall with an open-air
amphitheater whose stage is backed by the lake itself. The program focuses on contemporary drama,
dance, comedy and Brazilian popular music.

On summer nights, amphitheater shows begin at sunset, with the sky and water changing color behind
the performers. There is a café-bar with a terrace and on-site parking.
""",
    es="""
A orillas del Lago Serrano, el Teatro do Lago combina una sala cubierta de 400 butacas con un
anfiteatro al aire libre cuyo escenario tiene como telón de fondo el propio lago. La programación se
centra en teatro contemporáneo, danza, humor y conciertos de música popular.

En las noches de verano, las funciones del anfiteatro empiezan con la puesta de sol, mientras el
cielo y el agua cambian de color detrás de los artistas. Cuenta con café-bar con terraza y
aparcamiento propio.
""",
),

dict(
    slug="ponte_das_garcas", titulo="Ponte das Garças", bairro=PL,
    coord=(-15.8152, -47.8718), endereco="Avenida Beira-Lago, entre Lagoa Azul e Porto do Lago",
    fones=0,
    horario=None, valor=None, site="",
    obs=T("Ciclovia e passeio de pedestres em toda a extensão; iluminação cênica a partir das 18h.",
          "Bike lane and footpath along the whole bridge; floodlit from 6 p.m.",
          "Carril bici y paseo peatonal en todo el puente; iluminación escénica desde las 18:00."),
    transporte=L("0.043", "0.044", "0.047"), creditos=ACERVO,
    pt="""
Dois mastros brancos inclinados, de onde partem cabos de aço em leque como as asas abertas de uma
garça, fazem desta ponte estaiada de 1.050 metros o cartão-postal moderno do Lago Serrano.
Inaugurada em 2004, ela liga os bairros de Lagoa Azul e Porto do Lago e tem ciclovia e passeio para
pedestres em toda a extensão.

Atravessá-la a pé ou de bicicleta no fim da tarde é um dos programas favoritos dos moradores. À
noite, a iluminação cênica realça os mastros e os cabos, que se refletem na água; a melhor vista é a
partir da Praia do Porto ou do Parque Ecológico das Garças.
""",
    en="""
Two tilted white masts with steel cables fanning out like the open wings of a heron make this
1,050-meter cable-stayed bridge the modern icon of the Lago Serrano. Opened in 2004, it links the
Lagoa Azul and Porto do Lago districts and has a bike lane and a footpath along its entire length.

Walking or cycling across at the end of the day is a favorite local pastime. At night, floodlights
pick out the masts and cables and their reflections on the water; the best views are from the Praia
do Porto or the Parque Ecológico das Garças.
""",
    es="""
Dos mástiles blancos inclinados, de los que parten cables de acero en abanico como las alas abiertas
de una garza, hacen de este puente atirantado de 1050 metros la postal moderna del Lago Serrano.
Inaugurado en 2004, une los barrios de Lagoa Azul y Porto do Lago y tiene carril bici y paseo
peatonal en toda su longitud.

Cruzarlo a pie o en bicicleta al final de la tarde es uno de los planes favoritos de los vecinos. De
noche, la iluminación realza los mástiles y los cables, que se reflejan en el agua; las mejores
vistas se tienen desde la Praia do Porto o el Parque Ecológico das Garças.
""",
),

dict(
    slug="praia_do_porto", titulo="Praia do Porto", bairro=PL,
    coord=(-15.8221, -47.8797), endereco="Avenida Beira-Lago, Trecho 9 – CEP 70870-090",
    fones=0,
    horario=H(("daily", 6, 22)),
    valor=FREE, site="",
    obs=EMPTY,
    transporte=L("0.043", "0.047", "567"),
    pt="""
Menor e mais tranquila que a Praia da Lagoa Azul, a Praia do Porto fica numa enseada de águas
calmas, com vista privilegiada para a Ponte das Garças. É o ponto de partida dos praticantes de
vela, windsurfe e stand up paddle, que aproveitam os ventos constantes do lago aberto durante a
estação seca.

A faixa de areia tem quadras de vôlei e futevôlei, duchas e uma escola de esportes náuticos. No fim
da tarde, o bar de madeira à beira d'água é o lugar certo para ver a ponte se acender.
""",
    en="""
Smaller and quieter than the Praia da Lagoa Azul, the Praia do Porto lies in a cove of calm water
with a prime view of the Ponte das Garças. It is the launch point for sailors, windsurfers and
paddleboarders, who make the most of the steady winds over the open lake in the dry season.

The beach has volleyball and footvolley courts, showers and a water sports school. At dusk, the
wooden bar at the water's edge is the place to watch the bridge light up.
""",
    es="""
Más pequeña y tranquila que la Praia da Lagoa Azul, la Praia do Porto está en una ensenada de aguas
calmas, con vistas privilegiadas a la Ponte das Garças. Es el punto de salida de los aficionados a
la vela, el windsurf y el pádel surf, que aprovechan los vientos constantes del lago abierto durante
la estación seca.

La playa tiene pistas de vóley y futvóley, duchas y una escuela de deportes náuticos. Al atardecer,
el bar de madera junto al agua es el sitio ideal para ver cómo se ilumina el puente.
""",
),

dict(
    slug="ermida_das_aguas", titulo="Ermida de Nossa Senhora das Águas", bairro=PL,
    coord=(-15.8284, -47.8689), endereco="Avenida Beira-Lago, Ponta da Ermida – CEP 70870-300",
    fones=1,
    horario=H(("daily", 7, 19), note=T("Missa: domingos, às 17h", "Mass: Sundays at 5 p.m.",
                                        "Misa: domingos, a las 17:00")),
    valor=FREE, site="",
    obs=T("Festa de Nossa Senhora das Águas em 15 de agosto, com procissão de barcos.",
          "Feast of Our Lady of the Waters on August 15, with a boat procession.",
          "Fiesta de Nuestra Señora de las Aguas el 15 de agosto, con procesión de barcos."),
    transporte=L("0.043", "567"),
    pt="""
Numa ponta de terra que avança sobre o Lago Serrano, a pequena ermida de pedra e vidro foi erguida
em 1963 pelos pescadores que perderam suas casas quando o vale do Rio Serrano foi inundado. Por
dentro, a capela tem apenas doze bancos e uma imagem de Nossa Senhora das Águas esculpida na
madeira de um barco antigo.

O gramado ao redor, com bancos voltados para o lago, é um dos melhores lugares da cidade para ver o
pôr do sol. Em 15 de agosto, a festa da padroeira reúne uma procissão de barcos enfeitados que sai
da Praia do Porto.
""",
    en="""
On a spit of land reaching into the Lago Serrano, this small stone-and-glass chapel was built in
1963 by fishermen who lost their homes when the Rio Serrano valley was flooded. Inside there are
only twelve pews and a statue of Our Lady of the Waters carved from the timbers of an old boat.

The lawn around it, with benches facing the lake, is one of the best places in the city to watch
the sunset. On August 15 the feast of the patron saint brings a procession of decorated boats
setting out from the Praia do Porto.
""",
    es="""
En una punta de tierra que se adentra en el Lago Serrano, la pequeña ermita de piedra y cristal fue
levantada en 1963 por los pescadores que perdieron sus casas cuando se inundó el valle del río
Serrano. En su interior solo hay doce bancos y una imagen de Nuestra Señora de las Aguas tallada en
la madera de un barco antiguo.

El césped que la rodea, con bancos orientados al lago, es uno de los mejores lugares de la ciudad
para ver la puesta de sol. El 15 de agosto, la fiesta de la patrona reúne una procesión de barcos
engalanados que sale de la Praia do Porto.
""",
),

dict(
    slug="feira_gastronomica_do_porto", titulo="Feira Gastronômica do Porto", bairro=PL,
    coord=(-15.8196, -47.8822), endereco="Praça do Porto, Avenida Beira-Lago, Trecho 8 – CEP 70870-080",
    fones=1,
    horario=H(("thu-sun", 17, 23)),
    valor=None, site="www.feiradoporto.example",
    obs=EMPTY,
    transporte=L("0.043", "0.044", "567"),
    pt="""
De quinta a domingo, ao cair da tarde, a Praça do Porto se enche de luzes penduradas, mesas
comunitárias e cerca de 60 barracas de comida: é a Feira Gastronômica do Porto, o programa noturno
preferido de quem mora à beira do Lago Serrano. Há peixes do lago na brasa, espetinhos, comida
mineira e nordestina, cozinhas de vários países, hambúrgueres artesanais e cervejas locais.

Entre as barracas, pequenos produtores vendem doces do cerrado, geleias e pimentas artesanais. Nos
fins de semana, um palco com bandas novas da cidade garante a trilha sonora até as 23h.
""",
    en="""
From Thursday to Sunday, as evening falls, the Praça do Porto fills with string lights, communal
tables and some 60 food stalls: this is the Feira Gastronômica do Porto, the favorite night out for
those who live along the Lago Serrano. Expect grilled lake fish, skewers, dishes from Minas Gerais
and the Northeast, cuisines from many countries, craft burgers and local beers.

Among the stalls, small producers sell cerrado sweets, jams and handmade hot sauces. On weekends a
stage featuring new local bands provides the soundtrack until 11 p.m.
""",
    es="""
De jueves a domingo, al caer la tarde, la Praça do Porto se llena de guirnaldas de luces, mesas
compartidas y unos 60 puestos de comida: es la Feira Gastronômica do Porto, el plan nocturno
favorito de quienes viven a orillas del Lago Serrano. Hay pescados del lago a la brasa, pinchos,
cocina mineira y del Nordeste, cocinas de varios países, hamburguesas artesanas y cervezas locales.

Entre los puestos, pequeños productores venden dulces del cerrado, mermeladas y salsas picantes
artesanales. Los fines de semana, un escenario con grupos nuevos de la ciudad pone la banda sonora
hasta las 23:00.
""",
),

dict(
    slug="prainha_dos_pescadores", titulo="Prainha dos Pescadores", bairro=PL,
    coord=(-15.8302, -47.8821), endereco="Avenida Beira-Lago, Trecho 12 – CEP 70870-120",
    fones=0,
    horario=None, valor=FREE, site="",
    obs=EMPTY,
    transporte=L("0.047", "567"),
    pt="""
Escondida entre mangueiras no extremo do Porto do Lago, a prainha é o recanto dos pescadores que
moram no bairro desde a formação do Lago Serrano. Pela manhã, os barcos coloridos voltam com
tucunarés e tilápias, vendidos fresquinhos na beira d'água.

A faixa de areia é pequena e a água, calma e rasa, o que a torna ótima para crianças. Dois
restaurantes simples servem peixe na telha e moqueca de tucunaré com vista para o lago.
""",
    en="""
Tucked among mango trees at the far end of Porto do Lago, this little beach is the haunt of the
fishermen who have lived in the area since the Lago Serrano was formed. In the morning their
colorful boats come back with peacock bass and tilapia, sold fresh at the water's edge.

The strip of sand is small and the water calm and shallow, making it great for children. Two simple
restaurants serve fish baked on clay tiles and peacock bass stew with a view of the lake.
""",
    es="""
Escondida entre mangos en el extremo de Porto do Lago, la playita es el rincón de los pescadores que
viven en el barrio desde la formación del Lago Serrano. Por la mañana, las barcas de colores
regresan con tucunarés y tilapias, que se venden recién pescados en la orilla.

La franja de arena es pequeña y el agua, tranquila y poco profunda, por lo que es ideal para niños.
Dos restaurantes sencillos sirven pescado a la teja y moqueca de tucunaré con vistas al lago.
""",
),

dict(
    slug="parque_ecologico_das_garcas", titulo="Parque Ecológico das Garças", bairro=PL,
    coord=(-15.8175, -47.8760), endereco="Avenida Beira-Lago, Trecho 7 – CEP 70870-070",
    fones=1,
    horario=H(("daily", 6, 19)),
    valor=FREE, site="www.parquedasgarcas.valmira.example",
    obs=EMPTY,
    transporte=L("0.043", "0.047"),
    pt="""
Às margens do Lago Serrano, junto à cabeceira da Ponte das Garças, este parque protege um trecho de
mata ciliar e uma lagoa rasa onde centenas de garças-brancas se reúnem ao entardecer. Passarelas de
madeira e um observatório de aves permitem ver de perto os ninhais sem perturbar os animais.

Há pistas de caminhada, uma ciclovia ligada à ponte, parquinho e uma área de piquenique com vista
para o lago. É também um dos melhores pontos para fotografar a Ponte das Garças.
""",
    en="""
On the shore of the Lago Serrano, at the foot of the Ponte das Garças, this park protects a stretch
of riverside forest and a shallow lagoon where hundreds of great egrets gather at dusk. Wooden
boardwalks and a bird hide let you get close to the nesting colonies without disturbing the birds.

There are walking paths, a bike lane linked to the bridge, a playground and a picnic area with lake
views. It is also one of the best spots for photographing the Ponte das Garças.
""",
    es="""
A orillas del Lago Serrano, junto a la cabecera de la Ponte das Garças, este parque protege un tramo
de bosque de ribera y una laguna poco profunda donde cientos de garcetas blancas se reúnen al
atardecer. Pasarelas de madera y un observatorio de aves permiten ver de cerca las colonias sin
molestar a los animales.

Hay sendas para caminar, un carril bici conectado con el puente, zona de juegos infantiles y un
área de pícnic con vistas al lago. Es también uno de los mejores puntos para fotografiar la Ponte
das Garças.
""",
),

]
