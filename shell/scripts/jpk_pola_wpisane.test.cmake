# A box of the JPK_V7M's declaration part typed in its page: the demo's JPK of November 2026 (tax
# 5805, input 752, to pay 5053) back in "Bufor", the box typed on the declaration's tab, then saved
# (in some cases after "Przelicz", or opened again and recomputed). The totals follow the boxes as
# they are typed: P_38 the output tax with the stock-taking tax P_33 or less the tax returned P_36,
# P_48 the input with the surplus carried P_39, P_51 what is to pay, P_53 and P_62 the surplus. A
# box typed over the register's total keeps its value through "Przelicz" (its stored row marked 1),
# also in a later session, until it is cleared, when the register's total (none) comes back.
# Read back: the stored boxes ("ID=text/mark") and the file written from them.
set(jpk_wpisane_pola "sql|SELECT 'pola', group_concat(printf('%d=%s/%d', POE_GIDLp, POE_Opis, POE_Flaga), ' ') FROM (SELECT POE_GIDLp, POE_Opis, POE_Flaga FROM HYK.PodElem WHERE POE_GIDTyp = 7691 AND POE_GIDNumer = 9030 AND POE_GIDLp IN (533, 536, 537, 538, 539, 548, 551, 553, 562) ORDER BY POE_GIDLp)")
set(jpk_wpisane_wstep "type ?lRok 2026\\ntype ?lMiesiac 11\\nselect ?List 1\\npress ?Change\\nselect ?sStatus Bufor\\nanswer Tak\\nselect ?CurrentTab 2\\n")
set(jpk_wpisane_ponownie "okno|PONLISTAJPK 0|type ?lRok 2026\\ntype ?lMiesiac 11\\nselect ?List 1\\npress ?Change\\nselect ?CurrentTab 2\\n")
foreach(przypadek IN ITEMS
    "p533|type ?p533 3000|533=3000/1 536=/0 537=27740/0 538=8805/0 539=/0 548=752/0 551=8053/0 553=/0 562=/0|<P_33>3000</P_33>|<P_38>8805</P_38>|<P_51>8053</P_51>"
    "p536|type ?p536 6000|533=/0 536=6000/1 537=27740/0 538=-195/0 539=/0 548=752/0 551=0/0 553=947/0 562=947/0|<P_38>-195</P_38>|<P_51>0</P_51>|<P_53>947</P_53>"
    "p539|type ?p539 5100|533=/0 536=/0 537=27740/0 538=5805/0 539=5100/0 548=5852/0 551=0/0 553=47/0 562=47/0|<P_48>5852</P_48>|<P_51>0</P_51>|<P_53>47</P_53>"
    "przelicz|type ?p533 3000\\npress ?PrzeliczButton|533=3000/1 536=/0 537=27740/0 538=8805/0 539=/0 548=752/0 551=8053/0 553=/0 562=/0|<P_33>3000</P_33>|<P_38>8805</P_38>|<P_51>8053</P_51>"
    "wyczyszczone|type ?p533 3000\\ntype ?p533\\npress ?PrzeliczButton|533=/0 536=/0 537=27740/0 538=5805/0 539=/0 548=752/0 551=5053/0 553=/0 562=/0|<P_38>5805</P_38>|<P_48>752</P_48>|<P_51>5053</P_51>")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa kroki pola)
  hyk_script_test(hyk_jpk_pola_wpisane_${nazwa}
    RUNNER jpk_plik.sh
    ARGS @EXPECT@ @UNEXPECTED@ demo
         "okno|PONLISTAJPK 0|${jpk_wpisane_wstep}${kroki}\\npress ?Cli_Zapisz"
         "${jpk_wpisane_pola}"
         "plik|m11|SELECT 9030"
    EXPECT "> type ?p5" "> press ?Cli_Zapisz" "pola\t${pola}" "== plik m11 ==" "result: 0" "/9393/: tak" ${przypadek}
    UNEXPECTED "[E]" "[2861]")
endforeach()
# The typed box stored, the file opened again in a later run of the program and recomputed: the
# box keeps what was typed, and the totals with it.
hyk_script_test(hyk_jpk_pola_wpisane_nastepna_sesja
  RUNNER jpk_plik.sh
  ARGS @EXPECT@ @UNEXPECTED@ demo
       "okno|PONLISTAJPK 0|${jpk_wpisane_wstep}type ?p533 3000\\npress ?Cli_Zapisz"
       "${jpk_wpisane_ponownie}press ?PrzeliczButton\\npress ?Cli_Zapisz"
       "${jpk_wpisane_pola}"
  EXPECT "> type ?p533 3000" "> press ?PrzeliczButton" "> press ?Cli_Zapisz"
         "pola\t533=3000/1 536=/0 537=27740/0 538=8805/0 539=/0 548=752/0 551=8053/0 553=/0 562=/0"
  UNEXPECTED "[E]" "[2861]")
