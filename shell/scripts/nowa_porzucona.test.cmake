# A new declaration never saved leaves nothing: what the window's own actions wrote for it (the
# VAT-ZD tab's "Generuj pozycje" saves the return and its annex first, a payroll declaration's
# posting scheme stores its amounts, its payment to the office and its pre-posting) goes with it
# when the window is left and the save question is answered "Nie", on every form with that tab,
# corrections included; "Tak" keeps it. Read back: the rows numbered after the sample's (or the new
# company's) last declaration: headers (the return and its VAT-ZD annex), items, VAT-ZD positions,
# payment lines and pre-postings. A new VAT-7K whose acceptance is refused (a VAT-7 of a month of
# its quarter is accepted) is such a declaration too. Each case: name|database|set-up|list|steps|
# rows kept on "Tak"|a line it shows first.
set(nowa_lista_vat "select ?CurrentTab 1\nselect ?sTypDeklaracji VAT-7\nset ?lFiltrRok on\ntype ?lRok 2026\nset ?lFiltrMiesiac on\n")
set(nowa_7k "${nowa_lista_vat}select ?sTypDeklaracji VAT-7K\ntype ?lKwartal 4\nmenu VAT7K14\ntype ?PON:Miesiac 4\ntype ?PON:Rok 2026\n")
set(nowa_zd "press ?PrzeliczButton\nselect ?CurrentTab 4\nselect ?VAT7:Liczba_195 1\nselect ?CurrentTab 10\npress ?btnPrzelczVATZD\n")
foreach(przypadek IN ITEMS
    "vat7k_14|demo||VAT7LISTA|${nowa_7k}${nowa_zd}close|2 naglowki, pozycje tak, 3 pozycje VAT-ZD, 0 platnosci, 0 predekretow|> press ?btnPrzelczVATZD"
    "vat7k_14_odmowa|demo|UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = 9009|VAT7LISTA|${nowa_7k}${nowa_zd}select ?CurrentTab 1\nselect ?sStatus Zaakceptowana\nclose|2 naglowki, pozycje tak, 3 pozycje VAT-ZD, 0 platnosci, 0 predekretow|! [2861] Za okres 2026.IV złożono już deklarację VAT-7"
    "vat7_20|demo||VAT7LISTA|${nowa_lista_vat}type ?lMiesiac 12\nmenu VAT720\ntype ?PON:Miesiac 12\ntype ?PON:Rok 2026\npress ?PrzeliczButton\nselect ?CurrentTab 4\npress ?Option71:Radio1\npress ?VatZDTab\npress ?btnPrzelczVATZD\nclose|2 naglowki, pozycje tak, 1 pozycje VAT-ZD, 0 platnosci, 0 predekretow|> press ?btnPrzelczVATZD"
    "vat7_20_korekta|demo||VAT7LISTA|${nowa_lista_vat}type ?lMiesiac 11\nmenu VAT720\ntype ?PON:Miesiac 11\ntype ?PON:Rok 2026\nselect ?CurrentTab 2\npress ?Option5:Radio4\npress ?PrzeliczButton\nselect ?CurrentTab 4\npress ?Option71:Radio1\npress ?VatZDTab\npress ?btnPrzelczVATZD\nclose|3 naglowki, pozycje tak, 1 pozycje VAT-ZD, 0 platnosci, 0 predekretow|> press ?btnPrzelczVATZD"
    "pit4_schemat|init||DEKLLISTA|set ?lFiltrRok on\ntype ?lRok 2026\nset ?lFiltrMiesiac on\ntype ?lMiesiac 12\npress ?Insert\npress ?TABKWOTYPIT4\ntype ?PIT4:KWOTA_POBRANYPODATEK 800\npress ?TABKSIEGOWOSC\nselect ?sSchemat 2\npress ?Cli_Anuluj|1 naglowki, pozycje tak, 0 pozycje VAT-ZD, 1 platnosci, 1 predekretow|> select ?sSchemat 2")
  hyk_case("${przypadek}" nazwa baza przed okno kroki zachowane pierwsza)
  set(przed_sql)
  if(przed)
    set(przed_sql BEFORE sql "${przed}")
  endif()
  foreach(ODPOWIEDZ Nie Tak)
    set(KROKI "${kroki}\nanswer ${ODPOWIEDZ}")
    set(skrypt ${CMAKE_BINARY_DIR}/tests/hyk_nowa_porzucona_${nazwa}_${ODPOWIEDZ}.txt)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/nowa_porzucona.txt ${skrypt} @ONLY)
    if(ODPOWIEDZ STREQUAL "Nie")
      set(wiersze "0 naglowki, pozycje nie, 0 pozycje VAT-ZD, 0 platnosci, 0 predekretow")
    else()
      set(wiersze "${zachowane}")
    endif()
    hyk_script_test(hyk_nowa_porzucona_${nazwa}_${ODPOWIEDZ}
      EXPORT ${okno}
      SCRIPT ${skrypt}
      NEWDB ${baza}
      ${przed_sql}
      ID_SQL "SELECT ifnull(max(PON_GIDNumer), 0) FROM HYK.PodNag"
      AFTER sql "SELECT 'po oknie ' || (SELECT count(*) FROM HYK.PodNag WHERE PON_GIDNumer > @ID@) || ' naglowki, pozycje ' || CASE WHEN EXISTS (SELECT 1 FROM HYK.PodElem WHERE POE_GIDNumer > @ID@) THEN 'tak' ELSE 'nie' END || ', ' || (SELECT count(*) FROM HYK.PodElemDok WHERE PED_PONNumer > @ID@) || ' pozycje VAT-ZD, ' || (SELECT count(*) FROM HYK.TraPlat WHERE TRP_GIDTyp IN (2768, 7696, 7714, 6272) AND TRP_GIDNumer > @ID@) || ' platnosci, ' || (SELECT count(*) FROM HYK.Predekrety WHERE PDT_GIDNumer > @ID@) || ' predekretow'"
      EXPECT "${pierwsza}"
             "[1213] Wprowadzono zmiany. Czy zapisać zmiany? = ${ODPOWIEDZ}"
             "po oknie ${wiersze}"
      UNEXPECTED "[E]" "hyk:" "the script stops" "refuses to close")
  endforeach()
endforeach()
