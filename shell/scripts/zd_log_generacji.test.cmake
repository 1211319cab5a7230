# The system log of a VAT-ZD generation for the payments chosen in the VAT register carries each
# form's own title: VAT-7K (11) and (7) end it with a semicolon, VAT-7K (10) and (9) do not; the
# generation writes the declaration's VAT-ZD annex. Each case: name|PON_Wersja|semicolon (1/0).
foreach(przypadek IN ITEMS "7k11|11|1" "7k10|10|0" "7k9|9|0" "7k7|7|1")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 wersja)
  list(GET p 2 srednik)
  # The log's heading, its title and its level; the semicolon is escaped for the lists it passes.
  set(tytul "Generacja pozycji VAT-ZD")
  set(sr "\\\;")
  if(srednik)
    set(oczekiwane "--- system log: ${tytul}${sr}" "${tytul}${sr}" "  + ${tytul}${sr}")
    set(inny "[8090]")
  else()
    set(oczekiwane "--- system log: ${tytul}" "${tytul}" "  + ${tytul}")
    set(inny "${tytul}${sr}")
  endif()
  hyk_script_test(hyk_script_zd_log_generacji_${nazwa}
    EXPORT VAT_7
    SCRIPT zd_log_generacji.txt
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Wersja = ${wersja} AND PON_Status = 0 ORDER BY PON_GIDNumer LIMIT 1"
    AFTER sql "SELECT 'zalacznik VAT-ZD ' || COUNT(*) FROM HYK.PodNag WHERE PON_Glowna = @ID@ AND PON_GIDTyp = 7714"
    EXPECT "> press ?Select"
           ${oczekiwane}
           "zalacznik VAT-ZD 1"
    UNEXPECTED "${inny}"
               "[8090]")
endforeach()
