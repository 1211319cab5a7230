# The VAT-7D windows write the taxpayer kind as their forms do: "nie będący" in two words on
# VAT-7D (5) and on the older windows built on it (VAT-7D (3) and (1) state it so too), "niebędący"
# on VAT-7D (6). The sample's declaration of each version opened from the dispatcher, page 1 shown;
# its company, stored with kind 1, shows the first choice taken. Each case: version|kind's caption|
# the spelling it must not show.
foreach(przypadek IN ITEMS "5|nie będący|niebędący" "3|nie będący|niebędący" "1|nie będący|niebędący"
                           "6|niebędący|nie będący")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 wersja)
  list(GET p 1 pisownia)
  list(GET p 2 inna)
  hyk_script_test(hyk_script_rodzaj_podatnika_7d_${wersja}
    EXPORT VAT_7
    SCRIPT rodzaj_podatnika_7d.txt
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Wersja = ${wersja}"
    AFTER sql "SELECT 'rodzaj ' || POE_Opis FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp = 6"
    EXPECT "== Deklaracja VAT-7D (${wersja})"
           "> select ?CurrentTab 2"
           "> ?Option1:Radio1 = 1 \"1. Podatnik ${pisownia} osobą fizyczną\""
           "?Option1:Radio2 = 2 \"2. Osoba fizyczna\""
           "rodzaj 1"
    UNEXPECTED "Podatnik ${inna}" "[E]" "hyk:")
endforeach()
