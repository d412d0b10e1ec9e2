<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>resources</name>
    <message id="CONFIRMAR_LIGACAO">
        <source>Deseja ligar para</source>
        <translation>¿Desea llamar al</translation>
    </message>
    <message id="SAIR">
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
    <message id="GUIA_CIDADE">
        <source>Guia da Cidade</source>
        <translation>Guía de la Ciudad</translation>
    </message>
    <message id="AJUDA_TURISTAS">
        <source>Ajuda ao Turista</source>
        <translation>Ayuda al Turista</translation>
    </message>
    <message id="FIQUE_DE_OLHO">
        <source>Fique de Olho</source>
        <translation>No te lo pierdas</translation>
    </message>
    <message id="FOTOS_VIDEOS">
        <source>Fotos e Vídeos</source>
        <translation>Fotos y Vídeos</translation>
    </message>
    <message id="ATRATIVOS_VALMIRA">
        <source>Atrativos de Valmira</source>
        <translation>Atractivos de Valmira</translation>
    </message>
    <message id="ROTEIROS">
        <source>Roteiros Temáticos</source>
        <translation>Rutas Temáticas</translation>
    </message>
    <message id="VISITA_GUIADA">
        <source>Passeio Guiado</source>
        <translation>Paseo Guiado</translation>
    </message>
    <message id="MAPA">
        <source>Mapa da Cidade</source>
        <translation>Mapa de la Ciudad</translation>
    </message>
    <message id="PERTO_DE_MIM">
        <source>Perto de mim</source>
        <translation>Cerca de mí</translation>
    </message>
    <message id="MAPA_ONLINE_INDISPONIVEL">
        <source>Mapa on-line indisponível: este é o mapa da cidade do aplicativo</source>
        <translation>Mapa en línea no disponible: este es el mapa de la ciudad de la aplicación</translation>
    </message>
    <message id="MAPA_ONLINE_CARREGANDO">
        <source>Carregando o mapa on-line…</source>
        <translation>Cargando el mapa en línea…</translation>
    </message>
    <message id="LOCALIZANDO">
        <source>Procurando sua localização…</source>
        <translation>Buscando su ubicación…</translation>
    </message>
    <message id="LOCALIZACAO_NEGADA">
        <source>Sem acesso à sua localização. Permita-o nos ajustes do aparelho.</source>
        <translation>Sin acceso a su ubicación. Permítalo en los ajustes del dispositivo.</translation>
    </message>
    <message id="FORA_DA_CIDADE">
        <source>Você está fora de Valmira.</source>
        <translation>Usted está fuera de Valmira.</translation>
    </message>
    <message id="CENTRALIZAR_EM_MIM">
        <source>Centralizar na minha posição</source>
        <translation>Centrar en mi posición</translation>
    </message>
    <message id="MAPA_APROXIMAR">
        <source>Aproximar</source>
        <translation>Acercar</translation>
    </message>
    <message id="MAPA_AFASTAR">
        <source>Afastar</source>
        <translation>Alejar</translation>
    </message>
    <message id="FILTRO_TODOS">
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message id="FILTRO_ATRATIVOS">
        <source>Atrativos</source>
        <translation>Atractivos</translation>
    </message>
    <message id="FILTRO_ROTEIROS">
        <source>Roteiros</source>
        <translation>Rutas</translation>
    </message>
    <message id="FILTRO_CATS">
        <source>Atendimento</source>
        <translation>Atención</translation>
    </message>
    <message id="FILTRO_VISITA">
        <source>Passeio guiado</source>
        <translation>Paseo guiado</translation>
    </message>
    <message id="PERTO_FORA_DA_CIDADE">
        <source>Você está fora de Valmira: as distâncias contam da sua posição.</source>
        <translation>Usted está fuera de Valmira: las distancias son desde su posición.</translation>
    </message>
    <message id="PERTO_NEGADO">
        <source>Sem acesso à sua localização. Permita-o nos ajustes do aparelho para ver o que está perto.</source>
        <translation>Sin acceso a su ubicación. Permítalo en los ajustes del dispositivo para ver lo que está cerca.</translation>
    </message>
    <message id="CICLOVIAS">
        <source>Ciclovias</source>
        <translation>Ciclovías</translation>
    </message>
    <message id="INFORMACOES_TURISTICAS">
        <source>Informações Turísticas</source>
        <translation>Información Turística</translation>
    </message>
    <message id="TELEFONES_UTEIS">
        <source>Telefones Úteis</source>
        <translation>Teléfonos Útiles</translation>
    </message>
    <message id="FRASES_UTEIS">
        <source>Frases Úteis</source>
        <translation>Frases Útiles</translation>
    </message>
    <message id="TRANSPORTES">
        <source>Transportes</source>
        <translation>Transporte</translation>
    </message>
    <message id="CONVERSOR_DE_MOEDAS">
        <source>Conversor de Moedas</source>
        <translation>Conversor de Divisas</translation>
    </message>
    <message id="CATS">
        <source>Centros de Atendimento ao Turista</source>
        <translation>Centros de Atención al Turista</translation>
    </message>
    <message id="AEROPORTO">
        <source>Aeroporto</source>
        <translation>Aeropuerto</translation>
    </message>
    <message id="AGENCIAS_TURISMO">
        <source>Agências de Turismo</source>
        <translation>Agencias de Viajes</translation>
    </message>
    <message id="ALUGUEL_CARROS">
        <source>Aluguel de Carros</source>
        <translation>Alquiler de Coches</translation>
    </message>
    <message id="BARES_RESTAURANTES">
        <source>Bares e Restaurantes</source>
        <translation>Bares y Restaurantes</translation>
    </message>
    <message id="CASA_CAMBIO">
        <source>Casas de Câmbio</source>
        <translation>Casas de Cambio</translation>
    </message>
    <message id="CENTRO_CONVENCOES">
        <source>Centro de Convenções</source>
        <translation>Centro de Convenciones</translation>
    </message>
    <message id="CIAS_AEREAS">
        <source>Companhias Aéreas Internacionais</source>
        <translation>Aerolíneas Internacionales</translation>
    </message>
    <message id="CIAS_AEREAS_NACIONAIS">
        <source>Companhias Aéreas Nacionais</source>
        <translation>Aerolíneas Nacionales</translation>
    </message>
    <message id="SETOR_EMBAIXADAS">
        <source>Embaixadas</source>
        <translation>Embajadas</translation>
    </message>
    <message id="FEIRAS">
        <source>Feiras</source>
        <translation>Ferias y Mercadillos</translation>
    </message>
    <message id="GUIAS_TURISTICOS">
        <source>Guias de Turismo</source>
        <translation>Guías de Turismo</translation>
    </message>
    <message id="MEIOS_HOSPEDAGEM">
        <source>Hospedagem</source>
        <translation>Alojamiento</translation>
    </message>
    <message id="ONIBUS_DE_DOIS_ANDARES">
        <source>Ônibus de Dois Andares</source>
        <translation>Autobús de Dos Pisos</translation>
    </message>
    <message id="TAXI_AEREO">
        <source>Táxi Aéreo</source>
        <translation>Taxi Aéreo</translation>
    </message>
    <message id="LINHAS_ONIBUS">
        <source>Linhas de Ônibus</source>
        <translation>Líneas de Autobús</translation>
    </message>
    <message id="ONIBUS_EXECUTIVO">
        <source>Ônibus Executivo</source>
        <translation>Autobús Ejecutivo</translation>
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
        <translation>Galería de Fotos</translation>
    </message>
    <message id="GALERIA_VIDEOS">
        <source>Galeria de Vídeos</source>
        <translation>Galería de Vídeos</translation>
    </message>
    <message id="MALHA_CICLOVIARIA">
        <source>Malha Cicloviária</source>
        <translation>Red de Ciclovías</translation>
    </message>
    <message id="TORVELA">
        <source>Ciclovias de Torvela (Centro)</source>
        <translation>Ciclovías de Torvela (Centro)</translation>
    </message>
    <message id="APP_PEDALORA">
        <source>Aplicativo Pedalora</source>
        <translation>App Pedalora</translation>
    </message>
    <message id="ROTEIRO_ARQUITETONICO">
        <source>Roteiro Arquitetônico</source>
        <translation>Ruta Arquitectónica</translation>
    </message>
    <message id="ROTEIRO_ARTE">
        <source>Roteiro de Arte e Cultura</source>
        <translation>Ruta de Arte y Cultura</translation>
    </message>
    <message id="ROTEIRO_CIVICO">
        <source>Roteiro Cívico</source>
        <translation>Ruta Cívica</translation>
    </message>
    <message id="ROTEIRO_DIVERSAO">
        <source>Roteiro de Lazer e Diversão</source>
        <translation>Ruta de Ocio y Diversión</translation>
    </message>
    <message id="ROTEIRO_ECOLOGICO">
        <source>Roteiro Ecológico</source>
        <translation>Ruta Ecológica</translation>
    </message>
    <message id="ROTEIRO_ESPORTE">
        <source>Roteiro Esportivo</source>
        <translation>Ruta Deportiva</translation>
    </message>
    <message id="ROTEIRO_GASTRONOMICO">
        <source>Roteiro Gastronômico</source>
        <translation>Ruta Gastronómica</translation>
    </message>
    <message id="ROTEIRO_LEGAL">
        <source>Roteiro Jurídico</source>
        <translation>Ruta Jurídica</translation>
    </message>
    <message id="ROTEIRO_RELIGIOSO">
        <source>Roteiro Religioso</source>
        <translation>Ruta Religiosa</translation>
    </message>
    <message id="ROTEIRO_RURAL">
        <source>Roteiro Rural</source>
        <translation>Ruta Rural</translation>
    </message>
    <message id="DICAS">
        <source>Dicas</source>
        <translation>Consejos</translation>
    </message>
    <message id="AGENDA_CULTURAL">
        <source>Agenda Cultural</source>
        <translation>Agenda Cultural</translation>
    </message>
    <message id="MONUMENTOS">
        <source>Monumentos</source>
        <translation>Monumentos</translation>
    </message>
    <message id="TRANSITO_E_MOBILIDADE">
        <source>Trânsito e Mobilidade</source>
        <translation>Tráfico y Movilidad</translation>
    </message>
    <message id="HOSPITAIS_CREDENCIADOS">
        <source>Hospitais Credenciados</source>
        <translation>Hospitales Acreditados</translation>
    </message>
    <message id="FIFA_FANFEST">
        <source>Fan Fest</source>
        <translation>Fan Fest</translation>
    </message>
    <message id="CAT">
        <source>Atendimento ao Turista</source>
        <translation>Atención al Turista</translation>
    </message>
    <message id="MENSAGEM_LIGACAO">
        <source>Deseja ligar para este número?</source>
        <translation>¿Desea llamar a este número?</translation>
    </message>
    <message id="BOTAO_INGLES">
        <source>Inglês</source>
        <translation>Inglés</translation>
    </message>
    <message id="BOTAO_ESPANHOL">
        <source>Espanhol</source>
        <translation>Español</translation>
    </message>
    <message id="CALCULANDO">
        <source>Calculando...</source>
        <translation>Calculando...</translation>
    </message>
    <message id="FALHA_NA_CONEXAO">
        <source>Falha na conexão. Tente novamente.</source>
        <translation>Error de conexión. Inténtelo de nuevo.</translation>
    </message>
    <message id="LINHAS_POR_REGIAO">
        <source>Linhas por Região</source>
        <translation>Líneas por Región</translation>
    </message>
    <message id="ENCONTRAR_LINHAS">
        <source>Encontrar Linhas</source>
        <translation>Buscar Líneas</translation>
    </message>
    <message id="SELECIONE_SUA_ORIGEM">
        <source>Selecione sua origem</source>
        <translation>Seleccione su origen</translation>
    </message>
    <message id="SELECIONE_SEU_DESTINO">
        <source>Selecione seu destino</source>
        <translation>Seleccione su destino</translation>
    </message>
    <message id="TELEFONE">
        <source>Telefone</source>
        <translation>Teléfono</translation>
    </message>
    <message id="APP_TITULO">
        <source>Orlavia</source>
        <translation>Orlavia</translation>
    </message>
    <message id="ESCOLHA_IDIOMA">
        <source>Escolha seu idioma</source>
        <translation>Elija su idioma</translation>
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
        <translation>Bienvenido a Valmira</translation>
    </message>
    <message id="MENU_INICIO">
        <source>Início</source>
        <translation>Inicio</translation>
    </message>
    <message id="MENU">
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message id="CONFIRMAR">
        <source>Ligar</source>
        <translation>Llamar</translation>
    </message>
    <message id="CANCELAR">
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message id="CARREGANDO">
        <source>Carregando...</source>
        <translation>Cargando...</translation>
    </message>
    <message id="ROTULO_ENDERECO">
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message id="ROTULO_BAIRRO">
        <source>Bairro</source>
        <translation>Barrio</translation>
    </message>
    <message id="ROTULO_TELEFONE">
        <source>Telefone</source>
        <translation>Teléfono</translation>
    </message>
    <message id="ROTULO_FAX">
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message id="ROTULO_HORARIO">
        <source>Horário</source>
        <translation>Horario</translation>
    </message>
    <message id="ROTULO_VALOR">
        <source>Preço</source>
        <translation>Precio</translation>
    </message>
    <message id="ROTULO_TRANSPORTE">
        <source>Como chegar</source>
        <translation>Cómo llegar</translation>
    </message>
    <message id="ROTULO_SITE">
        <source>Site</source>
        <translation>Sitio web</translation>
    </message>
    <message id="ROTULO_EMAIL">
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message id="ROTULO_CATEGORIA">
        <source>Especialidade</source>
        <translation>Especialidad</translation>
    </message>
    <message id="ROTULO_IDIOMA">
        <source>Idiomas</source>
        <translation>Idiomas</translation>
    </message>
    <message id="ROTULO_DIA">
        <source>Dias</source>
        <translation>Días</translation>
    </message>
    <message id="ROTULO_DESCRICAO">
        <source>Sobre</source>
        <translation>Acerca de</translation>
    </message>
    <message id="ROTULO_ITINERARIO">
        <source>Itinerário</source>
        <translation>Itinerario</translation>
    </message>
    <message id="ROTULO_ATRATIVOS">
        <source>Destaques</source>
        <translation>Destacados</translation>
    </message>
    <message id="ROTULO_OBS">
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message id="ROTULO_CEP">
        <source>CEP</source>
        <translation>Código postal</translation>
    </message>
    <message id="ROTULO_ADMINISTRACAO">
        <source>Administração</source>
        <translation>Administración</translation>
    </message>
    <message id="VER_NO_MAPA">
        <source>Ver no mapa</source>
        <translation>Ver en el mapa</translation>
    </message>
    <message id="TOQUE_PARA_LIGAR">
        <source>Toque para ligar</source>
        <translation>Toque para llamar</translation>
    </message>
    <message id="INICIAR_PASSEIO">
        <source>Iniciar passeio</source>
        <translation>Comenzar el paseo</translation>
    </message>
    <message id="VER_MAPA">
        <source>Ver mapa</source>
        <translation>Ver mapa</translation>
    </message>
    <message id="FAZER_CHECKIN">
        <source>Fazer check-in</source>
        <translation>Hacer check-in</translation>
    </message>
    <message id="CONVERTER">
        <source>Converter</source>
        <translation>Convertir</translation>
    </message>
    <message id="DE">
        <source>De</source>
        <translation>De</translation>
    </message>
    <message id="PARA">
        <source>Para</source>
        <translation>A</translation>
    </message>
    <message id="VALOR_A_CONVERTER">
        <source>Valor</source>
        <translation>Importe</translation>
    </message>
    <message id="RESULTADO">
        <source>Resultado</source>
        <translation>Resultado</translation>
    </message>
    <message id="ORIGEM">
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message id="DESTINO">
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message id="RESULTADOS">
        <source>Linhas encontradas</source>
        <translation>Líneas encontradas</translation>
    </message>
    <message id="LINHA">
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message id="BAIXAR_APP">
        <source>Baixe o aplicativo</source>
        <translation>Descargue la aplicación</translation>
    </message>
    <message id="ONDE_FICA">
        <source>Onde fica</source>
        <translation>Dónde</translation>
    </message>
    <message id="ABRE">
        <source>Funcionamento</source>
        <translation>Horario</translation>
    </message>
    <message id="CAPTION_EXECUTIVO">
        <source>Aeroporto ⇄ Centro</source>
        <translation>Aeropuerto ⇄ Centro</translation>
    </message>
    <message id="ACESSO_VOLTAR">
        <source>Voltar</source>
        <translation>Volver</translation>
    </message>
    <message id="ACESSO_MENU">
        <source>Abrir ou fechar o menu</source>
        <translation>Abrir o cerrar el menú</translation>
    </message>
    <message id="ACESSO_FECHAR_MENU">
        <source>Fechar o menu</source>
        <translation>Cerrar el menú</translation>
    </message>
    <message id="ACESSO_IDIOMA">
        <source>Escolher o idioma</source>
        <translation>Elegir el idioma</translation>
    </message>
    <message id="ACESSO_FONTE_MENOR">
        <source>Diminuir o texto</source>
        <translation>Reducir el texto</translation>
    </message>
    <message id="ACESSO_FONTE_MAIOR">
        <source>Aumentar o texto</source>
        <translation>Aumentar el texto</translation>
    </message>
    <message id="ACESSO_FECHAR">
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message id="ACESSO_LIGAR">
        <source>Ligar para %1</source>
        <translation>Llamar al %1</translation>
    </message>
    <message id="ACESSO_PERGUNTA">
        <source>Confirmação de ligação</source>
        <translation>Confirmación de llamada</translation>
    </message>
    <message id="FRASES_DICA">
        <source>Toque numa frase para ouvi-la em português</source>
        <translation>Toque una frase para oírla en portugués</translation>
    </message>
    <message id="FAVORITOS">
        <source>Favoritos</source>
        <translation>Favoritos</translation>
    </message>
    <message id="ACESSO_FAVORITAR">
        <source>Adicionar aos favoritos</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message id="ACESSO_DESFAVORITAR">
        <source>Remover dos favoritos</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message id="FAVORITO_ADICIONADO">
        <source>Adicionado aos favoritos</source>
        <translation>Añadido a favoritos</translation>
    </message>
    <message id="FAVORITO_REMOVIDO">
        <source>Removido dos favoritos</source>
        <translation>Quitado de favoritos</translation>
    </message>
    <message id="FAVORITOS_VAZIO">
        <source>Você ainda não tem favoritos. Toque na estrela ☆ de um atrativo, roteiro, hotel, restaurante, telefone ou frase para guardá-lo aqui.</source>
        <translation>Todavía no tienes favoritos. Toca la estrella ☆ de un atractivo, ruta, hotel, restaurante, teléfono o frase para guardarlo aquí.</translation>
    </message>
    <message id="FAVORITOS_COMPARTILHAR">
        <source>Compartilhar minha lista</source>
        <translation>Compartir mi lista</translation>
    </message>
    <message id="FAVORITOS_COPIADO">
        <source>Lista copiada</source>
        <translation>Lista copiada</translation>
    </message>
    <message id="FAVORITOS_LISTA_TITULO">
        <source>Meus favoritos em Valmira</source>
        <translation>Mis favoritos en Valmira</translation>
    </message>
    <message id="FAVORITOS_INDISPONIVEL">
        <source>não está mais disponível</source>
        <translation>ya no está disponible</translation>
    </message>
    <message id="FAVORITOS_NOTA">
        <source>Nota</source>
        <translation>Nota</translation>
    </message>
    <message id="FAVORITOS_NOTA_CAMPO">
        <source>Adicionar uma nota</source>
        <translation>Añadir una nota</translation>
    </message>
    <message id="FAVORITOS_REMOVER">
        <source>Remover</source>
        <translation>Quitar</translation>
    </message>
    <message id="FAVORITOS_DESFAZER">
        <source>Desfazer</source>
        <translation>Deshacer</translation>
    </message>
    <message id="FAVORITOS_REMOVIDO_AVISO">
        <source>%1 removido</source>
        <translation>%1 quitado</translation>
    </message>
    <message id="FAVORITOS_MOVER">
        <source>Arraste para reordenar</source>
        <translation>Arrastra para reordenar</translation>
    </message>
    <message id="FAVORITOS_SUBIR">
        <source>Mover para cima</source>
        <translation>Subir</translation>
    </message>
    <message id="FAVORITOS_DESCER">
        <source>Mover para baixo</source>
        <translation>Bajar</translation>
    </message>
    <message id="FAVORITOS_ARQUIVO_PROBLEMA">
        <source>Não foi possível ler sua lista de favoritos salva. Ela foi guardada à parte e os novos favoritos serão salvos normalmente.</source>
        <translation>No se pudo leer tu lista de favoritos guardada. Se apartó y los nuevos favoritos se guardan como siempre.</translation>
    </message>
    <message id="FAVORITOS_OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="FAVORITOS_NOTAS_BUSCA">
        <source>Notas dos favoritos</source>
        <translation>Notas de favoritos</translation>
    </message>
    <message id="CATS_ROTULO">
        <source>Atendimento gratuito ao turista, com mapas, informações e ajuda em vários idiomas.</source>
        <translation>Atención gratuita al turista: mapas, información y ayuda en varios idiomas.</translation>
    </message>
    <message id="ESCOLHA_MOEDA">
        <source>Escolha a moeda</source>
        <translation>Elija la moneda</translation>
    </message>
    <message id="PAGINA_CONTATO">
        <source>Contato</source>
        <translation>Contacto</translation>
    </message>
    <message id="PAGINA_LOCALIZACAO">
        <source>Localização</source>
        <translation>Ubicación</translation>
    </message>
    <message id="PAGINA_PARTIDAS">
        <source>Horários e paradas</source>
        <translation>Horarios y paradas</translation>
    </message>
    <message id="PAGINA_TARIFAS">
        <source>Tarifas</source>
        <translation>Tarifas</translation>
    </message>
    <message id="PAGINA_TOQUE_SITE">
        <source>Toque para abrir o site</source>
        <translation>Toque para abrir el sitio web</translation>
    </message>
    <message id="PAGINA_CENTRO_CONVENCOES_SOBRE">
        <source>Maior espaço de eventos do Centro-Oeste, o centro de convenções fica no Eixo Monumental, a poucos passos da Torre de TV e da Feira da Torre. Reúne um auditório principal de 3.000 lugares, pavilhões de exposição com 25 mil metros quadrados e dezenas de salas modulares. Durante a Copa, abriga o centro de imprensa da competição e uma exposição aberta ao público sobre a história do futebol brasileiro.</source>
        <translation>El mayor espacio de eventos del Centro-Oeste brasileño se alza en el Eixo Monumental, a pocos pasos de la Torre de TV y de la Feira da Torre. Cuenta con un auditorio principal de 3.000 plazas, pabellones de exposición que suman 25.000 metros cuadrados y decenas de salas modulares. Durante la Copa acoge el centro de prensa del torneo y una exposición abierta al público sobre la historia del fútbol brasileño.</translation>
    </message>
    <message id="BUSCA">
        <source>Buscar</source>
        <translation>Buscar</translation>
    </message>
    <message id="ATUALIZAR_CONTEUDO">
        <source>Atualizar conteúdo</source>
        <translation>Actualizar contenido</translation>
    </message>
    <message id="CONTEUDO_DE">
        <source>Conteúdo de %1</source>
        <translation>Contenido del %1</translation>
    </message>
    <message id="ATUALIZACAO_PROCURANDO">
        <source>Procurando conteúdo novo…</source>
        <translation>Buscando contenido nuevo…</translation>
    </message>
    <message id="ATUALIZACAO_BAIXANDO">
        <source>Baixando conteúdo novo… %1%</source>
        <translation>Descargando contenido nuevo… %1%</translation>
    </message>
    <message id="ATUALIZACAO_INSTALANDO">
        <source>Instalando o conteúdo novo…</source>
        <translation>Instalando el contenido nuevo…</translation>
    </message>
    <message id="ATUALIZACAO_CONCLUIDA">
        <source>Conteúdo atualizado: as próximas telas que você abrir já mostram as novidades.</source>
        <translation>Contenido actualizado: las próximas pantallas que abra ya muestran las novedades.</translation>
    </message>
    <message id="ATUALIZACAO_EM_DIA">
        <source>Seu conteúdo já é o mais recente.</source>
        <translation>Su contenido ya es el más reciente.</translation>
    </message>
    <message id="ATUALIZACAO_FALHOU">
        <source>Não foi possível atualizar agora. Seu conteúdo continua como estava.</source>
        <translation>No fue posible actualizar ahora. Su contenido sigue como estaba.</translation>
    </message>
    <message id="BUSCA_CAMPO">
        <source>Buscar no guia</source>
        <translation>Buscar en la guía</translation>
    </message>
    <message id="BUSCA_DICA">
        <source>Nomes, endereços, bairros, telefones, linhas de ônibus ou frases — tudo sem internet.</source>
        <translation>Nombres, direcciones, barrios, teléfonos, líneas de autobús o frases — todo sin internet.</translation>
    </message>
    <message id="BUSCA_NADA">
        <source>Nada encontrado para “%1”.</source>
        <translation>No se encontró nada para «%1».</translation>
    </message>
    <message id="BUSCA_LIMPAR">
        <source>Limpar a busca</source>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message id="BUSCA_FORA">
        <source>Catálogos fora da busca (grandes demais ou ilegíveis): %1</source>
        <translation>Catálogos fuera de la búsqueda (demasiado grandes o ilegibles): %1</translation>
    </message>
    <message id="TOUR_PROGRESSO">
        <source>%1 de %2 paradas visitadas</source>
        <translation>%1 de %2 paradas visitadas</translation>
    </message>
    <message id="TOUR_DICA">
        <source>Toque na parada destacada e siga a distância até ela.</source>
        <translation>Toque la parada destacada y siga la distancia hasta ella.</translation>
    </message>
    <message id="TOUR_CONCLUIDO">
        <source>Passeio concluído! Você visitou todas as paradas.</source>
        <translation>¡Paseo completado! Ha visitado todas las paradas.</translation>
    </message>
    <message id="TOUR_PARADA">
        <source>Parada %1 de %2</source>
        <translation>Parada %1 de %2</translation>
    </message>
    <message id="TOUR_LOCALIZANDO">
        <source>Buscando sua localização…</source>
        <translation>Buscando su ubicación…</translation>
    </message>
    <message id="TOUR_SEM_LOCALIZACAO">
        <source>A localização está desligada para o Orlavia, por isso a distância até a parada não aparece. Para ligá-la, permita o acesso à localização nas configurações do aparelho. Já na parada? Toque em “Estou aqui”.</source>
        <translation>La ubicación está desactivada para Orlavia, así que no se puede mostrar la distancia hasta la parada. Para activarla, permita el acceso a la ubicación en los ajustes del dispositivo. ¿Ya está en la parada? Toque «Estoy aquí».</translation>
    </message>
    <message id="TOUR_LOCALIZACAO_INDISPONIVEL">
        <source>Sua localização não foi encontrada. Verifique se a localização (GPS) está ligada nas configurações do aparelho; ao ar livre ela é encontrada mais rápido. Já na parada? Toque em “Estou aqui”.</source>
        <translation>No se encuentra su ubicación. Compruebe que la ubicación (GPS) esté activada en los ajustes del dispositivo; al aire libre se encuentra antes. ¿Ya está en la parada? Toque «Estoy aquí».</translation>
    </message>
    <message id="TOUR_ESTOU_AQUI">
        <source>Estou aqui</source>
        <translation>Estoy aquí</translation>
    </message>
    <message id="TOUR_ENDERECO">
        <source>Endereço:</source>
        <translation>Dirección:</translation>
    </message>
    <message id="TOUR_TRANSPORTE">
        <source>Transporte:</source>
        <translation>Transporte:</translation>
    </message>
    <message id="TOUR_DISTANCIA_METROS">
        <source>Distância:
