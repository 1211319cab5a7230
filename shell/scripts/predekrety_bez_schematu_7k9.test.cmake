# VAT-7K (9) as VAT-7 (16) to (13): on an accepted declaration not posted, "Dodaj" of the
# pre-postings is open whatever the posting scheme, and the typed pre-posting is stored with nothing
# posted; "Księguj" opens only with a scheme chosen and pre-postings in the list, so with a scheme
# and no pre-posting it stays closed.
set(k9 "PON_GIDTyp = 7696 AND PON_Wersja = 9")
set(stan "SELECT 'zaksiegowana ' || PON_Zaksiegowano || ' predekrety ' || (SELECT COUNT(*) FROM HYK.Predekrety WHERE PDT_GIDTyp = PON_GIDTyp AND PDT_GIDNumer = PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDNumer = @ID@")
hyk_script_test(hyk_script_vat7k_9_predekret_bez_schematu
  EXPORT VAT_7
  ARGS --podnag @ID@ --request 2
  SCRIPT vat7_16_predekrety_bez_schematu.txt
  BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 1, PON_Zaksiegowano = 0, PON_SchematNumer = 0 WHERE ${k9}"
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${k9} AND PON_Status = 1 LIMIT 1"
  AFTER sql "${stan}"
  EXPECT "== Deklaracja VAT-7K (9) [VAT_7K_9] =="
         "?sSchemat droplist = <nieokreślony>"
         "== Predekret - dodawanie [PDTEDYCJA] =="
         "zaksiegowana 0 predekrety 1"
  UNEXPECTED "?Insert is disabled"
             "[E]")
hyk_script_test(hyk_script_vat7k_9_ksieguj_bez_predekretow
  EXPORT VAT_7
  ARGS --podnag @ID@ --request 2
  SCRIPT vat7_16_ksieguj_bez_predekretow.txt
  BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 1, PON_Zaksiegowano = 0, PON_SchematTyp = 432, PON_SchematFirma = 1, PON_SchematNumer = 99 WHERE ${k9}"
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${k9} AND PON_Status = 1 LIMIT 1"
  AFTER sql "${stan}"
  RC 1
  EXPECT "== Deklaracja VAT-7K (9) [VAT_7K_9] =="
         "?KsiegujButton is disabled"
         "zaksiegowana 0 predekrety 0")
# Posted, "Dodaj" and "Usuń" are closed whatever the scheme, and the pre-posting stays.
hyk_script_test(hyk_script_vat7k_9_predekret_zaksiegowanej
  EXPORT VAT_7
  ARGS --podnag @ID@ --request 2
  SCRIPT predekrety_zaksiegowana_7k9.txt
  BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 1, PON_Zaksiegowano = 1, PON_SchematTyp = 432, PON_SchematFirma = 1, PON_SchematNumer = 99 WHERE ${k9}"
      && sql "INSERT INTO HYK.Predekrety (PDT_GIDTyp, PDT_GIDNumer, PDT_GIDLp, PDT_Opis, PDT_Kwota, PDT_KontoDebet, PDT_KontoCredit) SELECT PON_GIDTyp, PON_GIDNumer, 1, 'VAT', 100, '222', '223' FROM HYK.PodNag WHERE ${k9}"
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${k9} AND PON_Status = 1 LIMIT 1"
  AFTER sql "${stan}"
  RC 1
  EXPECT "== Deklaracja VAT-7K (9) [VAT_7K_9] =="
         "?KsiegujButton button \"Księguj\" (disabled)"
         "?Insert button \"Dodaj\" (disabled)"
         "?Delete button \"Usuń\" (disabled)"
         "?Delete is disabled"
         "zaksiegowana 1 predekrety 1")
