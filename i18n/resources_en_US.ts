<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>resources</name>
    <message id="CONFIRMAR_LIGACAO">
        <source>Deseja ligar para</source>
        <translation>Do you want to call</translation>
    </message>
    <message id="SAIR">
        <source>Sair</source>
        <translation>Close</translation>
    </message>
    <message id="GUIA_CIDADE">
        <source>Guia da Cidade</source>
        <translation>City Guide</translation>
    </message>
    <message id="AJUDA_TURISTAS">
        <source>Ajuda ao Turista</source>
        <translation>Visitor Help</translation>
    </message>
    <message id="FIQUE_DE_OLHO">
        <source>Fique de Olho</source>
        <translation>Stay Tuned</translation>
    </message>
    <message id="FOTOS_VIDEOS">
        <source>Fotos e Vídeos</source>
        <translation>Photos &amp; Videos</translation>
    </message>
    <message id="ATRATIVOS_VALMIRA">
        <source>Atrativos de Valmira</source>
        <translation>Valmira Attractions</translation>
    </message>
    <message id="ROTEIROS">
        <source>Roteiros Temáticos</source>
        <translation>Themed Routes</translation>
    </message>
    <message id="VISITA_GUIADA">
        <source>Passeio Guiado</source>
        <translation>Guided Walking Tour</translation>
    </message>
    <message id="MAPA">
        <source>Mapa da Cidade</source>
        <translation>City Map</translation>
    </message>
    <message id="PERTO_DE_MIM">
        <source>Perto de mim</source>
        <translation>Near me</translation>
    </message>
    <message id="MAPA_ONLINE_INDISPONIVEL">
        <source>Mapa on-line indisponível: este é o mapa da cidade do aplicativo</source>
        <translation>Online map unavailable: this is the app's own city map</translation>
    </message>
    <message id="MAPA_ONLINE_CARREGANDO">
        <source>Carregando o mapa on-line…</source>
        <translation>Loading the online map…</translation>
    </message>
    <message id="LOCALIZANDO">
        <source>Procurando sua localização…</source>
        <translation>Finding your location…</translation>
    </message>
    <message id="LOCALIZACAO_NEGADA">
        <source>Sem acesso à sua localização. Permita-o nos ajustes do aparelho.</source>
        <translation>No access to your location. Allow it in the device settings.</translation>
    </message>
    <message id="FORA_DA_CIDADE">
        <source>Você está fora de Valmira.</source>
        <translation>You are outside Valmira.</translation>
    </message>
    <message id="CENTRALIZAR_EM_MIM">
        <source>Centralizar na minha posição</source>
        <translation>Centre on my position</translation>
    </message>
    <message id="MAPA_APROXIMAR">
        <source>Aproximar</source>
        <translation>Zoom in</translation>
    </message>
    <message id="MAPA_AFASTAR">
        <source>Afastar</source>
        <translation>Zoom out</translation>
    </message>
    <message id="FILTRO_TODOS">
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message id="FILTRO_ATRATIVOS">
        <source>Atrativos</source>
        <translation>Attractions</translation>
    </message>
    <message id="FILTRO_ROTEIROS">
        <source>Roteiros</source>
        <translation>Routes</translation>
    </message>
    <message id="FILTRO_CATS">
        <source>Atendimento</source>
        <translation>Info centres</translation>
    </message>
    <message id="FILTRO_VISITA">
        <source>Passeio guiado</source>
        <translation>Walking tour</translation>
    </message>
    <message id="PERTO_FORA_DA_CIDADE">
        <source>Você está fora de Valmira: as distâncias contam da sua posição.</source>
        <translation>You are outside Valmira: distances are from where you are.</translation>
    </message>
    <message id="PERTO_NEGADO">
        <source>Sem acesso à sua localização. Permita-o nos ajustes do aparelho para ver o que está perto.</source>
        <translation>No access to your location. Allow it in the device settings to see what is near.</translation>
    </message>
    <message id="CICLOVIAS">
        <source>Ciclovias</source>
        <translation>Bike Paths</translation>
    </message>
    <message id="INFORMACOES_TURISTICAS">
        <source>Informações Turísticas</source>
        <translation>Tourist Information</translation>
    </message>
    <message id="TELEFONES_UTEIS">
        <source>Telefones Úteis</source>
        <translation>Useful Phone Numbers</translation>
    </message>
    <message id="FRASES_UTEIS">
        <source>Frases Úteis</source>
        <translation>Useful Phrases</translation>
    </message>
    <message id="TRANSPORTES">
        <source>Transportes</source>
        <translation>Getting Around</translation>
    </message>
    <message id="CONVERSOR_DE_MOEDAS">
        <source>Conversor de Moedas</source>
        <translation>Currency Converter</translation>
    </message>
    <message id="CATS">
        <source>Centros de Atendimento ao Turista</source>
        <translation>Tourist Service Centres</translation>
    </message>
    <message id="AEROPORTO">
        <source>Aeroporto</source>
        <translation>Airport</translation>
    </message>
    <message id="AGENCIAS_TURISMO">
        <source>Agências de Turismo</source>
        <translation>Travel Agencies</translation>
    </message>
    <message id="ALUGUEL_CARROS">
        <source>Aluguel de Carros</source>
        <translation>Car Rental</translation>
    </message>
    <message id="BARES_RESTAURANTES">
        <source>Bares e Restaurantes</source>
        <translation>Bars &amp; Restaurants</translation>
    </message>
    <message id="CASA_CAMBIO">
        <source>Casas de Câmbio</source>
        <translation>Currency Exchange</translation>
    </message>
    <message id="CENTRO_CONVENCOES">
        <source>Centro de Convenções</source>
        <translation>Convention Centre</translation>
    </message>
    <message id="CIAS_AEREAS">
        <source>Companhias Aéreas Internacionais</source>
        <translation>International Airlines</translation>
    </message>
    <message id="CIAS_AEREAS_NACIONAIS">
        <source>Companhias Aéreas Nacionais</source>
        <translation>Domestic Airlines</translation>
    </message>
    <message id="SETOR_EMBAIXADAS">
        <source>Embaixadas</source>
        <translation>Embassies</translation>
    </message>
    <message id="FEIRAS">
        <source>Feiras</source>
        <translation>Street Markets &amp; Fairs</translation>
    </message>
    <message id="GUIAS_TURISTICOS">
        <source>Guias de Turismo</source>
        <translation>Tour Guides</translation>
    </message>
    <message id="MEIOS_HOSPEDAGEM">
        <source>Hospedagem</source>
        <translation>Where to Stay</translation>
    </message>
    <message id="ONIBUS_DE_DOIS_ANDARES">
        <source>Ônibus de Dois Andares</source>
        <translation>Double-Decker Bus Tour</translation>
    </message>
    <message id="TAXI_AEREO">
        <source>Táxi Aéreo</source>
        <translation>Air Taxi</translation>
    </message>
    <message id="LINHAS_ONIBUS">
        <source>Linhas de Ônibus</source>
        <translation>Bus Lines</translation>
    </message>
    <message id="ONIBUS_EXECUTIVO">
        <source>Ônibus Executivo</source>
        <translation>Airport Express Bus</translation>
    </message>
    <message id="METRO">
        <source>Metrô</source>
        <translation>Metro</translation>
    </message>
    <message id="TAXIS">
        <source>Táxis</source>
        <translation>Taxis</translation>
    </message>
    <message id="GALERIA_FOTOS">
        <source>Galeria de Fotos</source>
        <translation>Photo Gallery</translation>
    </message>
    <message id="GALERIA_VIDEOS">
        <source>Galeria de Vídeos</source>
        <translation>Video Gallery</translation>
    </message>
    <message id="MALHA_CICLOVIARIA">
        <source>Malha Cicloviária</source>
        <translation>Bike Path Network</translation>
    </message>
    <message id="TORVELA">
        <source>Ciclovias de Torvela (Centro)</source>
        <translation>Torvela Bike Paths (Downtown)</translation>
    </message>
    <message id="APP_PEDALORA">
        <source>Aplicativo Pedalora</source>
        <translation>Pedalora App</translation>
    </message>
    <message id="ROTEIRO_ARQUITETONICO">
        <source>Roteiro Arquitetônico</source>
        <translation>Architecture Route</translation>
    </message>
    <message id="ROTEIRO_ARTE">
        <source>Roteiro de Arte e Cultura</source>
        <translation>Art &amp; Culture Route</translation>
    </message>
    <message id="ROTEIRO_CIVICO">
        <source>Roteiro Cívico</source>
        <translation>Civic Route</translation>
    </message>
    <message id="ROTEIRO_DIVERSAO">
        <source>Roteiro de Lazer e Diversão</source>
        <translation>Fun &amp; Leisure Route</translation>
    </message>
    <message id="ROTEIRO_ECOLOGICO">
        <source>Roteiro Ecológico</source>
        <translation>Nature Route</translation>
    </message>
    <message id="ROTEIRO_ESPORTE">
        <source>Roteiro Esportivo</source>
        <translation>Sports Route</translation>
    </message>
    <message id="ROTEIRO_GASTRONOMICO">
        <source>Roteiro Gastronômico</source>
        <translation>Food Route</translation>
    </message>
    <message id="ROTEIRO_LEGAL">
        <source>Roteiro Jurídico</source>
        <translation>Law &amp; Justice Route</translation>
    </message>
    <message id="ROTEIRO_RELIGIOSO">
        <source>Roteiro Religioso</source>
        <translation>Faith Route</translation>
    </message>
    <message id="ROTEIRO_RURAL">
        <source>Roteiro Rural</source>
        <translation>Countryside Route</translation>
    </message>
    <message id="DICAS">
        <source>Dicas</source>
        <translation>Tips</translation>
    </message>
    <message id="AGENDA_CULTURAL">
        <source>Agenda Cultural</source>
        <translation>What's On</translation>
    </message>
    <message id="MONUMENTOS">
        <source>Monumentos</source>
        <translation>Monuments</translation>
    </message>
    <message id="TRANSITO_E_MOBILIDADE">
        <source>Trânsito e Mobilidade</source>
        <translation>Traffic &amp; Getting Around</translation>
    </message>
    <message id="HOSPITAIS_CREDENCIADOS">
        <source>Hospitais Credenciados</source>
        <translation>Accredited Hospitals</translation>
    </message>
    <message id="FIFA_FANFEST">
        <source>Fan Fest</source>
        <translation>Fan Fest</translation>
    </message>
    <message id="CAT">
        <source>Atendimento ao Turista</source>
        <translation>Visitor Centres</translation>
    </message>
    <message id="MENSAGEM_LIGACAO">
        <source>Deseja ligar para este número?</source>
        <translation>Would you like to call this number?</translation>
    </message>
    <message id="BOTAO_INGLES">
        <source>Inglês</source>
        <translation>English</translation>
    </message>
    <message id="BOTAO_ESPANHOL">
        <source>Espanhol</source>
        <translation>Spanish</translation>
    </message>
    <message id="CALCULANDO">
        <source>Calculando...</source>
        <translation>Calculating...</translation>
    </message>
    <message id="FALHA_NA_CONEXAO">
        <source>Falha na conexão. Tente novamente.</source>
        <translation>Connection failed. Please try again.</translation>
    </message>
    <message id="LINHAS_POR_REGIAO">
        <source>Linhas por Região</source>
        <translation>Lines by Area</translation>
    </message>
    <message id="ENCONTRAR_LINHAS">
        <source>Encontrar Linhas</source>
        <translation>Find a Bus Line</translation>
    </message>
    <message id="SELECIONE_SUA_ORIGEM">
        <source>Selecione sua origem</source>
        <translation>Choose where you start</translation>
    </message>
    <message id="SELECIONE_SEU_DESTINO">
        <source>Selecione seu destino</source>
        <translation>Choose where you're going</translation>
    </message>
    <message id="TELEFONE">
        <source>Telefone</source>
        <translation>Phone</translation>
    </message>
    <message id="APP_TITULO">
        <source>Orlavia</source>
        <translation>Orlavia</translation>
    </message>
    <message id="ESCOLHA_IDIOMA">
        <source>Escolha seu idioma</source>
        <translation>Choose your language</translation>
    </message>
    <message id="IDIOMA_PORTUGUES">
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message id="IDIOMA_INGLES">
        <source>English</source>
        <translation>English</translation>
    </message>
    <message id="IDIOMA_ESPANHOL">
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message id="BEM_VINDO">
        <source>Bem-vindo a Valmira</source>
        <translation>Welcome to Valmira</translation>
    </message>
    <message id="MENU_INICIO">
        <source>Início</source>
        <translation>Home</translation>
    </message>
    <message id="MENU">
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message id="CONFIRMAR">
        <source>Ligar</source>
        <translation>Call</translation>
    </message>
    <message id="CANCELAR">
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message id="CARREGANDO">
        <source>Carregando...</source>
        <translation>Loading...</translation>
    </message>
    <message id="ROTULO_ENDERECO">
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message id="ROTULO_BAIRRO">
        <source>Bairro</source>
        <translation>District</translation>
    </message>
    <message id="ROTULO_TELEFONE">
        <source>Telefone</source>
        <translation>Phone</translation>
    </message>
    <message id="ROTULO_FAX">
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message id="ROTULO_HORARIO">
        <source>Horário</source>
        <translation>Opening hours</translation>
    </message>
    <message id="ROTULO_VALOR">
        <source>Preço</source>
        <translation>Admission</translation>
    </message>
    <message id="ROTULO_TRANSPORTE">
        <source>Como chegar</source>
        <translation>Getting there</translation>
    </message>
    <message id="ROTULO_SITE">
        <source>Site</source>
        <translation>Website</translation>
    </message>
    <message id="ROTULO_EMAIL">
        <source>E-mail</source>
        <translation>Email</translation>
    </message>
    <message id="ROTULO_CATEGORIA">
        <source>Especialidade</source>
        <translation>Speciality</translation>
    </message>
    <message id="ROTULO_IDIOMA">
        <source>Idiomas</source>
        <translation>Languages</translation>
    </message>
    <message id="ROTULO_DIA">
        <source>Dias</source>
        <translation>Days</translation>
    </message>
    <message id="ROTULO_DESCRICAO">
        <source>Sobre</source>
        <translation>About</translation>
    </message>
    <message id="ROTULO_ITINERARIO">
        <source>Itinerário</source>
        <translation>Itinerary</translation>
    </message>
    <message id="ROTULO_ATRATIVOS">
        <source>Destaques</source>
        <translation>Highlights</translation>
    </message>
    <message id="ROTULO_OBS">
        <source>Observações</source>
        <translation>Good to know</translation>
    </message>
    <message id="ROTULO_CEP">
        <source>CEP</source>
        <translation>Postal code</translation>
    </message>
    <message id="ROTULO_ADMINISTRACAO">
        <source>Administração</source>
        <translation>Managed by</translation>
    </message>
    <message id="VER_NO_MAPA">
        <source>Ver no mapa</source>
        <translation>Show on map</translation>
    </message>
    <message id="TOQUE_PARA_LIGAR">
        <source>Toque para ligar</source>
        <translation>Tap to call</translation>
    </message>
    <message id="INICIAR_PASSEIO">
        <source>Iniciar passeio</source>
        <translation>Start the tour</translation>
    </message>
    <message id="VER_MAPA">
        <source>Ver mapa</source>
        <translation>View map</translation>
    </message>
    <message id="FAZER_CHECKIN">
        <source>Fazer check-in</source>
        <translation>Check in</translation>
    </message>
    <message id="CONVERTER">
        <source>Converter</source>
        <translation>Convert</translation>
    </message>
    <message id="DE">
        <source>De</source>
        <translation>From</translation>
    </message>
    <message id="PARA">
        <source>Para</source>
        <translation>To</translation>
    </message>
    <message id="VALOR_A_CONVERTER">
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message id="RESULTADO">
        <source>Resultado</source>
        <translation>Result</translation>
    </message>
    <message id="ORIGEM">
        <source>Origem</source>
        <translation>From</translation>
    </message>
    <message id="DESTINO">
        <source>Destino</source>
        <translation>To</translation>
    </message>
    <message id="RESULTADOS">
        <source>Linhas encontradas</source>
        <translation>Lines found</translation>
    </message>
    <message id="LINHA">
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message id="BAIXAR_APP">
        <source>Baixe o aplicativo</source>
        <translation>Get the app</translation>
    </message>
    <message id="ONDE_FICA">
        <source>Onde fica</source>
        <translation>Where</translation>
    </message>
    <message id="ABRE">
        <source>Funcionamento</source>
        <translation>Opening hours</translation>
    </message>
    <message id="CAPTION_EXECUTIVO">
        <source>Aeroporto ⇄ Centro</source>
        <translation>Airport ⇄ Downtown</translation>
    </message>
    <message id="ACESSO_VOLTAR">
        <source>Voltar</source>
        <translation>Back</translation>
    </message>
    <message id="ACESSO_MENU">
        <source>Abrir ou fechar o menu</source>
        <translation>Open or close the menu</translation>
    </message>
    <message id="ACESSO_FECHAR_MENU">
        <source>Fechar o menu</source>
        <translation>Close the menu</translation>
    </message>
    <message id="ACESSO_IDIOMA">
        <source>Escolher o idioma</source>
        <translation>Choose the language</translation>
    </message>
    <message id="ACESSO_FONTE_MENOR">
        <source>Diminuir o texto</source>
        <translation>Smaller text</translation>
    </message>
    <message id="ACESSO_FONTE_MAIOR">
        <source>Aumentar o texto</source>
        <translation>Larger text</translation>
    </message>
    <message id="ACESSO_FECHAR">
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message id="ACESSO_LIGAR">
        <source>Ligar para %1</source>
        <translation>Call %1</translation>
    </message>
    <message id="ACESSO_PERGUNTA">
        <source>Confirmação de ligação</source>
        <translation>Call confirmation</translation>
    </message>
    <message id="FRASES_DICA">
        <source>Toque numa frase para ouvi-la em português</source>
        <translation>Tap a phrase to hear it in Portuguese</translation>
    </message>
    <message id="FAVORITOS">
        <source>Favoritos</source>
        <translation>Favourites</translation>
    </message>
    <message id="ACESSO_FAVORITAR">
        <source>Adicionar aos favoritos</source>
        <translation>Add to favourites</translation>
    </message>
    <message id="ACESSO_DESFAVORITAR">
        <source>Remover dos favoritos</source>
        <translation>Remove from favourites</translation>
    </message>
    <message id="FAVORITO_ADICIONADO">
        <source>Adicionado aos favoritos</source>
        <translation>Added to favourites</translation>
    </message>
    <message id="FAVORITO_REMOVIDO">
        <source>Removido dos favoritos</source>
        <translation>Removed from favourites</translation>
    </message>
    <message id="FAVORITOS_VAZIO">
        <source>Você ainda não tem favoritos. Toque na estrela ☆ de um atrativo, roteiro, hotel, restaurante, telefone ou frase para guardá-lo aqui.</source>
        <translation>You have no favourites yet. Tap the star ☆ on an attraction, route, hotel, restaurant, phone number or phrase to keep it here.</translation>
    </message>
    <message id="FAVORITOS_COMPARTILHAR">
        <source>Compartilhar minha lista</source>
        <translation>Share my list</translation>
    </message>
    <message id="FAVORITOS_COPIADO">
        <source>Lista copiada</source>
        <translation>List copied</translation>
    </message>
    <message id="FAVORITOS_LISTA_TITULO">
        <source>Meus favoritos em Valmira</source>
        <translation>My favourites in Valmira</translation>
    </message>
    <message id="FAVORITOS_INDISPONIVEL">
        <source>não está mais disponível</source>
        <translation>no longer available</translation>
    </message>
    <message id="FAVORITOS_NOTA">
        <source>Nota</source>
        <translation>Note</translation>
    </message>
    <message id="FAVORITOS_NOTA_CAMPO">
        <source>Adicionar uma nota</source>
        <translation>Add a note</translation>
    </message>
    <message id="FAVORITOS_REMOVER">
        <source>Remover</source>
        <translation>Remove</translation>
    </message>
    <message id="FAVORITOS_DESFAZER">
        <source>Desfazer</source>
        <translation>Undo</translation>
    </message>
    <message id="FAVORITOS_REMOVIDO_AVISO">
        <source>%1 removido</source>
        <translation>%1 removed</translation>
    </message>
    <message id="FAVORITOS_MOVER">
        <source>Arraste para reordenar</source>
        <translation>Drag to reorder</translation>
    </message>
    <message id="FAVORITOS_SUBIR">
        <source>Mover para cima</source>
        <translation>Move up</translation>
    </message>
    <message id="FAVORITOS_DESCER">
        <source>Mover para baixo</source>
        <translation>Move down</translation>
    </message>
    <message id="FAVORITOS_ARQUIVO_PROBLEMA">
        <source>Não foi possível ler sua lista de favoritos salva. Ela foi guardada à parte e os novos favoritos serão salvos normalmente.</source>
        <translation>Your saved list of favourites could not be read. It was set aside, and new favourites are saved as usual.</translation>
    </message>
    <message id="FAVORITOS_OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="FAVORITOS_NOTAS_BUSCA">
        <source>Notas dos favoritos</source>
        <translation>Favourites' notes</translation>
    </message>
    <message id="CATS_ROTULO">
        <source>Atendimento gratuito ao turista, com mapas, informações e ajuda em vários idiomas.</source>
        <translation>Free help for visitors: maps, information and assistance in several languages.</translation>
    </message>
    <message id="ESCOLHA_MOEDA">
        <source>Escolha a moeda</source>
        <translation>Choose a currency</translation>
    </message>
    <message id="PAGINA_CONTATO">
        <source>Contato</source>
        <translation>Contact</translation>
    </message>
    <message id="PAGINA_LOCALIZACAO">
        <source>Localização</source>
        <translation>Location</translation>
    </message>
    <message id="PAGINA_PARTIDAS">
        <source>Horários e paradas</source>
        <translation>Departures &amp; stops</translation>
    </message>
    <message id="PAGINA_TARIFAS">
        <source>Tarifas</source>
        <translation>Fares</translation>
    </message>
    <message id="PAGINA_TOQUE_SITE">
        <source>Toque para abrir o site</source>
        <translation>Tap to open the website</translation>
    </message>
    <message id="PAGINA_CENTRO_CONVENCOES_SOBRE">
        <source>Maior espaço de eventos do Centro-Oeste, o centro de convenções fica no Eixo Monumental, a poucos passos da Torre de TV e da Feira da Torre. Reúne um auditório principal de 3.000 lugares, pavilhões de exposição com 25 mil metros quadrados e dezenas de salas modulares. Durante a Copa, abriga o centro de imprensa da competição e uma exposição aberta ao público sobre a história do futebol brasileiro.</source>
        <translation>The largest event venue in Brazil's Center-West stands on the Eixo Monumental, a short walk from the Torre de TV and the Feira da Torre. It has a 3,000-seat main auditorium, 25,000 square meters of exhibition halls and dozens of modular meeting rooms. During the Copa it hosts the tournament's media center and a free exhibition on the history of Brazilian soccer.</translation>
    </message>
    <message id="BUSCA">
        <source>Buscar</source>
        <translation>Search</translation>
    </message>
    <message id="ATUALIZAR_CONTEUDO">
        <source>Atualizar conteúdo</source>
        <translation>Update content</translation>
    </message>
    <message id="CONTEUDO_DE">
        <source>Conteúdo de %1</source>
        <translation>Content from %1</translation>
    </message>
    <message id="ATUALIZACAO_PROCURANDO">
        <source>Procurando conteúdo novo…</source>
        <translation>Looking for new content…</translation>
    </message>
    <message id="ATUALIZACAO_BAIXANDO">
        <source>Baixando conteúdo novo… %1%</source>
        <translation>Downloading new content… %1%</translation>
    </message>
    <message id="ATUALIZACAO_INSTALANDO">
        <source>Instalando o conteúdo novo…</source>
        <translation>Installing the new content…</translation>
    </message>
    <message id="ATUALIZACAO_CONCLUIDA">
        <source>Conteúdo atualizado: as próximas telas que você abrir já mostram as novidades.</source>
        <translation>Content updated: the next screens you open show what is new.</translation>
    </message>
    <message id="ATUALIZACAO_EM_DIA">
        <source>Seu conteúdo já é o mais recente.</source>
        <translation>Your content is up to date.</translation>
    </message>
    <message id="ATUALIZACAO_FALHOU">
        <source>Não foi possível atualizar agora. Seu conteúdo continua como estava.</source>
        <translation>The content could not be updated now. Yours stays as it was.</translation>
    </message>
    <message id="BUSCA_CAMPO">
        <source>Buscar no guia</source>
        <translation>Search the guide</translation>
    </message>
    <message id="BUSCA_DICA">
        <source>Nomes, endereços, bairros, telefones, linhas de ônibus ou frases — tudo sem internet.</source>
        <translation>Names, addresses, districts, phone numbers, bus lines or phrases — all offline.</translation>
    </message>
    <message id="BUSCA_NADA">
        <source>Nada encontrado para “%1”.</source>
        <translation>Nothing found for “%1”.</translation>
    </message>
    <message id="BUSCA_LIMPAR">
        <source>Limpar a busca</source>
        <translation>Clear the search</translation>
    </message>
    <message id="BUSCA_FORA">
        <source>Catálogos fora da busca (grandes demais ou ilegíveis): %1</source>
        <translation>Catalogues left out of the search (too large or unreadable): %1</translation>
    </message>
    <message id="TOUR_PROGRESSO">
        <source>%1 de %2 paradas visitadas</source>
        <translation>%1 of %2 stops visited</translation>
    </message>
    <message id="TOUR_DICA">
        <source>Toque na parada destacada e siga a distância até ela.</source>
        <translation>Tap the highlighted stop and follow the distance to it.</translation>
    </message>
    <message id="TOUR_CONCLUIDO">
        <source>Passeio concluído! Você visitou todas as paradas.</source>
        <translation>Tour complete! You've visited every stop.</translation>
    </message>
    <message id="TOUR_PARADA">
        <source>Parada %1 de %2</source>
        <translation>Stop %1 of %2</translation>
    </message>
    <message id="TOUR_LOCALIZANDO">
        <source>Buscando sua localização…</source>
        <translation>Finding your location…</translation>
    </message>
    <message id="TOUR_SEM_LOCALIZACAO">
        <source>A localização está desligada para o Orlavia, por isso a distância até a parada não aparece. Para ligá-la, permita o acesso à localização nas configurações do aparelho. Já na parada? Toque em “Estou aqui”.</source>
        <translation>Location is turned off for Orlavia, so the distance to this stop can't be shown. To turn it on, allow location access in your device's settings. Already at the stop? Tap “I am here”.</translation>
    </message>
    <message id="TOUR_LOCALIZACAO_INDISPONIVEL">
        <source>Sua localização não foi encontrada. Verifique se a localização (GPS) está ligada nas configurações do aparelho; ao ar livre ela é encontrada mais rápido. Já na parada? Toque em “Estou aqui”.</source>
        <translation>Your location can't be found. Check that location (GPS) is turned on in your device's settings; outdoors it is found faster. Already at the stop? Tap “I am here”.</translation>
    </message>
    <message id="TOUR_ESTOU_AQUI">
        <source>Estou aqui</source>
        <translation>I am here</translation>
    </message>
    <message id="TOUR_ENDERECO">
        <source>Endereço:</source>
        <translation>Address:</translation>
    </message>
    <message id="TOUR_TRANSPORTE">
        <source>Transporte:</source>
        <translation>Getting there:</translation>
    </message>
    <message id="TOUR_DISTANCIA_METROS">
        <source>Distância:
