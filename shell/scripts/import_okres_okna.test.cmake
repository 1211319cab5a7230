# A document whose register date (field 3) lies outside the period the register window shows
# when the import starts is imported as it stands and said by its row: with December 2026 shown,
# the purchase of 28.11.2026 is named, those of 10 and 30 December are not; with the fourth quarter
# shown, none is. The stored rows are read back by SQL.
foreach(przypadek "miesiac|type ?VATRok 2026\\ntype ?VATMiesiac 12" "kwartal|select ?MiesiacCzyKwartal 2\\ntype ?VATRok 2026\\ntype ?VATKwartal 4")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 okres)
  if(nazwa STREQUAL "miesiac")
    set(ostrzezenie EXPECT "Wiersz 2: dokument FV 52/11/2026 ma datę rejestru (BRV:SDATA_TR) 2026-11-28 spoza okresu okna rejestru (miesiąc 12.2026)")
    set(bez UNEXPECTED "Wiersz 1:" "Wiersz 3:")
  else()
    set(ostrzezenie EXPECT)
    set(bez UNEXPECTED "spoza okresu")
  endif()
  hyk_script_test(hyk_import_okres_okna_${nazwa}
    RUNNER jpk_plik.sh
    ARGS @EXPECT@ @UNEXPECTED@ init
         "import|${CMAKE_SOURCE_DIR}/shell/scripts/import_okres_okna.dane|${okres}"
         "sql|SELECT 'rejestr', TRN_DokumentObcy, TRN_VatRok * 100 + TRN_VatMiesiac FROM HYK.TraNag WHERE TRN_VatRejestr = 'ZAKUP' ORDER BY TRN_DokumentObcy"
    ${ostrzezenie}
           "Zaimportowano dokumentów: 3."
           "rejestr\tFV 51/12/2026\t202612"
           "rejestr\tFV 52/11/2026\t202611"
           "rejestr\tFV 53/12/2026\t202612"
    ${bez} "[E]")
endforeach()
