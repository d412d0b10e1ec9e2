<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>resources</name>
    <message id="CONFIRMAR_LIGACAO">
        <source>Deseja ligar para</source>
        <translation>Deseja ligar para</translation>
    </message>
    <message id="SAIR">
        <source>Sair</source>
        <translation>Sair</translation>
    </message>
    <message id="GUIA_CIDADE">
        <source>Guia da Cidade</source>
        <translation>Guia da Cidade</translation>
    </message>
    <message id="AJUDA_TURISTAS">
        <source>Ajuda ao Turista</source>
        <translation>Ajuda ao Turista</translation>
    </message>
    <message id="FIQUE_DE_OLHO">
        <source>Fique de Olho</source>
        <translation>Fique de Olho</translation>
    </message>
    <message id="FOTOS_VIDEOS">
        <source>Fotos e Vídeos</source>
        <translation>Fotos e Vídeos</translation>
    </message>
    <message id="ATRATIVOS_VALMIRA">
        <source>Atrativos de Valmira</source>
        <translation>Atrativos de Valmira</translation>
    </message>
    <message id="ROTEIROS">
        <source>Roteiros Temáticos</source>
        <translation>Roteiros Temáticos</translation>
    </message>
    <message id="VISITA_GUIADA">
        <source>Passeio Guiado</source>
        <translation>Passeio Guiado</translation>
    </message>
    <message id="MAPA">
        <source>Mapa da Cidade</source>
        <translation>Mapa da Cidade</translation>
    </message>
    <message id="PERTO_DE_MIM">
        <source>Perto de mim</source>
        <translation>Perto de mim</translation>
    </message>
    <message id="MAPA_ONLINE_INDISPONIVEL">
        <source>Mapa on-line indisponível: este é o mapa da cidade do aplicativo</source>
        <translation>Mapa on-line indisponível: este é o mapa da cidade do aplicativo</translation>
    </message>
    <message id="MAPA_ONLINE_CARREGANDO">
        <source>Carregando o mapa on-line…</source>
        <translation>Carregando o mapa on-line…</translation>
    </message>
    <message id="LOCALIZANDO">
        <source>Procurando sua localização…</source>
        <translation>Procurando sua localização…</translation>
    </message>
    <message id="LOCALIZACAO_NEGADA">
        <source>Sem acesso à sua localização. Permita-o nos ajustes do aparelho.</source>
        <translation>Sem acesso à sua localização. Permita-o nos ajustes do aparelho.</translation>
    </message>
    <message id="FORA_DA_CIDADE">
        <source>Você está fora de Valmira.</source>
        <translation>Você está fora de Valmira.</translation>
    </message>
    <message id="CENTRALIZAR_EM_MIM">
        <source>Centralizar na minha posição</source>
        <translation>Centralizar na minha posição</translation>
    </message>
    <message id="MAPA_APROXIMAR">
        <source>Aproximar</source>
        <translation>Aproximar</translation>
    </message>
    <message id="MAPA_AFASTAR">
        <source>Afastar</source>
        <translation>Afastar</translation>
    </message>
    <message id="FILTRO_TODOS">
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message id="FILTRO_ATRATIVOS">
        <source>Atrativos</source>
        <translation>Atrativos</translation>
    </message>
    <message id="FILTRO_ROTEIROS">
        <source>Roteiros</source>
        <translation>Roteiros</translation>
    </message>
    <message id="FILTRO_CATS">
        <source>Atendimento</source>
        <translation>Atendimento</translation>
    </message>
    <message id="FILTRO_VISITA">
        <source>Passeio guiado</source>
        <translation>Passeio guiado</translation>
    </message>
    <message id="PERTO_FORA_DA_CIDADE">
        <source>Você está fora de Valmira: as distâncias contam da sua posição.</source>
        <translation>Você está fora de Valmira: as distâncias contam da sua posição.</translation>
    </message>
    <message id="PERTO_NEGADO">
        <source>Sem acesso à sua localização. Permita-o nos ajustes do aparelho para ver o que está perto.</source>
        <translation>Sem acesso à sua localização. Permita-o nos ajustes do aparelho para ver o que está perto.</translation>
    </message>
    <message id="CICLOVIAS">
        <source>Ciclovias</source>
        <translation>Ciclovias</translation>
    </message>
    <message id="INFORMACOES_TURISTICAS">
        <source>Informações Turísticas</source>
        <translation>Informações Turísticas</translation>
    </message>
    <message id="TELEFONES_UTEIS">
        <source>Telefones Úteis</source>
        <translation>Telefones Úteis</translation>
    </message>
    <message id="FRASES_UTEIS">
        <source>Frases Úteis</source>
        <translation>Frases Úteis</translation>
    </message>
    <message id="TRANSPORTES">
        <source>Transportes</source>
        <translation>Transportes</translation>
    </message>
    <message id="CONVERSOR_DE_MOEDAS">
        <source>Conversor de Moedas</source>
        <translation>Conversor de Moedas</translation>
    </message>
    <message id="CATS">
        <source>Centros de Atendimento ao Turista</source>
        <translation>Centros de Atendimento ao Turista</translation>
    </message>
    <message id="AEROPORTO">
        <source>Aeroporto</source>
        <translation>Aeroporto</translation>
    </message>
    <message id="AGENCIAS_TURISMO">
        <source>Agências de Turismo</source>
        <translation>Agências de Turismo</translation>
    </message>
    <message id="ALUGUEL_CARROS">
        <source>Aluguel de Carros</source>
        <translation>Aluguel de Carros</translation>
    </message>
    <message id="BARES_RESTAURANTES">
        <source>Bares e Restaurantes</source>
        <translation>Bares e Restaurantes</translation>
    </message>
    <message id="CASA_CAMBIO">
        <source>Casas de Câmbio</source>
        <translation>Casas de Câmbio</translation>
    </message>
    <message id="CENTRO_CONVENCOES">
        <source>Centro de Convenções</source>
        <translation>Centro de Convenções</translation>
    </message>
    <message id="CIAS_AEREAS">
        <source>Companhias Aéreas Internacionais</source>
        <translation>Companhias Aéreas Internacionais</translation>
    </message>
    <message id="CIAS_AEREAS_NACIONAIS">
        <source>Companhias Aéreas Nacionais</source>
        <translation>Companhias Aéreas Nacionais</translation>
    </message>
    <message id="SETOR_EMBAIXADAS">
        <source>Embaixadas</source>
        <translation>Embaixadas</translation>
    </message>
    <message id="FEIRAS">
        <source>Feiras</source>
        <translation>Feiras</translation>
    </message>
    <message id="GUIAS_TURISTICOS">
        <source>Guias de Turismo</source>
        <translation>Guias de Turismo</translation>
    </message>
    <message id="MEIOS_HOSPEDAGEM">
        <source>Hospedagem</source>
        <translation>Hospedagem</translation>
    </message>
    <message id="ONIBUS_DE_DOIS_ANDARES">
        <source>Ônibus de Dois Andares</source>
        <translation>Ônibus de Dois Andares</translation>
    </message>
    <message id="TAXI_AEREO">
        <source>Táxi Aéreo</source>
        <translation>Táxi Aéreo</translation>
    </message>
    <message id="LINHAS_ONIBUS">
        <source>Linhas de Ônibus</source>
        <translation>Linhas de Ônibus</translation>
    </message>
    <message id="ONIBUS_EXECUTIVO">
        <source>Ônibus Executivo</source>
        <translation>Ônibus Executivo</translation>
    </message>
    <message id="METRO">
        <source>Metrô</source>
        <translation>Metrô</translation>
    </message>
    <message id="TAXIS">
        <source>Táxis</source>
        <translation>Táxis</translation>
    </message>
    <message id="GALERIA_FOTOS">
        <source>Galeria de Fotos</source>
        <translation>Galeria de Fotos</translation>
    </message>
    <message id="GALERIA_VIDEOS">
        <source>Galeria de Vídeos</source>
        <translation>Galeria de Vídeos</translation>
    </message>
    <message id="MALHA_CICLOVIARIA">
        <source>Malha Cicloviária</source>
        <translation>Malha Cicloviária</translation>
    </message>
    <message id="TORVELA">
        <source>Ciclovias de Torvela (Centro)</source>
        <translation>Ciclovias de Torvela (Centro)</translation>
    </message>
    <message id="APP_PEDALORA">
        <source>Aplicativo Pedalora</source>
        <translation>Aplicativo Pedalora</translation>
    </message>
    <message id="ROTEIRO_ARQUITETONICO">
        <source>Roteiro Arquitetônico</source>
        <translation>Roteiro Arquitetônico</translation>
    </message>
    <message id="ROTEIRO_ARTE">
        <source>Roteiro de Arte e Cultura</source>
        <translation>Roteiro de Arte e Cultura</translation>
    </message>
    <message id="ROTEIRO_CIVICO">
        <source>Roteiro Cívico</source>
        <translation>Roteiro Cívico</translation>
    </message>
    <message id="ROTEIRO_DIVERSAO">
        <source>Roteiro de Lazer e Diversão</source>
        <translation>Roteiro de Lazer e Diversão</translation>
    </message>
    <message id="ROTEIRO_ECOLOGICO">
        <source>Roteiro Ecológico</source>
        <translation>Roteiro Ecológico</translation>
    </message>
    <message id="ROTEIRO_ESPORTE">
        <source>Roteiro Esportivo</source>
        <translation>Roteiro Esportivo</translation>
    </message>
    <message id="ROTEIRO_GASTRONOMICO">
        <source>Roteiro Gastronômico</source>
        <translation>Roteiro Gastronômico</translation>
    </message>
    <message id="ROTEIRO_LEGAL">
        <source>Roteiro Jurídico</source>
        <translation>Roteiro Jurídico</translation>
    </message>
    <message id="ROTEIRO_RELIGIOSO">
        <source>Roteiro Religioso</source>
        <translation>Roteiro Religioso</translation>
    </message>
    <message id="ROTEIRO_RURAL">
        <source>Roteiro Rural</source>
        <translation>Roteiro Rural</translation>
    </message>
    <message id="DICAS">
        <source>Dicas</source>
        <translation>Dicas</translation>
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
        <translation>Trânsito e Mobilidade</translation>
    </message>
    <message id="HOSPITAIS_CREDENCIADOS">
        <source>Hospitais Credenciados</source>
        <translation>Hospitais Credenciados</translation>
    </message>
    <message id="FIFA_FANFEST">
        <source>Fan Fest</source>
        <translation>Fan Fest</translation>
    </message>
    <message id="CAT">
        <source>Atendimento ao Turista</source>
        <translation>Atendimento ao Turista</translation>
    </message>
    <message id="MENSAGEM_LIGACAO">
        <source>Deseja ligar para este número?</source>
        <translation>Deseja ligar para este número?</translation>
    </message>
    <message id="BOTAO_INGLES">
        <source>Inglês</source>
        <translation>Inglês</translation>
    </message>
    <message id="BOTAO_ESPANHOL">
        <source>Espanhol</source>
        <translation>Espanhol</translation>
    </message>
    <message id="CALCULANDO">
        <source>Calculando...</source>
        <translation>Calculando...</translation>
    </message>
    <message id="FALHA_NA_CONEXAO">
        <source>Falha na conexão. Tente novamente.</source>
        <translation>Falha na conexão. Tente novamente.</translation>
    </message>
    <message id="LINHAS_POR_REGIAO">
        <source>Linhas por Região</source>
        <translation>Linhas por Região</translation>
    </message>
    <message id="ENCONTRAR_LINHAS">
        <source>Encontrar Linhas</source>
        <translation>Encontrar Linhas</translation>
    </message>
    <message id="SELECIONE_SUA_ORIGEM">
        <source>Selecione sua origem</source>
        <translation>Selecione sua origem</translation>
    </message>
    <message id="SELECIONE_SEU_DESTINO">
        <source>Selecione seu destino</source>
        <translation>Selecione seu destino</translation>
    </message>
    <message id="TELEFONE">
        <source>Telefone</source>
        <translation>Telefone</translation>
    </message>
    <message id="APP_TITULO">
        <source>Orlavia</source>
        <translation>Orlavia</translation>
    </message>
    <message id="ESCOLHA_IDIOMA">
        <source>Escolha seu idioma</source>
        <translation>Escolha seu idioma</translation>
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
        <translation>Bem-vindo a Valmira</translation>
    </message>
    <message id="MENU_INICIO">
        <source>Início</source>
        <translation>Início</translation>
    </message>
    <message id="MENU">
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message id="CONFIRMAR">
        <source>Ligar</source>
        <translation>Ligar</translation>
    </message>
    <message id="CANCELAR">
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message id="CARREGANDO">
        <source>Carregando...</source>
        <translation>Carregando...</translation>
    </message>
    <message id="ROTULO_ENDERECO">
        <source>Endereço</source>
        <translation>Endereço</translation>
    </message>
    <message id="ROTULO_BAIRRO">
        <source>Bairro</source>
        <translation>Bairro</translation>
    </message>
    <message id="ROTULO_TELEFONE">
        <source>Telefone</source>
        <translation>Telefone</translation>
    </message>
    <message id="ROTULO_FAX">
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message id="ROTULO_HORARIO">
        <source>Horário</source>
        <translation>Horário</translation>
    </message>
    <message id="ROTULO_VALOR">
        <source>Preço</source>
        <translation>Preço</translation>
    </message>
    <message id="ROTULO_TRANSPORTE">
        <source>Como chegar</source>
        <translation>Como chegar</translation>
    </message>
    <message id="ROTULO_SITE">
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message id="ROTULO_EMAIL">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="ROTULO_CATEGORIA">
        <source>Especialidade</source>
        <translation>Especialidade</translation>
    </message>
    <message id="ROTULO_IDIOMA">
        <source>Idiomas</source>
        <translation>Idiomas</translation>
    </message>
    <message id="ROTULO_DIA">
        <source>Dias</source>
        <translation>Dias</translation>
    </message>
    <message id="ROTULO_DESCRICAO">
        <source>Sobre</source>
        <translation>Sobre</translation>
    </message>
    <message id="ROTULO_ITINERARIO">
        <source>Itinerário</source>
        <translation>Itinerário</translation>
    </message>
    <message id="ROTULO_ATRATIVOS">
        <source>Destaques</source>
        <translation>Destaques</translation>
    </message>
    <message id="ROTULO_OBS">
        <source>Observações</source>
        <translation>Observações</translation>
    </message>
    <message id="ROTULO_CEP">
        <source>CEP</source>
        <translation>CEP</translation>
    </message>
    <message id="ROTULO_ADMINISTRACAO">
        <source>Administração</source>
        <translation>Administração</translation>
    </message>
    <message id="VER_NO_MAPA">
        <source>Ver no mapa</source>
        <translation>Ver no mapa</translation>
    </message>
    <message id="TOQUE_PARA_LIGAR">
        <source>Toque para ligar</source>
        <translation>Toque para ligar</translation>
    </message>
    <message id="INICIAR_PASSEIO">
        <source>Iniciar passeio</source>
        <translation>Iniciar passeio</translation>
    </message>
    <message id="VER_MAPA">
        <source>Ver mapa</source>
        <translation>Ver mapa</translation>
    </message>
    <message id="FAZER_CHECKIN">
        <source>Fazer check-in</source>
        <translation>Fazer check-in</translation>
    </message>
    <message id="CONVERTER">
        <source>Converter</source>
        <translation>Converter</translation>
    </message>
    <message id="DE">
        <source>De</source>
        <translation>De</translation>
    </message>
    <message id="PARA">
        <source>Para</source>
        <translation>Para</translation>
    </message>
    <message id="VALOR_A_CONVERTER">
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message id="RESULTADO">
        <source>Resultado</source>
        <translation>Resultado</translation>
    </message>
    <message id="ORIGEM">
        <source>Origem</source>
        <translation>Origem</translation>
    </message>
    <message id="DESTINO">
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message id="RESULTADOS">
        <source>Linhas encontradas</source>
        <translation>Linhas encontradas</translation>
    </message>
    <message id="LINHA">
        <source>Linha</source>
        <translation>Linha</translation>
    </message>
    <message id="BAIXAR_APP">
        <source>Baixe o aplicativo</source>
        <translation>Baixe o aplicativo</translation>
    </message>
    <message id="ONDE_FICA">
        <source>Onde fica</source>
        <translation>Onde fica</translation>
    </message>
    <message id="ABRE">
        <source>Funcionamento</source>
        <translation>Funcionamento</translation>
    </message>
    <message id="CAPTION_EXECUTIVO">
        <source>Aeroporto ⇄ Centro</source>
        <translation>Aeroporto ⇄ Centro</translation>
    </message>
    <message id="ACESSO_VOLTAR">
        <source>Voltar</source>
        <translation>Voltar</translation>
    </message>
    <message id="ACESSO_MENU">
        <source>Abrir ou fechar o menu</source>
        <translation>Abrir ou fechar o menu</translation>
    </message>
    <message id="ACESSO_FECHAR_MENU">
        <source>Fechar o menu</source>
        <translation>Fechar o menu</translation>
    </message>
    <message id="ACESSO_IDIOMA">
        <source>Escolher o idioma</source>
        <translation>Escolher o idioma</translation>
    </message>
    <message id="ACESSO_FONTE_MENOR">
        <source>Diminuir o texto</source>
        <translation>Diminuir o texto</translation>
    </message>
    <message id="ACESSO_FONTE_MAIOR">
        <source>Aumentar o texto</source>
        <translation>Aumentar o texto</translation>
    </message>
    <message id="ACESSO_FECHAR">
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
    <message id="ACESSO_LIGAR">
        <source>Ligar para %1</source>
        <translation>Ligar para %1</translation>
    </message>
    <message id="ACESSO_PERGUNTA">
        <source>Confirmação de ligação</source>
        <translation>Confirmação de ligação</translation>
    </message>
    <message id="FRASES_DICA">
        <source>Toque numa frase para ouvi-la em português</source>
        <translation>Toque numa frase para ouvi-la em português</translation>
    </message>
    <message id="FAVORITOS">
        <source>Favoritos</source>
        <translation>Favoritos</translation>
    </message>
    <message id="ACESSO_FAVORITAR">
        <source>Adicionar aos favoritos</source>
        <translation>Adicionar aos favoritos</translation>
    </message>
    <message id="ACESSO_DESFAVORITAR">
        <source>Remover dos favoritos</source>
        <translation>Remover dos favoritos</translation>
    </message>
    <message id="FAVORITO_ADICIONADO">
        <source>Adicionado aos favoritos</source>
        <translation>Adicionado aos favoritos</translation>
    </message>
    <message id="FAVORITO_REMOVIDO">
        <source>Removido dos favoritos</source>
        <translation>Removido dos favoritos</translation>
    </message>
    <message id="FAVORITOS_VAZIO">
        <source>Você ainda não tem favoritos. Toque na estrela ☆ de um atrativo, roteiro, hotel, restaurante, telefone ou frase para guardá-lo aqui.</source>
        <translation>Você ainda não tem favoritos. Toque na estrela ☆ de um atrativo, roteiro, hotel, restaurante, telefone ou frase para guardá-lo aqui.</translation>
    </message>
    <message id="FAVORITOS_COMPARTILHAR">
        <source>Compartilhar minha lista</source>
        <translation>Compartilhar minha lista</translation>
    </message>
    <message id="FAVORITOS_COPIADO">
        <source>Lista copiada</source>
        <translation>Lista copiada</translation>
    </message>
    <message id="FAVORITOS_LISTA_TITULO">
        <source>Meus favoritos em Valmira</source>
        <translation>Meus favoritos em Valmira</translation>
    </message>
    <message id="FAVORITOS_INDISPONIVEL">
        <source>não está mais disponível</source>
        <translation>não está mais disponível</translation>
    </message>
    <message id="FAVORITOS_NOTA">
        <source>Nota</source>
        <translation>Nota</translation>
    </message>
    <message id="FAVORITOS_NOTA_CAMPO">
        <source>Adicionar uma nota</source>
        <translation>Adicionar uma nota</translation>
    </message>
    <message id="FAVORITOS_REMOVER">
        <source>Remover</source>
        <translation>Remover</translation>
    </message>
    <message id="FAVORITOS_DESFAZER">
        <source>Desfazer</source>
        <translation>Desfazer</translation>
    </message>
    <message id="FAVORITOS_REMOVIDO_AVISO">
        <source>%1 removido</source>
        <translation>%1 removido</translation>
    </message>
    <message id="FAVORITOS_MOVER">
        <source>Arraste para reordenar</source>
        <translation>Arraste para reordenar</translation>
    </message>
    <message id="FAVORITOS_SUBIR">
        <source>Mover para cima</source>
        <translation>Mover para cima</translation>
    </message>
    <message id="FAVORITOS_DESCER">
        <source>Mover para baixo</source>
        <translation>Mover para baixo</translation>
    </message>
    <message id="FAVORITOS_ARQUIVO_PROBLEMA">
        <source>Não foi possível ler sua lista de favoritos salva. Ela foi guardada à parte e os novos favoritos serão salvos normalmente.</source>
        <translation>Não foi possível ler sua lista de favoritos salva. Ela foi guardada à parte e os novos favoritos serão salvos normalmente.</translation>
    </message>
    <message id="FAVORITOS_OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="FAVORITOS_NOTAS_BUSCA">
        <source>Notas dos favoritos</source>
        <translation>Notas dos favoritos</translation>
    </message>
    <message id="CATS_ROTULO">
        <source>Atendimento gratuito ao turista, com mapas, informações e ajuda em vários idiomas.</source>
        <translation>Atendimento gratuito ao turista, com mapas, informações e ajuda em vários idiomas.</translation>
    </message>
    <message id="ESCOLHA_MOEDA">
        <source>Escolha a moeda</source>
        <translation>Escolha a moeda</translation>
    </message>
    <message id="PAGINA_CONTATO">
        <source>Contato</source>
        <translation>Contato</translation>
    </message>
    <message id="PAGINA_LOCALIZACAO">
        <source>Localização</source>
        <translation>Localização</translation>
    </message>
    <message id="PAGINA_PARTIDAS">
        <source>Horários e paradas</source>
        <translation>Horários e paradas</translation>
    </message>
    <message id="PAGINA_TARIFAS">
        <source>Tarifas</source>
        <translation>Tarifas</translation>
    </message>
    <message id="PAGINA_TOQUE_SITE">
        <source>Toque para abrir o site</source>
        <translation>Toque para abrir o site</translation>
    </message>
    <message id="PAGINA_CENTRO_CONVENCOES_SOBRE">
        <source>Maior espaço de eventos do Centro-Oeste, o centro de convenções fica no Eixo Monumental, a poucos passos da Torre de TV e da Feira da Torre. Reúne um auditório principal de 3.000 lugares, pavilhões de exposição com 25 mil metros quadrados e dezenas de salas modulares. Durante a Copa, abriga o centro de imprensa da competição e uma exposição aberta ao público sobre a história do futebol brasileiro.</source>
        <translation>Maior espaço de eventos do Centro-Oeste, o centro de convenções fica no Eixo Monumental, a poucos passos da Torre de TV e da Feira da Torre. Reúne um auditório principal de 3.000 lugares, pavilhões de exposição com 25 mil metros quadrados e dezenas de salas modulares. Durante a Copa, abriga o centro de imprensa da competição e uma exposição aberta ao público sobre a história do futebol brasileiro.</translation>
    </message>
    <message id="BUSCA">
        <source>Buscar</source>
        <translation>Buscar</translation>
    </message>
    <message id="ATUALIZAR_CONTEUDO">
        <source>Atualizar conteúdo</source>
        <translation>Atualizar conteúdo</translation>
    </message>
    <message id="CONTEUDO_DE">
        <source>Conteúdo de %1</source>
        <translation>Conteúdo de %1</translation>
    </message>
    <message id="ATUALIZACAO_PROCURANDO">
        <source>Procurando conteúdo novo…</source>
        <translation>Procurando conteúdo novo…</translation>
    </message>
    <message id="ATUALIZACAO_BAIXANDO">
        <source>Baixando conteúdo novo… %1%</source>
        <translation>Baixando conteúdo novo… %1%</translation>
    </message>
    <message id="ATUALIZACAO_INSTALANDO">
        <source>Instalando o conteúdo novo…</source>
        <translation>Instalando o conteúdo novo…</translation>
    </message>
    <message id="ATUALIZACAO_CONCLUIDA">
        <source>Conteúdo atualizado: as próximas telas que você abrir já mostram as novidades.</source>
        <translation>Conteúdo atualizado: as próximas telas que você abrir já mostram as novidades.</translation>
    </message>
    <message id="ATUALIZACAO_EM_DIA">
        <source>Seu conteúdo já é o mais recente.</source>
        <translation>Seu conteúdo já é o mais recente.</translation>
    </message>
    <message id="ATUALIZACAO_FALHOU">
        <source>Não foi possível atualizar agora. Seu conteúdo continua como estava.</source>
        <translation>Não foi possível atualizar agora. Seu conteúdo continua como estava.</translation>
    </message>
    <message id="BUSCA_CAMPO">
        <source>Buscar no guia</source>
        <translation>Buscar no guia</translation>
    </message>
    <message id="BUSCA_DICA">
        <source>Nomes, endereços, bairros, telefones, linhas de ônibus ou frases — tudo sem internet.</source>
        <translation>Nomes, endereços, bairros, telefones, linhas de ônibus ou frases — tudo sem internet.</translation>
    </message>
    <message id="BUSCA_NADA">
        <source>Nada encontrado para “%1”.</source>
        <translation>Nada encontrado para “%1”.</translation>
    </message>
    <message id="BUSCA_LIMPAR">
        <source>Limpar a busca</source>
        <translation>Limpar a busca</translation>
    </message>
    <message id="BUSCA_FORA">
        <source>Catálogos fora da busca (grandes demais ou ilegíveis): %1</source>
        <translation>Catálogos fora da busca (grandes demais ou ilegíveis): %1</translation>
    </message>
    <message id="TOUR_PROGRESSO">
        <source>%1 de %2 paradas visitadas</source>
        <translation>%1 de %2 paradas visitadas</translation>
    </message>
    <message id="TOUR_DICA">
        <source>Toque na parada destacada e siga a distância até ela.</source>
        <translation>Toque na parada destacada e siga a distância até ela.</translation>
    </message>
    <message id="TOUR_CONCLUIDO">
        <source>Passeio concluído! Você visitou todas as paradas.</source>
        <translation>Passeio concluído! Você visitou todas as paradas.</translation>
    </message>
    <message id="TOUR_PARADA">
        <source>Parada %1 de %2</source>
        <translation>Parada %1 de %2</translation>
    </message>
    <message id="TOUR_LOCALIZANDO">
        <source>Buscando sua localização…</source>
        <translation>Buscando sua localização…</translation>
    </message>
    <message id="TOUR_SEM_LOCALIZACAO">
        <source>A localização está desligada para o Orlavia, por isso a distância até a parada não aparece. Para ligá-la, permita o acesso à localização nas configurações do aparelho. Já na parada? Toque em “Estou aqui”.</source>
        <translation>A localização está desligada para o Orlavia, por isso a distância até a parada não aparece. Para ligá-la, permita o acesso à localização nas configurações do aparelho. Já na parada? Toque em “Estou aqui”.</translation>
    </message>
    <message id="TOUR_LOCALIZACAO_INDISPONIVEL">
        <source>Sua localização não foi encontrada. Verifique se a localização (GPS) está ligada nas configurações do aparelho; ao ar livre ela é encontrada mais rápido. Já na parada? Toque em “Estou aqui”.</source>
        <translation>Sua localização não foi encontrada. Verifique se a localização (GPS) está ligada nas configurações do aparelho; ao ar livre ela é encontrada mais rápido. Já na parada? Toque em “Estou aqui”.</translation>
    </message>
    <message id="TOUR_ESTOU_AQUI">
        <source>Estou aqui</source>
        <translation>Estou aqui</translation>
    </message>
    <message id="TOUR_ENDERECO">
        <source>Endereço:</source>
        <translation>Endereço:</translation>
    </message>
    <message id="TOUR_TRANSPORTE">
        <source>Transporte:</source>
        <translation>Transporte:</translation>
    </message>
    <message id="TOUR_DISTANCIA_METROS">
        <source>Distância:
