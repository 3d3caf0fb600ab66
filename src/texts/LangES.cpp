/*
 * Supplies the game's wording in Spanish, laid out like the English table so that the two can be
 * compared row by row. fillTexts and fillIntro write into records passed by reference, and the
 * constant arrays hold the lists whose rows are told apart by position alone. makeLangES hands all
 * of it to tables::makeTable and returns the finished LangTable. Accents, opening marks and the
 * sign ∞ take more than one byte in UTF-8, so the byte length of these strings is often greater
 * than the number of characters shown.
 */
#include "texts/LangTable.hpp"
#include "texts/TableData.hpp"

// The Spanish table.

namespace brodek {

namespace {

// Sets the same fields as the English function, in the same order. Nothing falls back to English
// here: a field without a line keeps what t already held. Translations differ a lot in length from
// the English ones, so a label that fits in one language can still be too wide in the other.
void fillTexts(TextStrings& t) {
  t.MENU_JUGAR = "JUGAR";
  t.MENU_LOGROS = "LOGROS";
  t.MENU_OPCIONES = "OPCIONES";
  t.MENU_HALL_OF_FAME = "BRODEKTECA";
  // Keep the trailing space, which separates the label from a number put after it. The É takes two
  // bytes in UTF-8, so the string shows 8 characters but is 9 bytes long; cutting it by byte count
  // could split a letter.
  t.MENU_RECORD = "RÉCORD: ";
  // Forms one phrase with COMPLETANDO, "Desbloquea ... completando:", so the two must agree in
  // grammar when either is changed.
  t.DESBLOQUEA = "Desbloquea";
  t.COMPLETANDO = "completando:";
  t.NO_TIENES_ZOVOZEVADO_SUFICIENTES = "¡Necesitas más Zovozevado!";
  t.SELECCIONA_DIFICULTAD = "SELECCIONA DIFICULTAD";
  t.DIFICULTAD_HUMILDAD = "HUMILDE";
  // Quoted in capitals in the condition of the achievement "Putoamismo real". Both places need the
  // same name for the player to recognise the difficulty.
  t.DIFICULTAD_PUTO_AMO = "PUTO AMO";
  t.ENTRENAR = "ENTRENAR";
  t.ACTITUD_PASIVA = "ACTITUD PASIVA";
  t.ACTITUD_AGRESIVA = "ACTITUD AGRESIVA";
  t.CONSEJO_ALEATORIO = "CONSEJO ALEATORIO:";
  t.RECORD_MAESTRIA = "ROUND RÉCORD:";
  t.DECRIPCION_MODO_MAESTRIA =
      "Demuestra tu destreza en combates seguidos a un solo round y desbloquea nuevas maestrías.\n\n¡Busca el límite "
      "de tu humildad!";
  // Speaks of the previous level as a whole, so the sentence fits any of the levels and needs no
  // number inserted.
  t.NECESITAS_MAESTRIAS_ANTERIORES =
      "¡Necesitas tener todas las maestrías del nivel anterior para desbloquear las de este!";
  t.MAESTRIAS_NIVEL_1 = "MAESTRÍAS NIVEL 1";
  t.MAESTRIAS_NIVEL_2 = "MAESTRÍAS NIVEL 2";
  t.MAESTRIAS_NIVEL_3 = "MAESTRÍAS NIVEL 3";
  t.MAESTRIAS_NIVEL_4 = "MAESTRÍAS NIVEL 4";
  t.MAESTRIAS_NIVEL_5 = "MAESTRÍAS NIVEL 5";
  // Breaks the pattern of the five headings above: it has no level number and repeats the words of
  // TRANSCENDER_HUMILDAD, which are also the name of the last mastery. Change the three together.
  t.MAESTRIAS_NIVEL_6 = "TRASCENDER HUMILDAD";
  t.EQUIPADA_MAESTRIA_SIMILAR = "¡YA TIENES UNA SIMILAR EQUIPADA!";
  t.EQUIPAR = "EQUIPAR";
  t.TRANSCENDER = "TRASCENDER";
  t.TRANSCENDER_HUMILDAD = "TRASCENDER HUMILDAD";
  // The first line asks the question and the newline sets the consequences below it. The last row
  // of kMasteries repeats the 25 % for health and Dedezuded, so the two texts must quote the same
  // figure.
  t.ESTAS_SEGURO_TRANSCENDER =
      "¿Seguro que quieres trascender?\nPerderás las maestrías compradas y el modo empezará de 0, pero con un 25 % más "
      "de vida base y un 25 % más de Dedezuded en tus ganancias.";
  t.EMPEZAR = "EMPEZAR";
  t.NIVEL = "NIVEL";
  t.SELECCIONA_MAESTRIA = "¡SELECCIONA MAESTRÍA!";
  t.LOGRO_GANADO = "¡LOGRO GANADO!";
  t.HAS_CONSEGUIDO = "HAS CONSEGUIDO:";
  t.LOGRO = "LOGRO:";
  t.PREMIO = "PREMIO";
  t.LOGROS_DESBLOQUEADOS = "LOGROS DESBLOQUEADOS:";
  t.LOGROS_POR_DESBLOQUEAR = "LOGROS POR DESBLOQUEAR:";
  t.TU_MAXIMO_PUNTUACION = "MI MEJOR PUNTUACIÓN:";
  t.TU_MAXIMO_ROUND = "MI RÉCORD EN MAESTRÍA:";
  t.TU_MAXIMO_COMBO = "MI COMBO MÁS LARGO:";
  t.GOLPES = "GOLPES";
  // Has the same words as LOGROS_DESBLOQUEADOS but is a field of its own, so editing one does not
  // change the other.
  t.TUS_LOGROS = "LOGROS DESBLOQUEADOS:";
  // The font tags enclose the hashtag alone. A translator may move the pair inside the sentence,
  // but must keep both tags and the single quotes around the colour, as double quotes would end
  // the C++ literal.
  t.COMPARTIR_PROEZAS =
      "Haz una captura de tu proeza y compártela con humildad usando <font color='#ffe9c9'>#VantorZoderiv</font>.";
  t.NO_SOCIAL = "El juego está en beta cerrada. Por favor, no compartas ni publiques nada de momento.";
  t.VER_PROEZAS = "VER PROEZAS MUNDIALES";
  t.MUSICA = "MÚSICA";
  t.EFECTOS = "EFECTOS";
  t.IDIOMA = "IDIOMA";
  t.CREDITOS = "VER CRÉDITOS";
  // The two states of an option are worded as yes and no. "SÍ" needs its accent, since "SI" would
  // mean "if".
  t.ON = "SÍ";
  t.OFF = "NO";
  t.CREDITO_DISENO_PROGRAMACION = "DISEÑO, ARTE, PROGRAMACIÓN Y DESARROLLO";
  t.CREDITO_MUSICAS_ORIGINALES = "MÚSICAS ORIGINALES";
  t.CREDITO_IDEA_GUION = "IDEA Y GUIÓN";
  t.CREDITO_VOCES = "VOCES";
  t.CREDITO_AGRADECIMIENTOS = "AGRADECIMIENTOS";
  // The heading breaks after "JUGAR A", inside the font tags, so both of its lines are coloured.
  // The pieces below it are joined without a separator, which is why each one that breaks between
  // words ends in a space.
  t.CREDITO_TEXTO_ADICIONAL =
      "<font color='#fed069'>¡GRACIAS POR JUGAR A\nBRODEK VANTOR ZODERIV!</font>\n\n\nSi te has reído aunque sea una "
      "vez, apóyanos: cuéntaselo a tus amigos y comparte el juego en tus redes sociales. Brodek nunca lo pediría, por "
      "pura humildad, así que lo pedimos nosotros.";
  t.CONTINUAR = "CONTINUAR";
  t.LISTA_DE_ATAQUES = "LISTA DE MOVIMIENTOS";
  t.SALIR_DE_LA_PARTIDA = "SALIR DE LA PARTIDA";
  // Holds eight rows that answer the eight of LISTA_DE_ATAQUES_CONT in order: the sixth, "GANCHO
  // VERTICAL DE HUMILDAD:", goes with "ABAJO Y ATRÁS + PUÑETAZO". Both strings end in a newline,
  // so they also have the same number of line breaks. A translation too long for its line would
  // wrap and put the rows below out of step.
  t.LISTA_DE_ATAQUES_LABELS =
      "BLOQUEO:\nBOFETADAS Y COMBO DE GANCHO:\nPATADA O EMBESTIDA:\nPATADA BAJA O DERRAPE:\nGANCHO DE LA "
      "HUMILDAD:\nGANCHO VERTICAL DE HUMILDAD:\nLA DOBLE “O”:\nDETONAR LA SUPERHUMILDAD:\n";
  // The break between the two literals falls inside the row "MANTÉN PUÑETAZO", not between rows. A
  // row ends where a newline escape stands.
  t.LISTA_DE_ATAQUES_CONT =
      "ATRÁS\nBOTÓN DE PUÑETAZO\nBOTÓN DE PATADA\nABAJO + PATADA\nABAJO + PUÑETAZO\nABAJO Y ATRÁS + PUÑETAZO\nMANTÉN "
      "PUÑETAZO\nMANTÉN PATADA\n";
  t.ROUND = "ROUND";
  t.INFIERNO = "¡INFIERNO!";
  t.VICTORIA = "¡VICTORIA!";
  t.DERROTA = "¡DERROTA!";
  t.HUMILLANTE = "¡HUMILLANTE!";
  // An announcement with exclamation marks, not the label MENU_RECORD, which ends in a colon and a
  // space for a value to follow. Swapping the two would compile and read wrongly.
  t.RECORD = "¡RÉCORD!";
  t.DANYO_EN_COMBO = "DAÑO EN COMBO:";
  t.BONO_TIEMPO = "Bono tiempo";
  t.BONO_COMBOS = "Bono combos";
  t.MAX_COMBO = "Máx. combo";
  t.BONO_VIDA = "Vida";
  t.HOSTIAS_EN_COMBO = "HOSTIAS EN COMBO";
  // Begins with the full text of HOSTIAS_EN_COMBO and adds the cheer, so it replaces that label
  // and isn't meant to be appended to it.
  t.HOSTIAS_EN_COMBO_FLIPA = "HOSTIAS EN COMBO ¡¡FLIPA!!";
  t.MOVIMIENTO = "MOVIMIENTO";
  t.PUNETAZO = "PUÑETAZO";
  t.PATADA = "PATADA";
  t.HAS_CONSEGUIDO_SUPER = "GENERASTE UNA BARRA DE SUPERHUMILDAD";
  t.MANTEN_PUÑETAZO = "MANTÉN APRETADO PARA SUPERATAQUE";
  t.MANTEN_PATADA = "MANTÉN APRETADO PARA DETONAR TU SUPERHUMILDAD";
  t.SUPERTRANSFORMACION_APRENDIDA = "¡SUPERTRANSFORMACIÓN APRENDIDA!";
  // The lead-in ends with "y..." and the first point follows on from it; the others stand as
  // sentences of their own. Newline and middle dot open each point, three in all, as in the
  // English text.
  t.TRANSFORMATE_AL_TENER_SUPER =
      "Con la barra de superhumildad llena, transfórmate y...\n· Tus ataques serán más rápidos.\n· Mantén puñetazo o "
      "patada para un ataque nuevo.\n· Dura hasta que se agote la barra o te tumben.";
  t.TOCA_PARA_CONTINUAR = "Toca para continuar...";
  t.NARRADOR_INTRO_1 =
      "Todas las figuras históricas que llegaron las primeras en su campo han recibido el Vantor, el sello de calidad "
      "de Brodek.";
  // The newline in front separates this sentence from NARRADOR_INTRO_1 when the two are shown as
  // one text. Without it, "Brodek." and "Pero" would run together, since the first part has no
  // space at its end.
  t.NARRADOR_INTRO_2 = "\nPero el propio Brodek, inexplicablemente, no está entre los elegidos.";
  t.NARRADOR_LOSE1 =
      "Brodek volvió a casa orgulloso de haberse dejado ganar, como solo él sabe hacerlo.\n\nSu derrota fue para todos "
      "una lección magistral de humildad.";
  // Follows NARRADOR_LOSE1, which already contains a blank line of its own. The newline at the
  // start adds a single line break between the two parts, not another blank line.
  t.NARRADOR_LOSE2 =
      "\nYa no hacía falta pelear más: el mundo entero había podido contemplar la infinita bondad del Maestro.";
  t.END_WIN1 = "Brodek demostró al mundo entero que es la figura más importante y más humilde de toda la historia.";
  t.END_WIN2 = "Sin embargo, no acudió a la ceremonia de entrega de su famoso sello de calidad.";
  t.END_WIN3 =
      "Se quedó trabajando en su despacho, porque para él el verdadero premio es seguir trabajando desde la humildad.";
  t.END_WIN4 = "Ese camino le ha traído hasta aquí.\n¿Hasta dónde le llevará la próxima vez?";
  t.CONGRATULATIONS = "¡ENHORABUENA!";
  t.PUNTUACION = "Puntuación";
  t.NUEVO_RECORD = "¡NUEVO RÉCORD!";
  // Says "1 REINTENTO" in the singular with the number fixed in the text, so it suits one
  // remaining retry and no other count.
  t.UN_REINTENTO_DISPONIBLE = "¡TIENES 1 REINTENTO DISPONIBLE!";
  t.QUIERES_REINTENTAR = "¿QUIERES REINTENTAR EL ÚLTIMO COMBATE?";
  t.REINTENTAR = "REINTENTAR";
  t.CANCELAR = "CANCELAR";
}

// Fills the same record as the English function: five sentences of speech and the list of costume
// lines. All of them end in a space here, while the English ones mostly don't, so code that
// compares or measures these texts should expect it.
void fillIntro(IntroRecord& r) {
  r.fraseIntro1 = "¡Hola! ";
  r.fraseIntro2 = "Soy Brodek, el hombre más humilde del mundo, como todos sabréis ya. ";
  r.fraseIntro3 =
      "Durante años he ido entregando el Vantor a quien quedó primero en su campo a lo largo de toda la historia. ";
  r.fraseIntro4 = "Pero acabo de repasar la lista y mi nombre no aparece por ningún sitio. Será un despiste, seguro. ";
  r.fraseIntro5 = "¡Lo arreglo a bofetadas! ";
  // Twenty entries in the order of kSkinList, the first one blank for the plain look. To find a
  // costume's line take its index: "SkinKing" is 18, and entry 18 is the one about the crown. A
  // new costume needs its line at the same index in both languages. Since most lines are split
  // over two literals, a lost comma joins two costumes' lines without a syntax error.
  r.costumeLines = {
      "",  // SkinBrodek: his own look has no line
      "Viajaré como el catedrático Quenzo: si no me dan el primer puesto por las buenas, se lo explicaré con tiza y "
      "pizarra. ",
      "Me pondré la túnica de ermitaño de Velmar. Nada impacienta más a un hombre paciente que alguien todavía más "
      "paciente. ",
      "Iré de inspector con mi sello de verificación. Lo que no lleva mi tic no existe, y yo pienso sellarlo todo a "
      "tortas. ",
      "Saldré en tanga de culturista. Si la historia quiere ver a un hombre humilde, que lo vea entero y bien untado "
      "de aceite. ",
      "Viajaré con banda y frac de presidente. Nadie le discute un primer puesto a quien ya se ha votado a sí mismo "
      "por mayoría. ",
      "Me pongo el gorro de cocinero. Voy a servir bofetadas de temporada y la historia se las va a comer bien "
      "calentitas. ",
      "Iré de reportero, con gabardina y micrófono. Cada paliza que reparta será una exclusiva mundial, y el titular "
      "seré yo. ",
      "Saldré de gira como Zapolo Boy, con mi barba platino. Mis fans gritarán mi nombre mientras firmo autógrafos a "
      "tortas. ",
      "Me planto la peluca y los pantalones de campana. Voy a bailar sobre la historia hasta que me entregue su primer "
      "puesto. ",
      "Me pongo el traje del videoclip “Medianoche Vorlen”. Ningún rival aguanta un paso de baile tan humilde como el "
      "mío. ",
      "Despego con mi traje espacial retro. Si en la Tierra no me dan el primer puesto, lo reclamaré desde la órbita. ",
      "Iré de químico del jabón Riruraduz. Mi fórmula es pura al noventa y nueve por ciento; el uno que falta es "
      "humildad. ",
      "Me ciño el karategi blanco. Mi cinturón es negro, pero mi humildad es tan alta que ya no existe color que la "
      "describa. ",
      "Activo el modo Brodeborg. Mis circuitos calculan que soy el primero en todo, con un margen de error de cero "
      "coma cero. ",
      "Me pongo el kimono rojo. El fuego de mi gancho arderá hasta que la historia entera admita de una vez quién es "
      "el primero. ",
      "Me pongo mi traje de murciélago frutero, cosido a mano. La noche de la historia necesita un héroe, y a poder "
      "ser humilde. ",
      "Me disfrazo del héroe de mi propio cómic. Nadie conoce mejor a un héroe que el que se ha dibujado a sí mismo "
      "con cariño. ",
      "Me pongo la corona, con toda la humildad del mundo. Un rey no pide el primer puesto: se lo recuerda amablemente "
      "a los demás. ",
      "Despierto mi forma dorada y en llamas. Arderé a través de los siglos hasta que el último primer puesto lleve mi "
      "nombre. ",
  };
}

// Title, condition and prize, in the same row order as the English list. The first twelve rows
// award modes, costumes or mastery slots, and the rest award Zovozevado. From row 24 come the
// twenty costumes in the order of kSkinList: SkinKen is 15, so its row is 39, "Gancho de fuego".
// Row 44, the combo of 100, comes after them, so a new costume would go before it and move it
// down. Thousands are grouped with full stops, as Spanish does: 4.000.000.
constexpr std::array<tables::UnlockableWords, tables::kUnlockableCount> kUnlockables{{
    {"Putoamismo", "Completa el modo historia.", "MODO MAESTRÍA"},
    {"Derrota aposta", "Pierde un combate en el modo historia.", "MODO ENTRENAMIENTO"},
    {"Petadita verified", "Completa el modo historia sin perder ni un solo round.", "F.VERIFICACIÓN"},
    {"Puntuación enorme", "Consigue más de 4.000.000 de puntos en el modo historia.", "AFROBRODEK"},
    {"Victoria en tanga", "Gana un round con la explosión de caída de Brode∞.", "BRODEK EN TANGA"},
    {"Combo de superstar", "Haz un combo de 25 golpes o más.", "ZAPOLO BOY"},
    {"¡Combo Pasote!", "Haz un combo de 50 golpes o más.", "KARATEKA"},
    {"Máquina de puntuar", "Consigue más de 4.500.000 de puntos en el modo historia.", "BRODEBORG"},
    {"Rey humilde", "Desbloquea 25 logros o más.", "KING BRODEK"},
    {"Gran Maestro", "Completa el modo historia con todos los trajes de Brodek.", "BRODE∞"},
    {"Segunda maestría", "Derrota a Nefira en el modo maestría.", "HUECO DE MAESTRÍA"},
    {"Tercera maestría", "Derrota a Br0d3k en el modo maestría.", "HUECO DE MAESTRÍA"},
    {"Putoamismo real", "Completa el modo historia en la dificultad PUTO AMO.", "1000 ZOVOZEVADO"},
    {"Puntuación absurda", "Consigue más de 5.000.000 de puntos en el modo historia.", "1000 ZOVOZEVADO"},
    {"Puntuación cósmica", "Consigue más de 5.500.000 de puntos en el modo historia.", "2000 ZOVOZEVADO"},
    {"Colección de vantors", "Completa el modo historia vestido de 5 maneras distintas.", "1000 ZOVOZEVADO"},
    {"Colección extensa", "Completa el modo historia vestido de 10 maneras distintas.", "1250 ZOVOZEVADO"},
    {"Colección gigante", "Completa el modo historia vestido de 15 maneras distintas.", "1500 ZOVOZEVADO"},
    {"¡Primera ronda!", "Vence una ronda de todos los rivales en el modo maestría.", "500 ZOVOZEVADO"},
    {"¡Round 10 superado!", "Supera el round 10 del modo maestría.", "500 ZOVOZEVADO"},
    {"¡Infierno!", "Vence la segunda ronda de rivales del modo maestría.", "600 ZOVOZEVADO"},
    {"Dominio infernal", "Supera el round 18 del modo maestría.", "1000 ZOVOZEVADO"},
    {"Maestro Absoluto", "Vence una ronda de rivales en el infierno del modo maestría.", "2000 ZOVOZEVADO"},
    {"Ser de luz", "Vence una segunda ronda de rivales en el infierno del modo maestría.", "5000 ZOVOZEVADO"},
    {"Vantor Universal", "Completa el modo historia con el aspecto clásico de Brodek.", "500 ZOVOZEVADO"},
    {"Catedrático", "Completa el modo historia vestido de QUENZO, con tiza y todo.", "750 ZOVOZEVADO"},
    {"Muy honorable", "Completa el modo historia con la túnica de VELMAR BRODEK.", "750 ZOVOZEVADO"},
    {"Verificado", "Completa el modo historia como F. VERIFICACIÓN, sellándolo todo.", "750 ZOVOZEVADO"},
    {"Míster Universo", "Completa el modo historia como BRODEK EN TANGA, sin pasar frío.", "750 ZOVOZEVADO"},
    {"Presidente mundial", "Completa el modo historia como PRESIDENT, por mayoría absoluta.", "750 ZOVOZEVADO"},
    {"Sabrosa victoria", "Completa el modo historia como COCINERO BRODEK sin que se te queme nada.", "750 ZOVOZEVADO"},
    {"Exclusiva mundial", "Completa el modo historia como REPORTERO y cuéntalo en directo.", "750 ZOVOZEVADO"},
    {"Barba de platino", "Completa el modo historia como ZAPOLO BOY, en plena gira mundial.", "750 ZOVOZEVADO"},
    {"Vantor enorme", "Completa el modo historia como AFROBRODEK sin perder el ritmo.", "750 ZOVOZEVADO"},
    {"Medianoche Vantor", "Completa el modo historia con el traje de MEDIANOCHE VORLEN.", "750 ZOVOZEVADO"},
    {"Super Galactic", "Completa el modo historia como BRODEK RETRO, desde la órbita si hace falta.", "750 ZOVOZEVADO"},
    {"99% de pureza", "Completa el modo historia como EL RIRURADUZ, limpio y puro.", "750 ZOVOZEVADO"},
    {"Cinturón humilde", "Completa el modo historia como KARATEKA, con el cinturón bien atado.", "750 ZOVOZEVADO"},
    {"Maquinote humilde", "Completa el modo historia como BRODEBORG sin un solo fallo del sistema.", "750 ZOVOZEVADO"},
    {"Gancho de fuego", "Completa el modo historia con el KIMONO ROJO puesto.", "750 ZOVOZEVADO"},
    {"Héroe merecido", "Completa el modo historia como BATBRODEK, de noche o de día.", "750 ZOVOZEVADO"},
    {"Campeón de cosplay", "Completa el modo historia como BRODEKKU, el héroe de su propio cómic.", "750 ZOVOZEVADO"},
    {"Reinado universal", "Completa el modo historia como KING BRODEK, con la corona en su sitio.", "1000 ZOVOZEVADO"},
    {"Dios humilde", "Completa el modo historia como Brode∞.", "1000 ZOVOZEVADO"},
    {"¡¡Combo Infinito!!", "Haz un combo de 100 golpes o más.", "1000 ZOVOZEVADO"},
}};

// The row number is the mastery's number, with the dashed row 0 ahead of the 31 real ones.
// Decimals take a comma here, "1,5 veces", where the English text has 1.5. The factors are words
// for the player and change nothing in a fight: on a hit of 10 damage, "FRENÉTICO" (row 20)
// promises 13 and "ULTRA FRENÉTICO" (row 26) 14, before their combo bonus. If a rule changes,
// update the row in both languages.
constexpr std::array<tables::MasteryWords, kMasteryCount> kMasteries{{
    {"-----------", ""},
    {"VANTOR EN ZURRAR", "Si el primer golpe del round es tuyo, recuperas 15 puntos de vida."},
    {"SUPERHUMILDAD REBOSANTE",
     "Sin transformarte, cada golpe que recibes sin bloquear te llena una barra de superhumildad."},
    {"CONTRABOFETADA",
     "Una bofetada justo después de bloquear hace nueve veces más daño y lanza al rival por los aires."},
    {"PATADA ASALTANTE", "La embestida de tu patada avanza mucho más rápido."},
    {"BARBA DURA", "El primer golpe que recibes sin bloquear en cada round no te hace daño."},
    {"TORTUGUERO", "Con la vida al completo, tus golpes hacen 1,5 veces más daño."},
    {"PATADA SEGADORA", "La patada baja se desliza más rápido y, cuanto más lejos llega, más daño hace."},
    {"SUPERHUMILDAD ABARROTANTE",
     "Ganas 1,7 veces más super con cada golpe, y cada golpe recibido te llena una barra."},
    {"PATADA VANTORADORA", "Si la primera patada del round acierta, hace 3,5 veces más daño."},
    {"GANCHO ESCARMENTADOR", "Por debajo de dos tercios de vida, tu gancho hace más daño cuanta menos vida te queda."},
    {"SOPAPOS IN EXTREMIS",
     "Por debajo de media vida, cada bofetada que aciertas te devuelve un poco de la vida perdida."},
    {"RECUPERAR ALIENTO", "Tras ganar un combate, la vida que recuperas por el tiempo sobrante se multiplica por 1,5."},
    {"PATADA VERTIGINOSA", "La embestida de tu patada sale antes y avanza a una velocidad de vértigo."},
    {"RAYO TRACTOR", "La Doble O atrae al rival y no se puede bloquear, pero cada impulso hace menos daño."},
    {"DESPELOTE FÁCIL", "Si un golpe te lanza por los aires con más de 5 de super, te transformas al instante."},
    {"GANCHO VANTORADOR", "Si el primer gancho del round acierta, hace 3,2 veces más daño."},
    {"MEGA “DOBLE O”", "La Doble O dura más, golpea más a menudo y tarda más en mandar lejos al rival."},
    {"BARBA MUY DURA",
     "El primer golpe que recibes sin bloquear en cada round no te hace daño y cuenta como bloqueado."},
    {"MAESTRO EN COMBOS", "El golpe número 25 de un combo hace 18 puntos de daño extra."},
    {"FRENÉTICO",
     "Tus golpes hacen 1,3 veces más daño, y más aún cada diez del combo; pero bloquear también te duele."},
    {"VANTORADOR NATO", "Si el primer golpe del round es tuyo, recuperas 15 de vida y llenas la barra de super."},
    {"A CONTRARRELOJ", "Pierdes un punto de vida cada segundo, pero cada golpe que aciertas te cura un poco."},
    {"CUERPO REJUVENECEDOR",
     "Transformado, cada golpe que aciertas te cura, pero los que recibes hacen cuatro veces más daño."},
    {"RECUPERAR MUCHO ALIENTO", "Tras ganar un combate, la vida que recuperas por el tiempo sobrante se duplica."},
    {"GANCHO COMBINADO", "Un gancho que acierta con un combo de 10 o más hace 2,5 veces más daño y te cura."},
    {"ULTRA FRENÉTICO",
     "Tus golpes hacen 1,4 veces más daño, y más aún cada cinco del combo; pero bloquear te duele bastante."},
    {"DESPELOTE EXTRAFÁCIL",
     "Cualquier golpe que recibas sin bloquear con más de 5 de super te transforma al instante."},
    {"ESPRESSO DOBLE", "Caminas 1,4 veces más rápido y tus bofetadas salen tan rápidas como las de Brode∞."},
    {"MAESTRO VANTORADOR",
     "Si el primer golpe del round es tuyo, hace mucho más daño, te cura 15 de vida y llena tu barra de super."},
    {"FORMA ALTERNABLE",
     "Transformado, mantener puñetazo gasta 30 de super y te devuelve a la normalidad con una Doble O."},
    {"TRASCENDER HUMILDAD",
     "Olvida todas tus maestrías y empieza de nuevo con un 25 % más de vida base y de Dedezuded."},
}};

// Plain words without spaces or accents, one for each mastery group, in the same group order as
// the English list. Position 6, for instance, is "temerario" here and "reckless" there. Treat them
// as identifiers: code that compares them sees a different string after a change of a single
// letter or capital. The array's size comes from tables::kMasteryGroupCount, so an extra word
// needs that constant raised, which affects the English list too.
constexpr std::array<std::string_view, tables::kMasteryGroupCount> kMasteryGroups{
    "vantorenzurrar",   "humildadRebosante", "patadaasaltante", "caradura",
    "recuperaraliento", "despelote",         "temerario",       "transformacion",
};

// Name and description by costume index, matching kSkinList. Some names are the same as in
// English, such as "PRESIDENT" and "KING BRODEK", and the achievements quote them in that form.
// "BRODE∞" shows 6 characters but takes 8 bytes in UTF-8, because the last sign needs three.
constexpr std::array<tables::SkinWords, kSkinCount> kSkins{{
    {"BRODEK", "El aspecto de siempre. La humildad no necesita disfraz."},
    {"QUENZO", "Catedrático de todo. Suspende a sus rivales a bofetadas."},
    {"VELMAR BRODEK", "La túnica del ermitaño. Paciencia infinita, casi siempre."},
    {"F. VERIFICACIÓN", "Inspector con sello. Todo lo que toca queda verificado."},
    {"BRODEK EN TANGA", "Culturista de competición. Humilde hasta en el aceite."},
    {"PRESIDENT", "Banda y frac. Ganó unas elecciones con un solo candidato: él."},
    {"COCINERO BRODEK", "Sirve bofetadas a la plancha con guarnición de humildad."},
    {"REPORTERO", "Gabardina y micrófono. Siempre consigue la exclusiva."},
    {"ZAPOLO BOY", "Ídolo del pop con barba platino. Sus fans lo adoran."},
    {"AFROBRODEK", "Peluca setentera y pantalón de campana. No para de bailar."},
    {"MEDIANOCHE VORLEN", "El traje del videoclip que arrasó una noche de estreno."},
    {"BRODEK RETRO", "Traje espacial de los de antes. Humildad a gravedad cero."},
    {"EL RIRURADUZ", "Químico del jabón, puro al noventa y nueve por ciento."},
    {"KARATEKA", "Karategi blanco y cinturón bien atado. Disciplina humilde."},
    {"BRODEBORG", "Mitad hombre, mitad máquina y todo humildad programada."},
    {"KIMONO ROJO", "Kimono rojo y un gancho que sale ardiendo del puño."},
    {"BATBRODEK", "Traje de murciélago frutero cosido en casa. Justiciero."},
    {"BRODEKKU", "Un fan disfrazado del héroe de su propio cómic."},
    {"KING BRODEK", "Corona, capa y la humildad de quien ya reina en todo."},
    {"BRODE∞", "Dorado y en llamas. La humildad llevada al infinito."},
}};

// One name for each entry of kStageList. The names differ from the stage keys, so they can't be
// derived from them: "orvano" is stage 3 and shows "MESÍAS", "danKorvel" is stage 4 and shows
// "GURÚ". Entries 5 and 6 repeat the clone's name, one for its scripted arrival and one for its
// fight.
constexpr std::array<std::string_view, kStageCount> kOpponentNames{
    "VELMAR", "DROGMAR", "NEFIRA", "MESÍAS", "GURÚ", "BR0D3K", "BR0D3K", "KEDORB",
};

// The same thirteen tips as in English, in the same order, so an index gives the same advice in
// either language. Adding or removing one means changing the number in the type, and doing the
// same in the English list to keep the two in step.
constexpr std::array<std::string_view, 13> kTips{
    "Alterna bofetadas y patadas en el aire para alargar tus combos aéreos.",
    "En el suelo la patada golpea dos veces, y el rival no puede bloquear agachado el segundo golpe.",
    "Encadena dos superataques seguidos y te saldrá un combo larguísimo.",
    "Los ataques bajos se bloquean agachado; los que vienen de arriba, de pie.",
    "Casi todos los proyectiles rivales, y dos ataques de un mismo rival, no se pueden bloquear: solo esquivar.",
    "En el aire nadie puede bloquear, ni tú ni tu rival: aprovecha cada salto.",
    "Los superataques también funcionan en el aire, así que salta sin miedo y humilla desde arriba.",
    "Justo después de bloquear puedes contraatacar al instante. Bloquear también es atacar, con paciencia.",
    "Si mantienes atrás al lanzar el gancho de la humildad, subirá más vertical; si no, avanzará más hacia delante.",
    "Transformado en Brode∞ puedes detonar tu barra de superhumildad una y otra vez.",
    "Si Brode∞ tiene más de una barra roja de super, detona él solo al recibir un golpe, sin caer al suelo.",
    "La barra de Brode∞ se gasta con el tiempo y con los golpes recibidos; cuando se agota, vuelve a ser Brodek.",
    "El movimiento de la detonación de Brode∞ se puede dirigir con el joystick.",
};

// Must stay in the order story, training, mastery, like the English list. The prizes in
// kUnlockables name two of the modes in their own wording, "MODO MAESTRÍA" and "MODO
// ENTRENAMIENTO", so a renamed mode has to be looked up there too.
constexpr std::array<std::string_view, tables::kGameModeCount> kGameModes{"MODO HISTORIA", "ENTRENAMIENTO",
                                                                          "MODO MAESTRÍA"};

}  // namespace

// Builds the Spanish table from the pieces above, given in the positional order that
// tables::makeTable expects. tables::kUnlockableKeys stands next to kUnlockables because the rows
// don't say which achievement they describe; the list and the rows must change together.
// "adrenalina" is passed on its own, outside kMasteryGroups, so it does not count towards the size
// of that array. Both fill functions go in as they are and run only if they are called through the
// argument.
LangTable makeLangES() {
  return tables::makeTable({fillTexts, fillIntro, kUnlockables, tables::kUnlockableKeys, kMasteries, kMasteryGroups,
                            "adrenalina", kSkins, kOpponentNames, kTips, kGameModes});
}

}  // namespace brodek
