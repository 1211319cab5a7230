# A declaration in "Bufor" computed before its month's register changed is never accepted with the
# old figures without a word: its acceptance without "Przelicz" asks ("rejestr VAT okresu ...
# zmienił się od przeliczenia: przelicz deklarację"), and answered "Nie" it stays in "Bufor".
# A table of kinds (each made, computed and saved in its list) by changes of October 2026: an
# intra-EU supply imported through the register window (line 4 of import_wnt.dane: 22/FS/WDT,
# 1000.00; its log names the drafts of the month),
# a line's amount changed and a document's header deleted by another program.
set(hyk_apzr_dir ${CMAKE_BINARY_DIR}/akceptacja_po_zmianie_rejestru)
hyk_write_script(${hyk_apzr_dir}/jpk_v7m.txt "type ?lRok 2026\ntype ?lMiesiac 10\nmenu JPK_V7M wersja 1\npress ?PrzeliczButton\npress ?Cli_Zapisz\nclose\n")
hyk_write_script(${hyk_apzr_dir}/jpk_v7k.txt "select ?sSymbol JPK_V7M(K)\ntype ?lRok 2026\ntype ?lMiesiac 10\nmenu JPK_V7K wersja 1\npress ?PrzeliczButton\npress ?Cli_Zapisz\nclose\n")
hyk_write_script(${hyk_apzr_dir}/vat7.txt "select ?sTypDeklaracji VAT-7\nmenu VAT720\ntype ?PON:Miesiac 10\ntype ?PON:Rok 2026\npress ?PrzeliczButton\npress ?Cli_Zapisz\nclose\n")
hyk_write_script(${hyk_apzr_dir}/vat7k.txt "select ?sTypDeklaracji VAT-7K\nmenu VAT7K14\ntype ?PON:Miesiac 4\ntype ?PON:Rok 2026\npress ?PrzeliczButton\npress ?Cli_Zapisz\nclose\n")
hyk_write_script(${hyk_apzr_dir}/vatue.txt "select ?CurrentTab 2\nmenu VATUE_5\ntype ?PON:Rok 2026\ntype ?PON:Miesiac 10\npress ?PrzeliczButton\npress ?Cli_Zapisz\nclose\n")
hyk_write_script(${hyk_apzr_dir}/vat27.txt "select ?CurrentTab 2\nselect ?sVAT27OpcjeGrupowania 2\nmenu VAT27_2\ntype ?PON:Rok 2026\ntype ?PON:Miesiac 10\npress ?PrzeliczButton\npress ?Cli_Zapisz\nclose\n")
hyk_write_script(${hyk_apzr_dir}/nie.txt "select ?sStatus Zaakceptowana\nanswer Nie\nclose\n")
set(hyk_apzr_linia "UPDATE HYK.TraVat SET TRV_NettoR = TRV_NettoR + 100 WHERE rowid = (SELECT min(rowid) FROM HYK.TraVat WHERE TRV_DeklRok = 2026 AND TRV_DeklMiesiac = 10)")
set(hyk_apzr_usuniety "DELETE FROM HYK.TraNag WHERE TRN_GIDNumer = (SELECT min(TRV_GIDNumer) FROM HYK.TraVat WHERE TRV_DeklRok = 2026 AND TRV_DeklMiesiac = 10)")
# kind | list | new declaration | tax kind | window | the question's subject and period | the draft
# as the import names it
foreach(rodzaj IN ITEMS "jpk_v7m|PONLISTAJPK 0|jpk_v7m|606|PONEDYCJA --podnag @ID@ --request 2|JPK_V7M/1/10/2026: rejestr VAT okresu 10/2026|JPK_V7M nr 1 za 10/2026"
                        "jpk_v7k|PONLISTAJPK 0|jpk_v7k|606|PONEDYCJA --podnag @ID@ --request 2|JPK_V7K/1/10/2026: rejestr VAT okresu 10/2026|JPK_V7K nr 1 za 10/2026"
                        "vat7|VAT7LISTA|vat7|1|VAT_7 --podnag @ID@ --request 2|VAT-7 nr 1: rejestr VAT okresu 10/2026|VAT-7 nr 1 za 10/2026"
                        "vat7k|VAT7LISTA|vat7k|15|VAT_7 --podnag @ID@ --request 2|VAT-7K nr 1: rejestr VAT okresu kwartał 4/2026|VAT-7K nr 1 za kwartał 4/2026"
                        "vatue|VAT7LISTA|vatue|17|VAT_7 --podnag @ID@ --request 2|VAT-UE nr 1: rejestr VAT okresu 10/2026|VAT-UE nr 1 za 10/2026"
                        "vat27|VAT7LISTA|vat27|26|VAT_7 --podnag @ID@ --request 2|VAT-27 nr 1: rejestr VAT okresu 10/2026|VAT-27 nr 1 za 10/2026")
  hyk_case("${rodzaj}" nazwa lista skrypt typ okno pytanie szkic)
  # change | the register window's or the other program's step | what its log says
  foreach(zmiana IN ITEMS "import|import:${CMAKE_SOURCE_DIR}/shell/scripts/import_wnt.dane@4|Zaimportowano: FS-22/10/2026/WDT"
                          "linia|sql:${hyk_apzr_linia}|== acceptance"
                          "usuniety|sql:${hyk_apzr_usuniety}|== acceptance")
    hyk_case("${zmiana}" zn krok slad)
    if(zn STREQUAL "import")
      list(APPEND slad "[W] Zmieniono rejestr VAT okresu 10/2026, z którego liczone są deklaracje w buforze: " "${szkic}")
    endif()
    hyk_script_test(hyk_akceptacja_po_zmianie_rejestru_${nazwa}_${zn}
      RUNNER akceptacja_po_zmianie_rejestru.sh
      ARGS "${lista}" ${hyk_apzr_dir}/${skrypt}.txt ${typ} "${krok}" "${okno}" ${hyk_apzr_dir}/nie.txt
           "SELECT 'status ' || PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = @ID@"
           @EXPECT@
           @UNEXPECTED@
      EXPECT "== register changed" "${slad}"
             "? [30749] ${pytanie} zmienił się od przeliczenia: przelicz deklarację."
             "== stored ==" "status 0"
      UNEXPECTED "[E]" "hyk:")
  endforeach()
