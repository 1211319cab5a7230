# The attachment list of every form that has an attachments tab, with one file linked to the
# sample's declaration: the name with the attachment icon, the address underlined (a link), the
# type, the nine availability flags under "Dostępność w aplikacjach" and the file's description
# under "Opis"; the declaration editor and VAT-7K (11), whose lists have no description, show the
# same columns without it. "NAME|EXPORT|ARGUMENTS|PON_GIDTYP|PON_GIDNUMER|TAB (empty: the tab
# button)|DESCRIPTION SHOWN".
set(hyk_lista_kolumny "Nazwa | Adres URL | Typ | Analizy | Mobile | WMS | Pulpit | eSklep | Serwis | Portal | Obieg | Archiwum")
foreach(przypadek IN ITEMS
        "7_20|VAT_7||2768|9009||1" "7_18|VAT_7||2768|9049||1" "7_17|VAT_7||2768|9043||1"
        "7k14|VAT_7||7696|9011||1" "7k13|VAT_7||7696|9062||1" "7k12|VAT_7||7696|9060||1"
        "7k11|VAT_7||7696|9058||0" "7k10|VAT_7||7696|9066||1" "7d8|VAT_7||7712|9015||1" "7d7|VAT_7||7712|9101||1"
        "ue3|VAT_UE_3|11|7686|9109|7|1" "ue3b|VAT_UE_3B|17|7686|9106|7|1" "uek3b|VAT_UEK_3B|18|7689|9108|7|1"
        "ue1|VAT_UE||7686|9115|6|1" "vat27_1|VAT_27_1|24|7697|9119|6|1"
        "pon|PONEDYCJA||7691|9023||0")
  hyk_case("${przypadek}" nazwa eksport argumenty typ id zakladka opis)
  if(zakladka)
    set(hyk_lista_zakladka "select ?CurrentTab ${zakladka}")
  else()
    set(hyk_lista_zakladka "press ?TabZalaczniki")
  endif()
  hyk_write_script(${CMAKE_BINARY_DIR}/lista_zalacznikow_${nazwa}.txt
                   "# The attachments tab shown, the window closed unchanged.\n${hyk_lista_zakladka}\nshow\nclose\n")
  set(hyk_lista_wiersz "1: [~import16.ico] umowa.pdf | _https://www.podatki.gov.pl_ |  | [~check020.ico] |")
  if(opis)
    set(oczekiwane "${hyk_lista_kolumny} | Opis" "${hyk_lista_wiersz}" "| Umowa najmu lokalu")
    set(nieoczekiwane "[E]" "hyk:")
  else()
    set(oczekiwane "${hyk_lista_kolumny}" "${hyk_lista_wiersz}")
    set(nieoczekiwane "[E]" "hyk:" "| Opis" "Umowa najmu lokalu")
  endif()
  hyk_script_test(hyk_script_lista_zalacznikow_${nazwa}
    EXPORT ${eksport}
    SCRIPT ${CMAKE_BINARY_DIR}/lista_zalacznikow_${nazwa}.txt
    ARGS --podnag ${id} --request 2 ${argumenty}
    BEFORE sql "INSERT INTO HYK.DaneBinarne (DAB_ID, DAB_Nazwa, DAB_TypId, DAB_Rozszerzenie, DAB_Rozmiar, DAB_URL, DAB_Systemowa, DAB_DataDodania, DAB_OpeNumer, DAB_Dane, DAB_Opis) VALUES (901, 'umowa.pdf', 3, 'pdf', 3, 'https://www.podatki.gov.pl', 0, 0, 1, 'abc', 'Umowa najmu lokalu')"
        && sql "INSERT INTO HYK.DaneObiekty (DAO_DABId, DAO_ObiTyp, DAO_ObiNumer, DAO_ObiLp, DAO_ObiSubLp, DAO_Pozycja, DAO_Domyslna, DAO_Analizy) VALUES (901, ${typ}, ${id}, 0, 0, 1, 0, 0)"
    EXPECT "> ${hyk_lista_zakladka}"
           "?ImageBrowseQueue list 1 rows"
           ${oczekiwane}
    UNEXPECTED ${nieoczekiwane})
endforeach()
