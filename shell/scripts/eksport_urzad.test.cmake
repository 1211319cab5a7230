# The sample's filed declarations carry the company's tax office: their XML files have it.
foreach(id 9002 9006 9007)
  hyk_script_test(hyk_eksport_urzad_${id}
    EXPORT EKSPORTXMLVAT7
    ARGS --podnag "${id}" "${id}" 1
    EXPECT "<KodUrzedu>1438</KodUrzedu>"
           "Plik został prawidłowo wygenerowany."
    UNEXPECTED "[E]")
endforeach()
