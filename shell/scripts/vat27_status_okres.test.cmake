# The grouped VAT-27 form of version 1 neither accepts nor approves a declaration of a quarter after
# 2016 or a month after June 2017, from any status, by the tax kind it was called with: the list
# shows the status in force again without a word and nothing is stored (a month's acceptance from
# "Bufor" is in vat27_okres_zamkniety). The version-2 forms take no declaration of 2016, before
# their file begins (2017): its acceptance is refused with the form's first year and it stays in
# "Bufor". A declaration made from the demo's accepted VAT-27 (2) filing:
# "NAME|EXPORT|PON_WERSJA|KIND|YEAR|PERIOD|STATUS|SCRIPT|SHOWN|STORED|MESSAGE".
foreach(przypadek IN ITEMS
        "miesiac_zaakceptowana|VAT_27_1GRP|2|26|2017|7|1|vat27_zatwierdzenie|Zaakceptowana|1|"
        "kwartal_bufor|VAT_27_1GRP|2|24|2017|1|0|vat27_zatwierdzenie|Bufor|0|"
        "wersja2_2016|VAT_27_2|3|26|2016|5|0|vat27_akceptacja|Bufor|0|[2862] Informacja VAT-27 (2) obejmuje okresy od 2017 roku: deklaracji za 2016 rok nie można zapisać.")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 eksport)
  list(GET przypadek 2 wersja)
  list(GET przypadek 3 rodzaj)
  list(GET przypadek 4 rok)
  list(GET przypadek 5 okres)
  list(GET przypadek 6 status)
  list(GET przypadek 7 skrypt)
  list(GET przypadek 8 widoczny)
  list(GET przypadek 9 zapisany)
  list(GET przypadek 10 komunikat)
  set(oczekiwane "> show")
  set(nieoczekiwane "[8090]" "[E]" "[2861]" "hyk:")
  if(komunikat)
    set(oczekiwane "${komunikat}" "> show")
  else()
    list(APPEND nieoczekiwane "[2862]")
  endif()
  hyk_vat27_kopia(kopia 77005 ${rodzaj} ${rok} ${okres} ${wersja} ${status})
  hyk_script_test(hyk_script_vat27_status_okres_${nazwa}
    EXPORT ${eksport} ARGS --podnag 77005 --request 2 ${rodzaj}
    SCRIPT ${skrypt}.txt
    BEFORE sql "${kopia}"
    EXPECT ${oczekiwane} "?sStatus droplist = ${widoczny}" "> close" "status ${zapisany}"
    UNEXPECTED ${nieoczekiwane}
    AFTER sql "SELECT 'status ' || PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = 77005")
endforeach()
