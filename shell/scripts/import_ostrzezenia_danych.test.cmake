# What an imported row holds that may be right but usually is a slip is imported as it stands and
# said by its row: a purchase received (field 3, 20.12.2026) before it was issued (field 4,
# 03.01.2027), a line whose net and VAT have opposite signs. The stored rows are read back by SQL,
# and "Walidacja" of the month's JPK_V7M names the purchase whose DataZakupu follows its DataWplywu.
hyk_script_test(hyk_import_ostrzezenia_danych
  RUNNER jpk_plik.sh
  ARGS @EXPECT@ @UNEXPECTED@ init
       "import|${CMAKE_SOURCE_DIR}/shell/scripts/import_ostrzezenia_danych.dane"
       "sql|SELECT 'rejestr', TRN_DokumentObcy, date(julianday('1800-12-28') + TRN_Data3), TRN_VatRok * 100 + TRN_VatMiesiac FROM HYK.TraNag WHERE TRN_VatRejestr = 'ZAKUP' ORDER BY TRN_DokumentObcy"
       "jpk|2026|12|JPK_V7M wersja 1"
       "walidacja|SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_DPNID = 606"
  EXPECT "Wiersz 1: zakup FV 40/01/2027 otrzymano (BRV:SDATA_TR 2026-12-20) przed jego wystawieniem (BRV:SDATA_WYST 2027-01-03)"
         "Wiersz 2: dokument FV 41/12/2026, BRV:NNETTO_1: netto "
         " mają przeciwne znaki"
         "Zaimportowano dokumentów: 2."
         "rejestr\tFV 40/01/2027\t2027-01-03\t202612"
         "rejestr\tFV 41/12/2026\t2026-12-08\t202612"
         "== walidacja =="
         "Sprawdzenie kolejności dat na dokumentach zakupu"
         "ma datę zakupu (DataZakupu) 2027-01-03 późniejszą niż data wpływu (DataWplywu) 2026-12-20"
  UNEXPECTED "Wiersz 2: zakup")
