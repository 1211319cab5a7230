# Cancelling an approved VAT-ZD (2) notification without correction documents: the status is
# written at once and "Zatwierdził" shows no approver any more (the header keeps the stored one).
hyk_script_test(hyk_script_vatzd_anulowana
  EXPORT VAT7LISTA_NOWA_VAT7KOR
  SCRIPT vatzd_anulowana.txt
  BEFORE sql "UPDATE HYK.OpeKarty SET OPE_Ident = 'ZATWIERDZAJACY' WHERE OPE_GIDNumer = (SELECT MIN(OPE_GIDNumer) FROM HYK.OpeKarty)"
      && sql "UPDATE HYK.PodNag SET PON_Status = 2, PON_OpeZatNumer = (SELECT MIN(OPE_GIDNumer) FROM HYK.OpeKarty) WHERE PON_GIDTyp = 7714 AND PON_Rok = 2026 AND PON_Miesiac = 11"
  AFTER sql "SELECT 'status ' || PON_Status || ', zatwierdzil ' || (PON_OpeZatNumer = (SELECT MIN(OPE_GIDNumer) FROM HYK.OpeKarty)) FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Rok = 2026 AND PON_Miesiac = 11"
  EXPECT "?sZatwierdzil entry = ZATWIERDZAJACY"
         "> select ?sStatus Anulowana"
         "?sZatwierdzil entry =  (read-only)"
         "?sStatus droplist = Anulowana"
         "== Deklaracje [VAT7Lista_Nowa_VAT7Kor] =="
         "status 3, zatwierdzil 1"
  UNEXPECTED "[2862]"
             "[8090]"
             "[E]")
