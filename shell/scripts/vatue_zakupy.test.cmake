# Purchases whose tax the buyer accounts for (import_nalezny.dane: an intra-EU acquisition from
# MASCHDE, kind 11; a service bought from the Irish CLOUDIE, kind 21; one from outside the EU, kind
# 23), the first two marked for the EU summaries (bit 0x40), imported into a new company: both
# procedures of the VAT-UE computation list the acquisition (kind 2) and nothing of the services
# bought, and the VAT-UE (5) of October, computed and accepted in its window, writes the acquisition
# in part D and no supply: a purchase is never a supply or a service supplied.
hyk_script_test(hyk_vatue_zakupy_z_ue
  RUNNER jpk_plik.sh
  ARGS @EXPECT@ @UNEXPECTED@ init
       "import|${CMAKE_SOURCE_DIR}/shell/scripts/import_nalezny.dane"
       "sql|exec HYK.KsiObliczVatUE 2026, 10, 5, 0, 0, 0, 0"
       "sql|exec HYK.KsiObliczVatUE_2 2026, 10, 5, 0, 0, 0, 0"
       "okno|VAT_UE_5 --request 1 17|type ?PON:Rok 2026\\ntype ?PON:Miesiac 10\\npress ?PrzeliczButton\\nselect ?sStatus Zaakceptowana\\npress ?Cli_Zapisz"
       "sql|SELECT 'status', PON_Status FROM HYK.PodNag WHERE PON_GIDTyp = 7686"
       "eksport|vatue|SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7686"
  EXPECT "Zaimportowano dokumentów: 3."
         "Kraj\tNip\tWartosc\tTrojstronne\tKntNumer\tRodzaj"
         "DE\t811907980\t1000\t0\t"
         "Kraj\tNip\tWartosc\tTrojstronne\tKntNumer\tRodzaj\tKnaPierwotny\tKnaNumer\tAkronim"
         "DE\t811907980\t1000.00\t0\t"
         "status\t1"
         "== eksport vatue =="
         "zgodny ze schematem crd.gov.pl/wzor/2020/07/03/9690/: tak"
         "<Grupa2>"
         "<P_Na>DE</P_Na>"
         "<P_Nb>811907980</P_Nb>"
         "<P_Nc>1000</P_Nc>"
  UNEXPECTED "3456789KH" "<Grupa1>" "<Grupa3>" "[E]")
