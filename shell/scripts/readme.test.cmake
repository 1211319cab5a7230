# Every command the README and its documents (docs/*.md) show, run as a new user types it from a
# folder of their own (readme.sh, with the cases and the described output in readme.polecenia): a
# README command without its entry fails, as does one that fails or prints other than the README
# says. It runs on the README's other days as well, the real date among them (there in the clone's
# layout alone).
hyk_script_test(hyk_readme_polecenia
  RUNNER readme.sh
  ARGS ${CMAKE_SOURCE_DIR} $<TARGET_FILE:hyk-gateway> ${HYK_DZIS} ${HYK_DOKUMENTY}
  DAYS
  TIMEOUT 900)
