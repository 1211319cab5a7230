# The pre-posting list of the payroll editor shows both amount columns of every line, 0.00 on the
# side the line does not post to.
hyk_script_test(hyk_script_dekledycja_predekrety_kwoty
  EXPORT DEKLEDYCJA ARGS --podnag @ID@ --request 2
  SCRIPT dekledycja_predekrety_kwoty.txt
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 6272 AND PON_TypPodatku = 3 AND PON_Rok = 2026 AND PON_Miesiac = 9"
  BEFORE sql "INSERT INTO HYK.Predekrety (PDT_GIDTyp, PDT_GIDFirma, PDT_GIDNumer, PDT_GIDLp, PDT_Opis, PDT_Kwota, PDT_KontoDebet, PDT_KontoCredit) SELECT PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, 1, 'podatek', 4210, '403', '' FROM HYK.PodNag WHERE PON_GIDTyp = 6272 AND PON_TypPodatku = 3 AND PON_Rok = 2026 AND PON_Miesiac = 9"
      && sql "INSERT INTO HYK.Predekrety (PDT_GIDTyp, PDT_GIDFirma, PDT_GIDNumer, PDT_GIDLp, PDT_Opis, PDT_Kwota, PDT_KontoDebet, PDT_KontoCredit) SELECT PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, 2, 'zobowiązanie', 4210, '', '225' FROM HYK.PodNag WHERE PON_GIDTyp = 6272 AND PON_TypPodatku = 3 AND PON_Rok = 2026 AND PON_Miesiac = 9"
  EXPECT "> show"
         "1: 403 |  | 4210.00 | 0.00 | podatek"
         "2:  | 225 | 0.00 | 4210.00 | zobowiązanie"
  UNEXPECTED "[E]")
