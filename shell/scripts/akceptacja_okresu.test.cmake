# Acceptance of a declaration whose period has not ended asks first (the user may be trying the
# form out: nothing is refused): "Nie" keeps "Bufor", "Tak" accepts, and the save stores it. Each
# case on the day it concerns: a VAT-7 (20) of June 2027, a VAT-UE (5) and a VAT-27 (2) of October
# 2027 on 1 January 2027 (the periods typed), the VAT-7K (14) that 1 February 2027 proposes (the first
# quarter of 2027, from the month before). The sample's November 2026, accepted on 1 January, asks
# nothing.
# name|day|list tab and kind|menu item|typed period (month, then year)|question's period and end|
# PON_GIDTyp, PON_Rok, PON_Miesiac stored
set(hyk_akceptacja_okresu
    "vat7_20|2027-01-01|1 VAT-7|VAT720|6 2027|06/2027) jeszcze się nie zakończył: kończy się 30.06.2027|2768 2027 6"
    "vatue_5|2027-01-01|2|VATUE_5|10 2027|10/2027) jeszcze się nie zakończył: kończy się 31.10.2027|7686 2027 10"
    "vat27_2|2027-01-01|2|VAT27_2|10 2027|10/2027) jeszcze się nie zakończył: kończy się 31.10.2027|7697 2027 10"
    "vat7k_14|2027-02-01|1 VAT-7K|VAT7K14||kwartał 1/2027) jeszcze się nie zakończył: kończy się 31.03.2027|7696 2027 1"
    "vat7_20_zakonczony|2027-01-01|1 VAT-7|VAT720|11 2026||2768 2026 11")
foreach(przypadek IN LISTS hyk_akceptacja_okresu)
  hyk_case("${przypadek}" nazwa dzien lista pozycja okres pytanie zapisany)
  string(REPLACE " " ";" zapisany "${zapisany}")
  list(GET zapisany 0 typ)
  list(GET zapisany 1 zapisany_rok)
  list(GET zapisany 2 zapisany_okres)
  string(REPLACE " " ";" lista "${lista}")
  list(GET lista 0 zakladka)
  set(tekst "select ?CurrentTab ${zakladka}\n")
  list(LENGTH lista n)
  if(n GREATER 1)
    list(GET lista 1 rodzaj)
    string(APPEND tekst "select ?sTypDeklaracji ${rodzaj}\n")
  endif()
  string(APPEND tekst "menu ${pozycja}\n")
  if(okres)
    string(REPLACE " " ";" okres "${okres}")
    list(GET okres 0 miesiac)
    list(GET okres 1 rok)
    string(APPEND tekst "type ?PON:Miesiac ${miesiac}\ntype ?PON:Rok ${rok}\n")
  endif()
  string(APPEND tekst "press ?PrzeliczButton\nselect ?sStatus Zaakceptowana\n")
  if(pytanie)
    string(APPEND tekst "answer nie\nselect ?sStatus Zaakceptowana\nanswer tak\n")
    set(oczekiwane "? [8098] Okres deklaracji (${pytanie}. Czy mimo to zmienić status na \"Zaakceptowana\"?"
                   "> answer nie" "> select ?sStatus Zaakceptowana"
                   "? [8098] Okres deklaracji (${pytanie}" "> answer tak" "?sStatus droplist = Zaakceptowana")
    set(nieoczekiwane "the script stops")
  else()
    set(oczekiwane "?sStatus droplist = Zaakceptowana")
    set(nieoczekiwane "the script stops" "[8098]")
  endif()
  string(APPEND tekst "press ?Cli_Zapisz\nclose\n")
  set(skrypt ${CMAKE_BINARY_DIR}/tests/hyk_script_akceptacja_okresu_${nazwa}.txt)
  hyk_write_script(${skrypt} "${tekst}")
  hyk_script_test(hyk_script_akceptacja_okresu_${nazwa}
    EXPORT VAT7LISTA
    SCRIPT ${skrypt}
    DAY ${dzien}
    AFTER sql "SELECT 'zaakceptowane ' || COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Rok = ${zapisany_rok} AND PON_Miesiac = ${zapisany_okres} AND PON_Status = 1"
    EXPECT ${oczekiwane} "zaakceptowane 1"
    UNEXPECTED ${nieoczekiwane})
endforeach()
