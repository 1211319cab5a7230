# The README's own month (import_wnt.dane: an export outside the EU, an intra-EU supply to DE, an
# intra-EU acquisition and a domestic purchase) imported through the register window on a company
# with nothing else in its register, then its declarations computed: in the VAT-7 (20) of October
# the supply is box 21 and the export box 22 (1000.00 each, 2000.00 in box 40), both purchases'
# input VAT is deducted (boxes 45/46), and the acquisition's output VAT (boxes 23/24) stays 0 as
# the import warned, until an internal document brings it; the VAT-UE computation of the month
# gives the supply to the German buyer (kind 1, 1000) and the acquisition (kind 2, its net 100)
# and nothing of the export or the domestic purchase.
hyk_script_test(hyk_script_import_wnt_deklaracje
  EXPORT VAT7LISTA
  SCRIPT import_wnt_deklaracje.txt
  NEWDB init
  BEFORE --script "${CMAKE_SOURCE_DIR}/shell/scripts/import_wnt.txt" LISTAREJESTRVAT 0 0 0
  AFTER sql "exec HYK.KsiObliczVatUE 2026, 10, 5, 0, 0, 0, 0"
  EXPECT "> press ?PrzeliczButton"
         "?VAT7:Liczba_59 spin = 1000.00  \"22.\""
         "?VAT7:Liczba_125 spin = 0.00  \"23.\""
         "?VAT7:Liczba_126 spin = 0.00  \"24.\""
         "?VAT7:Liczba_123 spin = 1000.00  \"21.\""
         "?VAT7:Liczba_146 spin = 2000.00  \"40.\""
         "?VAT7:Liczba_51 spin = 200.00  \"45.\""
         "?VAT7:Liczba_52 spin = 46.00  \"46.\""
         "Kraj\tNip\tWartosc\tTrojstronne\tKntNumer\tRodzaj"
         "DE\t811907980\t1000\t0\t3\t1"
         "\t7251804372\t100\t0\t1\t2"
  UNEXPECTED "[8090]"
             "[E]"
             "7251804372\t200")
