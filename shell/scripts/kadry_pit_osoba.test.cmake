# A natural person's PIT-4R (3) and PIT-8AR (1): the company card gives the person as "Nazwisko,
# Imię" in FRM_Nazwa with a birth date and no REGON; a new declaration proposes box 7 "2", the
# surname (702), the first of the first names (703) and the birth date (704) from the card, as the
# VAT forms and the JPK take them. Typed only its amount, it is accepted and its file, read back,
# names the person in OsobaFizyczna.
set(kadry_osoba_karta "sql|UPDATE HYK.Firma SET FRM_RodzajPodatnika = 2, FRM_Nazwa = 'Kowalski, Jan Piotr', FRM_DataUrodzenia = '1985-03-14', FRM_Regon = '' WHERE FRM_Pozycja = 1")
set(kadry_osoba_stan "sql|SELECT 'osoba', PON_Status, (SELECT group_concat(printf('%d=%s/%d', POE_GIDLp, trim(POE_Opis), POE_KwotaL), ' ') FROM HYK.PodElem WHERE POE_GIDNumer = PON_GIDNumer AND POE_GIDLp IN (7, 702, 703)) FROM HYK.PodNag WHERE PON_TypPodatku IN (207, 209)")
# name|row of the list's symbols|version|the amount's box|file name
foreach(przypadek IN ITEMS "pit4r|1|3|19|PIT4R" "pit8ar|2|1|100|PIT8AR")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa wiersz wersja pole plik)
  set(lista "okno|PONLISTA --aplikacja kadry 0|select ?sSymbol ${wiersz}\\ntype ?lRok 2026\\n")
  hyk_script_test(hyk_kadry_osoba_${nazwa}
    RUNNER jpk_plik.sh
    ARGS @EXPECT@ @UNEXPECTED@ init
         "${kadry_osoba_karta}"
         "${lista}menu wersja ${wersja}\\nselect ?CurrentTab 2\\ntype ?p${pole} 1000\\nselect ?CurrentTab 1\\nselect ?sStatus Zaakceptowana\\npress ?Cli_Zapisz\\nclose"
         "${lista}select ?List 1\\npress ?ButtonExportToXML\\nanswer @DIR@/${plik}.xml\\nclose"
         "xml|@DIR@/${plik}.xml"
         "${kadry_osoba_stan}"
    EXPECT "== xml ${plik}.xml ==" "poprawny XML: tak"
           "<OsobaFizyczna>" "<NIP>5252498634</NIP>" "<ImiePierwsze>Jan</ImiePierwsze>" "<Nazwisko>Kowalski</Nazwisko>"
           "<DataUrodzenia>1985-03-14</DataUrodzenia>" "</OsobaFizyczna>" "<P_${pole}>1000</P_${pole}>"
           "osoba\t1\t7=/2 702=Kowalski/0 703=Jan/0"
    UNEXPECTED "[E]" "[2861]" "hyk:" "poprawny XML: nie" "<OsobaNiefizyczna>" "<REGON>" "Jan Piotr</ImiePierwsze>")
endforeach()