%1 metros
</source>
        <translation>Distancia:
%1 metros
</translation>
    </message>
    <message id="TOUR_DISTANCIA_KM">
        <source>Distância:
%1 km
</source>
        <translation>Distancia:
%1 km
</translation>
    </message>
    <message id="TOUR_PROXIMA">
        <source>Próxima Atração</source>
        <translation>Siguiente parada</translation>
    </message>
    <message id="TOUR_FINALIZAR">
        <source>Finalizar Passeio</source>
        <translation>Terminar el recorrido</translation>
    </message>
    <message id="TOUR_FIM">
        <source>Fim do Passeio!</source>
        <translation>¡Fin del recorrido!</translation>
    </message>
    <message id="TOUR_OBRIGADO">
        <source>Obrigado por visitar Valmira! Até a próxima!</source>
        <translation>¡Gracias por visitar Valmira! ¡Hasta pronto!</translation>
    </message>
    <message id="ROTULO_ATENDIMENTO">
        <source>Atendimento:</source>
        <translation>Horario:</translation>
    </message>
    <message id="TELEFONES_EMERGENCIA">
        <source>Emergência</source>
        <translation>Emergencias</translation>
    </message>
    <message id="TELEFONES_TODOS">
        <source>Todos os telefones</source>
        <translation>Todos los teléfonos</translation>
    </message>
    <message id="ONIBUS_DICA_BUSCA">
        <source>Escolha de onde você sai e para onde vai: mostramos as linhas que passam pelos dois.</source>
        <translation>Elija de dónde sale y adónde va: le mostramos las líneas que pasan por los dos.</translation>
    </message>
    <message id="ROTULO_TRAJETO">
        <source>Trajeto</source>
        <translation>Recorrido</translation>
    </message>
    <message id="ROTULO_INFORMACOES">
        <source>Horários e tarifa</source>
        <translation>Horarios y tarifa</translation>
    </message>
    <message id="METRO_DICA">
        <source>Afaste dois dedos para ampliar o mapa</source>
        <translation>Separe dos dedos para ampliar el mapa</translation>
    </message>
    <message id="TENTAR_NOVAMENTE">
        <source>Tentar novamente</source>
        <translation>Reintentar</translation>
    </message>
    <message id="SALVO_EM">
        <source>Salvo em %1</source>
        <translation>Guardado el %1</translation>
    </message>
    <message id="SOMENTE_OS_ULTIMOS">
        <source>Somente os %1 mais recentes são mostrados.</source>
        <translation>Solo se muestran los %1 más recientes.</translation>
    </message>
    <message id="SEM_TITULO">
        <source>Sem título</source>
        <translation>Sin título</translation>
    </message>
    <message id="COTACAO_DE">
        <source>Cotação de %1</source>
        <translation>Cotización del %1</translation>
    </message>
    <message id="COTACAO_ANTIGA">
        <source>Esta cotação tem mais de 24 horas.</source>
        <translation>Esta cotización tiene más de 24 horas.</translation>
    </message>
</context>
</TS>
