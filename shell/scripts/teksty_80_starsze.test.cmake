# The text boxes of the VAT-7 (6), (6a) and (7) windows take the 80 characters their items store:
# a longer name typed into box 8 shows as it will be saved, not longer.
string(REPEAT "X" 80 osiemdziesiat)
hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/teksty_80_starsze.txt "type ?VAT7:Tekst_7 ${osiemdziesiat}YYYYYYYYYYYYYYYYYYYY\npress ?Cli_Zapisz\n")
hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/teksty_80_starsze_zapisz.txt "type ?VAT7:Tekst_7 ${osiemdziesiat}YYYYYYYYYYYYYYYYYYYY\npress ?save\n")
# Each case: declaration of the sample | its save button's script.
foreach(przypadek IN ITEMS "9083|teksty_80_starsze_zapisz" "9084|teksty_80_starsze_zapisz" "9085|teksty_80_starsze")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 id)
  list(GET przypadek 1 skrypt)
  hyk_script_test(hyk_script_teksty_80_starsze_${id}
    EXPORT VAT_7
    ARGS --podnag ${id} --request 2
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/${skrypt}.txt
    AFTER sql "SELECT 'zapisano ' || length(POE_Opis) FROM HYK.PodElem WHERE POE_GIDNumer = ${id} AND POE_GIDLp = 7"
    EXPECT "?VAT7:Tekst_7 entry = ${osiemdziesiat}  \"8. " "zapisano 80"
    UNEXPECTED "[E]" "hyk:")
endforeach()
