#!/bin/bash
# One writer of a file the user names, onto a name that already holds a file. WRITER names it
# (below). Its file dialog (or, for the register file, the export folder's name) finds the file
# "stary" of the test under the name: the first run answers the question "Nie", the second "Tak".
# The scripts lie in a folder of their own that holds a decoy file of the answered name: a bare
# name answered to the dialog names a file in the folder the dialog proposes, and the decoy is
# never written. After each run the runner prints "== WRITER nie|tak ==", the dialog's line
# ("? file ..."), the question and the messages ("?" and "!" lines, "hyk:" lines; the export
# folder written CELE/, the folder hyk runs in TU/), "status N",
# then "plik: bez zmian" (the file byte for byte as it was: its md5 sum), "plik: zastąpiony"
# (another text) or "plik: brak", and "wabik: bez zmian" or "wabik: zmieniony" (the decoy).
#
# Writers: xml (the VAT-7 9009's e-declaration XML), cit (the CIT-8 9023's), kedu (the payroll
# KEDU file of the ZUS declaration 97001 of the set-up), pit (the PIT-4R 97002 of the set-up),
# dekl (the user-defined declaration file of the CIT-8 9023, `PONGeneracjaXML`), jpk (the
# JPK_V7M 9030 through its own file dialog, `JPKGeneracjaXML`), jpklista (the JPK list's export
# of the JPK_V7M of November 2026), rejestr (REJVAT2COMMA's register file vat_r.txt of the export
# folder), arkusz (the register window's workbook), lista (the declaration list's workbook,
# DEKLLISTA) and zalacznik ("Zapisz do pliku" of the VAT-7K (12) 9060's first attachment).
# Those that propose a folder (the XML files) are answered "x.xml" and write in the export
# folder; the workbooks and the attachment propose a bare name and write in the folder hyk runs in.
#
#   zastapienie_pliku.sh HYK DB "EXPECT;..." ["UNEXPECTED;..."] WRITER
. "$(dirname "$0")/runner_demo.sh"
pisarz=$1
cel="$dir/cele"
skrypty="$dir/skrypty"
mkdir "$cel" "$skrypty" || fail "mkdir"
sql() { timeout 60 "$hyk" --db "$db" sql "$1" </dev/null >/dev/null 2>&1 || fail "set-up: $1"; }
sql "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = '$cel' WHERE USU_Nazwa IN ('FolderEksportu', 'Katalog')"

case $pisarz in
    kedu)
        sql "INSERT INTO PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Numer, PON_Status, PON_Glowna, PON_POZId, PON_TStamp, PON_ZnakNrDecyzjiPok, PON_Korekta, PON_DataObliczenia, PON_DataNaDzien) VALUES (6401, 1, 97001, 105, 2020, 6, 1, 1, 0, 0, 0, '', 0, 80144, 80127)"
        sql "INSERT INTO PodSElem (POS_GIDNumer, POS_GIDLp, POS_TypSkladnika, POS_Pozycja, POS_Opis, POS_KwotaL) VALUES (97001, 1, 24, 0, 'Anna', 0), (97001, 1, 25, 0, 'Nowak', 0)"
        ;;
    pit)
        sql "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Numer, PON_Status, PON_Wersja, PON_Korekta, PON_DPNID, PON_USTyp, PON_USFirma, PON_USNumer, PON_USLp) SELECT PON_GIDTyp, PON_GIDFirma, 97002, 207, 2026, 0, 1, 1, 3, 0, 610, PON_USTyp, PON_USFirma, PON_USNumer, PON_USLp FROM HYK.PodNag WHERE PON_GIDNumer = 9023"
        sql "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_TypPodatku, POE_Rok, POE_Opis, POE_KwotaL) SELECT PON_GIDTyp, PON_GIDFirma, 97002, lp, 207, 2026, opis, kwota FROM HYK.PodNag, (SELECT 1 AS lp, '5260001246' AS opis, 0 AS kwota UNION ALL SELECT 6, '', 1 UNION ALL SELECT 7, '', 1 UNION ALL SELECT 8, 'Firma', 0 UNION ALL SELECT 9, 'Polska', 0 UNION ALL SELECT 10, 'mazowieckie', 0 UNION ALL SELECT 11, 'Warszawa', 0 UNION ALL SELECT 12, 'Warszawa', 0 UNION ALL SELECT 13, 'Prosta', 0 UNION ALL SELECT 14, '1', 0 UNION ALL SELECT 16, 'Warszawa', 0 UNION ALL SELECT 17, '00-001', 0 UNION ALL SELECT 18, 'Warszawa', 0 UNION ALL SELECT 701, '146893016', 0) WHERE PON_GIDNumer = 97002"
        ;;
    dekl)
        # Two declarations of one definition and month, the second numbered 2.
        for n in 1 2; do
            sql "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Numer, PON_Status, PON_Wersja, PON_Korekta, PON_DPNID, PON_USTyp, PON_USFirma, PON_USNumer, PON_USLp) SELECT PON_GIDTyp, PON_GIDFirma, 9700$((2 + n)), 700, 2026, 11, $n, 1, 1, 0, 1, PON_USTyp, PON_USFirma, PON_USNumer, PON_USLp FROM HYK.PodNag WHERE PON_GIDNumer = 9023"
        done
        ;;
    jpklista)
        # The declaration's last file forgotten: the dialog proposes the export folder.
        sql "UPDATE HYK.PodNag SET PON_URL = '' WHERE PON_GIDTyp = 7691 AND PON_TypPodatku = 606"
        ;;
    zalacznik)
        sql "INSERT INTO HYK.DaneBinarne (DAB_ID, DAB_Nazwa, DAB_TypId, DAB_Rozszerzenie, DAB_Rozmiar, DAB_URL, DAB_Systemowa, DAB_DataDodania, DAB_OpeNumer, DAB_Dane) VALUES (901, 'umowa.pdf', 3, 'pdf', 3, '', 0, 0, 1, 'abc')"
        sql "INSERT INTO HYK.DaneObiekty (DAO_DABId, DAO_ObiTyp, DAO_ObiNumer, DAO_ObiLp, DAO_ObiSubLp, DAO_Pozycja, DAO_Domyslna, DAO_Analizy) VALUES (901, 7696, 9060, 0, 0, 1, 0, 0)"
        ;;
