# A disabled button says what it waits for (pressing it stops the script with that reason): the
# payroll transfer of a new company, which has no transfer set, and the PIT list's file export of a
# declaration still in "Bufor".
hyk_script_test(hyk_script_przyciski_czekaja_dts
  EXPORT DEKLLISTA
  SCRIPT przyciski_czekaja_dts.txt
  NEWDB init
  RC 1
  EXPECT "> press ?ButtonWykonaj"
         "?ButtonWykonaj is disabled: firma nie ma zestawu przenoszenia danych aplikacji 'Płace' (źródła danych płac z jego logowaniem): nie ma skąd przenieść deklaracji"
  UNEXPECTED "[E]")
hyk_script_test(hyk_script_przyciski_czekaja_pit
  EXPORT PONLISTA ARGS --aplikacja kadry 0
  SCRIPT przyciski_czekaja_pit.txt
  NEWDB init
  RC 1
  EXPECT "> press ?ButtonExportToXML"
         "?ButtonExportToXML is disabled: deklaracja ma status \"Bufor\": plik powstaje z deklaracji zaakceptowanej (zmień jej status na \"Zaakceptowana\")"
  UNEXPECTED "[E]")
