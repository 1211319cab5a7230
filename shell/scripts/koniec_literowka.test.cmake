# A script that stops on a command it cannot carry out closes the open windows without saving: a
# typed box is not stored.
hyk_script_test(hyk_script_koniec_literowka
  EXPORT VAT7LISTA
  SCRIPT koniec_literowka.txt
  RC 1
  AFTER sql "SELECT '116 ' || printf('%.2f', A.POE_KwotaL) || ' 94 ' || printf('%.2f', B.POE_KwotaL) || ' deklaracji ' || (SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Rok = 2026 AND PON_Miesiac = 11) FROM HYK.PodNag P JOIN HYK.PodElem A ON A.POE_GIDNumer = P.PON_GIDNumer AND A.POE_GIDLp = 116 JOIN HYK.PodElem B ON B.POE_GIDNumer = P.PON_GIDNumer AND B.POE_GIDLp = 94 WHERE P.PON_GIDTyp = 2768 AND P.PON_Rok = 2026 AND P.PON_Miesiac = 11"
  EXPECT "?VAT7:Liczba_94 spin = 6053.00"
         "> prss ?Cli_Zapisz"
         "  unknown command: prss ?Cli_Zapisz"
         "[1213] Wprowadzono zmiany. Czy zapisać zmiany? = Nie"
         "116 0.00 94 5053.00 deklaracji 1"
         "koniec_literowka.txt line 9: prss ?Cli_Zapisz: unknown command"
  UNEXPECTED "[E]"
             "= Tak")
