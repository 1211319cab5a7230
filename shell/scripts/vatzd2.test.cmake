# The VAT-ZD (2) notification of November from the older list's VAT-ZD sub-list: linked to the
# month's open VAT-7, its creditor positions generated, accepted and saved.
hyk_script_test(hyk_script_vatzd2
  EXPORT VAT7LISTA_NOWA_VAT7KOR
  SCRIPT vatzd2.txt
  AFTER sql "SELECT 'linked ' || PON_Wersja || ' ' || PON_Status FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Glowna = 9009"
  EXPECT "== Zawiadomienie VAT-ZD [VATZD_2] =="
         "?sDeklaracjaGlownaRodzaj entry = VAT-7(20)"
         "?sDeklaracjaGlownaOkres entry = 2026.11"
         "?qbWierzyciel list 1 rows"
         "FS-22/08/2026"
         "Generacja pozycji VAT-ZD"
         "?sStatus droplist = Zaakceptowana"
         "VAT-ZD |  | 2026.11 | 2 |  | Zaakceptowana"
         "linked 2 1"
  UNEXPECTED "[8090]"
             "[E]"
             "28.12.1800"
             "linked 1")
