# The declaration's status list is enabled only while the operator's configuration lets the
# operator change declaration status (Grupa_konfiguracji.ZmianaStatusu). Each case:
# name#the switch#text expected#text not expected.
foreach(przypadek IN ITEMS "tak#1#?sStatus droplist = Bufor (Bufor | Zaakceptowana | Zatwierdzona)\n#Zatwierdzona) (disabled)"
                           "nie#0#?sStatus droplist = Bufor (Bufor | Zaakceptowana | Zatwierdzona) (disabled)#Zatwierdzona)\n")
  string(REPLACE "#" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 przelacznik)
  list(GET p 2 oczekiwany)
  list(GET p 3 nieoczekiwany)
  hyk_script_test(hyk_script_pon_status_konfiguracja_${nazwa}
    EXPORT PONLISTA
    SCRIPT pon_status_konfiguracja.txt
    ARGS 0
    BEFORE sql "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = '${przelacznik}' WHERE USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = 'ZmianaStatusu'"
    AFTER sql "SELECT 'ustawienie ' || USU_Wartosc FROM HYK.UstawieniaUzytkownika WHERE USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = 'ZmianaStatusu'"
    EXPECT "== Deklaracja DEMO-VAT/"
           "${oczekiwany}"
           "ustawienie ${przelacznik}"
    UNEXPECTED "${nieoczekiwany}" "[E]")
endforeach()
