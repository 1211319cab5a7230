# AFW documents in a register the window shows: October's VAT-7 (20) accepted with boxes 116 and
# 129 typed makes AFW-1 and AFW-2 in the configuration's RejestrAFW, which every company has, so
# the window's view of all sales registers holds them and its totals hold the VAT the return counts.
hyk_script_test(hyk_script_afw_rejestr
  EXPORT LISTAREJESTRVAT
  ARGS 0 0 0
  SCRIPT afw_rejestr_okno.txt
  BEFORE sql "update HYK.UstawieniaUzytkownika set USU_Wartosc = '1' where USU_Klucz = 'Grupa_konfiguracji' and USU_Nazwa = 'GenerujAFW'"
      && --script "${CMAKE_SOURCE_DIR}/shell/scripts/afw_rejestr.txt" VAT7LISTA
  AFTER sql "select 'afw ' || group_concat(TRN_VatRejestr || ' ' || TRN_VatRok || '/' || TRN_VatMiesiac, ', ') from HYK.TraNag where TRN_TrNTyp = 22"
  EXPECT "> select ?Rejestr <-S->"
         "?BrowseQueue list 7 rows"
         "| AFW | 31.10.2026 |"
         "AFW-1/10/2026"
         "AFW-2/10/2026"
         "totals:  |  |  |  |  |  |  |  |  |  |  |  | 45099.00 | 6209.77 | 51308.77 |"
         "afw AFW 2026/10, AFW 2026/10")
