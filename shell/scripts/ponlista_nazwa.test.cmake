# Each declaration list saves its window's position under the name the host knows it by: the
# general list and the statistical reports under "PonLista", the JPK file list under its own
# "PonListaJPK". "NAME|EXPORT|MODE|LIST NAME|ANOTHER LIST'S NAME".
foreach(wiersz IN ITEMS "ogolna|PONLISTA|0|PonLista|PonListaJPK" "gus|PONLISTAGUS||PonLista|PonListaJPK"
                        "jpk|PONLISTAJPK|0|PonListaJPK|PonLista")
  hyk_case("${wiersz}" nazwa eksport tryb lista inna)
  hyk_script_test(hyk_script_ponlista_nazwa_${nazwa}
    EXPORT ${eksport}
    ARGS ${tryb}
    BEFORE sql "DELETE FROM HYK.UstawieniaUzytkownika WHERE USU_Nazwa = 'WindowPos'"
    AFTER sql "SELECT 'pozycja [' || substr(USU_Klucz, 8) || ']' FROM HYK.UstawieniaUzytkownika WHERE USU_Nazwa = 'WindowPos'"
    EXPECT "pozycja [${lista}]"
    UNEXPECTED "pozycja [${inna}]" "[E]")
endforeach()
