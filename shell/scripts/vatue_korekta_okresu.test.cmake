# An intra-EU supply of October (import_wdt_pazdziernik.dane: 6000.00 to KUNDEAG, DE811907980) and
# its correction invoice of December (-1000.00), imported after October's VAT-UE (5) was accepted.
# Dated in its own month (import_wdt_korekta_grudzien.dane: field 3 = 26/12/10) and naming the
# supply in field 7, it is October's in the EU summaries: October's VAT-UEK (5) has the supply
# before (6000) and after (5000) and is accepted without a question, and December's VAT-UE
# computation holds nothing of it. Naming no document (import_wdt_korekta_bez_wskazania.dane:
# field 7 blank) the import says so by its line and the correction stays in its own month for the
# summaries too: October's VAT-UEK corrects nothing and December's VAT-UE has a negative supply;
# accepting either asks first ("Nie" keeps it in "Bufor", "Tak" accepts it). Dated in the supply's
# period (import_wdt_korekta_pazdziernik.dane: field 3 = the supply's VAT date 26/10/08, field 4 its
# own date), it is October's for the return too, and its VAT-UEK is the same.
set(hyk_ue_nowa "type ?PON:Rok 2026\\ntype ?PON:Miesiac")
set(hyk_ue_status "SELECT 'status', CASE PON_GIDTyp WHEN 7686 THEN 'VAT-UE' ELSE 'VAT-UEK' END, PON_Miesiac, PON_Status FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689) ORDER BY PON_GIDTyp, PON_Miesiac, PON_GIDNumer")
set(hyk_ue_pozycje "SELECT 'pozycja', POE_GIDLp, POE_Nazwa, POE_Opis, printf('%.2f', POE_KwotaL) FROM HYK.PodElem WHERE POE_GIDTyp = 7689 AND POE_GIDLp BETWEEN 1000 AND 15999 ORDER BY POE_GIDLp")
set(hyk_ue_pazdziernik
    "import|${CMAKE_SOURCE_DIR}/shell/scripts/import_wdt_pazdziernik.dane"
    "okno|VAT_UE_5 --request 1 17|${hyk_ue_nowa} 10\\npress ?PrzeliczButton\\nselect ?sStatus Zaakceptowana\\npress ?Cli_Zapisz")
set(hyk_ue_pytanie_uek "? [30468] Korekta informacji VAT-UEK nie koryguje żadnej pozycji")
set(hyk_ue_pytanie_ue "? [30468] Informacja VAT-UE ma pozycje z ujemną kwotą: DE811907980 KUNDEAG (-1000.00).")
hyk_script_test(hyk_vatue_korekta_w_swoim_miesiacu
  RUNNER jpk_plik.sh
  ARGS @EXPECT@ @UNEXPECTED@ init
       ${hyk_ue_pazdziernik}
       "import|${CMAKE_SOURCE_DIR}/shell/scripts/import_wdt_korekta_grudzien.dane"
       "okno|VAT_UEK_5 --request 1 18|${hyk_ue_nowa} 10\\npress ?PrzeliczButton\\nselect ?sStatus Zaakceptowana\\npress ?Cli_Zapisz"
       "sql|exec HYK.KsiObliczVatUE_2 2026, 12, 5, 0, 0, 0, 0"
       "sql|${hyk_ue_status}"
       "sql|${hyk_ue_pozycje}"
  EXPECT "== okno VAT_UEK_5"
         "Kraj\tNip\tWartosc\tTrojstronne\tKntNumer\tRodzaj\tKnaPierwotny\tKnaNumer\tAkronim"
         "status\tVAT-UE\t10\t1"
         "status\tVAT-UEK\t10\t1"
         "DE\t811907980\t6000.00"
         "DE\t811907980\t5000.00"
  UNEXPECTED "[E]" "? [30468]" "-1000.00" "SKOREKTA_DO")
foreach(przypadek IN ITEMS "nie|Nie|0" "tak|Tak|1")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa odpowiedz status)
  hyk_script_test(hyk_vatue_korekta_bez_wskazania_${nazwa}
    RUNNER jpk_plik.sh
    ARGS @EXPECT@ @UNEXPECTED@ init
         ${hyk_ue_pazdziernik}
         "import|${CMAKE_SOURCE_DIR}/shell/scripts/import_wdt_korekta_bez_wskazania.dane"
         "okno|VAT_UEK_5 --request 1 18|${hyk_ue_nowa} 10\\npress ?PrzeliczButton\\nselect ?sStatus Zaakceptowana\\nanswer ${odpowiedz}\\npress ?Cli_Zapisz"
         "okno|VAT_UE_5 --request 1 17|${hyk_ue_nowa} 12\\npress ?PrzeliczButton\\nselect ?sStatus Zaakceptowana\\nanswer ${odpowiedz}\\npress ?Cli_Zapisz"
         "sql|${hyk_ue_status}"
    EXPECT "[W] Wiersz 1: korekta 43/FS/UE nie wskazuje korygowanego dokumentu (pole BRV:SKOREKTA_DO jest puste); informacje podsumowujące (VAT-UE, VAT-UEK) ujmą ją w okresie jej daty VAT, nie w okresie korygowanej transakcji."
           "== okno VAT_UEK_5"
           "> select ?sStatus Zaakceptowana"
           "${hyk_ue_pytanie_uek}"
           "== okno VAT_UE_5"
           "> select ?sStatus Zaakceptowana"
           "${hyk_ue_pytanie_ue}"
           "status\tVAT-UE\t10\t1"
           "status\tVAT-UE\t12\t${status}"
           "status\tVAT-UEK\t10\t${status}"
    UNEXPECTED "[E]")
endforeach()
hyk_script_test(hyk_vatue_korekta_w_okresie_dostawy
  RUNNER jpk_plik.sh
  ARGS @EXPECT@ @UNEXPECTED@ init
       ${hyk_ue_pazdziernik}
       "import|${CMAKE_SOURCE_DIR}/shell/scripts/import_wdt_korekta_pazdziernik.dane"
       "okno|VAT_UEK_5 --request 1 18|${hyk_ue_nowa} 10\\npress ?PrzeliczButton\\nselect ?sStatus Zaakceptowana\\npress ?Cli_Zapisz"
       "sql|${hyk_ue_status}"
       "sql|${hyk_ue_pozycje}"
  EXPECT "status\tVAT-UE\t10\t1"
         "status\tVAT-UEK\t10\t1"
         "DE\t811907980\t6000.00"
         "DE\t811907980\t5000.00"
  UNEXPECTED "[E]" "? [30468]")
