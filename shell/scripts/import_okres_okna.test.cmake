# A document whose register date (field 3) lies outside the period the register window shows
# when the import starts is imported as it stands and said once at the import's end, counted, the
# first five named by their rows: with December 2026 shown, the purchase of 28.11.2026 is named,
# those of 10 and 30 December are not; a whole November file in December's window gives one warning
# for its seven documents, not seven; with the fourth quarter shown, none is. The stored rows are
# read back by SQL.
set(_okno_miesiac "type ?VATRok 2026\\ntype ?VATMiesiac 12")
foreach(nazwa miesiac kwartal listopad)
  set(plik import_okres_okna.dane)
  set(rejestr "rejestr\tFV 51/12/2026\t202612" "rejestr\tFV 52/11/2026\t202611" "rejestr\tFV 53/12/2026\t202612")
  set(zaimportowane 3)
  set(okres "${_okno_miesiac}")
  if(nazwa STREQUAL "miesiac")
    set(ostrzezenie EXPECT "Dokumentów z datą rejestru (BRV:SDATA_TR) spoza okresu okna rejestru (miesiąc 12.2026): 1 (wiersz 2 FV 52/11/2026 z 2026-11-28); sprawdź, czy należą do tego pliku.")
    set(bez UNEXPECTED "wiersz 1 " "wiersz 3 ")
  elseif(nazwa STREQUAL "listopad")
    set(plik import_okres_okna_listopad.dane)
    set(rejestr "rejestr\tFV 61/11/2026\t202611" "rejestr\tFV 67/11/2026\t202611")
    set(zaimportowane 7)
    set(ostrzezenie EXPECT "spoza okresu okna rejestru (miesiąc 12.2026): 7 (pierwsze: wiersz 1 FV 61/11/2026 z 2026-11-28, wiersz 2 FV 62/11/2026 z 2026-11-28, wiersz 3 FV 63/11/2026 z 2026-11-28, wiersz 4 FV 64/11/2026 z 2026-11-28, wiersz 5 FV 65/11/2026 z 2026-11-28); sprawdź")
    set(bez UNEXPECTED "wiersz 6 " "Wiersz 2: dokument")
  else()
    set(okres "select ?MiesiacCzyKwartal 2\\ntype ?VATRok 2026\\ntype ?VATKwartal 4")
    set(ostrzezenie EXPECT)
    set(bez UNEXPECTED "spoza okresu")
  endif()
  hyk_script_test(hyk_import_okres_okna_${nazwa}
    RUNNER jpk_plik.sh
    ARGS @EXPECT@ @UNEXPECTED@ init
         "import|${CMAKE_SOURCE_DIR}/shell/scripts/${plik}|${okres}"
         "sql|SELECT 'rejestr', TRN_DokumentObcy, TRN_VatRok * 100 + TRN_VatMiesiac FROM HYK.TraNag WHERE TRN_VatRejestr = 'ZAKUP' ORDER BY TRN_DokumentObcy"
    EXPECT "Zaimportowano dokumentów: ${zaimportowane}."
    ${ostrzezenie}
    EXPECT ${rejestr}
    ${bez} "[E]")
endforeach()