%1 metros
</source>
        <translation>Distância:
%1 metros
</translation>
    </message>
    <message id="TOUR_DISTANCIA_KM">
        <source>Distância:
%1 km
</source>
        <translation>Distância:
%1 km
</translation>
    </message>
    <message id="TOUR_PROXIMA">
        <source>Próxima Atração</source>
        <translation>Próxima Atração</translation>
    </message>
    <message id="TOUR_FINALIZAR">
        <source>Finalizar Passeio</source>
        <translation>Finalizar Passeio</translation>
    </message>
    <message id="TOUR_FIM">
        <source>Fim do Passeio!</source>
        <translation>Fim do Passeio!</translation>
    </message>
    <message id="TOUR_OBRIGADO">
        <source>Obrigado por visitar Valmira! Até a próxima!</source>
        <translation>Obrigado por visitar Valmira! Até a próxima!</translation>
    </message>
    <message id="ROTULO_ATENDIMENTO">
        <source>Atendimento:</source>
        <translation>Atendimento:</translation>
    </message>
    <message id="TELEFONES_EMERGENCIA">
        <source>Emergência</source>
        <translation>Emergência</translation>
    </message>
    <message id="TELEFONES_TODOS">
        <source>Todos os telefones</source>
        <translation>Todos os telefones</translation>
    </message>
    <message id="ONIBUS_DICA_BUSCA">
        <source>Escolha de onde você sai e para onde vai: mostramos as linhas que passam pelos dois.</source>
        <translation>Escolha de onde você sai e para onde vai: mostramos as linhas que passam pelos dois.</translation>
    </message>
    <message id="ROTULO_TRAJETO">
        <source>Trajeto</source>
        <translation>Trajeto</translation>
    </message>
    <message id="ROTULO_INFORMACOES">
        <source>Horários e tarifa</source>
        <translation>Horários e tarifa</translation>
    </message>
    <message id="METRO_DICA">
        <source>Afaste dois dedos para ampliar o mapa</source>
        <translation>Afaste dois dedos para ampliar o mapa</translation>
    </message>
    <message id="TENTAR_NOVAMENTE">
        <source>Tentar novamente</source>
        <translation>Tentar novamente</translation>
    </message>
    <message id="SALVO_EM">
        <source>Salvo em %1</source>
        <translation>Salvo em %1</translation>
    </message>
    <message id="SOMENTE_OS_ULTIMOS">
        <source>Somente os %1 mais recentes são mostrados.</source>
        <translation>Somente os %1 mais recentes são mostrados.</translation>
    </message>
    <message id="SEM_TITULO">
        <source>Sem título</source>
        <translation>Sem título</translation>
    </message>
    <message id="COTACAO_DE">
        <source>Cotação de %1</source>
        <translation>Cotação de %1</translation>
    </message>
    <message id="COTACAO_ANTIGA">
        <source>Esta cotação tem mais de 24 horas.</source>
        <translation>Esta cotação tem mais de 24 horas.</translation>
    </message>
</context>
</TS>
