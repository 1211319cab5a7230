# The header's "Na dzień:" button of a VAT-ZD (2) opens the calendar on the header's date; the date
# chosen is the notification's (PON_DataNaDzien, a day number, read back as a date).
hyk_script_test(hyk_script_vatzd_na_dzien
  EXPORT VAT7LISTA_NOWA_VAT7KOR
  SCRIPT vatzd_na_dzien.txt
  AFTER sql "SELECT 'na dzien ' || date('1800-12-28', '+' || PON_DataNaDzien || ' days') FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Rok = 2026 AND PON_Miesiac = 11"
  EXPECT "> press ?btnDataNaDzien"
         "? calendar \"Kalendarz\""
         "?PON:DataNaDzien spin = 20-11-2026"
         "na dzien 2026-11-20"
  UNEXPECTED "[8090]"
             "[E]")
