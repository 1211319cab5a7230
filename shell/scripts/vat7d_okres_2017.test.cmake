# Quarterly returns ended with 2016: saving a VAT-7D (7) moved to a quarter of 2017 is refused
# with the period named in the message, the window stays open with the typed year, and the
# stored header keeps its period. Each case: name|PON_Wersja|quarter of the demo's declaration.
foreach(przypadek IN ITEMS "d7|7|2")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 wersja)
  list(GET p 2 kwartal)
  hyk_script_test(hyk_script_vat7d_okres_2017_${nazwa}
    EXPORT VAT_7
    SCRIPT vat7d_okres_2017.txt
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Wersja = ${wersja} AND PON_Status = 0"
    AFTER sql "SELECT 'okres ' || PON_Miesiac || '.' || PON_Rok FROM HYK.PodNag WHERE PON_GIDNumer = @ID@"
    EXPECT "[2862] Zapisanie deklaracji VAT-7D za okres ${kwartal}.2017 nie jest możliwe. Z dniem 01.01.2017 r. zniesiono rozliczenia kwartalne dla podatników innych niż tzw. „małe” przedsiębiorstwa."
           "focus: ?ReadOnlyMode"
           "(end of input)"
           "okres ${kwartal}.2016"
    UNEXPECTED "[E]")
endforeach()
