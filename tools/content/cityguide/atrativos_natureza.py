"""Attractions of the outer districts: parks, gardens, the Serra do Mirante, the embassies,
the airport."""

from comum import *  # noqa: F401,F403

ATRATIVOS = [

dict(
    slug="jardim_botanico", titulo="Jardim Botânico de Valmira", bairro=JB,
    coord=(-15.8662, -47.8381), endereco="Estrada do Jardim Botânico, km 2 – CEP 70680-000",
    fones=2,
    horario=H(("tue-sun", 9, 17)),
    valor=T("R$ 5,00; crianças até 12 anos e maiores de 60 anos não pagam",
            "R$ 5.00; free for children under 12 and visitors over 60",
            "R$ 5,00; gratis para menores de 12 años y mayores de 60"),
    site="www.jardimbotanico.valmira.example",
    obs=T("Trilhas autoguiadas. Feira orgânica no estacionamento principal aos sábados, das 7h às 12h.",
          "Self-guided trails. Organic market in the main parking lot on Saturdays, 7 a.m. to noon.",
          "Senderos autoguiados. Mercado ecológico en el aparcamiento principal los sábados, de 7:00 a 12:00."),
    transporte=L("0.045", "0.048", "0.117"), creditos=ACERVO,
    pt="""
Com 4.500 hectares de cerrado preservado, o Jardim Botânico de Valmira é uma aula ao ar livre sobre
o segundo maior bioma do Brasil. Trilhas bem sinalizadas atravessam campos, veredas de buritis e
matas de galeria, passando por árvores de troncos retorcidos que florescem na seca e por nascentes
de água cristalina.

Perto da entrada ficam o orquidário, com mais de 300 espécies nativas, o jardim de plantas
medicinais, o jardim japonês e o centro de visitantes, com uma exposição sobre a fauna e a flora da
região. Com sorte, dá para avistar tucanos, seriemas, micos e até o tamanduá-bandeira.

Leve água, chapéu e protetor solar: o sol do planalto é forte o ano todo. Aos sábados de manhã, a
feira orgânica do estacionamento vende frutas, verduras e pães de produtores da região.
""",
    en="""
With 4,500 hectares of protected cerrado, the Jardim Botânico de Valmira is an open-air lesson on
Brazil's second-largest biome. Well-marked trails cross grasslands, buriti palm wetlands and
gallery forests, past twisted-trunk trees that bloom in the dry season and springs of crystal-clear
water.

Near the entrance are the orchid house, with more than 300 native species, the medicinal plant
garden, the Japanese garden and the visitor center, with an exhibition on the region's wildlife and
plants. With luck you may spot toucans, seriemas, marmosets and even the giant anteater.

Bring water, a hat and sunscreen: the plateau sun is strong all year round. On Saturday mornings
the organic market in the parking lot sells fruit, vegetables and bread from local growers.
""",
    es="""
Con 4500 hectáreas de cerrado protegido, el Jardim Botânico de Valmira es una clase al aire libre
sobre el segundo mayor bioma de Brasil. Senderos bien señalizados atraviesan campos, veredas de
buritis y bosques de galería, entre árboles de troncos retorcidos que florecen en la estación seca y
manantiales de agua cristalina.

Cerca de la entrada se encuentran el orquidario, con más de 300 especies autóctonas, el jardín de
plantas medicinales, el jardín japonés y el centro de visitantes, con una exposición sobre la fauna
y la flora de la región. Con suerte se pueden ver tucanes, chuñas, titíes e incluso el oso
hormiguero gigante.

Conviene llevar agua, sombrero y protector solar: el sol del altiplano pega fuerte todo el año. Los
sábados por la mañana, el mercado ecológico del aparcamiento vende fruta, verdura y pan de
productores de la zona.
""",
),

dict(
    slug="zoologico", titulo="Zoológico de Valmira", bairro=JB,
    coord=(-15.8571, -47.8474), endereco="Avenida das Palmeiras, s/n – CEP 70650-000",
    fones=2,
    horario=H(("tue-sun", "8:30", 17)),
    valor=T("R$ 10,00; crianças até 5 anos não pagam", "R$ 10.00; free for children under 5",
            "R$ 10,00; gratis para menores de 5 años"),
    site="www.zoologico.valmira.example",
    obs=T("Não é permitido alimentar os animais.", "Please do not feed the animals.",
          "Está prohibido dar de comer a los animales."),
    transporte=L("0.045", "0.048"),
    pt="""
Em meio a 140 hectares de mata, o zoológico abriga cerca de mil animais de 250 espécies, com
destaque para a fauna do cerrado: onças-pintadas, lobos-guarás, antas, araras e o tamanduá-bandeira,
símbolo da instituição. Os recintos amplos e arborizados reproduzem os ambientes naturais, e muitos
animais chegaram ali resgatados de queimadas e do tráfico.

Há um borboletário, um serpentário e um lago com ariranhas, além de trilhas com sombra, lanchonetes
e áreas de piquenique. Programa certeiro para famílias, de preferência pela manhã, quando os animais
estão mais ativos.
""",
    en="""
Set in 140 hectares of woodland, the zoo is home to some 1,000 animals of 250 species, with the
spotlight on cerrado wildlife: jaguars, maned wolves, tapirs, macaws and the giant anteater, the
zoo's emblem. The spacious, wooded enclosures recreate natural habitats, and many of the animals
arrived here after being rescued from wildfires and trafficking.

There is a butterfly house, a reptile house and a lake with giant otters, plus shady trails, snack
bars and picnic areas. A sure bet for families, ideally in the morning, when the animals are most
active.
""",
    es="""
Entre 140 hectáreas de bosque, el zoológico alberga unos mil animales de 250 especies, con especial
protagonismo de la fauna del cerrado: jaguares, lobos de crin, tapires, guacamayos y el oso
hormiguero gigante, símbolo de la institución. Los recintos, amplios y arbolados, reproducen los
hábitats naturales, y muchos animales llegaron rescatados de incendios y del tráfico ilegal.

Hay un mariposario, un serpentario y un lago con nutrias gigantes, además de senderos con sombra,
cafeterías y zonas de pícnic. Un plan seguro para familias, mejor por la mañana, cuando los animales
están más activos.
""",
),

dict(
    slug="reserva_vereda_das_araras", titulo="Reserva Ecológica Vereda das Araras", bairro=JB,
    coord=(-15.8753, -47.8262), endereco="Estrada do Jardim Botânico, km 9 – CEP 70680-900",
    fones=1,
    horario=H(("wed-sun", 8, 16), note=T("Entrada até as 14h", "Last entry at 2 p.m.",
                                          "Última entrada a las 14:00")),
    valor=T("R$ 15,00. Trilha noturna guiada: R$ 40,00", "R$ 15.00. Guided night walk: R$ 40.00",
            "R$ 15,00. Ruta nocturna guiada: R$ 40,00"),
    site="www.veredadasararas.example",
    obs=T("Trilhas com mais de 5 km só com guia credenciado.",
          "Trails longer than 5 km require a licensed guide.",
          "Los senderos de más de 5 km requieren guía acreditado."),
    transporte=L("0.045", note=T("ponto final; 2 km a pé até a portaria",
                                 "last stop; 2 km walk to the gate",
                                 "última parada; 2 km a pie hasta la entrada")),
    pt="""
Vizinha ao Jardim Botânico, a reserva protege a maior vereda da região: um vale úmido com milhares
de buritis, onde nascem três córregos que alimentam o Lago Serrano e onde bandos de araras-canindé
fazem seus ninhos nos troncos secos das palmeiras. Trilhas de 2 a 12 quilômetros percorrem campos
de flores, passarelas sobre o brejo e cachoeirinhas de água fria.

É um dos melhores lugares do planalto para observar aves, com mais de 280 espécies registradas. Aos
sábados, guias da reserva conduzem uma trilha noturna para ouvir os sons do cerrado e, com sorte,
ver o lobo-guará.
""",
    en="""
Next to the Jardim Botânico, this reserve protects the largest vereda in the region: a damp valley
with thousands of buriti palms, where three streams rise to feed the Lago Serrano and flocks of
blue-and-yellow macaws nest in the dead palm trunks. Trails from 2 to 12 kilometers cross flowering
grasslands, boardwalks over the marsh and small cold-water falls.

It is one of the best birding spots on the plateau, with more than 280 species recorded. On
Saturdays, reserve guides lead a night walk to listen to the sounds of the cerrado and, with luck,
spot a maned wolf.
""",
    es="""
Junto al Jardim Botânico, la reserva protege la mayor vereda de la región: un valle húmedo con miles
de palmeras buriti donde nacen tres arroyos que alimentan el Lago Serrano y donde bandadas de
guacamayos azules y amarillos anidan en los troncos secos. Senderos de 2 a 12 kilómetros recorren
campos floridos, pasarelas sobre el humedal y pequeñas cascadas de agua fría.

Es uno de los mejores lugares del altiplano para observar aves, con más de 280 especies
registradas. Los sábados, los guías de la reserva organizan una ruta nocturna para escuchar los
sonidos del cerrado y, con suerte, ver al lobo de crin.
""",
),

dict(
    slug="feira_das_flores", titulo="Feira das Flores", bairro=VF,
    coord=(-15.7548, -47.9012), endereco="Praça das Violetas, s/n – CEP 70520-010",
    fones=1,
    horario=H(("sun", 8, 14)),
    valor=None, site="",
    obs=T("Nas semanas do Dia das Mães e de Finados, a feira abre também aos sábados.",
          "In the weeks of Mother's Day and All Souls' Day the market also opens on Saturday.",
          "En las semanas del Día de la Madre y de Difuntos, la feria abre también el sábado."),
    transporte=L("0.060", "0.061"),
    pt="""
Todo domingo de manhã, a Praça das Violetas, no coração da Vila das Flores, se transforma num jardim
colorido com mais de cem barracas de floricultores da região. Orquídeas, bromélias, rosas,
suculentas, mudas de árvores do cerrado e ervas aromáticas são vendidas direto pelos produtores, a
preços muito convidativos.

O bairro nasceu como vila dos operários que trabalharam na construção da capital, e muitos deles
cultivavam flores nos quintais; a feira mantém viva essa tradição. Entre uma compra e outra, vale
provar o café com biscoito de polvilho das barracas da esquina.
""",
    en="""
Every Sunday morning the Praça das Violetas, in the heart of Vila das Flores, turns into a colorful
garden, with more than a hundred stalls run by local growers. Orchids, bromeliads, roses,
succulents, cerrado tree seedlings and fragrant herbs are sold straight from the producers at very
tempting prices.

The neighborhood began as the village of the workers who built the capital, many of whom grew
flowers in their backyards, and the market keeps that tradition alive. Between purchases, try the
coffee and crunchy cassava-starch biscuits sold at the corner stalls.
""",
    es="""
Cada domingo por la mañana, la Praça das Violetas, en el corazón de Vila das Flores, se convierte en
un jardín multicolor con más de cien puestos de floricultores de la región. Orquídeas, bromelias,
rosas, suculentas, plantones de árboles del cerrado y hierbas aromáticas se venden directamente por
los productores, a precios muy atractivos.

El barrio nació como villa de los obreros que construyeron la capital, muchos de los cuales
cultivaban flores en sus patios, y la feria mantiene viva esa tradición. Entre compra y compra,
merece la pena probar el café con galletas de almidón de yuca de los puestos de la esquina.
""",
),

dict(
    slug="casa_do_pioneiro", titulo="Casa do Pioneiro – Museu da Vila", bairro=VF,
    coord=(-15.7561, -47.8987), endereco="Rua dos Candangos, 14 – CEP 70520-140",
    fones=1,
    horario=H(("wed-sun", 9, 17)),
    valor=FREE, site="www.casadopioneiro.example",
    obs=EMPTY,
    transporte=L("0.060", "0.062"),
    pt="""
Numa das últimas casas de madeira originais da Vila das Flores, erguida em 1958 para abrigar a
família de um mestre de obras, o pequeno museu recria o dia a dia dos primeiros moradores da
capital. Móveis simples, rádio de válvula, fogão a lenha, marmitas e ferramentas mostram como se
vivia nos acampamentos enquanto a cidade crescia ao redor.

A visita é conduzida por moradores do bairro, muitos deles filhos e netos de pioneiros, que contam
histórias saborosas da época. No quintal, uma horta comunitária e um pé de jabuticaba centenário
completam o passeio.
""",
    en="""
In one of the last original wooden houses in Vila das Flores, built in 1958 for a construction
foreman's family, this small museum recreates the daily life of the capital's first residents.
Simple furniture, a tube radio, a wood stove, lunch pails and tools show how people lived in the
camps while the city grew up around them.

Tours are led by local residents, many of them children and grandchildren of pioneers, who share
wonderful stories from those days. In the backyard, a community vegetable garden and a
century-old jabuticaba tree complete the visit.
""",
    es="""
En una de las últimas casas de madera originales de Vila das Flores, levantada en 1958 para la
familia de un maestro de obras, el pequeño museo recrea el día a día de los primeros habitantes de
la capital. Muebles sencillos, una radio de válvulas, una cocina de leña, fiambreras y herramientas
muestran cómo se vivía en los campamentos mientras la ciudad crecía alrededor.

Las visitas las guían vecinos del barrio, muchos de ellos hijos y nietos de pioneros, que cuentan
sabrosas historias de la época. En el patio, un huerto comunitario y un jabuticabo centenario
completan el paseo.
""",
),

dict(
    slug="capela_sao_jose_operario", titulo="Capela de São José Operário", bairro=VF,
    coord=(-15.7553, -47.9031), endereco="Praça das Violetas, 1 – CEP 70520-000",
    fones=1,
    horario=H(("daily", 7, 18), note=T("Missas: sábados, às 19h; domingos, às 7h e às 10h",
                                        "Mass: Saturdays at 7 p.m.; Sundays at 7 and 10 a.m.",
                                        "Misas: sábados, a las 19:00; domingos, a las 7:00 y a las 10:00")),
    valor=FREE, site="",
    obs=T("Festa de São José Operário em 1º de maio, com missa campal e almoço comunitário.",
          "Feast of St. Joseph the Worker on May 1, with an open-air Mass and community lunch.",
          "Fiesta de San José Obrero el 1 de mayo, con misa campal y comida comunitaria."),
    transporte=L("0.060", "0.061"),
    pt="""
Primeira igreja construída pelos operários da capital, a capela de madeira e tijolo foi erguida em
mutirão em 1958, nos fins de semana, com sobras dos canteiros de obras. A torre de madeira, com o
sino doado pelos mestres de obras, e os bancos feitos à mão pelos carpinteiros da vila continuam em
uso.

Em 1º de maio, dia do padroeiro, a festa de São José Operário reúne missa campal, procissão e um
grande almoço comunitário na Praça das Violetas, uma homenagem aos trabalhadores que construíram
Valmira.
""",
    en="""
The first church built by the capital's workers, this wood-and-brick chapel was raised by
volunteer labor on weekends in 1958, using leftovers from the building sites. The wooden tower, with
a bell donated by the foremen, and the pews handmade by the village carpenters are still in use.

On May 1, the patron's day, the feast of St. Joseph the Worker brings an open-air Mass, a procession
and a big community lunch on the Praça das Violetas, a tribute to the workers who built Valmira.
""",
    es="""
Primera iglesia construida por los obreros de la capital, la capilla de madera y ladrillo se
levantó en 1958 en jornadas de trabajo comunitario los fines de semana, con sobrantes de las obras.
La torre de madera, con la campana donada por los maestros de obras, y los bancos hechos a mano por
los carpinteros de la villa siguen en uso.

El 1 de mayo, día del patrono, la fiesta de San José Obrero reúne misa campal, procesión y una gran
comida comunitaria en la Praça das Violetas, un homenaje a los trabajadores que construyeron
Valmira.
""",
),

dict(
    slug="agua_mineral_parque_das_fontes", titulo="Água Mineral – Parque das Fontes", bairro=VF,
    coord=(-15.7452, -47.9078), endereco="Estrada das Fontes, km 3 – CEP 70530-000",
    fones=1,
    horario=H(("daily", 8, 16)),
    valor=T("R$ 8,00; crianças até 10 anos não pagam", "R$ 8.00; free for children under 10",
            "R$ 8,00; gratis para menores de 10 años"),
    site="www.parquedasfontes.example",
    obs=T("Não é permitido levar bebidas alcoólicas nem recipientes de vidro.",
          "Alcoholic drinks and glass containers are not allowed.",
          "No se permite entrar con bebidas alcohólicas ni envases de vidrio."),
    transporte=L("0.061", "0.062"),
    pt="""
Duas piscinas naturais de água mineral corrente, alimentadas por nascentes que brotam a 22 graus o
ano inteiro, fazem deste parque o refresco preferido dos valmirenses nos dias quentes. A água
transparente, levemente gasosa, corre sobre fundo de areia e pedras e volta ao córrego sem nenhum
tratamento químico.

Ao redor das piscinas há trilhas curtas pela mata de galeria, onde vivem macacos-prego acostumados
aos visitantes (não os alimente!), além de churrasqueiras, lanchonete e vestiários.
""",
    en="""
Two natural pools of flowing mineral water, fed by springs that rise at 22 °C all year round, make
this park the locals' favorite way to cool off on hot days. The crystal-clear, slightly sparkling
water runs over sand and stones and flows back into the stream without any chemical treatment.

Around the pools are short trails through the gallery forest, home to capuchin monkeys well used to
visitors (please don't feed them!), as well as barbecue grills, a snack bar and changing rooms.
""",
    es="""
Dos piscinas naturales de agua mineral corriente, alimentadas por manantiales que brotan a 22 grados
todo el año, hacen de este parque el refresco preferido de los valmirenses en los días de calor. El
agua, transparente y ligeramente gaseosa, corre sobre un fondo de arena y piedras y vuelve al arroyo
sin ningún tratamiento químico.

Alrededor de las piscinas hay senderos cortos por el bosque de galería, donde viven monos
capuchinos acostumbrados a los visitantes (¡no les dé de comer!), además de parrillas, cafetería y
vestuarios.
""",
),

dict(
    slug="serra_do_mirante", titulo="Serra do Mirante", bairro=AS,
    coord=(-15.6950, -48.0210), endereco="Estrada da Serra do Mirante – Posto de Informações no km 8",
    fones=0,
    horario=T("Acesso livre. Posto de informações: sábados e domingos, das 8h às 17h",
              "Open access. Information post: Saturdays and Sundays, 8 a.m. to 5 p.m.",
              "Acceso libre. Punto de información: sábados y domingos, de 8:00 a 17:00"),
    valor=FREE, site="www.serradomirante.example",
    obs=T("A estrada de terra pode ficar difícil na época das chuvas, de novembro a março. Feira do "
          "produtor rural no km 12 aos domingos e feriados, das 7h às 13h.",
          "The dirt road can be rough in the rainy season, from November to March. Farmers' market "
          "at km 12 on Sundays and holidays, 7 a.m. to 1 p.m.",
          "El camino de tierra puede complicarse en la época de lluvias, de noviembre a marzo. "
          "Mercado de productores en el km 12 los domingos y festivos, de 7:00 a 13:00."),
    transporte=L("0.120", "0.121", "601"),
    pt="""
A 25 quilômetros do centro, a Serra do Mirante é a área rural mais procurada de Valmira: um planalto
de chapadas, cânions e campos rupestres onde a altitude passa dos 1.200 metros e as noites são
frescas mesmo no verão. Estradas de terra ligam fazendas centenárias, alambiques, queijarias e
pousadas, num ritmo que parece de outro século.

Trilhas levam à Pedra do Sol, o ponto mais alto do município, e à Cachoeira das Andorinhas, com poço
para banho. A rampa de voo livre atrai pilotos de parapente de todo o país, e os campos floridos de
agosto a outubro são um espetáculo à parte.

Vale reservar um dia inteiro e almoçar num dos restaurantes de comida caipira feita no fogão a
lenha.
""",
    en="""
Some 25 kilometers from downtown, the Serra do Mirante is Valmira's most popular countryside: an
upland of mesas, canyons and rocky meadows where the altitude tops 1,200 meters and nights are cool
even in summer. Dirt roads link century-old farms, cachaça stills, cheese dairies and country inns,
at a pace that belongs to another era.

Trails lead to the Pedra do Sol, the highest point in the municipality, and to the Cachoeira das
Andorinhas, with a pool for swimming. The launch ramp draws paragliding pilots from across Brazil,
and the wildflower meadows from August to October are a show of their own.

Set aside a full day and have lunch at one of the restaurants serving country food cooked on a wood
stove.
""",
    es="""
A 25 kilómetros del centro, la Serra do Mirante es la zona rural más visitada de Valmira: un
altiplano de mesetas, cañones y campos rupestres donde la altitud supera los 1200 metros y las
noches son frescas incluso en verano. Caminos de tierra unen haciendas centenarias, alambiques,
queserías y posadas, a un ritmo que parece de otro siglo.

Los senderos llevan a la Pedra do Sol, el punto más alto del municipio, y a la Cachoeira das
Andorinhas, con poza para bañarse. La rampa de vuelo libre atrae a pilotos de parapente de todo el
país, y los campos floridos de agosto a octubre son un espectáculo aparte.

Merece la pena reservar un día entero y comer en alguno de los restaurantes de cocina campestre
hecha en fogón de leña.
""",
),

dict(
    slug="cachoeira_das_andorinhas", titulo="Cachoeira das Andorinhas", bairro=AS,
    coord=(-15.6880, -48.0340), endereco="Estrada da Serra do Mirante, km 18 – CEP 70760-180",
    fones=1,
    horario=H(("daily", 8, 17)),
    valor=T("R$ 20,00 por pessoa (taxa de preservação)", "R$ 20.00 per person (conservation fee)",
            "R$ 20,00 por persona (tasa de conservación)"),
    site="",
    obs=T("Não há salva-vidas. Evite o banho depois de chuvas fortes, por causa das trombas-d'água.",
          "There are no lifeguards. Avoid swimming after heavy rain because of flash floods.",
          "No hay socorristas. Evite bañarse después de lluvias fuertes por riesgo de crecidas repentinas."),
    transporte=L("0.121", "601", note=T("descer no km 17 e caminhar 1 km",
                                        "get off at km 17 and walk 1 km",
                                        "bajar en el km 17 y caminar 1 km")),
    pt="""
Uma queda d'água de 42 metros despenca de um paredão de arenito vermelho num poço verde-esmeralda
cercado de samambaias. O nome vem das centenas de andorinhas que, ao entardecer, dão voos rasantes e
entram na fenda atrás da cortina de água, onde fazem seus ninhos.

O acesso é por uma trilha de 1,5 quilômetro, de nível fácil a moderado, com escadas de pedra no
trecho final. O poço é ótimo para banho, e a prainha de areia na saída do rio é perfeita para um
piquenique.
""",
    en="""
A 42-meter waterfall plunges from a wall of red sandstone into an emerald-green pool fringed with
ferns. It is named after the hundreds of swallows that swoop low at dusk and fly into the crevice
behind the curtain of water, where they nest.

Access is by a 1.5-kilometer trail, easy to moderate, with stone steps on the final stretch. The
pool is great for swimming, and the little sandy beach where the river flows out is perfect for a
picnic.
""",
    es="""
Un salto de agua de 42 metros se precipita desde una pared de arenisca roja a una poza verde
esmeralda rodeada de helechos. El nombre viene de los cientos de golondrinas que, al atardecer,
vuelan a ras del agua y se cuelan en la grieta tras la cortina de agua, donde anidan.

Se accede por un sendero de 1,5 kilómetros, de dificultad baja a moderada, con escalones de piedra
en el último tramo. La poza es ideal para bañarse, y la pequeña playa de arena a la salida del río
es perfecta para un pícnic.
""",
),

dict(
    slug="mosteiro_sao_bento", titulo="Mosteiro de São Bento da Serra", bairro=AS,
    coord=(-15.7392, -47.9561), endereco="Estrada do Mosteiro, 1000 – CEP 70750-100",
    fones=1,
    horario=T("Igreja: todos os dias, das 6h às 18h. Missa com canto gregoriano: domingos, às 10h; "
              "vésperas: diariamente, às 17h30",
              "Church: daily, 6 a.m. to 6 p.m. Mass with Gregorian chant: Sundays at 10 a.m.; "
              "vespers: daily at 5:30 p.m.",
              "Iglesia: todos los días, de 6:00 a 18:00. Misa con canto gregoriano: domingos, a las "
              "10:00; vísperas: a diario, a las 17:30"),
    valor=FREE, site="www.mosteirosaobento-serra.example",
    obs=T("A loja do mosteiro vende pães, geleias e licores feitos pelos monges.",
          "The monastery shop sells bread, jams and liqueurs made by the monks.",
          "La tienda del monasterio vende pan, mermeladas y licores elaborados por los monjes."),
    transporte=L("0.062", "0.063", "0.122"),
    pt="""
No alto de uma colina do Alto da Serra, o mosteiro beneditino fundado em 1966 é um refúgio de
silêncio a meia hora do centro. A igreja de linhas simples, em pedra da região e madeira, tem uma
acústica perfeita para o canto gregoriano dos monges, que pode ser ouvido na missa de domingo e nas
vésperas do fim da tarde.

Os jardins e o pomar são abertos à visitação, e a loja vende pães, geleias, licores e queijos
produzidos pela comunidade. Do adro, a vista alcança o centro de Valmira e, nos dias claros, o Lago
Serrano.
""",
    en="""
Atop a hill in Alto da Serra, this Benedictine monastery founded in 1966 is a haven of silence half
an hour from downtown. Its simply lined church, built of local stone and wood, has perfect acoustics
for the monks' Gregorian chant, which can be heard at Sunday Mass and at vespers in the late
afternoon.

The gardens and orchard are open to visitors, and the shop sells bread, jams, liqueurs and cheeses
made by the community. From the churchyard, the view stretches to downtown Valmira and, on clear
days, to the Lago Serrano.
""",
    es="""
En lo alto de una colina de Alto da Serra, el monasterio benedictino fundado en 1966 es un refugio
de silencio a media hora del centro. La iglesia, de líneas sencillas en piedra de la zona y madera,
tiene una acústica perfecta para el canto gregoriano de los monjes, que puede escucharse en la misa
del domingo y en las vísperas al final de la tarde.

Los jardines y el huerto de frutales están abiertos al público, y la tienda vende pan, mermeladas,
licores y quesos elaborados por la comunidad. Desde el atrio, la vista alcanza el centro de Valmira
y, en los días claros, el Lago Serrano.
""",
),

dict(
    slug="pedra_do_sol", titulo="Pedra do Sol", bairro=AS,
    coord=(-15.7010, -48.0120),
    endereco="Estrada da Serra do Mirante, km 14 – trilha a partir do estacionamento",
    fones=0,
    horario=T("Acesso livre durante o dia; recomenda-se iniciar a subida até as 16h",
              "Open during daylight hours; start the climb by 4 p.m.",
              "Acceso libre durante el día; se recomienda empezar la subida antes de las 16:00"),
    valor=FREE, site="",
    obs=T("Trilha de 3 km, nível moderado. Leve lanterna se for ver o pôr do sol.",
          "3 km trail, moderate. Bring a flashlight if you stay for sunset.",
          "Sendero de 3 km, dificultad moderada. Lleve linterna si se queda a ver la puesta de sol."),
    transporte=L("0.121", "601"),
    pt="""
Com 1.284 metros de altitude, a Pedra do Sol é o ponto mais alto de Valmira: um grande afloramento
de quartzito que brilha à luz da manhã, daí o nome. A trilha de 3 quilômetros, de nível moderado,
passa por campos rupestres cheios de canelas-de-ema e sempre-vivas e termina num platô de pedra com
vista de 360 graus.

Do topo se avistam a Serra do Mirante, os vales dos rios e, ao longe, a silhueta da cidade com a
Torre de TV. O nascer e o pôr do sol aqui são inesquecíveis; para voltar no escuro, leve lanterna.
""",
    en="""
At 1,284 meters, the Pedra do Sol, or Sun Stone, is the highest point in Valmira: a great quartzite
outcrop that glitters in the morning light, hence its name. The moderate 3-kilometer trail crosses
rocky meadows full of tree lilies and everlasting flowers and ends on a stone plateau with a
360-degree view.

From the top you can see the Serra do Mirante, the river valleys and, in the distance, the city
skyline with the Torre de TV. Sunrise and sunset up here are unforgettable; bring a flashlight for
the walk back in the dark.
""",
    es="""
Con 1284 metros de altitud, la Pedra do Sol es el punto más alto de Valmira: un gran afloramiento de
cuarcita que brilla con la luz de la mañana, de ahí su nombre. El sendero de 3 kilómetros, de
dificultad moderada, atraviesa campos rupestres llenos de canelas de ema y siemprevivas y termina en
una meseta de piedra con vistas de 360 grados.

Desde la cima se divisan la Serra do Mirante, los valles de los ríos y, a lo lejos, la silueta de
la ciudad con la Torre de TV. El amanecer y la puesta de sol son inolvidables; para bajar de noche
conviene llevar linterna.
""",
),

dict(
    slug="engenho_velho", titulo="Engenho Velho – Museu Rural", bairro=AS,
    coord=(-15.7120, -47.9980), mapa=False,
    endereco="Estrada da Serra do Mirante, km 9 – CEP 70760-090",
    fones=1,
    horario=H(("sat-sun", 9, 17)),
    valor=T("R$ 15,00, com degustação de garapa e rapadura", "R$ 15.00, including a tasting of cane juice and rapadura",
            "R$ 15,00, con degustación de guarapo y rapadura"),
    site="www.engenhovelho.example",
    obs=T("Almoço caipira aos domingos, das 12h às 15h, com reserva.",
          "Country lunch on Sundays, noon to 3 p.m., by reservation.",
          "Comida campestre los domingos, de 12:00 a 15:00, con reserva."),
    transporte=L("0.120", "601"),
    pt="""
Uma fazenda de cana de 1870, com casa-grande de adobe, senzala, capela e um engenho movido a
roda-d'água ainda em funcionamento, foi transformada em museu da vida rural do planalto. A visita
mostra a moagem da cana, o fabrico de rapadura e melado e a coleção de carros de boi, arreios e
utensílios de cozinha de outros tempos.

O passeio termina na varanda da casa-grande, com degustação de garapa, rapadura e doces caseiros. No
almoço de domingo, o fogão a lenha serve frango caipira com angu.
""",
    en="""
An 1870 sugarcane farm, with an adobe manor house, slave quarters, a chapel and a water-wheel mill
that still works, has been turned into a museum of rural life on the plateau. The visit shows how
cane is crushed and made into rapadura and molasses, and displays a collection of ox carts,
harnesses and old-time kitchen utensils.

The tour ends on the manor-house veranda with a tasting of fresh cane juice, rapadura and homemade
sweets. At Sunday lunch the wood stove turns out free-range chicken with angu, a soft cornmeal
porridge.
""",
    es="""
Una hacienda de caña de 1870, con casa grande de adobe, senzala, capilla y un trapiche movido por
rueda hidráulica que todavía funciona, se ha convertido en museo de la vida rural del altiplano. La
visita muestra la molienda de la caña, la elaboración de rapadura y melaza y la colección de
carretas de bueyes, arreos y utensilios de cocina de otros tiempos.

El recorrido termina en la galería de la casa grande, con degustación de guarapo, rapadura y dulces
caseros. En la comida del domingo, el fogón de leña sirve pollo de corral con angú.
""",
),

dict(
    slug="parque_da_cidade", titulo="Parque da Cidade Dona Lúcia", bairro=PC,
    coord=(-15.8012, -47.9268), endereco="Avenida do Parque, s/n – CEP 70610-000",
    fones=1,
    horario=H(("daily", 5, 24)),
    valor=FREE, site="www.parquedacidade.valmira.example",
    obs=T("Aluguel de bicicletas nos estacionamentos 3 e 10, das 7h às 18h.",
          "Bike rental at parking lots 3 and 10, 7 a.m. to 6 p.m.",
          "Alquiler de bicicletas en los aparcamientos 3 y 10, de 7:00 a 18:00."),
    transporte=L("0.015", "0.108", "0.115", "0.116"),
    pt="""
Com 420 hectares, o Parque da Cidade Dona Lúcia é um dos maiores parques urbanos da América Latina e
o grande quintal dos valmirenses. O projeto paisagístico, de Lúcia Ferraz, a Dona Lúcia, combina
lagos, bosques de eucaliptos e ipês, gramados e quase 20 quilômetros de pistas para caminhada,
corrida, ciclismo e patins.

Há quadras esportivas, parquinhos, um centro hípico, pistas de skate, churrascarias e quiosques,
além do Parque Encantado e do Museu de História Natural do Cerrado. Nos fins de semana, famílias
inteiras fazem piquenique à sombra, e no fim da tarde o parque se enche de corredores e ciclistas.

A pista de 10 quilômetros em volta do parque é a favorita para treinar; há bicicletas de aluguel
nos estacionamentos.
""",
    en="""
Covering 420 hectares, the Parque da Cidade Dona Lúcia is one of the largest urban parks in Latin
America and Valmira's great backyard. Its landscape design, by Lúcia Ferraz, known to all as Dona
Lúcia, combines lakes, groves of eucalyptus and ipê trees, lawns and almost 20 kilometers of paths
for walking, running, cycling and skating.

There are sports courts, playgrounds, an equestrian center, skate parks, barbecue restaurants and
kiosks, as well as the Parque Encantado and the Museu de História Natural do Cerrado. On weekends
whole families picnic in the shade, and in the late afternoon the park fills with runners and
cyclists.

The 10-kilometer loop around the park is the favorite training route; rental bikes are available
at the parking lots.
""",
    es="""
Con 420 hectáreas, el Parque da Cidade Dona Lúcia es uno de los mayores parques urbanos de América
Latina y el gran patio de los valmirenses. Su proyecto paisajístico, firmado por Lúcia Ferraz,
conocida como Dona Lúcia, combina lagos, bosques de eucaliptos e ipês, praderas y casi 20
kilómetros de pistas para caminar, correr, montar en bicicleta y patinar.

Hay pistas deportivas, parques infantiles, un centro hípico, pistas de skate, asadores y quioscos,
además del Parque Encantado y del Museu de História Natural do Cerrado. Los fines de semana,
familias enteras hacen pícnic a la sombra, y al caer la tarde el parque se llena de corredores y
ciclistas.

El circuito de 10 kilómetros alrededor del parque es el favorito para entrenar; hay bicicletas de
alquiler en los aparcamientos.
""",
),

dict(
    slug="parque_encantado", titulo="Parque Encantado", bairro=PC,
    coord=(-15.8031, -47.9219), endereco="Parque da Cidade Dona Lúcia, Estacionamento 9 – CEP 70610-900",
    fones=2,
    horario=T("Quintas e sextas, das 14h às 21h; sábados, domingos e feriados, das 10h às 22h",
              "Thursdays and Fridays, 2 p.m. to 9 p.m.; Saturdays, Sundays and holidays, 10 a.m. to 10 p.m.",
              "Jueves y viernes, de 14:00 a 21:00; sábados, domingos y festivos, de 10:00 a 22:00"),
    valor=T("Passaporte: R$ 60,00. Entrada sem brinquedos: R$ 10,00",
            "All-rides pass: R$ 60.00. Admission without rides: R$ 10.00",
            "Pase para todas las atracciones: R$ 60,00. Entrada sin atracciones: R$ 10,00"),
    site="http://www.parqueencantado.example",
    obs=EMPTY,
    transporte=L("0.015", "0.115"),
    pt="""
O parque de diversões mais tradicional de Valmira funciona desde 1971 dentro do Parque da Cidade
Dona Lúcia. São mais de 30 atrações, da roda-gigante de 40 metros, com vista para o Eixo Monumental,
à montanha-russa, ao barco viking, aos carrinhos de bate-bate e ao trem-fantasma, além de uma área
inteira para os pequenos.

O carrossel de cavalinhos de madeira, importado da Itália para a inauguração, ainda gira e é uma
das atrações mais queridas. Há lanchonetes, algodão-doce, pipoca e maçã do amor para completar a
festa.
""",
    en="""
Valmira's best-loved amusement park has been running inside the Parque da Cidade Dona Lúcia since
1971. It has more than 30 rides, from the 40-meter Ferris wheel overlooking the Eixo Monumental to
the roller coaster, the Viking ship, bumper cars and the ghost train, plus a whole area for little
ones.

The carousel of wooden horses, brought from Italy for the opening, still turns and remains a
favorite. Snack bars, cotton candy, popcorn and candy apples complete the fun.
""",
    es="""
El parque de atracciones más tradicional de Valmira funciona desde 1971 dentro del Parque da Cidade
Dona Lúcia. Cuenta con más de 30 atracciones, desde la noria de 40 metros, con vistas al Eixo
Monumental, hasta la montaña rusa, el barco vikingo, los coches de choque y el tren fantasma, además
de toda una zona para los más pequeños.

El tiovivo de caballitos de madera, traído de Italia para la inauguración, sigue girando y es una de
las atracciones más queridas. Hay cafeterías, algodón de azúcar, palomitas y manzanas de caramelo
para completar la fiesta.
""",
),

dict(
    slug="museu_historia_natural", titulo="Museu de História Natural do Cerrado", bairro=PC,
    coord=(-15.7987, -47.9301), endereco="Parque da Cidade Dona Lúcia, Estacionamento 4 – CEP 70610-400",
    fones=1,
    horario=H(("tue-sun", 9, 17)),
    valor=P(10, 5), site="www.museudocerrado.example",
    obs=EMPTY,
    transporte=L("0.108", "0.116"),
    pt="""
Fósseis de preguiças-gigantes e de tatus do tamanho de um carro, meteoritos, minerais e uma coleção
de mais de 5 mil insetos contam a história natural do planalto ao longo de milhões de anos. O
destaque é o esqueleto montado de um mastodonte encontrado em 1959, durante as obras da barragem do
Lago Serrano.

As salas sobre os povos indígenas do cerrado e sobre o fogo, que faz parte da vida do bioma, ajudam
a entender a paisagem que o visitante encontra fora da cidade. A sala de descobertas, com
microscópios e caixas táteis, encanta as crianças.
""",
    en="""
Fossils of giant ground sloths and car-sized armadillos, meteorites, minerals and a collection of
more than 5,000 insects tell the natural history of the plateau over millions of years. The
highlight is the mounted skeleton of a mastodon found in 1959, while the Lago Serrano dam was being
built.

Galleries on the Indigenous peoples of the cerrado and on fire, a natural part of the biome's life,
help visitors understand the landscape they will find outside the city. The discovery room, with
microscopes and touch boxes, is a hit with children.
""",
    es="""
Fósiles de perezosos gigantes y de armadillos del tamaño de un coche, meteoritos, minerales y una
colección de más de 5000 insectos cuentan la historia natural del altiplano a lo largo de millones
de años. Lo más destacado es el esqueleto montado de un mastodonte hallado en 1959, durante las
obras de la presa del Lago Serrano.

Las salas dedicadas a los pueblos indígenas del cerrado y al fuego, que forma parte de la vida del
bioma, ayudan a entender el paisaje que el visitante encontrará fuera de la ciudad. La sala de
descubrimientos, con microscopios y cajas táctiles, encanta a los niños.
""",
),

dict(
    slug="avenida_das_nacoes", titulo="Avenida das Nações", bairro=SE,
    coord=(-15.8061, -47.8948), endereco="Avenida das Nações, Setor de Embaixadas",
    fones=0,
    horario=None, valor=None, site="",
    obs=T("Muitas embaixadas abrem as portas ao público no Dia das Nações, em maio.",
          "Many embassies open their doors to the public on Nations Day, in May.",
          "Muchas embajadas abren sus puertas al público en el Día de las Naciones, en mayo."),
    transporte=L("0.040", "0.041", "0.119"),
    pt="""
A avenida arborizada que corta o Setor de Embaixadas é uma verdadeira volta ao mundo em poucos
quilômetros. Cada país construiu sua sede com a arquitetura de sua terra: há um pagode de telhas
vermelhas, um palacete em estilo mourisco, casas nórdicas de madeira clara, edifícios modernistas de
concreto e jardins que reproduzem paisagens de outros continentes.

O passeio é melhor de bicicleta ou de carro, com paradas para fotos. Em maio, no Dia das Nações,
várias embaixadas abrem as portas ao público, com comidas típicas, música e dança.
""",
    en="""
The tree-lined avenue that runs through the Setor de Embaixadas is a trip around the world in just
a few kilometers. Each country built its mission in the style of its homeland: there is a red-tiled
pagoda, a Moorish-style mansion, Nordic houses in pale wood, modernist concrete buildings and
gardens recreating landscapes from other continents.

The tour is best done by bike or by car, stopping for photos. In May, on Nations Day, many
embassies open their doors to the public with traditional food, music and dance.
""",
    es="""
La avenida arbolada que atraviesa el Setor de Embaixadas es una vuelta al mundo en pocos
kilómetros. Cada país levantó su sede con la arquitectura de su tierra: hay una pagoda de tejas
rojas, un palacete de estilo morisco, casas nórdicas de madera clara, edificios modernistas de
hormigón y jardines que reproducen paisajes de otros continentes.

El paseo se disfruta más en bicicleta o en coche, con paradas para hacer fotos. En mayo, en el Día
de las Naciones, varias embajadas abren sus puertas al público con comida típica, música y danza.
""",
),

dict(
    slug="memorial_povos_do_cerrado", titulo="Memorial dos Povos do Cerrado", bairro=SE,
    coord=(-15.8093, -47.8921), endereco="Avenida das Nações, Lote 40 – CEP 70800-400",
    fones=1,
    horario=H(("tue-sun", 9, 18)),
    valor=FREE, site="www.memorialpovosdocerrado.example",
    obs=T("A renda da loja de artesanato indígena é revertida às aldeias.",
          "Proceeds from the Indigenous crafts shop go to the villages.",
          "Lo recaudado en la tienda de artesanía indígena se destina a las aldeas."),
    transporte=L("0.040", "0.119"),
    pt="""
Um edifício circular de concreto branco, inspirado nas aldeias em círculo dos povos do Brasil
Central, abriga o memorial dedicado às culturas indígenas e tradicionais do cerrado. Cocares,
cestarias, cerâmicas, instrumentos musicais e fotografias contam a história e o presente de mais de
vinte povos da região.

A exposição é construída com a participação das próprias comunidades, e muitas vezes há artesãos e
lideranças indígenas na casa para conversar com o público. A loja vende artesanato original, com a
renda revertida às aldeias.
""",
    en="""
A round white concrete building, inspired by the circular villages of the peoples of Central
Brazil, houses this memorial to the Indigenous and traditional cultures of the cerrado. Feather
headdresses, basketry, pottery, musical instruments and photographs tell the past and present of
more than twenty peoples of the region.

The exhibition is created together with the communities themselves, and Indigenous artisans and
leaders are often on hand to talk with visitors. The shop sells authentic crafts, with proceeds
going to the villages.
""",
    es="""
Un edificio circular de hormigón blanco, inspirado en las aldeas circulares de los pueblos del
Brasil Central, alberga el memorial dedicado a las culturas indígenas y tradicionales del cerrado.
Penachos, cestería, cerámica, instrumentos musicales y fotografías cuentan la historia y el presente
de más de veinte pueblos de la región.

La exposición se construye con la participación de las propias comunidades, y a menudo hay artesanos
y líderes indígenas en la casa para conversar con el público. La tienda vende artesanía original, y
lo recaudado se destina a las aldeas.
""",
),

dict(
    slug="aeroporto_internacional",
    titulo="Aeroporto Internacional de Valmira – Governador Aurélio Prado", bairro=SA,
    coord=(-15.8711, -47.9186), endereco="Setor Aeroportuário, Área Especial, s/n – CEP 70900-900",
    fones=["3364-9000"],
    horario=T("Funcionamento 24 horas. Terraço panorâmico: das 8h às 22h",
              "Open 24 hours. Observation terrace: 8 a.m. to 10 p.m.",
              "Abierto las 24 horas. Terraza panorámica: de 8:00 a 22:00"),
    valor=None, site="www.aeroportovalmira.example",
    obs=T("Posto de informações turísticas no saguão de desembarque, das 6h às 23h.",
          "Tourist information desk in the arrivals hall, 6 a.m. to 11 p.m.",
          "Punto de información turística en el vestíbulo de llegadas, de 6:00 a 23:00."),
    transporte=L("0.100", "0.101", "0.102", note=T(
        "e ônibus executivo até a Rodoviária Central", "plus the executive bus to the Rodoviária Central",
        "y autobús ejecutivo hasta la Rodoviária Central")),
    pt="""
Porta de entrada da cidade, a 11 quilômetros ao sul do centro, o aeroporto que homenageia o
governador Aurélio Prado recebe voos de todo o país e do exterior. O terminal, de grandes vãos
metálicos e fachadas de vidro, foi ampliado para a Copa e ganhou um píer novo, pontes de embarque e
um jardim interno de plantas do cerrado.

Para quem tem tempo entre os voos, o terraço panorâmico no terceiro piso oferece vista para a pista
e para o pôr do sol, e a galeria de arte do saguão expõe obras de artistas valmirenses. O ônibus
executivo e as linhas urbanas levam ao centro em cerca de 25 minutos.
""",
    en="""
The city's gateway, 11 kilometers south of downtown, the airport named after Governor Aurélio Prado
receives flights from all over Brazil and abroad. The terminal, with its wide steel spans and glass
façades, was expanded for the Copa with a new pier, jet bridges and an indoor garden of cerrado
plants.

If you have time between flights, the observation terrace on the third floor overlooks the runway
and the sunset, and the art gallery in the main hall shows work by Valmira artists. The executive
bus and city bus lines reach downtown in about 25 minutes.
""",
    es="""
Puerta de entrada a la ciudad, a 11 kilómetros al sur del centro, el aeropuerto que rinde homenaje
al gobernador Aurélio Prado recibe vuelos de todo el país y del extranjero. La terminal, de grandes
luces metálicas y fachadas de cristal, se amplió para la Copa con un nuevo muelle, pasarelas de
embarque y un jardín interior de plantas del cerrado.

Para quien tiene tiempo entre vuelos, la terraza panorámica de la tercera planta ofrece vistas a la
pista y a la puesta de sol, y la galería de arte del vestíbulo expone obras de artistas
valmirenses. El autobús ejecutivo y las líneas urbanas llegan al centro en unos 25 minutos.
""",
),

dict(
    slug="museu_da_aviacao", titulo="Museu da Aviação do Planalto", bairro=SA,
    coord=(-15.8668, -47.9238), endereco="Setor Aeroportuário, Área Especial 4 – CEP 70900-400",
    fones=1,
    horario=H(("wed-sun", 9, 17)),
    valor=P(12, 6), site="www.museudaaviacao.example",
    obs=T("Simulador de voo: sessões de 10 minutos, R$ 15,00.", "Flight simulator: 10-minute sessions, R$ 15.00.",
          "Simulador de vuelo: sesiones de 10 minutos, R$ 15,00."),
    transporte=L("0.100", "0.104"),
    pt="""
Num hangar dos anos 1950, ao lado da antiga pista de terra onde pousaram os primeiros aviões da
capital, o museu reúne 35 aeronaves restauradas: teco-tecos, o bimotor que trouxe as autoridades
para a inauguração da cidade, helicópteros, jatos militares e um simulador de voo aberto ao público.

Maquetes, uniformes e fotografias contam como a aviação ligou o planalto ao resto do país quando
ainda não havia estradas asfaltadas. Aos domingos, pilotos veteranos conversam com os visitantes e
explicam o funcionamento dos motores.
""",
    en="""
In a 1950s hangar beside the old dirt runway where the capital's first planes landed, the museum
brings together 35 restored aircraft: small single-engine planes, the twin-engine that flew
dignitaries in for the city's inauguration, helicopters, military jets and a flight simulator open
to the public.

Models, uniforms and photographs tell how aviation linked the plateau to the rest of Brazil before
there were paved roads. On Sundays, veteran pilots chat with visitors and explain how the engines
work.
""",
    es="""
En un hangar de los años cincuenta, junto a la antigua pista de tierra donde aterrizaron los
primeros aviones de la capital, el museo reúne 35 aeronaves restauradas: avionetas, el bimotor que
trajo a las autoridades a la inauguración de la ciudad, helicópteros, reactores militares y un
simulador de vuelo abierto al público.

Maquetas, uniformes y fotografías cuentan cómo la aviación unió el altiplano con el resto del país
cuando todavía no había carreteras asfaltadas. Los domingos, pilotos veteranos charlan con los
visitantes y explican el funcionamiento de los motores.
""",
),

]
