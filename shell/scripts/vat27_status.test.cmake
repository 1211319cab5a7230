# A status chosen in the list of a VAT-27 (2) form, plain or grouped, is saved at once: the window
# stays on the declaration, and left at once it asks nothing and the status is stored. The demo's
# VAT-27 (2) correction in "Bufor", and a grouped declaration in "Bufor" made from the demo's
# accepted filing: "NAME|EXPORT|PON_WERSJA".
foreach(przypadek IN ITEMS "zwykla|VAT_27_2|3" "grupowana|VAT_27_2GRP|4")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 eksport)
  list(GET przypadek 2 wersja)
  hyk_vat27_kopia(kopia 77004 PON_TypPodatku 2026 8 4 0)
  hyk_script_test(hyk_script_vat27_status_od_razu_${nazwa}
    EXPORT ${eksport} ARGS --podnag @ID@ --request 2 26
    SCRIPT vat27_akceptacja.txt
    BEFORE sql "${kopia}"
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7697 AND PON_Wersja = ${wersja} AND PON_Status = 0"
    EXPECT "> select ?sStatus Zaakceptowana" "> show" "?sStatus droplist = Zaakceptowana" "> close" "status 1"
    UNEXPECTED "[33]" "[8090]" "[E]" "[2862]" "hyk:"
    AFTER sql "SELECT 'status ' || PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = @ID@")
  # Chosen while the save is locked it is not stored, so the list, the header and the fields stay on
  # "Bufor"; unlocked, the same choice is stored at once.
  hyk_script_test(hyk_script_vat27_status_blokada_${nazwa}
    EXPORT ${eksport} ARGS --podnag @ID@ --request 2 26
    SCRIPT vat27_status_blokada.txt
    BEFORE sql "${kopia}"
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7697 AND PON_Wersja = ${wersja} AND PON_Status = 0"
    EXPECT "> set ?ReadOnlyMode on" "> select ?sStatus Zaakceptowana" "> show" "?sStatus droplist = Bufor"
           "> set ?ReadOnlyMode off" "> select ?sStatus Zaakceptowana" "> show" "?sStatus droplist = Zaakceptowana" "> close"
           "status 1"
    UNEXPECTED "[33]" "[8090]" "[E]" "[2862]" "hyk:"
    AFTER sql "SELECT 'status ' || PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = @ID@")
endforeach()
# A new filing of September beside the demo's accepted VAT-27 (2) filing of the month, computed and
# accepted in the list: the acceptance is saved at once, so it is refused at once, named (2861) by
# the plain form of the same version, by 8450 in the grouped form of another; the list shows
# "Bufor" again, and the window left unsaved leaves nothing. "NAME|EXPORT|MESSAGE".
foreach(przypadek IN ITEMS
        "odmowa|VAT_27_2|! [2861] W miesiącu 2026/09 złożono już deklarację VAT-27 (numer 1, status \"Zaakceptowana\")."
        "odmowa_grupowana|VAT_27_2GRP|! [8450] Za ten okres istnieje deklaracja w innej wersji formularza.")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 eksport)
  list(GET przypadek 2 komunikat)
  hyk_script_test(hyk_script_vat27_status_od_razu_${nazwa}
    EXPORT ${eksport} ARGS --request 1 26
    SCRIPT vat27_druga_akceptacja.txt
    EXPECT "> select ?sStatus Zaakceptowana" "${komunikat}" "> show" "?sStatus droplist = Bufor" "> close"
           "filings of September 1, accepted 1"
    UNEXPECTED "[8090]" "[E]" "hyk:"
    AFTER sql "SELECT 'filings of September ' || COUNT(*) || ', accepted ' || SUM(PON_Status = 1) FROM HYK.PodNag WHERE PON_GIDTyp = 7697 AND PON_Rok = 2026 AND PON_Miesiac = 9 AND PON_Korekta = 0")
endforeach()
