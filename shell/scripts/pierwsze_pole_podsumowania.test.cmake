# Where the user starts once a stored summary declaration is open (no position the window
# remembers): in the window's first field, else in the first control after its opening prompt that
# takes input: the year, or, where the period is locked (a correction opened for a change, an
# accepted declaration), the status. VAT-ZD starts in its heading, which passes the focus to the
# creditor's check. Rows "NAME|PON_GIDTyp|PON_Wersja|EXPORT|FOCUS", each on the sample's first
# declaration of that version (the sample has no VAT-UEK (5): the row stores one).
foreach(wiersz IN ITEMS "ue5|7686|7|VAT_7|?sStatus" "ue4|7686|6|VAT_7|?PON:Rok" "ue3b|7686|5|VAT_7|?PON:Rok"
                        "ue3|7686|4|VAT_7|?PON:Rok" "ue2|7686|2|VAT_7|?PON:Rok" "ue1|7686|1|VAT_7|?PON:Rok"
                        "uek5|7689|7|VAT_7|?sStatus" "uek4|7689|6|VAT_7|?sStatus" "uek3b|7689|5|VAT_7|?sStatus"
                        "uek3|7689|4|VAT_7|?sStatus" "uek2|7689|2|VAT_7|?sStatus" "uek1|7689|1|VAT_7|?sStatus"
                        "vat27_2|7697|3|VAT_7|?sStatus" "vat27_1|7697|1|VAT_7|?sStatus"
                        "vat27k_1|7698|1|VAT_7|?sStatus" "vatzd|7714|2|VATZD_2|?bWierzyciel")
  hyk_case("${wiersz}" nazwa typ wersja eksport fokus)
  set(przed)
  if(nazwa STREQUAL "uek5")
    set(przed sql "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Kwartal, PON_Wersja, PON_Numer, PON_Status) VALUES (7689, 1, 77004, 18, 2026, 8, 8, 7, 1, 0)")
  endif()
  hyk_script_test(hyk_script_pierwsze_pole_${nazwa}
    EXPORT ${eksport}
    SCRIPT pierwsze_pole_podsumowania.txt
    ARGS --podnag @ID@ --request 2
    BEFORE ${przed}
    ID_SQL "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Wersja = ${wersja}"
    EXPECT "> focus" "  focus: ${fokus}"
    UNEXPECTED "focus: none" "[E]" "hyk:")
endforeach()
