# A new PIT-4R (3) or PIT-8AR (1) of a fresh company proposes, once when it is made, the payer's boxes
# from the company card and the purpose 1, as values (the definitions keep no formulas): typed only
# its amounts, it is accepted and its file passes its schema. A correction of that year, made with
# Ctrl+Insert on the accepted one or as a new one of the same kind and year, starts from the accepted
# one's values with the purpose 2 (the office takes a correction as a whole form). Read back: the
# stored boxes of each declaration and the correction's file.
set(kadry_prop_stan "sql|SELECT 'boxy', PON_Numer, PON_Status, (SELECT group_concat(printf('%d=%s/%d', POE_GIDLp, trim(POE_Opis), POE_KwotaL), ' ') FROM HYK.PodElem WHERE POE_GIDNumer = PON_GIDNumer AND POE_GIDLp IN (1, 6, 7, 8, 16, 19, 100, 178, 701)) FROM HYK.PodNag WHERE PON_TypPodatku IN (207, 209) ORDER BY PON_GIDNumer")
set(kadry_prop_akceptuj "select ?CurrentTab 1\\nselect ?sStatus Zaakceptowana\\npress ?Cli_Zapisz\\nclose")
# name|row of the list's symbols|version|the amount's box|how the correction is made|file name
foreach(przypadek IN ITEMS "pit4r|1|3|19|select ?List 1\\nkey ?List Ctrl+Insert|PIT4R"
                           "pit8ar|2|1|100|menu wersja 1|PIT8AR")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa wiersz wersja pole korekta plik)
  set(lista "okno|PONLISTA --aplikacja kadry 0|select ?sSymbol ${wiersz}\\ntype ?lRok 2026\\n")
  set(wspolne "1=525-249-86-34/0 6=/@CEL@ 7=/1 8=HYKOR SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ/0 16=Warszawa/0")
  string(REPLACE "@CEL@" "1" pierwsza "${wspolne}")
  string(REPLACE "@CEL@" "2" druga "${wspolne}")
  # The correction's box 178 is the accepted one's: only the amount was typed again.
  foreach(k 1000 1200)
    if(pole EQUAL 19)
      set(kwoty${k} "19=/${k} 100=/0")
    else()
      set(kwoty${k} "19=/0 100=/${k}")
    endif()
  endforeach()
  hyk_script_test(hyk_kadry_propozycje_${nazwa}
    RUNNER jpk_plik.sh
    ARGS @EXPECT@ @UNEXPECTED@ init
         "${lista}menu wersja ${wersja}\\nselect ?CurrentTab 2\\ntype ?p${pole} 1000\\ntype ?p178 5\\n${kadry_prop_akceptuj}"
         "${lista}${korekta}\\nselect ?CurrentTab 2\\nshow\\ntype ?p${pole} 1200\\nselect ?CurrentTab 1\\ntype ?PON:TrescUzasadnienia Zmiana kwoty\\npress ?PopupZalacznikButton\\npress ?Cli_Zapisz\\n${kadry_prop_akceptuj}"
         "${lista}select ?List 2\\npress ?ButtonExportToXML\\nanswer @DIR@/${plik}.xml\\nclose"
         "xml|@DIR@/${plik}.xml"
         "${kadry_prop_stan}"
    EXPECT "== xml ${plik}.xml ==" "poprawny XML: tak"
           "<CelZlozenia poz=\"P_6\">2</CelZlozenia>" "<PelnaNazwa>HYKOR SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ</PelnaNazwa>"
           "<REGON>146893016</REGON>" "<P_${pole}>1200</P_${pole}>" "<P_178>5</P_178>" "<P_13>Zmiana kwoty</P_13>"
           "boxy\t1\t1\t${pierwsza} ${kwoty1000} 178=/5 701=146893016/0"
           "boxy\t2\t1\t${druga} ${kwoty1200} 178=/5 701=146893016/0"
    UNEXPECTED "[E]" "[2861]" "hyk:" "poprawny XML: nie")
endforeach()