esac

# The name answered, the file it names, and the dialog's steps before the answer.
case $pisarz in
    rejestr) nazwa=vat_r.txt sciezka="$cel/vat_r.txt" ;;
    arkusz | lista) nazwa=x.xlsx sciezka="$PWD/x.xlsx" ;;
    zalacznik) nazwa=x.pdf sciezka="$PWD/x.pdf" ;;
    *) nazwa=x.xml sciezka="$cel/x.xml" ;;
esac
echo "wabik" >"$skrypty/$nazwa"
wabik=$(md5sum <"$skrypty/$nazwa")

# pisz ANSWER: the writer's run, the question answered ANSWER.
pisz() {
    local s="$skrypty/skrypt.txt" odp="answer $nazwa"$'\n'"answer $1"$'\n'
    case $pisarz in
        arkusz) printf 'type ?VATMiesiac 10\nselect ?CurrentTab 4\npress Eksport do arkusza\n%sclose\n' "$odp" >"$s" ;;
        lista) printf 'press Eksport do arkusza\n%sclose\n' "$odp" >"$s" ;;
        zalacznik) printf 'select ?CurrentTab 11\nclick ?ImageBrowseQueue 1\npress ?ExportImage\n%sclose\n' "$odp" >"$s" ;;
        jpklista) printf 'type ?lRok 2026\ntype ?lMiesiac 11\nselect ?List 1\npress ?ButtonExportToXML\n%sclose\n' "$odp" >"$s" ;;
        rejestr) printf 'answer %s\n' "$1" >"$s" ;;
        *) printf '%s' "$odp" >"$s" ;;
    esac
    local polecenie
    case $pisarz in
        xml) polecenie=(--podnag 9003 EKSPORTXMLVAT7 9003 0) ;;
        cit) polecenie=(--podnag 9023 EKSPORTXMLCIT 9023 0) ;;
        kedu) polecenie=(EKSPORTXMLZUS 0 0 97001) ;;
        pit) polecenie=(--podnag 97002 EKSPORTXMLDEKLDEF 97002 0) ;;
        dekl) polecenie=(PONGeneracjaXML 97004 0 0 0) ;;
        jpk) polecenie=(JPKGeneracjaXML 9030 1 "") ;;
        jpklista) polecenie=(PONLISTAJPK 0) ;;
        rejestr) polecenie=(REJVAT2COMMA 1 0 ZAKUP 2026 10 0 "") ;;
        arkusz) polecenie=(LISTAREJESTRVAT 0 0 0) ;;
        lista) polecenie=(DEKLLISTA) ;;
        zalacznik) polecenie=(--podnag 9060 --request 2 VAT_7) ;;
    esac
    timeout 60 "$hyk" --db "$db" --script "$s" "${polecenie[@]}" </dev/null >"$dir/run" 2>&1
    local rc=$?
    grep -E '^[?!] |^hyk:' "$dir/run" | sed -e "s|$cel/|CELE/|g" -e "s|$PWD/|TU/|g" | cut -c1-200
    echo "status $rc"
}
# pokaz: what the name holds now, and the decoy.
pokaz() {
    if [ ! -f "$sciezka" ]; then echo "plik: brak"
    elif [ "$(md5sum <"$sciezka")" = "$stary" ]; then echo "plik: bez zmian"
    else echo "plik: zastąpiony"; fi
    [ "$(md5sum <"$skrypty/$nazwa")" = "$wabik" ] && echo "wabik: bez zmian" || echo "wabik: zmieniony"
}

{
printf 'stary\n\001\002 bez końca wiersza' >"$sciezka"
stary=$(md5sum <"$sciezka")
for odpowiedz in nie tak; do
    echo "== $pisarz $odpowiedz =="
    pisz $odpowiedz
    pokaz
done
} >"$dir/all" 2>&1
wynik_runnera "$dir/all"
