# A command that cannot be carried out ends the script there with its reason, naming the script's
# line, and the session with status 1: the commands after it are not run. One script per mistake,
# written here: "LINE::COMMANDS::REASON[::WHAT IT PRINTS BEFORE]", the last command the one that fails,
# after the first line "press ?lFiltrMiesiac" (the declaration list with its seven VAT-7 of 2026).
set(hyk_pomylki
    "2::foo::unknown command: foo"
    "2::press ?Nope::no control ?Nope"
    "3::press ?lFiltrRok\ntype ?lMiesiak 11::no control ?lMiesiak"
    "2::select ?List 99::?List has no row 99 (7 rows)"
    "2::select ?List abc::select needs a number: select ?List abc"
    "2::click ?List 99 double::?List has no row 99 (7 rows)"
    "2::type ?lRok abc::?lRok does not take \"abc\": it takes 1990..2100"
    "2::key ?List::key needs a key name: key ?List"
    "2::answer yes::no question is waiting"
    "2::menu NOPE::no popup of the window offers NOPE"
    "4::select ?CurrentTab 2\nselect ?sVAT27OpcjeGrupowania 1\nmenu VAT27_2::VAT27_2 is disabled in the popup of ?PopupCheck until ?sVAT27OpcjeGrupowania is \"jednej karty kontrahenta\" or \"dowolne\""
    "3::press ?lFiltrMiesiac\ntype ?lMiesiac 13::?lMiesiac does not take \"13\": it takes 1..12"
    "3::press ?lFiltrMiesiac\ntype ?lMiesiac 0::?lMiesiac does not take \"0\": it takes 1..12"
    "2::type ?lRok 2101::?lRok does not take \"2101\": it takes 1990..2100"
    "4::press ?lFiltrMiesiac\nselect ?sTypDeklaracji 2\ntype ?lKwartal 5::?lKwartal does not take \"5\": it takes 1..4"
    # The question then takes its default answer: the draft is not deleted.
    "4::select ?List 5\npress ?Delete\nanswer yes::\"yes\" is not a button of this question: answer OK (ok) | Anuluj (cancel)::-> [932] Czy usunąć wybrany zapis? = Anuluj"
    "3::close\npress ?Insert::no window is open to take it"
    "4::select ?CurrentTab 2\nselect ?sVAT27OpcjeGrupowania 2\nmenu VAT27_2Grp::VAT27_2Grp is disabled in the popup of ?PopupCheck until ?sVAT27OpcjeGrupowania is \"wielu kart kontrahenta\" or \"dowolne\"")
set(nr 0)
foreach(pomylka IN LISTS hyk_pomylki)
  math(EXPR nr "${nr} + 1")
  string(REPLACE "::" ";" czesci "${pomylka}")
  list(GET czesci 0 wiersz)
  list(GET czesci 1 polecenia)
  list(GET czesci 2 powod)
  set(dalej)
  list(LENGTH czesci ile)
  if(ile GREATER 3)
    list(GET czesci 3 dalej)
  endif()
  string(FIND "${polecenia}" "\n" c REVERSE)
  math(EXPR c "${c} + 1")
  string(SUBSTRING "${polecenia}" ${c} -1 ostatnie)
  hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/pomylka_${nr}.txt "press ?lFiltrMiesiac\n${polecenia}\nshow\n")
  hyk_script_test(hyk_script_pomylka_${nr}
    EXPORT VAT7LISTA
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/pomylka_${nr}.txt
    RC 1
    EXPECT "${dalej}"
           "hyk: ${CMAKE_CURRENT_BINARY_DIR}/pomylka_${nr}.txt line ${wiersz}: ${ostatnie}: ${powod}"
           " the script stops"
    UNEXPECTED "> show"
               "[8090]")
endforeach()
