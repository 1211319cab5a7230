# Printing a VAT-7K (12) in "Bufor" saves it first (the typed box is stored, every item written
# again, and closing asks nothing); printing an accepted one writes nothing (a label changed behind
# the form's back stays).
set(hyk_wydruk_7k12_etykieta
    sql "UPDATE HYK.PodElem SET POE_Nazwa = 'obca etykieta' WHERE POE_GIDNumer = 9060 AND POE_GIDLp = 58")
set(hyk_wydruk_7k12_pole
    sql "SELECT 'pole 10 ' || printf('%.2f', POE_KwotaL) || ' ' || POE_Nazwa FROM HYK.PodElem WHERE POE_GIDNumer = 9060 AND POE_GIDLp = 58")
hyk_script_test(hyk_script_wydruk_zapis_7k12_bufor
  EXPORT VAT_7
  ARGS --podnag 9060 --request 2
  SCRIPT wydruk_zapis_7k12_bufor.txt
  BEFORE ${hyk_wydruk_7k12_etykieta}
  AFTER ${hyk_wydruk_7k12_pole}
  EXPECT "> press Wydruk"
         "> menu 1"
         "> close"
         "pole 10 1234.00 Dostawa towarów oraz świadczenie usług na terytorium kraju, zwolniona od podatku"
  UNEXPECTED "[E]"
             "[1213]"
             "hyk:")
hyk_script_test(hyk_script_wydruk_zapis_7k12_zaakceptowana
  EXPORT VAT_7
  ARGS --podnag 9060 --request 2
  SCRIPT wydruk_zapis_7k12_zaakceptowana.txt
  BEFORE ${hyk_wydruk_7k12_etykieta} && sql "UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = 9060"
  AFTER ${hyk_wydruk_7k12_pole}
  EXPECT "> press Wydruk"
         "> menu 1"
         "> close"
         "pole 10 0.00 obca etykieta"
  UNEXPECTED "[E]"
             "[1213]"
             "hyk:")
