"""Writes dao/telefonesUteis.xml: public services and help lines of Valmira.

Each record: (Portuguese name, English name, Spanish name, displayed phone, dial form).
The displayed phone is the same in every language; the app dials the part before the
first slash, so the first number of a pair is always the main line.
"""

from xmlsaida import elem, gravar

SERVICOS = [
    # Emergencies and public safety
    ("Polícia Militar", "Military Police", "Policía Militar", "190", "190"),
    ("SAMU – Ambulância e Urgências Médicas", "SAMU – Ambulance and Medical Emergencies",
     "SAMU – Ambulancias y Urgencias Médicas", "192", "192"),
    ("Corpo de Bombeiros", "Fire Department", "Bomberos", "193", "193"),
    ("Defesa Civil", "Civil Defense", "Protección Civil", "199", "199"),
    ("Polícia Civil – Disque-Denúncia", "Civil Police – Anonymous Tip Line",
     "Policía Civil – Denuncias Anónimas", "197", "197"),
    ("Polícia Rodoviária Federal", "Federal Highway Police", "Policía Federal de Carreteras",
     "191", "191"),
    ("Guarda Municipal", "Municipal Guard", "Guardia Municipal", "153", "153"),
    ("Central de Atendimento à Mulher", "Women's Helpline", "Línea de Atención a la Mujer",
     "180", "180"),
    ("Disque Direitos Humanos", "Human Rights Hotline", "Línea de Derechos Humanos",
     "100", "100"),
    ("Delegacia de Atendimento ao Turista (Deatur)", "Tourist Police Station (Deatur)",
     "Comisaría de Atención al Turista (Deatur)", "(61) 3207-4410 / 3207-4411",
     "+55 61 3207-4410"),
    ("Juizado do Torcedor – Arena Valmira", "Sports Fans' Court – Arena Valmira",
     "Juzgado del Aficionado – Arena Valmira", "(61) 3403-7400", "+55 61 3403-7400"),
    ("Polícia Federal – Passaportes e Imigração", "Federal Police – Passports and Immigration",
     "Policía Federal – Pasaportes e Inmigración", "(61) 3324-8000 / 3324-8001",
     "+55 61 3324-8000"),
    # Health
    ("Hospital de Base de Valmira", "Valmira General Hospital (Hospital de Base)",
     "Hospital de Base de Valmira", "(61) 3315-1200", "+55 61 3315-1200"),
    ("Hospital Regional da Asa Leste", "Asa Leste Regional Hospital",
     "Hospital Regional de Asa Leste", "(61) 3449-7000/3449-7001", "+55 61 3449-7000"),
    ("Centro de Informação Toxicológica", "Poison Control Center",
     "Centro de Información Toxicológica", "0800 644 7171", "0800 644 7171"),
    # Tourism and visitor services
    ("Secretaria de Turismo de Valmira", "Valmira Tourism Office", "Secretaría de Turismo de Valmira",
     "(61) 3214-2700", "+55 61 3214-2700"),
    ("Disque Turismo – Informações ao Visitante", "Visitor Information Line",
     "Línea de Información al Visitante", "0800 600 2014", "0800 600 2014"),
    ("Central de Intérpretes para Turistas", "Interpreting Line for Visitors",
     "Central de Intérpretes para Turistas", "4004-2014", "4004-2014"),
    ("Arena Valmira – Central de Informações", "Arena Valmira – Information Desk",
     "Arena Valmira – Centro de Información", "(61) 3403-2014/3403-2015", "+55 61 3403-2014"),
    ("Centro de Convenções Maestro Heitor Valle", "Maestro Heitor Valle Convention Center",
     "Centro de Convenciones Maestro Heitor Valle", "(61) 3429-7600", "+55 61 3429-7600"),
    # Transport
    ("Aeroporto Internacional de Valmira – Informações", "Valmira International Airport – Information",
     "Aeropuerto Internacional de Valmira – Información", "(61) 3364-9000", "+55 61 3364-9000"),
    ("Receita Federal – Alfândega do Aeroporto", "Federal Revenue Service – Airport Customs",
     "Hacienda Federal – Aduana del Aeropuerto", "(61) 3364-9120", "+55 61 3364-9120"),
    ("Rodoviária Central – Informações", "Central Bus Station – Information",
     "Estación Central de Autobuses – Información", "(61) 3325-5000 / 3325-5001",
     "+55 61 3325-5000"),
    ("Transporte Coletivo – Linhas e Horários de Ônibus", "City Buses – Routes and Timetables",
     "Transporte Público – Líneas y Horarios de Autobús", "3905-1234/3905-1235", "+55 61 3905-1234"),
    ("Metrô de Valmira – Atendimento ao Usuário", "Valmira Metro – Customer Service",
     "Metro de Valmira – Atención al Usuario", "0800 642 7700", "0800 642 7700"),
    ("Achados e Perdidos – Rodoviária e Metrô", "Lost and Found – Bus Station and Metro",
     "Objetos Perdidos – Estación de Autobuses y Metro", "(61) 3353-7110", "+55 61 3353-7110"),
    ("Central de Radiotáxi", "Radio Taxi Dispatch", "Central de Radiotaxi",
     "(61) 3325-3030 / 3325-3031", "+55 61 3325-3030"),
    ("Departamento de Trânsito (Detran)", "Department of Motor Vehicles (Detran)",
     "Departamento de Tráfico (Detran)", "154", "154"),
    # City services
    ("Central de Serviços da Prefeitura", "City Hall Service Line", "Servicios del Ayuntamiento",
     "156", "156"),
    ("Procon – Defesa do Consumidor", "Procon – Consumer Protection", "Procon – Defensa del Consumidor",
     "151", "151"),
    ("Companhia Energética de Valmira – Falta de Energia", "Valmira Power Company – Power Outages",
     "Compañía Eléctrica de Valmira – Cortes de Luz", "0800 610 0196", "0800 610 0196"),
    ("Companhia de Saneamento – Água e Esgoto", "Water and Sewer Company",
     "Compañía de Agua y Saneamiento", "115", "115"),
]


def main():
    linhas = ["<items>"]
    for numero, (pt, en, es, telefone, discagem) in enumerate(SERVICOS, start=1):
        linhas.append("  <item>")
        linhas.append(elem("id", str(numero), 2))
        for codigo, servico in (("pt_BR", pt), ("en_US", en), ("es_ES", es)):
            linhas.append("    <%s>" % codigo)
            linhas.append(elem("servico", servico, 3))
            linhas.append(elem("telefone", telefone, 3))
            linhas.append(elem("discagem", discagem, 3))
            linhas.append("    </%s>" % codigo)
        linhas.append("  </item>")
    linhas.append("</items>")
    return gravar("telefonesUteis.xml", linhas), len(SERVICOS)


if __name__ == "__main__":
    print(*main())
