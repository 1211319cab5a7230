# The register list's totals (net, VAT, gross of the whole filter) stand under the amount columns
# while the totals switch is on: switched off, the list has no totals, September's among them;
# on again, October's. With list totals banned by the host the switch is off and greyed and no
# total is shown.
hyk_script_test(hyk_script_rejestrvat_sumy
  EXPORT LISTAREJESTRVAT
  SCRIPT rejestrvat_sumy.txt
  ARGS 0 0 0
  EXPECT "> type ?VATMiesiac 9"
         "| 640.00 | 147.20 | 787.20 |"
         "> press ?bSumowanie"
         "| FZ-9/10/2026 | RE-2026-10-4410 | MUELLER | Stuttgart | 9850.00 | 2265.50 | 12115.50 |"
         "totals:  |  |  |  |  |  |  |  |  |  |  |  | 17150.00 | 3944.50 | 21094.50 | "
         "> close"
  UNEXPECTED "33020.00 | 7594.60 | 40614.60")
hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/rejestrvat_sumy_zakaz.txt "type ?VATMiesiac 10\nclose\n")
hyk_script_test(hyk_script_rejestrvat_sumy_zakaz
  EXPORT LISTAREJESTRVAT
  SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/rejestrvat_sumy_zakaz.txt
  ARGS 0 0 0
  BEFORE sql "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = '1' WHERE USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = 'SumyListZabronione'"
  EXPECT "?bSumowanie check \"\" [ ] (disabled)"
         "| FZ-9/10/2026 | RE-2026-10-4410 | MUELLER | Stuttgart | 9850.00 | 2265.50 | 12115.50 |"
         "> close"
  UNEXPECTED "totals:")
# The totals of the month's documents read what each document's lines sum now: a line changed
# before the list opens counts with its new amounts, and a data correction (whose rows are per
# contractor of its lines) with all of its lines.
hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/rejestrvat_sumy_linie.txt "type ?VATMiesiac 10\nclose\n")
hyk_script_test(hyk_script_rejestrvat_sumy_linie
  EXPORT LISTAREJESTRVAT
  SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/rejestrvat_sumy_linie.txt
  ARGS 0 0 0
  BEFORE sql "UPDATE HYK.TraNag SET TRN_KorektaDanych = 1 WHERE TRN_GIDTyp = 1521 AND TRN_GIDNumer = 29"
      && sql "UPDATE HYK.TraSVat SET TSV_NettoP = 7400.10, TSV_VatP = 1702.02 WHERE TSV_GIDTyp = 1521 AND TSV_GIDNumer = 27"
  EXPECT "> type ?VATMiesiac 10"
         "totals:  |  |  |  |  |  |  |  |  |  |  |  | 17250.10 | 3967.52 | 21217.62 | "
         "> close"
  UNEXPECTED "17150.00 | 3944.50")
