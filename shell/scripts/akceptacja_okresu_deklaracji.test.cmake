# Acceptance of a user-defined declaration or a JPK file whose period has not ended asks first, as
# a VAT return's does: on 1 January 2027 a DEMO-VAT of January 2027 and a JPK_V7M of January 2027
# ask; "Nie" leaves "Bufor" with no payment line (the save then stores it so), "Tak" accepts. The
# sample's November 2026 (its DEMO-VAT with the month's tax to pay) and December 2026 ask nothing.
# name|list|menu item|typed year and month|answers (empty: no question)|question's period and end|
# the status stored and its payment lines
set(hyk_akceptacja_okresu_deklaracji
    "demovat_nie|PONLISTA|wersja 1|2027 1|nie|01/2027) jeszcze się nie zakończył: kończy się 31.01.2027|0 platnosci 0"
    "demovat_tak|PONLISTA|wersja 1|2027 1|nie tak|01/2027) jeszcze się nie zakończył: kończy się 31.01.2027|1 platnosci 0"
    "demovat_zakonczony|PONLISTA|wersja 1|2026 11|||1 platnosci 1"
    "jpk_v7m_nie|PONLISTAJPK|JPK_V7M wersja 1|2027 1|nie|01/2027) jeszcze się nie zakończył: kończy się 31.01.2027|0 platnosci 0"
    "jpk_v7m_tak|PONLISTAJPK|JPK_V7M wersja 1|2027 1|nie tak|01/2027) jeszcze się nie zakończył: kończy się 31.01.2027|1 platnosci 0"
    "jpk_v7m_zakonczony|PONLISTAJPK|JPK_V7M wersja 1|2026 12|||1 platnosci 0")
foreach(przypadek IN LISTS hyk_akceptacja_okresu_deklaracji)
  hyk_case("${przypadek}" nazwa lista pozycja okres odpowiedzi pytanie status)
  string(REPLACE " " ";" okres "${okres}")
  list(GET okres 0 rok)
  list(GET okres 1 miesiac)
  set(tekst "set ?lFiltrRok on\ntype ?lRok ${rok}\nset ?lFiltrMiesiac on\ntype ?lMiesiac ${miesiac}\n")
  string(APPEND tekst "menu ${pozycja}\npress ?PrzeliczButton\n")
  set(rodzaj "<>")
  if(lista STREQUAL "PONLISTAJPK")
    set(rodzaj "=")
  endif()
  set(oczekiwane)
  set(nieoczekiwane "the script stops" "[E]")
  if(odpowiedzi)
    string(REPLACE " " ";" odpowiedzi "${odpowiedzi}")
    foreach(o IN LISTS odpowiedzi)
      string(APPEND tekst "select ?sStatus Zaakceptowana\nanswer ${o}\nshow\n")
      list(APPEND oczekiwane "? [8098] Okres deklaracji (${pytanie}. Czy mimo to zmienić status na \"Zaakceptowana\"?"
                             "> answer ${o}" "> show")
      if(o STREQUAL "nie")
        list(APPEND oczekiwane "?sStatus droplist = Bufor (")
      else()
        list(APPEND oczekiwane "?sStatus droplist = Zaakceptowana (")
      endif()
    endforeach()
  else()
    string(APPEND tekst "select ?sStatus Zaakceptowana\n")
    list(APPEND oczekiwane "?sStatus droplist = Zaakceptowana")
    list(APPEND nieoczekiwane "[8098]")
  endif()
  string(APPEND tekst "press ?Cli_Zapisz\nclose\n")
  set(skrypt ${CMAKE_BINARY_DIR}/tests/hyk_script_akceptacja_okresu_${nazwa}.txt)
  hyk_write_script(${skrypt} "${tekst}")
  hyk_script_test(hyk_script_akceptacja_okresu_${nazwa}
    EXPORT ${lista}
    ARGS 0
    SCRIPT ${skrypt}
    DAY 2027-01-01
    AFTER sql "SELECT 'status ' || group_concat(PON_Status || ' platnosci ' || (SELECT COUNT(*) FROM HYK.TraPlat T WHERE T.TRP_GIDTyp = P.PON_GIDTyp AND T.TRP_GIDNumer = P.PON_GIDNumer)) FROM HYK.PodNag P WHERE PON_GIDTyp = 7691 AND PON_TypPodatku ${rodzaj} 606 AND PON_Rok = ${rok} AND PON_Miesiac = ${miesiac}"
    EXPECT ${oczekiwane} "status ${status}"
    UNEXPECTED ${nieoczekiwane})
endforeach()