endforeach()

# The export of such a draft by name (its file written before any acceptance) asks the same
# question; answered "Nie" it writes no file and fails.
hyk_write_script(${hyk_apzr_dir}/eksport_nie.txt "answer Nie\n")
foreach(rodzaj IN ITEMS "jpk_v7m|PONLISTAJPK 0|jpk_v7m|606|JPKGeneracjaXML @ID@ 0 ${hyk_apzr_dir}/szkic.xml|JPK_V7M nr 1: rejestr VAT okresu 10/2026|[30415] Błąd eksportu: Rejestr VAT okresu zmienił się od przeliczenia pliku: przelicz go. Plik nie został zapisany."
                        "vat7|VAT7LISTA|vat7|1|EKSPORTXMLVAT7 @ID@ 1|VAT-7 nr 1: rejestr VAT okresu 10/2026|nie wygenerowano pliku xml")
  hyk_case("${rodzaj}" nazwa lista skrypt typ okno pytanie odmowa)
  hyk_script_test(hyk_eksport_szkicu_po_zmianie_rejestru_${nazwa}
    RUNNER akceptacja_po_zmianie_rejestru.sh
    ARGS "${lista}" ${hyk_apzr_dir}/${skrypt}.txt ${typ} "sql:${hyk_apzr_linia}" "${okno}" ${hyk_apzr_dir}/eksport_nie.txt
         "SELECT 'status ' || PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = @ID@"
         @EXPECT@
         @UNEXPECTED@
    EXPECT "? [30749] ${pytanie} zmienił się od przeliczenia: przelicz deklarację." "${odmowa}"
           "== stored ==" "status 0"
    UNEXPECTED "[E]" "result: 0")
endforeach()