# A box typed with no amount: refused where it is typed, naming the box, the totals left as they
# were; the user's next step in the same window types the amount, and the totals follow it.
hyk_script_test(hyk_jpk_pola_wpisane_nie_kwota
  RUNNER jpk_plik.sh
  ARGS @EXPECT@ @UNEXPECTED@ demo
       "okno|PONLISTAJPK 0|${jpk_wpisane_wstep}type ?p533 abc\\ntype ?p533 3000\\npress ?Cli_Zapisz"
       "${jpk_wpisane_pola}"
  EXPECT "> type ?p533 abc"
         "! [2861] Tekst \"abc\" w polu P_33 nie jest kwotą, którą plik może zapisać"
         "> type ?p533 3000" "> press ?Cli_Zapisz"
         "pola\t533=3000/1 536=/0 537=27740/0 538=8805/0 539=/0 548=752/0 551=8053/0 553=/0 562=/0"
  UNEXPECTED "[E]")
# The totals are the sums of their boxes, never typed: the window does not take a typed P_38, and
# the stored one stays.
file(WRITE ${CMAKE_BINARY_DIR}/tests/hyk_jpk_pola_wpisane_suma.txt
  "type ?lRok 2026\ntype ?lMiesiac 11\nselect ?List 1\npress ?Change\nselect ?sStatus Bufor\nanswer Tak\nselect ?CurrentTab 2\ntype ?p538 1\n")
hyk_script_test(hyk_jpk_pola_wpisane_suma
  EXPORT PONLISTAJPK ARGS 0
  SCRIPT ${CMAKE_BINARY_DIR}/tests/hyk_jpk_pola_wpisane_suma.txt
  RC 1
  AFTER sql "SELECT 'p538', POE_Opis, POE_Flaga FROM HYK.PodElem WHERE POE_GIDTyp = 7691 AND POE_GIDNumer = 9030 AND POE_GIDLp = 538"
  EXPECT "229 ?p538 entry = 5805 (read-only)" "> type ?p538 1" "?p538 does not take that" "p538\t5805\t0"
  UNEXPECTED "[E]")
# A box typed with what no file can carry there (a negative where the office's type takes 0 or more,
# or a positive where it takes 0 or less, an exponent, a third decimal place, more than 14 digits of
# złoty, blanks inside, a symbol the totals would expand): refused where it is typed, naming the box,
# and the box keeps what it held (empty, or the amount typed before); the next step, the save,
# stores the boxes and the totals as they were. Rows "NAME|STEPS BEFORE|BOX|TEXT|the refusal|the
# stored boxes".
set(jpk_wpisane_kwota "nie jest kwotą, którą plik może zapisać: pole przyjmuje kwotę cyframi (najwyżej 14 cyfr złotych i 2 cyfry groszy po kropce, bez spacji i wykładnika). Kwota nie została przyjęta.")
set(jpk_wpisane_bez "533=/0 536=/0 537=27740/0 538=5805/0 539=/0 548=752/0 551=5053/0 553=/0 562=/0")
set(jpk_wpisane_3000 "533=3000/1 536=/0 537=27740/0 538=8805/0 539=/0 548=752/0 551=8053/0 553=/0 562=/0")
foreach(przypadek IN ITEMS
    "ujemna||533|-3000|Kwota -3000 w polu P_33 nie może być ujemna: pole przyjmuje 0 lub kwotę dodatnią. Kwota nie została przyjęta.|${jpk_wpisane_bez}"
    "dodatnia||546|5|Kwota 5 w polu P_46 nie może być dodatnia: pole przyjmuje 0 lub kwotę ujemną. Kwota nie została przyjęta.|${jpk_wpisane_bez}"
    "wykladnik|type ?p533 3000\\n|533|1e3|Tekst \"1e3\" w polu P_33 ${jpk_wpisane_kwota}|${jpk_wpisane_3000}"
    "grosze||536|12.345|Tekst \"12.345\" w polu P_36 ${jpk_wpisane_kwota}|${jpk_wpisane_bez}"
    "cyfry||539|1234567890123456|Tekst \"1234567890123456\" w polu P_39 ${jpk_wpisane_kwota}|${jpk_wpisane_bez}"
    "spacje|type ?p533 3000\\n|533|3 000|Tekst \"3 000\" w polu P_33 ${jpk_wpisane_kwota}|${jpk_wpisane_3000}"
    "symbol||533|@PONGIDNumer|Tekst \"@PONGIDNumer\" w polu P_33 ${jpk_wpisane_kwota}|${jpk_wpisane_bez}")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa przed pole tekst odmowa pola)
  hyk_script_test(hyk_jpk_pola_wpisane_odmowa_${nazwa}
    RUNNER jpk_plik.sh
    ARGS @EXPECT@ @UNEXPECTED@ demo
         "okno|PONLISTAJPK 0|${jpk_wpisane_wstep}${przed}type ?p${pole} ${tekst}\\npress ?Cli_Zapisz"
         "${jpk_wpisane_pola}"
    EXPECT "> type ?p${pole} ${tekst}" "! [2861] ${odmowa}" "> press ?Cli_Zapisz" "pola\t${pola}"
    UNEXPECTED "[E]" "Błąd przeliczania")
endforeach()
