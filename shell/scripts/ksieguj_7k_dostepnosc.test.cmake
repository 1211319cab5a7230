# On an accepted VAT-7K (14) that is not posted, the window's refresh opens "Księguj" only with a
# journal chosen and pre-postings in the list: with the journal and no pre-posting the button is
# disabled and nothing is posted; with a pre-posting too the declaration is posted.
set(k14 "PON_GIDTyp = 7696 AND PON_Wersja = 14 AND PON_Status = 0")
set(predekret "INSERT INTO HYK.Predekrety (PDT_GIDTyp, PDT_GIDNumer, PDT_GIDLp, PDT_Opis, PDT_Kwota, PDT_KontoDebet, PDT_KontoCredit) SELECT PON_GIDTyp, PON_GIDNumer, 1, 'VAT', 100, '222', '223' FROM HYK.PodNag WHERE")
set(ksiegowanie "SELECT 'zaksiegowana ' || PON_Zaksiegowano FROM HYK.PodNag WHERE PON_GIDNumer = @ID@")
hyk_script_test(hyk_script_ksieguj_7k14_bez_predekretow
  EXPORT VAT_7
  ARGS --podnag @ID@ --request 2
  SCRIPT ksieguj_7k_dostepnosc.txt
  BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 1, PON_Dziennik = 'VAT' WHERE ${k14}"
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Wersja = 14 AND PON_Status = 1"
  AFTER sql "${ksiegowanie}"
  RC 1
  EXPECT "== Deklaracja VAT-7K (14) [VAT_7K_14] =="
         "> set ?BRW7::TotalWorking off"
         "?KsiegujButton is disabled"
         "zaksiegowana 0"
  UNEXPECTED "[2861]")
hyk_script_test(hyk_script_ksieguj_7k14_z_predekretem
  EXPORT VAT_7
  ARGS --podnag @ID@ --request 2
  SCRIPT ksieguj_7k_dostepnosc.txt
  BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 1, PON_Dziennik = 'VAT' WHERE ${k14}"
      && sql "${predekret} PON_GIDTyp = 7696 AND PON_Wersja = 14 AND PON_Status = 1"
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Wersja = 14 AND PON_Status = 1"
  AFTER sql "${ksiegowanie}"
  EXPECT "== Deklaracja VAT-7K (14) [VAT_7K_14] =="
         "> press ?KsiegujButton"
         "zaksiegowana 1"
  UNEXPECTED "[2861]"
             "is disabled")
