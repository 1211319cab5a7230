# A declaration without its kind of taxpayer takes the company's, and says so; with neither the
# export fails naming the item. Each case: name, declaration, item of the kind, the company's kind,
# what the file and the log hold, and what they must not.
foreach(przypadek IN ITEMS "vat7_firma|9002|6|1|<OsobaNiefizyczna>|przyjęto rodzaj podatnika z danych firmy: podatnik niebędący osobą fizyczną.|Plik został prawidłowo wygenerowany.|[E]"
                           "vat7_brak|9002|6|0|result: |[E] Brak wypełnienia pola 6. deklaracji (rodzaj podatnika), a dane firmy nie podają rodzaju podatnika.|[E] Plik xml nie został prawidłowo wygenerowany.|Plik został prawidłowo"
                           "vatue_firma|9007|7|1|<etd:OsobaNiefizyczna>|Brak wypełnienia pola 7. deklaracji (rodzaj podatnika): przyjęto rodzaj podatnika z danych firmy|Plik został prawidłowo wygenerowany.|[E]")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 id)
  list(GET przypadek 2 pole)
  list(GET przypadek 3 rodzaj)
  list(SUBLIST przypadek 4 3 oczekiwane)
  list(GET przypadek 7 nieoczekiwane)
  # The export that writes no text ends with status 1.
  set(rc 0)
  if(nazwa STREQUAL "vat7_brak")
    set(rc 1)
  endif()
  hyk_script_test(hyk_eksport_rodzaj_podatnika_${nazwa}
    EXPORT EKSPORTXMLVAT7
    RC ${rc}
    ARGS --podnag "${id}" "${id}" 1
    BEFORE sql "DELETE FROM HYK.PodElem WHERE POE_GIDNumer = ${id} AND POE_GIDLp = ${pole}" && sql "UPDATE HYK.Firma SET FRM_RodzajPodatnika = ${rodzaj}"
    EXPECT "${oczekiwane}"
    UNEXPECTED "${nieoczekiwane}")
endforeach()
