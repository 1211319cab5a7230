# Every writer of the program against names that hold something else (pisarze_cele.sh, one test a
# writer): a symbolic link (to a file, or to nothing: nothing is made where it points), a device,
# a FIFO or a folder under the name is refused by name (the
# writer's own refusal, below) and left as it was, the file the link names too; a hard link under
# the name is asked about as a file there (below); links planted at the
# names a temporary file could take are not written through. None hangs, none leaves a temporary
# file behind. The OCR result file is the run's own: whatever stands at its former name in the
# shared temporary folder is left alone and the scan is still read. Each row:
# WRITER|NAME|REFUSAL|GATEWAY OPTIONS (the refusal shown for a link, a device and a FIFO; a folder
# is refused with its own words).
set(hyk_odmowa_904 "! [904] Nieprawidłowa nazwa pliku: ")
foreach(wiersz IN ITEMS
        "xml|x.xml|${hyk_odmowa_904}|"
        "cit|x.xml|${hyk_odmowa_904}|"
        "kedu|x.xml|${hyk_odmowa_904}|"
        "jpk|x.xml|${hyk_odmowa_904}|"
        "rejestr|vat_r.txt|${hyk_odmowa_904}|"
        "arkusz|x.xlsx|${hyk_odmowa_904}|"
        "jpkarkusz|ARKUSZ||"
        "zalacznik|x.xml|${hyk_odmowa_904}|"
        "skrypt|x.xml|hyk: the clipboard file cannot be written: |"
        "init|x.xml|hyk: |"
        "upo|UPO|${hyk_odmowa_904}|--bad-answer same-ref --nip 5252498634"
        "ocr|OCR||--ocr ${CMAKE_SOURCE_DIR}/shell/samples/ocr_faktura.xml")
  string(REPLACE "|" ";" wiersz "${wiersz}")
  list(GET wiersz 0 pisarz)
  list(GET wiersz 1 nazwa)
  list(GET wiersz 2 odmowa)
  list(GET wiersz 3 bramka)
  separate_arguments(bramka)
  set(oczekiwane)
  if(pisarz STREQUAL "ocr")
    # The things stay at the former shared name; the scan is read into its document each time.
    set(rodzaje link wiszacy twardy urzadzenie fifo folder tmp)
    set(typy "symbolic link 1" "symbolic link 1" "regular file 11" "character special file 1" "fifo 1" "directory 2" "none")
    set(ofiary 1 1 11 1 1 1 1)
    foreach(rodzaj typ ofiara IN ZIP_LISTS rodzaje typy ofiary)
      list(APPEND oczekiwane "== ocr ${rodzaj} ==" "invoice " "status 0" "OCRDOkument_1HYKOCR01_1.xml: ${typ}"
                             "ofiara: ofiara ${ofiara}" "brak: none" "pozostalo: 0")
    endforeach()
  elseif(pisarz STREQUAL "jpkarkusz")
    # The workbook's own name is taken by whatever stands under it (a link to nothing too): the
    # workbook goes under the next name and the thing stays as it was.
    set(rodzaje link wiszacy twardy urzadzenie fifo folder)
    set(typy "symbolic link 1" "symbolic link 1" "regular file 2" "character special file 1" "fifo 1" "directory 2")
    set(ofiary 1 1 2 1 1 1)
    foreach(rodzaj typ ofiara IN ZIP_LISTS rodzaje typy ofiary)
      list(APPEND oczekiwane "== jpkarkusz ${rodzaj} ==" "status 0" "ARKUSZ: ${typ}" "ofiara: ofiara ${ofiara}"
                             "brak: none" "pliki: []" "skoroszyt pod inną nazwą: 1")
    endforeach()
    list(APPEND oczekiwane "== jpkarkusz tmp ==" "status 0" "ARKUSZ: regular file 1" "ofiara: ofiara 1" "brak: none"
                           "pliki: [.ARKUSZ.tmp ARKUSZ.tmp ARKUSZ~]" "skoroszyt pod inną nazwą: 0")
  else()
    if(pisarz STREQUAL "upo")
      # A receipt whose file is refused is a receipt not stored: the command fails.
      set(nazwa "UPO")
      list(APPEND odmowa "status 1")
    endif()
    set(rodzaje link wiszacy urzadzenie fifo)
    set(typy "symbolic link 1" "symbolic link 1" "character special file 1" "fifo 1")
    foreach(rodzaj typ IN ZIP_LISTS rodzaje typy)
      set(przypadek_${rodzaj} "== ${pisarz} ${rodzaj} ==" ${odmowa} "${nazwa}: ${typ}" "ofiara: ofiara 1" "brak: none" "pliki: []")
    endforeach()
    # A hard link under the name is a file there: a writer of a name the user gives asks before it
    # replaces it (the script says yes) and puts a file of its own there (the other name keeps its
    # text); the register file's writer asks too, and with nobody to answer leaves it as it was;
    # the JPK file's caller names its path (no question); init refuses it as a file that exists.
    set(twardy "== ${pisarz} twardy ==" "status 0" "${nazwa}: regular file 1" "ofiara: ofiara 1" "pliki: []")
    if(pisarz MATCHES "^(xml|cit|kedu|arkusz|zalacznik)$")
      set(twardy "== ${pisarz} twardy ==" "? [8095] Plik " "status 0" "${nazwa}: regular file 1" "ofiara: ofiara 1"
                 "pliki: []")
    elseif(pisarz STREQUAL "rejestr")
      set(twardy "== rejestr twardy ==" "? [8095] Plik " "! [8096] Nic nie zapisano" "status 0"
                 "vat_r.txt: regular file 2" "ofiara: ofiara 2" "pliki: []")
    elseif(pisarz STREQUAL "init")
      set(twardy "== init twardy ==" "exists already" "status 1" "x.xml: regular file 2" "ofiara: ofiara 2" "pliki: []")
    endif()
    list(APPEND oczekiwane ${przypadek_link} ${przypadek_wiszacy} ${twardy} ${przypadek_urzadzenie} ${przypadek_fifo}
                           "== ${pisarz} folder ==" "${nazwa}: directory 2" "ofiara: ofiara 1" "pliki: []"
                           "== ${pisarz} tmp ==" "status 0" "${nazwa}: regular file 1" "ofiara: ofiara 1"
                           "pliki: [.${nazwa}.tmp ${nazwa}.tmp ${nazwa}~]")
  endif()
  if(bramka)
    set(z_bramka GATEWAY ${bramka})
    set(adres @GATEWAY@)
  else()
    set(z_bramka)
    set(adres)
  endif()
  hyk_script_test(hyk_pisarze_cele_${pisarz}
    RUNNER pisarze_cele.sh
    ${z_bramka}
    ARGS @EXPECT@ @UNEXPECTED@ ${pisarz} ${adres}
    EXPECT ${oczekiwane}
    UNEXPECTED "status 124" "ofiara:  " "Segmentation")
  set_tests_properties(hyk_pisarze_cele_${pisarz} PROPERTIES TIMEOUT 600 SKIP_REGULAR_EXPRESSION "SKIP: ")
endforeach()
