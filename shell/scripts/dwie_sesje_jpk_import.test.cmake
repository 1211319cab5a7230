# A sale imported while a JPK_V7M of its month waits between its "Przelicz" and its acceptance in
# another window: the register window's log names the draft, and the acceptance without a new
# computation asks ("rejestr VAT okresu 12/2026 zmienił się od przeliczenia"); answered "Nie", the
# file is computed again and accepted with the sale among its rows. (The sale: the sales record of
# shell/samples/vat_r.txt with 15/FS/IMP made 888/FS/DEC and 26/10/07 made 26/12/07.)
hyk_write_script(${CMAKE_BINARY_DIR}/dwie_sesje_jpk_import/b.txt
                 "type ?VATRok 2026\ntype ?VATMiesiac 12\npress ?ImportButton\nanswer ${CMAKE_SOURCE_DIR}/shell/scripts/dwie_sesje_jpk_import.dane\nclose\n")
hyk_script_test(hyk_dwie_sesje_jpk_import
  RUNNER dwie_sesje_uruchom.sh
  ARGS PONLISTAJPK
       ${hyk_dwie_sesje}_jpk_import_a.txt
       ${CMAKE_BINARY_DIR}/dwie_sesje_jpk_import/b.txt
       "SELECT 'plik ' || PON_Status || ', sprzedaz ' || (SELECT COUNT(DISTINCT PEL_PENId) FROM HYK.PodElemListy WHERE PEL_PONNumer = PON_GIDNumer AND PEL_POELp = 1004) || ', 888/FS/DEC ' || (SELECT COUNT(*) FROM HYK.PodElemListy WHERE PEL_PONNumer = PON_GIDNumer AND PEL_POELp = 1004 AND PEL_WartoscString = '888/FS/DEC') FROM HYK.PodNag WHERE PON_TypPodatku = 606 AND PON_Rok = 2026 AND PON_Miesiac = 12"
       @EXPECT@
       @UNEXPECTED@
  EXPECT "== session A"
         "? [30749] JPK_V7M/1/12/2026: rejestr VAT okresu 12/2026 zmienił się od przeliczenia: przelicz deklarację."
         "== session B"
         "[I] Zaimportowano: "
         "[W] Zmieniono rejestr VAT okresu 12/2026, z którego liczone są deklaracje w buforze: JPK_V7M nr 1 za 12/2026."
         "== stored =="
         "plik 1, sprzedaz 1, 888/FS/DEC 1"
  UNEXPECTED "[E]" "hyk:")
set_property(TEST hyk_dwie_sesje_jpk_import APPEND PROPERTY ENVIRONMENT "B_EXPORT=LISTAREJESTRVAT 0 0 0")
