# "Generuj skrypt" of a shipped definition on the sample, run with `hyk sql --file` into a new
# company: where the definition was deleted (the MERGE inserts it) and where it was changed (the
# MERGE updates it, its fields and columns are written anew; a field definable on both sides keeps
# the company's formula); a second run changes nothing. The definition's rows read back by SQL
# equal the sample's. Row: the designer list's row.
foreach(przypadek IN ITEMS "cit8_nowa|1|CIT-8|nowa|pola 24, kolumny 0" "cit8o_nowa|2|CIT-8/O|nowa|pola 24, kolumny 0"
                           "jpk_v7m_nowa|6|JPK_V7M|nowa|pola 99, kolumny 58" "jpk_v7m_zmieniona|6|JPK_V7M|zmieniona|pola 99, kolumny 58"
                           "cit8_zmieniona|1|CIT-8|zmieniona|pola 24, kolumny 0"
                           "cit8_wzory|1|CIT-8|wzory|pola 24, kolumny 0")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa wiersz symbol rodzaj liczby)
  if(rodzaj STREQUAL "nowa")
    set(przed "przed	0")
  else()
    set(przed "przed	1")
  endif()
  set(wzory)
  if(rodzaj STREQUAL "wzory")
    set(wzory "wzór pola	1	UZYTKOWNIKA" "wzór pola	2	WZOR")
  endif()
  hyk_script_test(hyk_skrypt_definicji_${nazwa}
    RUNNER skrypt_definicji.sh
    ARGS @EXPECT@ @UNEXPECTED@ ${wiersz} ${symbol} ${rodzaj}
    EXPECT "${przed}" "przebieg 1: zgodna z wzorem: ${liczby}" ${wzory} "przebieg 2: zgodna z wzorem: ${liczby}"
           "ten sam identyfikator"
    UNEXPECTED "inna niż wzór" "inny identyfikator" "hyk:")
endforeach()
