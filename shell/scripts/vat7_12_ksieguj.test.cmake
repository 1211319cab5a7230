# "Księguj" on an accepted VAT-7 (12) with a scheme and a pre-posting posts the declaration: the
# header is read again (stored posted), the posting controls close and the result posting opens;
# the journal's accounting identifier shows beside "Id. księgowy:" while the configuration shows
# such identifiers, and the prompt and the field are hidden when it does not. Each case:
# identifiers|expected|unexpected.
set(hyk_ksieguj_7_12_przed
    "UPDATE HYK.PodNag SET PON_Status = 1, PON_SchematTyp = 432, PON_SchematFirma = 1, PON_SchematNumer = 1, PON_Dziennik = 'VAT' WHERE PON_GIDNumer = 9072")
set(hyk_ksieguj_7_12_predekret
    "INSERT INTO HYK.Predekrety (PDT_GIDTyp, PDT_GIDNumer, PDT_GIDLp, PDT_Opis, PDT_Kwota, PDT_KontoDebet, PDT_KontoCredit) VALUES (2768, 9072, 1, 'VAT', 100, '222', '223')")
foreach(przypadek IN ITEMS "1|?DZKIdentyfikator entry = VAT/|?KsiegujButton is disabled"
                           "0|?List list 1 rows|?DZKIdentyfikator")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 identyfikatory)
  list(GET p 1 oczekiwany)
  list(GET p 2 nieoczekiwany)
  hyk_script_test(hyk_script_vat7_12_ksieguj_${identyfikatory}
    EXPORT VAT_7_12
    SCRIPT vat7_12_ksieguj.txt
    ARGS --podnag 9072 --request 2 2012 12
    BEFORE sql "${hyk_ksieguj_7_12_przed}" && sql "${hyk_ksieguj_7_12_predekret}"
        && sql "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = '${identyfikatory}' WHERE USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = 'IdentyfikatoryKsiegowe'"
    AFTER sql "SELECT 'zaksiegowana ' || PON_Zaksiegowano || ' schemat ' || PON_SchematNumer FROM HYK.PodNag WHERE PON_GIDNumer = 9072"
    EXPECT "> press ?KsiegujButton"
           "${oczekiwany}"
           "?sSchemat droplist = VAT-7 rozliczenie (<nieokreślony> | VAT-7 rozliczenie) (disabled)"
           "?KsiegujButton button \"Księguj\" (disabled)"
           "ribbon Ogólne: ~R_Dekretuj.ico\n"
           "zaksiegowana 1 schemat 1"
    UNEXPECTED "${nieoczekiwany}" "[E]" "hyk:")
endforeach()
