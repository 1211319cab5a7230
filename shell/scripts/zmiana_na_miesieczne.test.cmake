# A quarterly filer (its VAT-7K of the fourth quarter of 2026 accepted) switched to monthly filing
# as docs/setup.md gives it: the VAT declaration list, a new VAT-7 and the JPK list propose January
# 2027, the first month filed monthly, not December 2026, which the VAT-7K filed (they used to
# propose December, which the guards refuse); a new VAT-7K, offered for a correction while that one
# is filed, proposes its fourth quarter of 2026 in February (it used to propose the second quarter
# of 2027, a quarter the company no longer files). Each case: name|day|commands (separated by
# "~")|texts expected in order (separated by "~").
set(hyk_na_miesieczne "update HYK.UstawieniaUzytkownika set USU_Wartosc = case when USU_Nazwa in ('JPKV7Miesieczny', 'DeklaracjeVAT7') then '1' else '0' end where USU_OpeNumer = 0 and USU_Klucz = 'Grupa_konfiguracji' and USU_Nazwa in ('JPKV7Miesieczny', 'JPKV7Kwartalny', 'DeklaracjeVAT7', 'DeklaracjeVAT7K', 'DeklaracjeVAT7D')")
foreach(przypadek IN ITEMS
        "miesiac|2027-01-04|show~select ?sTypDeklaracji VAT-7~press ?PopupCheck~menu VAT720~show~close|?lMiesiac spin = 01~?lRok spin = 2027~== Deklaracja VAT-7 (20) [VAT_7_20] ==~?PON:Rok spin = 2027~?PON:Miesiac spin = 01~== Lista plików JPK [PonListaJPK] ==~?lMiesiac spin = 1~?lRok spin = 2027"
        "kwartal|2027-02-10|select ?sTypDeklaracji VAT-7K~press ?PopupCheck~menu VAT7K14~show~close|== Deklaracja VAT-7K (14) [VAT_7K_14] ==~?PON:Rok spin = 2026~?PON:Miesiac spin = 4  \"Kwartał:\"")
  hyk_case("${przypadek}" nazwa dzien polecenia oczekiwane)
  string(REPLACE "~" ";" oczekiwane "${oczekiwane}")
  hyk_skrypt_tabeli(skrypt hyk_script_zmiana_na_miesieczne_${nazwa} "${polecenia}")
  hyk_script_test(hyk_script_zmiana_na_miesieczne_${nazwa}
    EXPORT VAT7LISTA
    NEWDB "init kwartalnie"
    SCRIPT ${skrypt}
    DAY ${dzien}
    BEFORE --script ${CMAKE_CURRENT_LIST_DIR}/zmiana_na_miesieczne_vat7k.txt VAT7LISTA && sql "${hyk_na_miesieczne}"
    AFTER --script ${CMAKE_CURRENT_LIST_DIR}/zmiana_na_miesieczne_jpk.txt PONLISTAJPK 0
    EXPECT ${oczekiwane}
    UNEXPECTED "[E]" "hyk:")
endforeach()
