# `hyk --help` asked for: the usage on standard output, status 0; a wrong command line: the usage
# on standard error, status 2.
hyk_script_test(hyk_pomoc
  EXPORT --help
  NEWDB none
  EXPECT "usage: hyk [--db FILE] [--script FILE] demo" "hyk --help          this text" "set ?X on|off")
hyk_script_test(hyk_pomoc_zla_opcja
  EXPORT --nieznana
  NEWDB none
  RC 2
  EXPECT "usage: hyk [--db FILE] [--script FILE] demo")
# Which stream each goes to: the asked-for usage alone on standard output, the other on standard
# error alone.
add_test(NAME hyk_pomoc_strumienie
         COMMAND bash -c "out=$(\"$0\" --help 2>/dev/null) && [ \"\${out#usage: hyk}\" != \"$out\" ] && [ -z \"$(\"$0\" --help 2>&1 >/dev/null)\" ] && [ -z \"$(\"$0\" --nieznana 2>/dev/null)\" ]; \"$0\" --nieznana 2>/dev/null; [ $? = 2 ]"
                 $<TARGET_FILE:hyk>)
