# The JPK list offers for a new file only definitions whose files can be exported.
hyk_script_test(hyk_script_ponlistajpk_nowy
  EXPORT PONLISTAJPK
  SCRIPT ponlistajpk_nowy.txt
  ARGS 0
  EXPECT "> press ?PopupCheck"
         "1 JPK_V7M wersja 1"
  UNEXPECTED "JPK_V7 wersja"
             "[E]")
