# A declaration whose VAT-ZD notification is linked shows box 69 as "1. tak" when opened; that is
# what was loaded, not a change: closing it untouched asks no save question and stores nothing
# (the change counter and the modifying operator stay as they were). Run for the form of the
# declaration's own version and for VAT-7 (19) on the same row.
foreach(przypadek IN ITEMS "20|21" "19|20")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 wersja)
  list(GET p 1 pon)
  hyk_script_test(hyk_script_vat7_${wersja}_zawiadomienie_bez_zmian
    EXPORT VAT_7_${wersja}
    SCRIPT vat7_zawiadomienie_bez_zmian.txt
    ARGS --podnag 9001 --request 2 2026 6
    BEFORE sql "UPDATE HYK.PodNag SET PON_Wersja = ${pon} WHERE PON_GIDNumer = 9001"
    AFTER sql "SELECT 'licznik ' || PON_LicznikZmian || ' zmodyfikowal ' || PON_OpeModNumer FROM HYK.PodNag WHERE PON_GIDNumer = 9001"
    EXPECT "== Deklaracja VAT-7 (${wersja}) [VAT_7_${wersja}] =="
           "> ?Option71:Radio1 = 1 \"1. tak\""
           "> close"
           "licznik 0 zmodyfikowal 0"
    UNEXPECTED "[1213]"
               "[102]"
               "[E]")
endforeach()
