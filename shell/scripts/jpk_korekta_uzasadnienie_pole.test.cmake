# A JPK_V7 correction has one reason: the editor's field "Uzasadnienie korekty:" on the first tab.
# The page's box "198. Uzasadnienie korekty" shows it and takes no text of its own (a text typed
# there was shown and then lost at the save, the file a correction without P_ORDZU). On the
# sample's November 2026, whose file 9030 is accepted, for JPK_V7M and JPK_V7K (which share the
# box; for the JPK_V7K the accepted file is made one): typed into box 198 it is refused and nothing is stored; typed into the field after the
# computation it shows in box 198 and is stored in both places.
set(hyk_jpk_nowy "type ?lRok 2026\ntype ?lMiesiac 11\npress ?PopupCheck")
set(hyk_jpk_nowe "SELECT 'nowe ' || count(*) FROM HYK.PodNag WHERE PON_DPNID IN (606, 607) AND PON_GIDNumer <> 9030")
set(hyk_jpk_zapisane "SELECT 'zapisane', PON_Korekta, PON_TrescUzasadnienia, POE_Opis FROM HYK.PodNag JOIN HYK.PodElem ON POE_GIDNumer = PON_GIDNumer AND POE_GIDLp = 570 WHERE PON_DPNID IN (606, 607) AND PON_GIDNumer <> 9030")
# Cases "NAME|STEPS after the computation|RC|READ-BACK|EXPECTED~...".
set(hyk_jpk_uzasadnienia
    "pole_198|select ?CurrentTab 2~type ?p570 Korekta: na stronie|1|${hyk_jpk_nowe}|> type ?p570 Korekta: na stronie~?p570 does not take that~nowe 0"
    "ogolne|type ?PON:TrescUzasadnienia Korekta: ogólna~select ?CurrentTab 2|0|${hyk_jpk_zapisane}|> select ?CurrentTab 2~?p570 entry = Korekta: ogólna (read-only)~zapisane\t1\tKorekta: ogólna\tKorekta: ogólna")
foreach(przypadek "v7m||JPK_V7M wersja 1|606" "v7k|select ?sSymbol JPK_V7M(K)|JPK_V7K wersja 1|607")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 rodzaj)
  list(GET p 1 lista)
  list(GET p 2 menu)
  list(GET p 3 definicja)
  foreach(uzasadnienie IN LISTS hyk_jpk_uzasadnienia)
    string(REPLACE "|" ";" u "${uzasadnienie}")
    list(GET u 0 nazwa)
    list(GET u 1 kroki)
    list(GET u 2 rc)
    list(GET u 3 odczyt)
    list(GET u 4 oczekiwane)
    string(REPLACE "~" "\n" kroki "${kroki}")
    string(REPLACE "~" ";" oczekiwane "${oczekiwane}")
    set(skrypt ${CMAKE_CURRENT_BINARY_DIR}/jpk_uzasadnienie_${nazwa}_${rodzaj}.txt)
    hyk_write_script(${skrypt} "${lista}\n${hyk_jpk_nowy}\nmenu ${menu}\npress ?PrzeliczButton\n${kroki}\npress ?Cli_Zapisz\n")
    hyk_script_test(hyk_script_jpk_uzasadnienie_${nazwa}_${rodzaj}
      EXPORT PONLISTAJPK
      ARGS 0
      SCRIPT ${skrypt}
      RC ${rc}
      BEFORE sql "UPDATE HYK.PodNag SET PON_DPNID = ${definicja}, PON_ParamL1 = ${definicja} - 606 WHERE PON_GIDNumer = 9030"
      AFTER sql "${odczyt}"
      EXPECT ${oczekiwane})
  endforeach()
endforeach()
