# The company's filing frequency, given to `init` (monthly when none is given), sets the JPK_V7
# variants the configuration enables (JPKV7Miesieczny, JPKV7Kwartalny): a quarterly filer's JPK
# list opens on the JPK_V7K row, a monthly filer's on the JPK_V7M row.
foreach(przypadek "kwartalnie|JPK_V7M(K)|0 1" "miesiecznie|JPK_V7M(M)|1 0" "|JPK_V7M(M)|1 0")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 czestotliwosc)
  list(GET p 1 wiersz)
  list(GET p 2 przelaczniki)
  set(nazwa "${czestotliwosc}")
  if(nazwa STREQUAL "")
    set(nazwa domyslnie)
  endif()
  hyk_script_test(hyk_jpk_czestotliwosc_${nazwa}
    NEWDB none
    BEFORE --db @DIR@/firma.db init ${czestotliwosc}
    EXPORT PONLISTAJPK ARGS --db @DIR@/firma.db 0
    SCRIPT jpk_czestotliwosc.txt
    AFTER --db @DIR@/firma.db sql "SELECT 'przelaczniki ' || group_concat(USU_Wartosc, ' ') FROM (SELECT USU_Wartosc FROM HYK.UstawieniaUzytkownika WHERE USU_OpeNumer = 0 AND USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa IN ('JPKV7Miesieczny', 'JPKV7Kwartalny') ORDER BY USU_Nazwa = 'JPKV7Kwartalny')"
    EXPECT "?sSymbol droplist = ${wiersz}"
           "przelaczniki ${przelaczniki}"
    UNEXPECTED "[E]")
endforeach()
