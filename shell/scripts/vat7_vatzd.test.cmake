# The demo's November VAT-7 (20) with the VAT-ZD (2) notification linked to it, computed and saved:
# no second VAT-ZD, box 70 says yes, and the XML read back carries the notification. The same
# after another script filed declarations on the same copy (the list's rows then differ).
foreach(przed IN ITEMS "-" "_po_korekcie")
  set(przed_skrypt)
  if(przed STREQUAL "-")
    set(przed)
  else()
    set(przed_skrypt BEFORE --script "${CMAKE_SOURCE_DIR}/shell/scripts/vat7_korekta.txt" VAT7LISTA)
  endif()
  hyk_script_test(hyk_script_vat7_vatzd${przed}
    EXPORT VAT7LISTA
    SCRIPT vat7_vatzd.txt
    ${przed_skrypt}
    AFTER EKSPORTXMLVAT7 9009 1
    EXPECT "== Deklaracja VAT-7 (20) [VAT_7_20] =="
           "?VAT7:Liczba_195 option = 1.00"
           "?bqWierzyciel list 1 rows"
           "FS-22/08/2026"
           "> press ?Cli_Zapisz"
           "== Deklaracje [VAT7Lista] =="
           "<P_54>5053</P_54>"
           "<P_70>1</P_70>"
           "<Zalaczniki>"
           "<vzd:Wniosek_VAT-ZD>"
           "<vzd:P_BD1>FS-22/08/2026</vzd:P_BD1>"
           "</vzd:Wniosek_VAT-ZD>"
    UNEXPECTED "[8090]"
               "[E]"
               "<Zalaczniki/>")
endforeach()
