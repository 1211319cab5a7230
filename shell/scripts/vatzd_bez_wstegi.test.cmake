# The VAT-ZD (2) notification has no ribbon tab of its own: its window shows its own buttons, the
# report button among them, and the host's ribbon gets nothing from it.
hyk_script_test(hyk_script_vatzd_bez_wstegi
  EXPORT VATZD_2
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Rok = 2026 AND PON_Miesiac = 11"
  ARGS --podnag @ID@ --request 2 2026 11
  SCRIPT vatzd_bez_wstegi.txt
  EXPECT "== Zawiadomienie VAT-ZD [VATZD_2] =="
         "82 ?SqlButton button"
  UNEXPECTED "ribbon "
             "[E]")
