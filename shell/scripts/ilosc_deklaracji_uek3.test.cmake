# "7. Ilość deklaracji" of a VAT-UEK (3): beside the count of the period's sheets (?IloscK) the data
# tab shows this correction's own sheets (?IloscKorekt) and the period's sheets they make up with
# the other corrections' (?lZalacznikow); the save stores them in item 6 (text and amount the own
# count, the count the period's). The sample's correction of the quarter (one sheet) is accepted
# first. The services list has the older form's columns.
hyk_script_test(hyk_script_ilosc_deklaracji_uek3
  EXPORT VAT_UEK_3 ARGS --request 1 14
  SCRIPT ilosc_deklaracji_uek3.txt
  BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDTyp = 7689 AND PON_Wersja = 4 AND PON_Rok = 2015"
  AFTER sql "SELECT 'pozycja 6: ' || group_concat(PON_Numer || ' ' || POE_Opis || ' ' || CAST(POE_KwotaL AS INTEGER) || ' ' || CAST(POE_KwotaM AS INTEGER), ', ') FROM (SELECT PON_Numer, POE_Opis, POE_KwotaL, POE_KwotaM FROM HYK.PodElem JOIN HYK.PodNag ON PON_GIDTyp = POE_GIDTyp AND PON_GIDNumer = POE_GIDNumer WHERE POE_GIDTyp = 7689 AND POE_GIDLp = 6 AND PON_Rok = 2015 ORDER BY PON_Numer)"
  EXPECT "> press ?PrzeliczButton"
         "?IloscK spin = 2 (read-only)"
         "?IloscKorekt spin = 1 (read-only)"
         "?lZalacznikow spin = 2 (read-only)"
         "?BrowseUslugiRO list"
         "Deklaracja | Kod kraju | Numer identyfikacyjny VAT klienta | Kwota transakcji w zł\n"
         "> press ?Cli_Zapisz"
         "pozycja 6: 1 1 1 1, 2 1 1 2"
  UNEXPECTED "[8331]" "[8450]" "[E]" "hyk:")
