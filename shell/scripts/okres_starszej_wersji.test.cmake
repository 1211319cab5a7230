# On 3 January 2027, when the period being filed (December 2026, its fourth quarter) already holds
# the sample's VAT-UE (5) and VAT-27 (2), a new declaration of an older summary version opens on the
# last period of that version's own years (the year before its next version's first) and is saved
# there; the newest versions keep the period being filed. The VAT-UE (1) used to close at once with
# 8450. A correction form proposes its own last period too (nothing to correct there: 8331).
# Each case: name|procedure and its kind argument|year|period|the stored row ("-": not saved).
foreach(przypadek IN ITEMS
        "ue1|VAT_UE|2012|4|7686 1 11 2012/4" "ue3b|VAT_UE_3B 11|2016|4|7686 5 11 2016/4"
        "ue4|VAT_UE_4 17|2019|12|7686 6 17 2019/12" "ue5|VAT_UE_5 17|2026|12|7686 7 17 2026/12"
        "vat27_1|VAT_27_1 24|2016|4|7697 1 24 2016/4" "vat27_2|VAT_27_2 26|2026|12|7697 3 26 2026/12"
        "uek4|VAT_UEK_4 18|2019|12|-" "vat27k_1|VAT_27K_1 27|2016|12|-")
  hyk_case("${przypadek}" nazwa okno rok okres zapisana)
  string(REPLACE " " ";" okno "${okno}")
  list(POP_FRONT okno procedura)
  set(po "zapisana ${zapisana}")
  set(nie "[8331]")
  if(zapisana STREQUAL "-")
    set(po "[8331]")
    set(nie "zapisana 7")
  endif()
  hyk_script_test(hyk_script_okres_starszej_wersji_${nazwa}
    EXPORT ${procedura}
    ARGS --request 1 ${okno}
    SCRIPT okres_starszej_wersji.txt
    DAY 2027-01-03
    AFTER sql "SELECT 'zapisana ' || PON_GIDTyp || ' ' || PON_Wersja || ' ' || PON_TypPodatku || ' ' || PON_Rok || '/' || PON_Miesiac FROM HYK.PodNag WHERE PON_GIDNumer > 9120"
    EXPECT "?PON:Rok spin = ${rok}  \"rok deklaracji\""
           "?PON:Miesiac spin = ${okres}  \"miesiąc deklaracji\""
           "> press ?Cli_Zapisz"
           "${po}"
    UNEXPECTED "[8450]" "${nie}" "[E]" "hyk:")
endforeach()

# The same in the VAT-7 family: from the declaration list on 3 January 2027 an older version opens
# a new declaration on the last period of its own years and is saved there, the newest on the
# period being filed. A company of its own (init) with no declaration. Each case:
# name|database|menu item|year|period|PON_Wersja stored.
foreach(przypadek IN ITEMS "7k8|init kwartalnie|VAT7K8|2014|4|8" "7k13|init kwartalnie|VAT7K13|2019|4|13"
                           "7k14|init kwartalnie|VAT7K14|2026|4|14" "7_17|init|VAT717|2017|12|18"
                           "7_20|init|VAT720|2026|12|21")
  hyk_case("${przypadek}" nazwa baza pozycja rok okres wersja)
  hyk_skrypt_tabeli(skrypt hyk_script_okres_starszej_wersji_${nazwa}
                    "select ?CurrentTab 1~press ?PopupCheck~menu ${pozycja}~show~press ?Cli_Zapisz")
  hyk_script_test(hyk_script_okres_starszej_wersji_${nazwa}
    EXPORT VAT7LISTA
    NEWDB ${baza}
    SCRIPT ${skrypt}
    DAY 2027-01-03
    AFTER sql "SELECT 'zapisana ' || PON_Wersja || ' ' || PON_Rok || '/' || PON_Miesiac FROM HYK.PodNag WHERE PON_GIDTyp IN (2768, 7696)"
    EXPECT "> menu ${pozycja}"
           "?PON:Rok spin = ${rok}"
           "?PON:Miesiac spin = ${okres}"
           "> press ?Cli_Zapisz"
           "zapisana ${wersja} ${rok}/${okres}"
    UNEXPECTED "[8325]" "[E]" "hyk:")
endforeach()
