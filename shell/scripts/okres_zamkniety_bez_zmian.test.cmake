# A declaration of a closed period (quarters after 2016, months after June 2017) that the older
# summary forms no longer take, opened to change and saved unchanged: the save says 2862 (as it does
# for a changed one) and the window stays, rather than closing as an unchanged save does. The rule
# of the forms whose period refuses the save (VAT-UEK (3B) new or accepted, VAT-UEK (3) and VAT-UE
# (3) of a quarter, VAT-27 (1)); VAT-UE (3B) saves a closed period's declaration as any other, so
# its unchanged save closes the window without a word.
# Rows "NAME|PON_GIDNumer|SET (the sample's declaration moved into a closed period)|2862 TEXT
# (empty: none)|THE STORED ROW".
foreach(wiersz IN ITEMS
    "uek3b|9108|PON_Status = 1, PON_Miesiac = 8, PON_Kwartal = 8|Zapisanie deklaracji VAT-UEK za okres 8.2017 nie jest możliwe. Z dniem 01.01.2017 r.|status 1 okres 8.2017"
    "uek3|9111|PON_Status = 1, PON_Rok = 2017, PON_Miesiac = 1, PON_Kwartal = 1|Zapisanie deklaracji VAT-UEK za okres 1.2017 nie jest możliwe.|status 1 okres 1.2017"
    "ue3|9110|PON_Rok = 2017|Zapisanie deklaracji VAT-UE za okres 2.2017 nie jest możliwe.|status 1 okres 2.2017"
    "vat27_1|9118|PON_Rok = 2017|Zapisanie deklaracji VAT-27 za okres 3.2017 nie jest możliwe.|status 1 okres 3.2017"
    "ue3b|9107|PON_Miesiac = 8, PON_Kwartal = 8||status 1 okres 8.2017")
  hyk_case("${wiersz}" nazwa id zmiana tekst zapisana)
  set(skrypt "${CMAKE_CURRENT_BINARY_DIR}/okres_zamkniety_bez_zmian_${nazwa}.txt")
  if(tekst)
    # The window is still there to be shown after the refusal.
    file(WRITE "${skrypt}" "press ?Cli_Zapisz\nshow\n")
    set(oczekiwane "> press ?Cli_Zapisz" "! [2862] ${tekst}" "> show" "== Informacja")
    set(nieoczekiwane "[E]" "hyk:")
  else()
    file(WRITE "${skrypt}" "press ?Cli_Zapisz\n")
    set(oczekiwane "> press ?Cli_Zapisz")
    set(nieoczekiwane "[2862]" "[E]" "hyk:")
  endif()
  hyk_script_test(hyk_script_okres_zamkniety_bez_zmian_${nazwa}
    EXPORT VAT_7
    SCRIPT ${skrypt}
    ARGS --podnag ${id} --request 2
    BEFORE sql "UPDATE HYK.PodNag SET ${zmiana} WHERE PON_GIDNumer = ${id}"
    AFTER sql "SELECT 'status ' || PON_Status || ' okres ' || PON_Miesiac || '.' || PON_Rok FROM HYK.PodNag WHERE PON_GIDNumer = ${id}"
    EXPECT ${oczekiwane} "${zapisana}"
    UNEXPECTED ${nieoczekiwane})
endforeach()
