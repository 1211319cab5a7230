# A payment settled by a payment line of a payroll declaration names that declaration in its
# settlement row, by kind, number, month and year: the sample's first PIT-4's payment settled by
# the payment lines of the PIT-8A, DRA and PPK of its month and by a VAT-7 (17) payment (in the
# payroll editor), and that VAT-7's payment settled by the PIT-4's line (in the VAT form's
# payments tab, whose magnifier opens the PIT-4 in the payroll editor).
set(hyk_rozliczenie_placowe "INSERT INTO HYK.Rozrachunki (ROZ_GIDTyp, ROZ_GIDFirma, ROZ_GIDNumer, ROZ_GIDLp, ROZ_DokTyp, ROZ_DokFirma, ROZ_DokNumer, ROZ_DokLp, ROZ_TrpTyp, ROZ_TrpFirma, ROZ_TrpNumer, ROZ_TrpLp, ROZ_Kwota, ROZ_KwotaSys, ROZ_Data) VALUES (436, 1, 31, 0, 6272, 1, 9032, 1, 6272, 1, 9031, 1, 10, 10, 82542), (436, 1, 32, 0, 6400, 1, 9033, 5, 6272, 1, 9031, 1, 20, 20, 82542), (436, 1, 33, 0, 6402, 1, 9034, 1, 6272, 1, 9031, 1, 30, 30, 82542), (436, 1, 34, 0, 6272, 1, 9031, 1, 2768, 1, 9045, 1, 40, 40, 82542)")
hyk_script_test(hyk_script_rozliczenie_platnoscia_placowa
  EXPORT DEKLEDYCJA ARGS --podnag 9031 --request 6
  SCRIPT rozliczenie_platnoscia_placowa.txt
  BEFORE sql "${hyk_rozliczenie_placowe}"
  EXPECT "> press ?TABPLATNOSCI"
         "2:   [~elem20.ico] PIT-8A-1/" "/2026 |  | 07." " |  | 10.00 | 0.00"
         "3:   [~elem20.ico] DRA-1/" "/2026 |  | 15." " |  | 20.00 | 0.00"
         "4:   [~elem20.ico] PPK-1/" "/2026 |  | 15." " |  | 30.00 | 0.00"
         "5:   [~elem20.ico] VAT-7-1/11/2017 |  | 25.12.2017 |  | 40.00 | 0.00"
  UNEXPECTED "[~elem20.ico] ?" "[E]")
hyk_script_test(hyk_script_rozliczenie_platnoscia_placowa_vat7
  EXPORT VAT_7 ARGS --podnag 9045 --request 6
  SCRIPT rozliczenie_platnoscia_placowa_vat7.txt
  BEFORE sql "${hyk_rozliczenie_placowe}"
  EXPECT "2:   [~elem20.ico] PIT-4-1/" "/2026 | 20." " |  | 40.00 | "
         "> press ?Platnosc:Change"
         "== Deklaracja PIT-4 za m-c "
         "> close"
         "== Deklaracja VAT-7 (17) [VAT_7_17] =="
  UNEXPECTED "[~elem20.ico] Przelew" "[~elem20.ico] 6272" "[1002]" "[E]")
