# The payroll editor starts the next new declaration (pin set) in the first field of the tab it
# shows: the payments list on "Płatności", the accounting sheet on "Księgowość"; both saved
# declarations are stored.
hyk_script_test(hyk_script_dekledycja_pierwsze_pole
  EXPORT DEKLLISTA
  SCRIPT dekledycja_pierwsze_pole.txt
  AFTER sql "SELECT 'deklaracje ' || COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 6272 AND PON_TypPodatku = 3 AND PON_Rok = 2026 AND PON_Miesiac = 12"
  EXPECT "> press ?Cli_Zapisz"
         "focus: ?BrowseQueue"
         "> press ?TABKSIEGOWOSC"
         "focus: ?Sheet2"
         "deklaracje 2"
  UNEXPECTED "[E]"
             "focus: ?PON:CechaOpis")
