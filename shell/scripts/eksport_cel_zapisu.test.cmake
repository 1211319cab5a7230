# The XML writer replaces only a regular file: written onto a FIFO or a symbolic link it refuses the
# target (904, naming why) and leaves it as it was (the file the link names too); a folder is no
# file name; a regular file of that name is replaced by the new file.
add_test(NAME hyk_eksport_cel_zapisu
         COMMAND bash ${CMAKE_SOURCE_DIR}/shell/scripts/eksport_cel_zapisu.sh $<TARGET_FILE:hyk>
                 ${CMAKE_BINARY_DIR}/eksport_cel_zapisu.db
                 "== fifo0 ==;! [904] Nieprawidłowa nazwa pliku: ;fifo0 pod tą nazwą istnieje coś, co nie jest zwykłym plikiem;result: 904;fifo0: fifo;== folder0 ==;folder0 to nie jest nazwa pliku;folder0: directory;== link0 ==;link0 pod tą nazwą istnieje coś, co nie jest zwykłym plikiem;result: 904;link0: symbolic link;plik0: stary plik;== plik1 ==;result: 0;plik1: regular file;plik1: ﻿<JPK xmlns="
                 "fifo0: regular file;link0: regular file")
