# An accepted declaration's header takes no typed value in any header control of the summary
# window (VAT-UE (1), (2) and (5)): a table of tab and command per form, each refused, and nothing
# is stored. The commands every form's header shares, then each form's own.
# Per form: the declaration (an accepted one; VAT-UE (5) is accepted first), the call, the tab of the
# statement, and the controls of its own.
set(hyk_naglowek_ogolne "1|type ?PON:Rok 2020;1|type ?PON:Miesiac 1;1|type ?sUrzad INNY;1|press ?USButton")
set(hyk_naglowek_dane "2|type ?NIP 1111111111;2|type ?PON:Miesiac:2 1;2|type ?PON:Rok:2 2008;2|type ?UrzadSkarbowy INNY URZAD;2|press ?Option1:Radio2;2|type ?NazwaPelna ZMIENIONA NAZWA;2|type ?sNazwisko KOWALSKI")
set(hyk_naglowek_adres "2|select ?Kraj Niemcy;2|type ?Wojewodztwo INNE;2|type ?Powiat INNY;2|type ?Gmina INNA;2|type ?Ulica INNA;2|type ?NrDomu 1;2|type ?NrLokalu 2;2|type ?Miejscowosc INNA;2|type ?KodPocztowy 11-111;2|type ?Poczta INNA")
set(hyk_naglowek_ue1_warunek "PON_Wersja = 1 AND PON_Status = 1")
set(hyk_naglowek_ue1_wywolanie "--podnag @ID@ --request 2 VAT_UE")
set(hyk_naglowek_ue1_wlasne "${hyk_naglowek_adres};5|type ?VATUEA 3;5|type ?Imie JAN;5|type ?Nazwisko KOWALSKI;5|type ?TelefonKontaktowy 123;5|type ?DataWypelnienia 01-01-2026")
set(hyk_naglowek_ue2_warunek "PON_Wersja = 2 AND PON_Status = 1")
set(hyk_naglowek_ue2_wywolanie "--podnag @ID@ --request 2 VAT_UE_2 11")
set(hyk_naglowek_ue2_wlasne "2|type ?sRegon 123456785;2|type ?sPesel 80010112345;${hyk_naglowek_adres};6|type ?VATUEA 3;6|type ?Imie JAN;6|type ?Nazwisko KOWALSKI;6|type ?TelefonKontaktowy 123;6|type ?DataWypelnienia 01-01-2026")
set(hyk_naglowek_ue5_warunek "PON_Wersja = 7 AND PON_Rok = 2026 AND PON_Miesiac = 10")
set(hyk_naglowek_ue5_wywolanie "--podnag @ID@ --request 2 VAT_UE_5 17")
set(hyk_naglowek_ue5_wlasne "2|type ?sRegon 123456785;7|type ?Imie JAN;7|type ?Nazwisko KOWALSKI;7|type ?TelefonKontaktowy 123;7|type ?DataWypelnienia 01-01-2026")
set(hyk_naglowek_ue5_przygotowanie ${CMAKE_SOURCE_DIR}/shell/scripts/naglowek_zablokowany_akceptacja.txt)
foreach(nazwa IN ITEMS ue1 ue2 ue5)
hyk_script_test(hyk_naglowek_zablokowany_${nazwa}
    RUNNER naglowek_zablokowany.sh
    ARGS "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7686 AND ${hyk_naglowek_${nazwa}_warunek}"
         "${hyk_naglowek_${nazwa}_wywolanie}"
         "${hyk_naglowek_ogolne};${hyk_naglowek_dane};${hyk_naglowek_${nazwa}_wlasne}"
         ${hyk_naglowek_${nazwa}_przygotowanie}
    TIMEOUT 300)
endforeach()