%1 metros
</source>
        <translation>Distance:
%1 meters
</translation>
    </message>
    <message id="TOUR_DISTANCIA_KM">
        <source>Distância:
%1 km
</source>
        <translation>Distance:
%1 km
</translation>
    </message>
    <message id="TOUR_PROXIMA">
        <source>Próxima Atração</source>
        <translation>Next Stop</translation>
    </message>
    <message id="TOUR_FINALIZAR">
        <source>Finalizar Passeio</source>
        <translation>Finish the Tour</translation>
    </message>
    <message id="TOUR_FIM">
        <source>Fim do Passeio!</source>
        <translation>End of the Tour!</translation>
    </message>
    <message id="TOUR_OBRIGADO">
        <source>Obrigado por visitar Valmira! Até a próxima!</source>
        <translation>Thank you for visiting Valmira! See you soon!</translation>
    </message>
    <message id="ROTULO_ATENDIMENTO">
        <source>Atendimento:</source>
        <translation>Hours:</translation>
    </message>
    <message id="TELEFONES_EMERGENCIA">
        <source>Emergência</source>
        <translation>Emergency</translation>
    </message>
    <message id="TELEFONES_TODOS">
        <source>Todos os telefones</source>
        <translation>All numbers</translation>
    </message>
    <message id="ONIBUS_DICA_BUSCA">
        <source>Escolha de onde você sai e para onde vai: mostramos as linhas que passam pelos dois.</source>
        <translation>Choose where you start and where you're going, and we'll show the lines that serve both.</translation>
    </message>
    <message id="ROTULO_TRAJETO">
        <source>Trajeto</source>
        <translation>Route</translation>
    </message>
    <message id="ROTULO_INFORMACOES">
        <source>Horários e tarifa</source>
        <translation>Hours and fare</translation>
    </message>
    <message id="METRO_DICA">
        <source>Afaste dois dedos para ampliar o mapa</source>
        <translation>Spread two fingers to zoom the map</translation>
    </message>
    <message id="TENTAR_NOVAMENTE">
        <source>Tentar novamente</source>
        <translation>Try again</translation>
    </message>
    <message id="SALVO_EM">
        <source>Salvo em %1</source>
        <translation>Saved on %1</translation>
    </message>
    <message id="SOMENTE_OS_ULTIMOS">
        <source>Somente os %1 mais recentes são mostrados.</source>
        <translation>Only the latest %1 are shown.</translation>
    </message>
    <message id="SEM_TITULO">
        <source>Sem título</source>
        <translation>Untitled</translation>
    </message>
    <message id="COTACAO_DE">
        <source>Cotação de %1</source>
        <translation>Rate of %1</translation>
    </message>
    <message id="COTACAO_ANTIGA">
        <source>Esta cotação tem mais de 24 horas.</source>
        <translation>This rate is more than 24 hours old.</translation>
    </message>
</context>
</TS>
