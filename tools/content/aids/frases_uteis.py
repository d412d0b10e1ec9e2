"""Writes dao/frasesUteis.xml: everyday Portuguese phrases for visitors, with recordings.

Each record: (Portuguese phrase, English translation, Spanish translation,
pronunciation for English speakers, pronunciation for Spanish speakers).

Pronunciation guides follow the Portuguese spoken in Valmira (Brazilian Portuguese of
the central plateau): "t"/"d" before an "i" sound become "ch"/"j", unstressed final
"e"/"o" sound like "i"/"u", an "l" at the end of a syllable sounds like "u", "r" at
the start of a word and "rr" are a breathy "h".
- English guide: stressed syllable in capitals, syllables joined by hyphens; "ng" after
  a vowel marks a nasal vowel (bohng, nowng), "zh" is the "s" of "measure", "ny" and
  "ly" stand for "nh" and "lh".
- Spanish guide: Spanish spelling, the stressed vowel carries an acute accent; "y" for
  the sounds of "di"/"de" and of "j"/"ge", "ch" for "ti"/"te", "sh" for "ch"/"x",
  "j" for the "rr", "ñ" for "nh", "-áun" and "-éin" for the nasal endings "-ão", "-em".
The recordings are ../assets/mp3/frase_NNN.mp3, numbered in file order from 001.
"""

from xmlsaida import elem, gravar

