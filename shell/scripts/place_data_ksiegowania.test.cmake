# The posting date of a payroll declaration (the accounting tab's "Data księgowania:", its calendar
# button and its date): typed, picked or cleared and saved, it is the stored PON_DataKsiegowania,
# and "Księguj" posts on it (the journal entry, the pre-postings and the header take that day).
# The sample's PIT-4 of September 2026, opened for a change.
set(hyk_place_data_wiersz "PON_GIDTyp = 6272 AND PON_TypPodatku = 3 AND PON_Rok = 2026 AND PON_Miesiac = 9")
set(hyk_place_data_id "SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${hyk_place_data_wiersz}")
set(hyk_place_data_po "SELECT 'data ksiegowania ' || PON_DataKsiegowania FROM HYK.PodNag WHERE PON_GIDNumer = @ID@")
# 15.12.2026 and 30.11.2026 as day numbers.
set(hyk_place_data_15_12 82532)
set(hyk_place_data_30_11 82517)
hyk_script_test(hyk_script_place_data_ksiegowania_wpisana
  EXPORT DEKLEDYCJA ARGS --podnag @ID@ --request 2
  SCRIPT place_data_ksiegowania_wpisana.txt
  ID_SQL "${hyk_place_data_id}"
  AFTER sql "${hyk_place_data_po}"
  EXPECT "> show"
         "?ChkDataKsiegowania check \"Data księgowania:\" [x]"
         "?TxtDataKsiegowania entry = 30.09.2026"
         "> press ?Cli_Zapisz"
         "data ksiegowania ${hyk_place_data_15_12}"
  UNEXPECTED "?TxtDataKsiegowania entry = 30.09.2026 (disabled)" "[E]" "hyk:")
hyk_script_test(hyk_script_place_data_ksiegowania_kalendarz
  EXPORT DEKLEDYCJA ARGS --podnag @ID@ --request 2
  SCRIPT place_data_ksiegowania_kalendarz.txt
  ID_SQL "${hyk_place_data_id}"
  AFTER sql "${hyk_place_data_po}"
  EXPECT "> answer 2026-11-30"
         "?TxtDataKsiegowania entry = 30.11.2026"
         "data ksiegowania ${hyk_place_data_30_11}"
  UNEXPECTED "[E]" "hyk:")
hyk_script_test(hyk_script_place_data_ksiegowania_bez_daty
  EXPORT DEKLEDYCJA ARGS --podnag @ID@ --request 2
  SCRIPT place_data_ksiegowania_bez_daty.txt
  ID_SQL "${hyk_place_data_id}"
  BEFORE sql "UPDATE HYK.PodNag SET PON_DataKsiegowania = ${hyk_place_data_15_12} WHERE ${hyk_place_data_wiersz}"
  AFTER sql "${hyk_place_data_po}"
  EXPECT "?ChkDataKsiegowania check \"Data księgowania:\" [x]"
         "?TxtDataKsiegowania entry = 15.12.2026"
         "> set ?ChkDataKsiegowania off"
         "data ksiegowania 0"
  UNEXPECTED "[E]" "hyk:")
# Posted on the typed date: the journal entry of that day and year, its pre-posting and the header.
hyk_script_test(hyk_script_place_data_ksiegowania_ksieguj
  EXPORT DEKLEDYCJA ARGS --podnag @ID@ --request 2
  SCRIPT place_data_ksiegowania_ksieguj.txt
  ID_SQL "${hyk_place_data_id}"
  BEFORE sql "UPDATE HYK.PodNag SET PON_SchematTyp = 432, PON_SchematFirma = 1, PON_SchematNumer = 1, PON_Dziennik = 'VAT', PON_DataKsiegowania = 0 WHERE ${hyk_place_data_wiersz}"
      && sql "INSERT INTO HYK.Predekrety (PDT_GIDTyp, PDT_GIDNumer, PDT_GIDLp, PDT_Opis, PDT_Kwota, PDT_KontoDebet, PDT_KontoCredit) SELECT 6272, PON_GIDNumer, 1, 'PIT-4', 100, '222', '223' FROM HYK.PodNag WHERE ${hyk_place_data_wiersz}"
  AFTER sql "SELECT 'zapis ' || DZK_Data || ' ' || substr(DZK_Identyfikator, 1, 9) || ', predekret ' || (SELECT PDT_DataKsiegowania FROM HYK.Predekrety WHERE PDT_GIDTyp = 6272 AND PDT_GIDNumer = PON_GIDNumer) || ', deklaracja ' || PON_Zaksiegowano || ' ' || PON_DataKsiegowania FROM HYK.Dziennik JOIN HYK.Zrodla ON ZRO_DTNumer = DZK_GIDNumer JOIN HYK.PodNag ON PON_GIDNumer = ZRO_TrnNumer AND PON_GIDTyp = ZRO_TrnTyp WHERE PON_GIDNumer = @ID@"
  EXPECT "> press ?Ksieguj:Button"
         "?ChkDataKsiegowania check \"Data księgowania:\" [x] (disabled)"
         "?TxtDataKsiegowania entry = 15.12.2026 (disabled)"
         "zapis ${hyk_place_data_15_12} VAT/2026/, predekret ${hyk_place_data_15_12}, deklaracja 1 ${hyk_place_data_15_12}"
  UNEXPECTED "[2861]" "[E]" "hyk:")
# Who may not set it: a view, a posted declaration, one marked not to be posted, an operator
# without the right, a window whose saving the user locked. Each case: name|request|set-up of the
# row|the operator's right|script.
foreach(przypadek IN ITEMS "podglad|6|PON_Zaksiegowano = 0|1|stan" "zaksiegowana|2|PON_Zaksiegowano = 1|1|stan"
                           "nie_ksieguj|2|PON_NieKsiegowac = 1|1|stan" "bez_prawa|2|PON_Zaksiegowano = 0|0|stan"
                           "blokada|2|PON_Zaksiegowano = 0|1|blokada")
  hyk_case("${przypadek}" nazwa zadanie ustawienie prawo skrypt)
  hyk_script_test(hyk_script_place_data_ksiegowania_${nazwa}
    EXPORT DEKLEDYCJA ARGS --podnag @ID@ --request ${zadanie}
    SCRIPT place_data_ksiegowania_${skrypt}.txt
    ID_SQL "${hyk_place_data_id}"
    BEFORE sql "UPDATE HYK.PodNag SET ${ustawienie}, PON_DataKsiegowania = ${hyk_place_data_30_11} WHERE ${hyk_place_data_wiersz}"
        && sql "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = '${prawo}' WHERE USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = 'DataKsiegowaniaDokumentu'"
    EXPECT "?ChkDataKsiegowania check \"Data księgowania:\" [x] (disabled)"
           "?BtnDataKsiegowania button \"...\" (disabled)"
           "?TxtDataKsiegowania entry = 30.11.2026 (disabled)"
    UNEXPECTED "[E]" "hyk:")
endforeach()
