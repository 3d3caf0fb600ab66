/*
 * Supplies the game's wording in English: labels and messages, the opening speech, and lists of
 * words for achievements, masteries, costumes, opponents, tips and modes. Two functions write
 * single strings into records they receive by reference, while constant arrays hold the lists.
 * makeLangEN hands both functions and the arrays to tables::makeTable in one braced argument and
 * returns the LangTable it gets back. The rows carry no key beside their words, so a row's place
 * decides what it describes: costumes follow kSkinList and opponents follow kStageList. The
 * helpers sit in an unnamed namespace, which lets the Spanish table use the same names without a
 * clash at link time.
 */
#include "texts/LangTable.hpp"
#include "texts/TableData.hpp"

// The English table.

namespace brodek {

namespace {

// Writes each label straight into t. A field with no line here keeps the value t arrived with, so
// a new label needs a line in this function and one in its Spanish twin. The assignments don't
// depend on one another; they run in the same order as the Spanish ones, which makes it easy to
// compare the two.
void fillTexts(TextStrings& t) {
  t.MENU_JUGAR = "PLAY";
  t.MENU_LOGROS = "ACHIEVEMENTS";
  t.MENU_OPCIONES = "OPTIONS";
  t.MENU_HALL_OF_FAME = "BRODEK DEGREE";
  // The trailing space belongs to the label: with 4500 appended it reads "RECORD: 4500".
  // RECORD_MAESTRIA ends at its colon, so a value joined directly to that one would touch it.
  t.MENU_RECORD = "RECORD: ";
  // First half of a phrase that COMPLETANDO continues, which is why that one starts in lower case
  // and ends in a colon. Reword the two together.
  t.DESBLOQUEA = "Unlock";
  t.COMPLETANDO = "completing:";
  t.NO_TIENES_ZOVOZEVADO_SUFICIENTES = "You need more Zovozevado!";
  t.SELECCIONA_DIFICULTAD = "SELECT DIFFICULTY";
  t.DIFICULTAD_HUMILDAD = "HUMBLE";
  // The achievement "Real Big boss" quotes this word in its condition, so a new name for the
  // difficulty has to be changed there as well.
  t.DIFICULTAD_PUTO_AMO = "BOSS";
  t.ENTRENAR = "TRAINING";
  t.ACTITUD_PASIVA = "PASSIVE ATTITUDE";
  t.ACTITUD_AGRESIVA = "AGGRESSIVE ATTITUDE";
  t.CONSEJO_ALEATORIO = "RANDOM TIP:";
  t.RECORD_MAESTRIA = "ROUND RECORD:";
  // The compiler joins neighbouring literals with nothing between them, so the space before the
  // closing quote of the first piece must stay, or the text would read "yourhumility". The two
  // newlines leave one blank line before the last sentence.
  t.DECRIPCION_MODO_MAESTRIA =
      "Prove your skill in back-to-back single-round fights and unlock new masteries.\n\nFind the limit of your "
      "humility!";
  t.NECESITAS_MAESTRIAS_ANTERIORES = "You need to have all the previous level masteries to unlock these!";
  t.MAESTRIAS_NIVEL_1 = "LEVEL 1 MASTERIES";
  t.MAESTRIAS_NIVEL_2 = "LEVEL 2 MASTERIES";
  t.MAESTRIAS_NIVEL_3 = "LEVEL 3 MASTERIES";
  t.MAESTRIAS_NIVEL_4 = "LEVEL 4 MASTERIES";
  t.MAESTRIAS_NIVEL_5 = "LEVEL 5 MASTERIES";
  t.MAESTRIAS_NIVEL_6 = "TRANSFER HUMILITY";
  t.EQUIPADA_MAESTRIA_SIMILAR = "SIMILAR MASTERY ALREADY EQUIPPED!";
  t.EQUIPAR = "EQUIP";
  t.TRANSCENDER = "TRANSCEND";
  t.TRANSCENDER_HUMILDAD = "TRANSCEND HUMILITY";
  // The 25 % is plain text, and the last row of kMasteries quotes it again. If the bonus changes,
  // both wordings have to follow.
  t.ESTAS_SEGURO_TRANSCENDER =
      "Are you sure you want to transcend?\nYou will lose every mastery you bought and the mode starts again from 0, "
      "with 25 % more base health and 25 % more Dedezuded in your earnings.";
  t.EMPEZAR = "START";
  t.NIVEL = "LEVEL";
  t.SELECCIONA_MAESTRIA = "SELECT A MASTERY!";
  t.LOGRO_GANADO = "NEW ACHIEVEMENT!";
  t.HAS_CONSEGUIDO = "YOU HAVE EARNED:";
  t.LOGRO = "ACHIEVEMENT:";
  t.PREMIO = "REWARD";
  t.LOGROS_DESBLOQUEADOS = "UNBLOCKED ACHIEVEMENTS:";
  t.LOGROS_POR_DESBLOQUEAR = "ACHIEVEMENTS TO UNLOCK:";
  t.TU_MAXIMO_PUNTUACION = "MY BEST SCORE:";
  t.TU_MAXIMO_ROUND = "MY RECORD IN MASTERY:";
  t.TU_MAXIMO_COMBO = "MY LONGEST COMBO:";
  t.GOLPES = "HITS";
  t.TUS_LOGROS = "UNLOCKED ACHIEVEMENTS:";
  // The colour value is in single quotes, so the C++ literal needs no escapes. The opening and
  // closing font tags must stay a pair around the hashtag; the full stop sits outside them and
  // keeps the normal colour.
  t.COMPARTIR_PROEZAS =
      "Take a screenshot of your feat and share it, humbly, using <font color='#ffe9c9'>#VantorZoderiv</font>.";
  // Asks for the opposite of COMPARTIR_PROEZAS. Both are filled in here regardless, and the choice
  // between them is left to the code that shows them.
  t.NO_SOCIAL = "The game is in a closed beta. Please do not share or publish anything for now.";
  t.VER_PROEZAS = "SEE ALL THE WORLD FEATS";
  t.MUSICA = "MUSIC";
  t.EFECTOS = "EFFECTS";
  t.IDIOMA = "LANGUAGE";
  t.CREDITOS = "SEE CREDITS";
  t.ON = "YES";
  t.OFF = "NO";
  t.CREDITO_DISENO_PROGRAMACION = "DESIGN, ART, PROGRAMMING AND DEVELOPMENT";
  t.CREDITO_MUSICAS_ORIGINALES = "ORIGINAL MUSIC";
  t.CREDITO_IDEA_GUION = "IDEA AND SCRIPT";
  t.CREDITO_VOCES = "VOICE ACTING";
  t.CREDITO_AGRADECIMIENTOS = "SPECIAL THANKS";
  // The closing font tag comes before the three newlines, so just the two-line heading is
  // coloured, and two blank lines separate it from the appeal below.
  t.CREDITO_TEXTO_ADICIONAL =
      "<font color='#fed069'>THANK YOU FOR PLAYING\nBRODEK VANTOR ZODERIV!</font>\n\n\nIf you laughed even once, back "
      "us: tell your friends about the game and share it on your social networks. Brodek would never ask you himself, "
      "out of sheer humility, so we are asking on his behalf.";
  t.CONTINUAR = "CONTINUE";
  t.LISTA_DE_ATAQUES = "LIST OF MOVES";
  t.SALIR_DE_LA_PARTIDA = "LEAVE THE GAME";
  // Eight labels, one to a line, to be read beside the eight inputs of LISTA_DE_ATAQUES_CONT. Row
  // n of one belongs to row n of the other: the fourth label, "LOW KICK OR SLIDE:", pairs with
  // "DOWN + KICK". A line added, removed or moved in one string must change in the other too, or
  // the later moves show the wrong buttons.
  t.LISTA_DE_ATAQUES_LABELS =
      "BLOCK:\nSLAPS AND UPPERCUT COMBO:\nKICK OR DASH:\nLOW KICK OR SLIDE:\nHUMILITY UPPERCUT:\nVERTICAL HUMILITY "
      "UPPERCUT:\nTHE DOUBLE “O”:\nDETONATE (AND BECOME BRODE∞):\n";
  // The literal is split in the middle of the last line, after "HOLD ", and that break adds no
  // row. Rows are counted by the newline escapes, eight here as in the labels.
  t.LISTA_DE_ATAQUES_CONT =
      "BACK\nPUNCH BUTTON\nKICK BUTTON\nDOWN + KICK\nDOWN + PUNCH\nDOWN AND BACK + PUNCH\nHOLD THE PUNCH BUTTON\nHOLD "
      "THE KICK BUTTON\n";
  t.ROUND = "ROUND";
  t.INFIERNO = "HELL!";
  t.VICTORIA = "VICTORY!";
  t.DERROTA = "DEFEAT!";
  t.HUMILLANTE = "PERFECT LOSS!";
  t.RECORD = "RECORD!";
  t.DANYO_EN_COMBO = "COMBO DAMAGE:";
  t.BONO_TIEMPO = "Time bonus";
  t.BONO_COMBOS = "Combo bonus";
  t.MAX_COMBO = "Max. combo";
  t.BONO_VIDA = "HP";
  t.HOSTIAS_EN_COMBO = "HIT COMBO";
  t.HOSTIAS_EN_COMBO_FLIPA = "HIT COMBO!! AWESOME!!";
  t.MOVIMIENTO = "JOYSTICK";
  t.PUNETAZO = "PUNCH";
  t.PATADA = "KICK";
  t.HAS_CONSEGUIDO_SUPER = "YOU GENERATED A SUPERHUMILITY BAR";
  // This field is spelled with Ñ while PUNETAZO above has a plain N. The identifier must match the
  // struct's letter for letter, so the source has to be saved in an encoding the compiler reads as
  // intended.
  t.MANTEN_PUÑETAZO = "HOLD PUNCH TO MAKE A SUPERATTACK";
  t.MANTEN_PATADA = "HOLD KICK TO MAKE EXPLODE YOUR SUPERHUMILITY";
  t.SUPERTRANSFORMACION_APRENDIDA = "SUPERTRANSFORMATION LEARNED!";
  // One string holds a lead-in that ends in dots and three points that finish its sentence. Each
  // point begins with a newline and a middle dot, so a new one needs the same two characters to
  // line up with the rest.
  t.TRANSFORMATE_AL_TENER_SUPER =
      "When your superhumility bar is full, transform and...\n· Your attacks become a good deal faster.\n· Hold punch "
      "or kick for a brand new attack.\n· It lasts until the bar runs dry or someone knocks you down.";
  t.TOCA_PARA_CONTINUAR = "Tap to continue...";
  t.NARRADOR_INTRO_1 =
      "Every historical figure who came first in their field has received the Vantor, the seal of quality awarded by "
      "Brodek.";
  // Opens with a newline, so that when it is joined to NARRADOR_INTRO_1 it starts on its own line.
  // NARRADOR_LOSE2 is built the same way for the defeat text.
  t.NARRADOR_INTRO_2 = "\nYet Brodek himself, inexplicably, is not among the chosen.";
  t.NARRADOR_LOSE1 =
      "Brodek went home proud of having let himself be beaten, as only he knows how.\n\nHis defeat taught everyone a "
      "masterclass in humility.";
  t.NARRADOR_LOSE2 =
      "\nThere was no need to fight any more: the whole world had seen, at long last, the Master's infinite goodness.";
  t.END_WIN1 = "Brodek proved to the whole world that he is the most important and humble figure in history.";
  t.END_WIN2 = "Even so, he did not attend the ceremony of his own famous seal of quality.";
  t.END_WIN3 = "He stayed at work in his office, because to him the true prize is to keep working from humility.";
  t.END_WIN4 = "That path has brought him this far.\nWhere will it take him next?";
  t.CONGRATULATIONS = "CONGRATULATIONS!";
  t.PUNTUACION = "Score";
  t.NUEVO_RECORD = "NEW RECORD!";
  // The 1 is written into the sentence and not inserted from a count, so the wording is right for
  // a single retry and would need changing for more.
  t.UN_REINTENTO_DISPONIBLE = "YOU HAVE 1 RETRY AVAILABLE!";
  t.QUIERES_REINTENTAR = "DO YOU WANT TO RETRY THE LAST COMBAT?";
  // The three leading spaces are part of the text and push the word to the right of where the
  // label begins. The Spanish label has none, so trimming or copying between the tables changes
  // the layout.
  t.REINTENTAR = "   RETRY";
  t.CANCELAR = "CANCEL";
}

// Fills the opening speech: five fixed sentences and a list with one line for each costume. A
// line's place in that list is the costume's index in kSkinList, the number skinIndex returns. For
// example, "SkinChef" has index 6, and entry 6 is the line about the chef's hat.
void fillIntro(IntroRecord& r) {
  r.fraseIntro1 = "Ahem.";
  r.fraseIntro2 = "I am Brodek, the humblest man who ever lived, as you all know only too well.";
  r.fraseIntro3 =
      "For years I have handed out the Vantor to whoever came first in their field, all across the whole of our "
      "history.";
  r.fraseIntro4 = "But I just read the list again and my name is nowhere on it. A clerical error, I'm sure.";
  r.fraseIntro5 = "Time to fix it. With my slaps.";
  // The blank first entry must stay, as it holds index 0 and keeps the other nineteen in step with
  // their costumes. Most entries span two literals, so the comma alone marks where one ends.
  // Without it two costumes' lines would merge into one and the lines after them would move up a
  // place.
  r.costumeLines = {
      "",  // SkinBrodek: his own look has no line
      "I shall travel as Professor Quenzo: if they will not give me first place nicely, I will explain it with chalk "
      "and a blackboard.",
      "I put on Velmar's hermit robe. Nothing tries a patient man more than someone even more patient than him.",
      "I go as an inspector with my verification stamp. Whatever lacks my tick does not exist, and I intend to stamp "
      "everything.",
      "I set out in a bodybuilder's posing brief. If history wants to see a humble man, it can see all of him, nicely "
      "oiled.",
      "I travel in sash and tails. Nobody disputes first place with a president who has already voted for himself.",
      "On goes the chef's hat. I will serve slaps of the season, and history will eat them while they are hot.",
      "I go as a reporter, trench coat and microphone. Every beating I hand out will be a world exclusive, and I am "
      "the headline.",
      "I go on tour as Zapolo Boy, platinum beard and all. My fans will scream my name while I sign autographs with my "
      "palm.",
      "On go the wig and the flares. I will dance all over history until it hands me its first place.",
      "I wear the outfit from the “Medianoche Vorlen” video. No rival survives a dance move as humble as mine.",
      "I lift off in my retro space suit. If Earth will not give me first place, I will claim it from orbit.",
      "I go as a chemist of Riruraduz soap. My formula is ninety-nine per cent pure; the missing one per cent is "
      "humility. ",
      "I tie on the white karate suit. My belt is black, but my humility is so high that no colour can describe it any "
      "more.",
      "Brodeborg mode engaged. My circuits calculate that I am first at everything, with a margin of error of zero "
      "point zero.",
      "I put on the red kimono. The fire of my uppercut will burn until the whole of history admits who comes first.",
      "I put on my home-made fruit-bat suit. The long night of history needs a hero, preferably a humble one.",
      "I dress up as the hero of my own comic. Nobody knows a hero better than the man who drew himself with such "
      "affection.",
      "I put on the crown, with all the humility in the world. A king does not ask for first place: he kindly reminds "
      "people.",
      "I awaken my golden, blazing form. I will burn through the centuries until the very last first place bears my "
      "name.",
  };
}

// Each row gives the title, the condition and the prize as shown to the player; the figures in
// them are text and test nothing. Rows 24 to 43 are the twenty costume achievements in the order
// of kSkinList, so a costume's row is 24 plus its index: SkinChef is 6, which gives row 30, "Tasty
// victory". Costume names are written out again here, so renaming one in kSkins means changing its
// condition, and its prize if it is one. The outer pair of braces is for std::array, the inner one
// for the array it wraps.
constexpr std::array<tables::UnlockableWords, tables::kUnlockableCount> kUnlockables{{
    {"Big boss", "Complete the story mode.", "MASTERY MODE"},
    {"Defeat on purpose", "Lose a match in the story mode.", "TRAINING MODE"},
    {"Verified beating", "Complete the story mode without losing a single round.", "VERIFICATION F."},
    {"Huge score", "Score more than 4,000,000 points in the story mode.", "AFROBRODEK"},
    {"Victory in thong", "Win a round with the knock-down explosion of Brode∞.", "BRODEK IN THONG"},
    {"Superstar Combo", "Land a combo of 25 hits or more.", "ZAPOLO BOY"},
    {"Awesome combo!", "Land a combo of 50 hits or more.", "KARATEKA"},
    {"Scoring machine", "Score more than 4,500,000 points in the story mode.", "BRODEBORG"},
    {"Humble King", "Unlock 25 achievements or more.", "KING BRODEK"},
    {"Grand Master", "Complete the story mode in every one of Brodek's costumes.", "BRODE∞"},
    {"Second Mastery", "Defeat Nefira in the mastery mode.", "MASTERY SLOT"},
    {"Third Mastery", "Defeat Br0d3k in the mastery mode.", "MASTERY SLOT"},
    {"Real Big boss", "Complete the story mode on the BOSS difficulty.", "1000 ZOVOZEVADO"},
    {"Absurd score", "Score more than 5,000,000 points in the story mode.", "1000 ZOVOZEVADO"},
    {"Cosmic Score", "Score more than 5,500,000 points in the story mode.", "2000 ZOVOZEVADO"},
    {"Vantor collection", "Complete the story mode dressed in 5 different ways.", "1000 ZOVOZEVADO"},
    {"Extensive collection", "Complete the story mode dressed in 10 different ways.", "1250 ZOVOZEVADO"},
    {"Giant collection", "Complete the story mode dressed in 15 different ways.", "1500 ZOVOZEVADO"},
    {"First round!", "Beat one round of every opponent in the mastery mode.", "500 ZOVOZEVADO"},
    {"Round 10 passed!", "Get past round 10 of the mastery mode.", "500 ZOVOZEVADO"},
    {"Hell!", "Beat the second round of opponents in the mastery mode.", "600 ZOVOZEVADO"},
    {"Infernal domain", "Get past round 18 of the mastery mode.", "1000 ZOVOZEVADO"},
    {"Absolute Master", "Beat a round of opponents in the hell of the mastery mode.", "2000 ZOVOZEVADO"},
    {"Light Beign", "Beat a second round of opponents in the hell of the mastery mode.", "5000 ZOVOZEVADO"},
    {"Universal Vantor", "Complete the story mode in Brodek's classic look.", "500 ZOVOZEVADO"},
    {"Professor", "Complete the story mode as QUENZO, chalk and all.", "750 ZOVOZEVADO"},
    {"Very honorable", "Complete the story mode in the robe of VELMAR BRODEK.", "750 ZOVOZEVADO"},
    {"Verified", "Complete the story mode as VERIFICATION F., stamping everything.", "750 ZOVOZEVADO"},
    {"Mister Universe", "Complete the story mode as BRODEK IN THONG without catching a cold.", "750 ZOVOZEVADO"},
    {"World President", "Complete the story mode as PRESIDENT, by a landslide.", "750 ZOVOZEVADO"},
    {"Tasty victory", "Complete the story mode as BRODEK COOKER without burning anything.", "750 ZOVOZEVADO"},
    {"World Exclusive", "Complete the story mode as REPORTER BRODEK, live on air.", "750 ZOVOZEVADO"},
    {"Platinum beard", "Complete the story mode as ZAPOLO BOY on his world tour.", "750 ZOVOZEVADO"},
    {"Huge Vantor", "Complete the story mode as AFROBRODEK without losing the beat.", "750 ZOVOZEVADO"},
    {"Medianoche Vantor", "Complete the story mode in the MEDIANOCHE VORLEN outfit.", "750 ZOVOZEVADO"},
    {"Super Galactic", "Complete the story mode as RETRO BRODEK, from orbit if need be.", "750 ZOVOZEVADO"},
    {"99% pure", "Complete the story mode as EL RIRURADUZ, clean and pure.", "750 ZOVOZEVADO"},
    {"Humble Belt", "Complete the story mode as KARATEKA, belt tied tight.", "750 ZOVOZEVADO"},
    {"Humble machine", "Complete the story mode as BRODEBORG without a single system error.", "750 ZOVOZEVADO"},
    {"Fire uppercut", "Complete the story mode in the RED KIMONO.", "750 ZOVOZEVADO"},
    {"Hero deserved", "Complete the story mode as BATBRODEK, by night or by day.", "750 ZOVOZEVADO"},
    {"Cosplay Champion", "Complete the story mode as BRODEKKU, the hero of his own comic.", "750 ZOVOZEVADO"},
    {"Universal reign", "Complete the story mode as KING BRODEK, crown firmly on.", "1000 ZOVOZEVADO"},
    {"Humble God", "Complete the story mode as Brode∞.", "1000 ZOVOZEVADO"},
    {"Infinite Combo!!", "Land a combo of 100 hits or more.", "1000 ZOVOZEVADO"},
}};

// Name and description by mastery number. Row 0 is a dashed line without a description, so the
// real masteries start at row 1 with "SPANKING VANTOR" and end at row 31. Removing row 0 would
// shift them down by one. The figures only describe the effects and have to be kept in step with
// the fight rules by hand. Related masteries differ by their numbers: with 20 health due for the
// time left, "RECOVER BREATH" (row 12) promises 30 and "A LOT OF BREATH" (row 24) promises 40.
constexpr std::array<tables::MasteryWords, kMasteryCount> kMasteries{{
    {"-----------", ""},
    {"SPANKING VANTOR", "If the round's first hit is yours, you recover 15 health points."},
    {"TORRENTIAL SUPERHUMILTY", "Every unblocked hit you take before transforming fills one superhumility bar."},
    {"COUNTERSLAP", "A slap right after a block deals nine times the damage and launches the opponent."},
    {"ASSAULTING KICK", "Your kick's forward rush travels much faster."},
    {"HARD BEARD", "The first unblocked hit you take each round does no damage."},
    {"TURTLER", "At full health your hits deal 1.5 times the damage."},
    {"SWEEPING KICK", "The low kick slides faster, and the further it slides the more it hurts."},
    {"SUPERHUMILITY OVERFLOW", "You gain 1.7 times the super per hit, and every hit you take fills one bar."},
    {"VANTORR KICK", "If the round's first kick lands, it deals 3.5 times the damage."},
    {"PUNISHER UPPERCUT", "Below two thirds of your health, your uppercut hurts more the less health you have left."},
    {"SLAPPING IN EXTREMIS",
     "Below half health, every slap that lands gives you back a little of the health you lost."},
    {"RECOVER BREATH", "After a won fight, the health you regain for the time left is multiplied by 1.5."},
    {"VERTIGINOUS KICK", "Your kick's rush starts sooner and travels at a dizzying speed."},
    {"TRACTOR BEAM", "The Double O pulls the opponent in and cannot be blocked, but each pulse deals less damage."},
    {"EASY NAKING", "If a hit launches you while you hold more than 5 super, you transform at once."},
    {"VANTORR UPPERCUT", "If the round's first uppercut lands, it deals 3.2 times the damage."},
    {"MEGA DOUBLE O", "The Double O lasts longer, hits more often and takes longer to blow the opponent away."},
    {"VERY HARD BEARD", "The first unblocked hit you take each round does no damage and counts as blocked."},
    {"COMBO MASTER", "The 25th hit of a combo deals 18 extra damage."},
    {"RECKLESS", "Your hits deal 1.3 times the damage, more on every tenth of a combo; but blocking hurts you too."},
    {"BORN TO VANTOR", "If the round's first hit is yours, you recover 15 health and fill your super bar."},
    {"TIME TRIAL", "You lose one health point every second, but every hit that lands heals you a little."},
    {"REJUVENATING BODY",
     "While transformed, every hit that lands heals you, but the ones you take deal four times the damage."},
    {"A LOT OF BREATH", "After a won fight, the health you regain for the time left is doubled."},
    {"COMBINED UPPERCUT", "An uppercut that lands in a combo of 10 or more deals 2.5 times the damage and heals you."},
    {"ULTRA RECKLESS",
     "Your hits deal 1.4 times the damage, more on every fifth of a combo; but blocking hurts you a lot."},
    {"VERY EASY NAKING", "Any unblocked hit you take while holding more than 5 super transforms you at once."},
    {"DOUBLE ESPRESSO", "You walk 1.4 times faster and your slaps come out as quick as Brode∞'s."},
    {"MAESTER VANTORR",
     "If the round's first hit is yours, it deals far more damage, heals you 15 and fills your super bar."},
    {"ALTERNATE FORM",
     "While transformed, holding punch spends 30 super and turns you back to normal with a Double O."},
    {"TRASCEND HUMILITY", "Forget every mastery and start again with 25 % more base health and Dedezuded."},
}};

// Single words without spaces, unlike the names shown in the other lists. Their place matters,
// since the Spanish list has different words at positions 1, 2, 3, 6 and 7 and the same ones at 0,
// 4 and 5. Keep the spelling and capitals exactly as they are, because a comparison of strings
// would tell "HumilityRebosante" from "humilityRebosante".
constexpr std::array<std::string_view, tables::kMasteryGroupCount> kMasteryGroups{
    "vantorenzurrar",   "HumilityRebosante", "kickasher", "cheeky",
    "recuperaraliento", "despelote",         "reckless",  "transformation",
};

// Shown name and short description, in the order of kSkinList. The ids don't resemble the names,
// so check a row by its index: "SkinFV" is at 3 and shows "VERIFICATION F.", while "SkinDunvara"
// is at 11 and shows "RETRO BRODEK". Too many rows fail to compile, but too few compile and leave
// the last costumes with empty entries.
constexpr std::array<tables::SkinWords, kSkinCount> kSkins{{
    {"BRODEK", "The usual look. Humility needs no costume."},
    {"QUENZO", "Professor of everything. Fails his rivals by slapping."},
    {"VELMAR BRODEK", "The hermit's robe. Infinite patience, most of the time."},
    {"VERIFICATION F.", "An inspector with a stamp. All he touches is verified."},
    {"BRODEK IN THONG", "Competition bodybuilder. Humble right down to the oil."},
    {"PRESIDENT", "Sash and tails. Won an election with one candidate: him."},
    {"BRODEK COOKER", "Serves grilled slaps with a side of humility."},
    {"REPORTER BRODEK", "Trench coat and microphone. Always gets the scoop."},
    {"ZAPOLO BOY", "A pop idol with a platinum beard. His fans adore him."},
    {"AFROBRODEK", "A seventies wig and flares. He never stops dancing."},
    {"MEDIANOCHE VORLEN", "The outfit of the video that swept one premiere night."},
    {"RETRO BRODEK", "An old-school space suit. Humility at zero gravity."},
    {"EL RIRURADUZ", "A soap chemist, ninety-nine per cent pure."},
    {"KARATEKA", "White karate suit, belt tied tight. Humble discipline."},
    {"BRODEBORG", "Half man, half machine, all programmed humility."},
    {"RED KIMONO", "A red kimono and an uppercut that comes out burning."},
    {"BATBRODEK", "A home-made fruit-bat suit. Justice, by night."},
    {"BRODEKKU", "A fan dressed as the hero of his own comic."},
    {"KING BRODEK", "Crown, cape and the humility of a man who rules it all."},
    {"BRODE∞", "Golden and ablaze. Humility taken to infinity."},
}};

// Shown names by stage, in the order of kStageList. "BR0D3K" appears twice because stages 5 and 6,
// the clone's scripted arrival and the fight after it, have the same opponent. Dropping the repeat
// would move "KEDORB" to stage 6 and leave the final stage, 7, with an empty name.
constexpr std::array<std::string_view, kStageCount> kOpponentNames{
    "VELMAR", "DROGMAR", "NEFIRA", "MESSIAH", "GURU", "BR0D3K", "BR0D3K", "KEDORB",
};

// Each tip has to make sense by itself, without the one before it. The length is written out as
// 13: a fourteenth tip fails to compile until it is raised, and deleting a tip without lowering it
// leaves an empty entry at the end.
constexpr std::array<std::string_view, 13> kTips{
    "Alternate slaps and kicks in the air to stretch your air combos.",
    "On the ground the kick hits twice, and a crouching opponent cannot block the second hit.",
    "Chain two super attacks in a row and you get a very long combo.",
    "Block low attacks crouching, and attacks from above standing.",
    "Most opponents' projectiles, and two attacks of one opponent, cannot be blocked: only dodged.",
    "Nobody can block in the air, you or your opponent, so make every jump count.",
    "Super attacks work in the air as well, so jump without fear and humble them from above.",
    "Right after a block you can strike back at once. Blocking is attacking too, only patiently.",
    "Hold back while throwing the humility uppercut to make it more vertical; otherwise it travels further forward.",
    "As Brode∞ you can detonate your superhumility bar again and again.",
    "If Brode∞ holds more than one red super bar, he detonates on his own when hit, without falling.",
    "Brode∞'s bar wears down with time and with hits taken; when it runs out, he turns back into Brodek.",
    "You can steer the movement of Brode∞'s detonation with the joystick.",
};

// Story, training, mastery: the Spanish list has the same order, and a mode's place is all that
// ties it to its name. "MASTERY MODE" is also written out as a prize in the first row of
// kUnlockables.
constexpr std::array<std::string_view, tables::kGameModeCount> kGameModes{"STORY MODE", "TRAINING", "MASTERY MODE"};

}  // namespace

// Gathers the English pieces for tables::makeTable. The braces are filled by position, so the
// entries must keep this order. The functions are passed by name and not called here. The rows of
// kUnlockables hold no key, so the order list right after them must match them row by row; the
// Spanish table passes a different list, tables::kUnlockableKeys. The arrays live as long as the
// program, so a view of their text stays valid after this function returns.
LangTable makeLangEN() {
  return tables::makeTable({fillTexts, fillIntro, kUnlockables, tables::kEnglishUnlockableOrder, kMasteries,
                            kMasteryGroups, "adrenaline", kSkins, kOpponentNames, kTips, kGameModes});
}

}  // namespace brodek