FRASES = [
    # Greetings and courtesy
    ("Bom dia!", "Good morning!", "¡Buenos días!",
     "bohng JEE-ah", "bon yía"),
    ("Boa tarde!", "Good afternoon!", "¡Buenas tardes!",
     "BOH-ah TAHR-jee", "bóa táryi"),
    ("Boa noite!", "Good evening!", "¡Buenas noches!",
     "BOH-ah NOY-chee", "bóa nóichi"),
    ("Olá, tudo bem?", "Hi, how are you?", "Hola, ¿qué tal?",
     "oh-LAH, TOO-doo bayng", "olá, túdu béin"),
    ("Tudo bem, e você?", "I'm fine, and you?", "Bien, ¿y tú?",
     "TOO-doo bayng, ee voh-SAY", "túdu béin, i vosé"),
    ("Muito prazer!", "Nice to meet you!", "¡Mucho gusto!",
     "MWEEN-too prah-ZEHR", "múintu prasér"),
    ("Meu nome é ...", "My name is ...", "Me llamo ...",
     "MEH-oo NOH-mee EH ...", "méu nómi é ..."),
    ("Por favor.", "Please.", "Por favor.",
     "poor fah-VOHR", "pur favór"),
    ("Obrigado. / Obrigada.", "Thank you. (said by a man / by a woman)",
     "Gracias. (si lo dice un hombre / una mujer)",
     "oh-bree-GAH-doo / oh-bree-GAH-dah", "obrigádu / obrigáda"),
    ("De nada.", "You're welcome.", "De nada.",
     "jee NAH-dah", "yi náda"),
    ("Com licença.", "Excuse me.", "Con permiso.",
     "kohng lee-SEHN-sah", "con lisénsa"),
    ("Desculpe.", "I'm sorry.", "Perdone.",
     "jees-KOO-pee", "yiscúpi"),
    ("Sim. / Não.", "Yes. / No.", "Sí. / No.",
     "seeng / nowng", "sin / náun"),
    ("Tchau, até logo!", "Bye, see you later!", "¡Adiós, hasta luego!",
     "chow, ah-TEH LOH-goo", "cháu, até lógu"),
    # Understanding each other
    ("Você fala inglês?", "Do you speak English?", "¿Habla usted inglés?",
     "voh-SAY FAH-lah een-GLAYS", "vosé fála inglés"),
    ("Você fala espanhol?", "Do you speak Spanish?", "¿Habla usted español?",
     "voh-SAY FAH-lah ees-pah-NYOW", "vosé fála ispañóu"),
    ("Não entendo.", "I don't understand.", "No entiendo.",
     "nowng een-TEHN-doo", "náun inténdu"),
    ("Pode falar mais devagar, por favor?", "Could you speak more slowly, please?",
     "¿Puede hablar más despacio, por favor?",
     "POH-jee fah-LAHR mighs jee-vah-GAHR, poor fah-VOHR", "póyi falár máis yivagár, pur favór"),
    ("Como se diz isso em português?", "How do you say this in Portuguese?",
     "¿Cómo se dice esto en portugués?",
     "KOH-moo see JEEZ EE-soo ayng por-too-GAYS", "cómu si yís ísu éin portugués"),
    # Finding the way
    ("Onde fica o banheiro?", "Where is the restroom?", "¿Dónde está el baño?",
     "OHN-jee FEE-kah oo bah-NYAY-roo", "ónyi fíca u bañéiru"),
    ("Onde fica a estação de metrô?", "Where is the metro station?", "¿Dónde está la estación de metro?",
     "OHN-jee FEE-kah ah ees-tah-SOWNG jee meh-TROH", "ónyi fíca a istasáun yi metró"),
    ("Onde fica o ponto de ônibus?", "Where is the bus stop?", "¿Dónde está la parada de autobús?",
     "OHN-jee FEE-kah oo POHN-too jee OH-nee-boos", "ónyi fíca u póntu yi ónibus"),
    ("Qual ônibus vai para a Rodoviária?", "Which bus goes to the central bus station?",
     "¿Qué autobús va a la estación de autobuses?",
     "kwow OH-nee-boos vigh PAH-rah ah hoh-doh-vee-AH-ree-ah", "cuáu ónibus vái pára a jodoviária"),
    ("Como eu chego à Arena Valmira?", "How do I get to Arena Valmira?", "¿Cómo llego a la Arena Valmira?",
     "KOH-moo EH-oo SHAY-goo ah ah-RAY-nah vow-MEE-rah", "cómu éu shégu a aréna vaumíra"),
    ("É longe daqui?", "Is it far from here?", "¿Está lejos de aquí?",
     "EH LOHN-zhee dah-KEE", "é lónyi daquí"),
    ("Vire à direita.", "Turn right.", "Gire a la derecha.",
     "VEE-ree ah jee-RAY-tah", "víri a yiréita"),
    ("Vire à esquerda.", "Turn left.", "Gire a la izquierda.",
     "VEE-ree ah ees-KEHR-dah", "víri a isquérda"),
    ("Siga em frente.", "Go straight ahead.", "Siga todo recto.",
     "SEE-gah ayng FREHN-chee", "síga éin frénchi"),
    ("Onde fica o Centro de Atendimento ao Turista?", "Where is the Tourist Service Center?",
     "¿Dónde está el Centro de Atención al Turista?",
     "OHN-jee FEE-kah oo SEHN-troo jee ah-tehn-jee-MEHN-too ow too-REES-tah",
     "ónyi fíca u séntru yi atenyiméntu áu turísta"),
    # Taxi
    ("Para o centro, por favor.", "Downtown, please.", "Al centro, por favor.",
     "PAH-rah oo SEHN-troo, poor fah-VOHR", "pára u séntru, pur favór"),
    ("Por favor, me leve a este endereço.", "Please take me to this address.",
     "Por favor, lléveme a esta dirección.",
     "poor fah-VOHR, mee LEH-vee ah EHS-chee ehn-deh-RAY-soo", "pur favór, mi lévi a éschi enderésu"),
    ("Quanto custa a corrida até o aeroporto?", "How much is the fare to the airport?",
     "¿Cuánto cuesta la carrera hasta el aeropuerto?",
     "KWAHN-too KOOS-tah ah koh-HEE-dah ah-TEH oo ah-eh-roh-POHR-too",
     "cuántu cústa a cojída até u aeropórtu"),
    ("Pode ligar o taxímetro, por favor?", "Could you turn on the meter, please?",
     "¿Puede poner el taxímetro, por favor?",
     "POH-jee lee-GAHR oo tahk-SEE-meh-troo, poor fah-VOHR", "póyi ligár u taksímetru, pur favór"),
    ("Pare aqui, por favor.", "Stop here, please.", "Pare aquí, por favor.",
     "PAH-ree ah-KEE, poor fah-VOHR", "pári aquí, pur favór"),
    # Restaurant and bar
    ("Uma mesa para dois, por favor.", "A table for two, please.", "Una mesa para dos, por favor.",
     "OO-mah MAY-zah PAH-rah DOYS, poor fah-VOHR", "úma mésa pára dóis, pur favór"),
    ("O cardápio, por favor.", "The menu, please.", "La carta, por favor.",
     "oo kar-DAH-pee-oo, poor fah-VOHR", "u cardápiu, pur favór"),
    ("Sou vegetariano. / Sou vegetariana.", "I'm a vegetarian. (said by a man / by a woman)",
     "Soy vegetariano. / Soy vegetariana.",
     "soh veh-zheh-tah-ree-AH-noo / veh-zheh-tah-ree-AH-nah", "sóu veyetariánu / veyetariána"),
    ("Uma água sem gás, por favor.", "Still water, please.", "Agua sin gas, por favor.",
     "OO-mah AH-gwah sayng GAHS, poor fah-VOHR", "úma água séin gás, pur favór"),
    ("Uma cerveja bem gelada, por favor.", "An ice-cold beer, please.",
     "Una cerveza bien fría, por favor.",
     "OO-mah sehr-VAY-zhah bayng zheh-LAH-dah, poor fah-VOHR", "úma servéya béin yeláda, pur favór"),
    ("A conta, por favor.", "The check, please.", "La cuenta, por favor.",
     "ah KOHN-tah, poor fah-VOHR", "a cónta, pur favór"),
    ("Vocês aceitam cartão de crédito?", "Do you take credit cards?", "¿Aceptan tarjeta de crédito?",
     "voh-SAYS ah-SAY-towng kar-TOWNG jee KREH-jee-too", "vosés aséitaun cartáun yi kréyitu"),
    # Shopping
    ("Quanto custa?", "How much is it?", "¿Cuánto cuesta?",
     "KWAHN-too KOOS-tah", "cuántu cústa"),
    ("Está muito caro.", "That's too expensive.", "Es demasiado caro.",
     "ees-TAH MWEEN-too KAH-roo", "istá múintu cáru"),
    ("Tem um tamanho maior?", "Do you have this in a larger size?", "¿Lo tiene en una talla más grande?",
     "tayng oong tah-MAH-nyoo mah-YOR", "téin un tamáñu mayór"),
    ("Posso experimentar?", "Can I try it on?", "¿Me lo puedo probar?",
     "POH-soo ees-peh-ree-mehn-TAHR", "pósu isperimentár"),
    # At the stadium
    ("Onde posso comprar ingressos para o jogo?", "Where can I buy tickets for the match?",
     "¿Dónde puedo comprar entradas para el partido?",
     "OHN-jee POH-soo kohm-PRAHR een-GREH-soos PAH-rah oo ZHOH-goo",
     "ónyi pósu comprár ingrésus pára u yógu"),
    ("Onde fica o portão 3?", "Where is Gate 3?", "¿Dónde está la puerta 3?",
     "OHN-jee FEE-kah oo por-TOWNG TRAYS", "ónyi fíca u portáun trés"),
    ("Pode me mostrar o meu lugar?", "Could you show me to my seat?", "¿Me puede indicar mi asiento?",
     "POH-jee mee mohs-TRAHR oo MEH-oo loo-GAHR", "póyi mi mostrár u méu lugár"),
    ("A que horas começa o jogo?", "What time does the match start?", "¿A qué hora empieza el partido?",
     "ah kee OH-rahz koh-MEH-sah oo ZHOH-goo", "a qui óras comésa u yógu"),
    ("Qual é o placar?", "What's the score?", "¿Cómo va el marcador?",
     "kwow EH oo plah-KAHR", "cuáu é u placár"),
    ("Que golaço!", "What a goal!", "¡Qué golazo!",
     "kee goh-LAH-soo", "qui goláso"),
    # Emergencies and health
    ("Socorro!", "Help!", "¡Socorro!",
     "soh-KOH-hoo", "socóju"),
    ("Chame uma ambulância!", "Call an ambulance!", "¡Llame a una ambulancia!",
     "SHAH-mee OO-mah ahm-boo-LAHN-see-ah", "shámi úma ambulánsia"),
    ("Chame a polícia!", "Call the police!", "¡Llame a la policía!",
     "SHAH-mee ah poh-LEE-see-ah", "shámi a polísia"),
    ("Preciso de um médico.", "I need a doctor.", "Necesito un médico.",
     "preh-SEE-zoo jee oong MEH-jee-koo", "presísu yi un méyicu"),
    ("Onde fica a farmácia mais próxima?", "Where is the nearest pharmacy?",
     "¿Dónde está la farmacia más cercana?",
     "OHN-jee FEE-kah ah far-MAH-see-ah mighs PROH-see-mah", "ónyi fíca a farmásia máis prósima"),
    ("Perdi meu passaporte.", "I've lost my passport.", "He perdido el pasaporte.",
     "pehr-JEE MEH-oo pah-sah-POHR-chee", "peryí méu pasapórchi"),
    ("Estou perdido. / Estou perdida.", "I'm lost. (said by a man / by a woman)",
     "Estoy perdido. / Estoy perdida.",
     "ees-TOH pehr-JEE-doo / pehr-JEE-dah", "istó peryídu / peryída"),
    # Hotel and everyday life
    ("Tenho uma reserva em nome de ...", "I have a reservation under the name ...",
     "Tengo una reserva a nombre de ...",
     "TEH-nyoo OO-mah heh-ZEHR-vah ayng NOH-mee jee ...", "téñu úma jesérva éin nómi yi ..."),
    ("Tem wi-fi aqui?", "Is there Wi-Fi here?", "¿Hay wifi aquí?",
     "tayng WHY-fye ah-KEE", "téin uái-fái aquí"),
    ("Pode tirar uma foto nossa?", "Could you take a picture of us?", "¿Nos puede hacer una foto?",
     "POH-jee chee-RAHR OO-mah FOH-too NOH-sah", "póyi chirár úma fótu nósa"),
    ("Que horas são?", "What time is it?", "¿Qué hora es?",
     "kee OH-rahs SOWNG", "qui óras sáun"),
    # Numbers
    ("Um, dois, três, quatro, cinco", "One, two, three, four, five", "Uno, dos, tres, cuatro, cinco",
     "oong, doys, trays, KWAH-troo, SEEN-koo", "un, dóis, trés, cuátru, sínco"),
    ("Seis, sete, oito, nove, dez", "Six, seven, eight, nine, ten", "Seis, siete, ocho, nueve, diez",
     "says, SEH-chee, OY-too, NOH-vee, dehs", "séis, séchi, óitu, nóvi, dés"),
]


def main():
    linhas = ["<items>"]
    for numero, (pt, en, es, fon_en, fon_es) in enumerate(FRASES, start=1):
        linhas.append("  <item>")
        linhas.append(elem("id", str(numero), 2))
        linhas.append(elem("audio", "../assets/mp3/frase_%03d.mp3" % numero, 2))
        for codigo, frase, fonetica in (("pt_BR", pt, ""), ("en_US", en, fon_en), ("es_ES", es, fon_es)):
            linhas.append("    <%s>" % codigo)
            linhas.append(elem("frase", frase, 3))
            linhas.append(elem("fonetica", fonetica, 3))
            linhas.append("    </%s>" % codigo)
        linhas.append("  </item>")
    linhas.append("</items>")
    return gravar("frasesUteis.xml", linhas), len(FRASES)


if __name__ == "__main__":
    print(*main())
