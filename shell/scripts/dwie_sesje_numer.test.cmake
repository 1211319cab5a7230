# Two new declarations of one period, in two sessions: both windows get the period's next number
# when they open; B saves first, so A's save finds its number taken, stores the next free one and
# says so (not only in the system log). Forms of the family the list creates for the period it
# proposes: the current one, or an older version's last (the fourth quarter of 2017 for VAT-7K
# (10), which holds the sample's VAT-7K (11) number 1). Each case: list tab | menu item | form |
# type code | stored version | the number taken | the one given.
foreach(przypadek IN ITEMS "VAT-7|VAT720|VAT-7 (20)|2768|21|2|3" "VAT-7K|VAT7K10|VAT-7K (10)|7696|10|2|3"
                           "VAT-7K|VAT7K14|VAT-7K (14)|7696|14|1|2")
  string(REPLACE "|" ";" pola "${przypadek}")
  list(GET pola 0 zakladka)
  list(GET pola 1 menu)
  list(GET pola 2 formularz)
  list(GET pola 3 typ)
  list(GET pola 4 wersja)
  list(GET pola 5 zajety)
  list(GET pola 6 nadany)
  string(TOLOWER "${menu}" nazwa)
  set(otwarcie "select ?sTypDeklaracji ${zakladka}\nmenu ${menu}\n")
  file(WRITE ${CMAKE_BINARY_DIR}/dwie_sesje_numer/${nazwa}_a.txt "${otwarcie}#B\npress ?Cli_Zapisz\n")
  file(WRITE ${CMAKE_BINARY_DIR}/dwie_sesje_numer/${nazwa}_b.txt "${otwarcie}press ?Cli_Zapisz\n")
  hyk_script_test(hyk_dwie_sesje_numer_${nazwa}
    RUNNER dwie_sesje_uruchom.sh
    ARGS VAT7LISTA
         ${CMAKE_BINARY_DIR}/dwie_sesje_numer/${nazwa}_a.txt
         ${CMAKE_BINARY_DIR}/dwie_sesje_numer/${nazwa}_b.txt
         "SELECT 'numery ' || group_concat(PON_Numer, ' ') FROM (SELECT PON_Numer FROM (SELECT PON_Numer FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Wersja = ${wersja} ORDER BY PON_GIDNumer DESC LIMIT 2) ORDER BY PON_Numer)"
         @EXPECT@
         @UNEXPECTED@
    EXPECT "== session A"
           "! [8048] Zmieniono numer dokumentu: Deklaracja ${formularz} za "
           ": numer ${zajety} zajęty, nadano numer ${nadany}"
           "== session B"
           "numery ${zajety} ${nadany}"
    UNEXPECTED "[E]" "hyk:"
    TIMEOUT 300)
endforeach()
