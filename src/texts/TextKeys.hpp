/*
 * Keeps the text keys in a macro that applies another macro to each key, so that one list can be
 * expanded into different code. Here it becomes the string members of TextStrings; in textFields()
 * it becomes an array that pairs each key's spelling with a pointer to its member. Code that knows
 * the key at compile time names the member directly, while code that holds the key as a string can
 * search the array and reach the same member. A key added to the list appears in both expansions,
 * at the same position.
 */
#pragma once

#include <span>
#include <string>
#include <string_view>

// Every text key of the game, once. The list gives the active table and both language tables the same fields,
// and gives the language fill its name->field table.
#define BRODEK_TEXT_KEYS(X)           \
  X(MENU_JUGAR)                       \
  X(MENU_LOGROS)                      \
  X(MENU_OPCIONES)                    \
  X(MENU_HALL_OF_FAME)                \
  X(MENU_RECORD)                      \
  X(DESBLOQUEA)                       \
  X(COMPLETANDO)                      \
  X(NO_TIENES_ZOVOZEVADO_SUFICIENTES) \
  X(SELECCIONA_DIFICULTAD)            \
  X(DIFICULTAD_HUMILDAD)              \
  X(DIFICULTAD_PUTO_AMO)              \
  X(ENTRENAR)                         \
  X(ACTITUD_PASIVA)                   \
  X(ACTITUD_AGRESIVA)                 \
  X(CONSEJO_ALEATORIO)                \
  X(RECORD_MAESTRIA)                  \
  X(DECRIPCION_MODO_MAESTRIA)         \
  X(NECESITAS_MAESTRIAS_ANTERIORES)   \
  X(MAESTRIAS_NIVEL_1)                \
  X(MAESTRIAS_NIVEL_2)                \
  X(MAESTRIAS_NIVEL_3)                \
  X(MAESTRIAS_NIVEL_4)                \
  X(MAESTRIAS_NIVEL_5)                \
  X(MAESTRIAS_NIVEL_6)                \
  X(EQUIPADA_MAESTRIA_SIMILAR)        \
  X(EQUIPAR)                          \
  X(TRANSCENDER)                      \
  X(TRANSCENDER_HUMILDAD)             \
  X(ESTAS_SEGURO_TRANSCENDER)         \
  X(EMPEZAR)                          \
  X(NIVEL)                            \
  X(SELECCIONA_MAESTRIA)              \
  X(LOGRO_GANADO)                     \
  X(HAS_CONSEGUIDO)                   \
  X(LOGRO)                            \
  X(PREMIO)                           \
  X(LOGROS_DESBLOQUEADOS)             \
  X(LOGROS_POR_DESBLOQUEAR)           \
  X(TU_MAXIMO_PUNTUACION)             \
  X(TU_MAXIMO_ROUND)                  \
  X(TU_MAXIMO_COMBO)                  \
  X(GOLPES)                           \
  X(TUS_LOGROS)                       \
  X(COMPARTIR_PROEZAS)                \
  X(NO_SOCIAL)                        \
  X(VER_PROEZAS)                      \
  X(MUSICA)                           \
  X(EFECTOS)                          \
  X(IDIOMA)                           \
  X(CREDITOS)                         \
  X(ON)                               \
  X(OFF)                              \
  X(CREDITO_DISENO_PROGRAMACION)      \
  X(CREDITO_MUSICAS_ORIGINALES)       \
  X(CREDITO_IDEA_GUION)               \
  X(CREDITO_VOCES)                    \
  X(CREDITO_AGRADECIMIENTOS)          \
  X(CREDITO_TEXTO_ADICIONAL)          \
  X(CONTINUAR)                        \
  X(LISTA_DE_ATAQUES)                 \
  X(SALIR_DE_LA_PARTIDA)              \
  X(LISTA_DE_ATAQUES_LABELS)          \
  X(LISTA_DE_ATAQUES_CONT)            \
  X(ROUND)                            \
  X(INFIERNO)                         \
  X(VICTORIA)                         \
  X(DERROTA)                          \
  X(HUMILLANTE)                       \
  X(RECORD)                           \
  X(DANYO_EN_COMBO)                   \
  X(BONO_TIEMPO)                      \
  X(BONO_COMBOS)                      \
  X(MAX_COMBO)                        \
  X(BONO_VIDA)                        \
  X(HOSTIAS_EN_COMBO)                 \
  X(HOSTIAS_EN_COMBO_FLIPA)           \
  X(MOVIMIENTO)                       \
  X(PUNETAZO)                         \
  X(PATADA)                           \
  X(HAS_CONSEGUIDO_SUPER)             \
  X(MANTEN_PUÑETAZO)                  \
  X(MANTEN_PATADA)                    \
  X(SUPERTRANSFORMACION_APRENDIDA)    \
  X(TRANSFORMATE_AL_TENER_SUPER)      \
  X(TOCA_PARA_CONTINUAR)              \
  X(NARRADOR_INTRO_1)                 \
  X(NARRADOR_INTRO_2)                 \
  X(NARRADOR_LOSE1)                   \
  X(NARRADOR_LOSE2)                   \
  X(END_WIN1)                         \
  X(END_WIN2)                         \
  X(END_WIN3)                         \
  X(END_WIN4)                         \
  X(CONGRATULATIONS)                  \
  X(PUNTUACION)                       \
  X(NUEVO_RECORD)                     \
  X(UN_REINTENTO_DISPONIBLE)          \
  X(QUIERES_REINTENTAR)               \
  X(REINTENTAR)                       \
  X(CANCELAR)

namespace brodek {

// Each member is a std::string and so starts out empty: a key that nothing fills reads as an empty
// text, not as an error.
struct TextStrings {
// For MENU_JUGAR this yields `std::string MENU_JUGAR;`. The semicolon belongs to this macro
// because the list puts nothing between its entries.
#define BRODEK_TEXT_FIELD(key) std::string key;
  // Members are declared in list order. A key listed twice would declare the same member twice and
  // stop the build.
  BRODEK_TEXT_KEYS(BRODEK_TEXT_FIELD)
#undef BRODEK_TEXT_FIELD
};

// Describes a field, not a text: the entry holds no string of its own and works on whichever
// TextStrings it is applied to, as in `strings.*(entry.field)`. One array can therefore serve the
// table of either language.
struct TextField {
  // Views the literal made by `#key`, which lives as long as the program. It is the identifier's
  // exact spelling, so a lookup has to match it in case and in letters such as the Ñ of
  // MANTEN_PUÑETAZO.
  std::string_view name;
  // A pointer to member has to be combined with a TextStrings object before it can be read or
  // written.
  std::string TextStrings::*field;
};

// The text keys by name, in the order of the list above.
std::span<const TextField> textFields();

}  // namespace brodek
