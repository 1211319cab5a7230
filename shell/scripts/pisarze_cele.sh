#!/bin/bash
# One writer of the program onto names that hold something else. WRITER names it (below); each of
# its runs has under the name it writes, in turn: "link" a symbolic link to ofiara.txt, "wiszacy"
# a symbolic link to brak.txt, which does not exist, "twardy" a
# hard link to ofiara.txt, "urzadzenie" a character device (a twin of /dev/null), "fifo" a FIFO,
# "folder" a folder, and "tmp" nothing, with symbolic links to ofiara.txt planted at the names a
# temporary file of it could foreseeably take (NAME.tmp, .NAME.tmp, NAME~). ofiara.txt holds
# "ofiara". Every run has 60 seconds (a writer that hangs on the FIFO shows "status 124"). After
# each run the runner prints "== WRITER KIND ==", the run's messages ("!" lines, "hyk:" lines,
# "result"), "status N", "NAME: TYPE LINKS" (UPO for the receipt file; stat's file type and link count of what is under the
# name then), "ofiara: " and the first bytes of ofiara.txt with its link count, "brak: " and what
# stands at brak.txt then (its type and mode, or none), and the folder's
# hidden files and those whose names begin with NAME ("pliki: [...]": a temporary file left
# behind shows). The output must hold each of
# the EXPECT texts in that order and none of the UNEXPECTED ones.
#
# Writers: xml (the VAT-7 9009's e-declaration XML, the file dialog answered with the name), cit
# (the CIT-8 9023's), kedu (the payroll KEDU file of the ZUS declaration 97001 of the set-up),
# jpk (the JPK_V7M 9030 named by `JPKGeneracjaXML`), rejestr (REJVAT2COMMA's register file
# vat_r.txt of the export folder), arkusz (the register window's workbook of October's
# purchases), jpkarkusz (the JPK_V7M 9030 to a workbook, `_JPKExportToExcel`, under the name the
# workbook component chooses: the things are made at that name, ARKUSZ in the output, by the
# run's own process, and "skoroszyt pod inną nazwą: N" counts the workbooks under the next name),
# zalacznik ("Zapisz do pliku" of the VAT-7K (12) 9060's first attachment), skrypt
# (the definition designer's installation script, the clipboard written to the file HYK_CLIPBOARD
# names), init (`hyk --db NAME init`), upo (POBIERZUPO 9020's receipt file beside its XML, from the
# gateway at ADDRESS) and ocr (the scan read through the OCR service at ADDRESS by
# REJESTRVAT_WEWY_DEMO: the things are planted at the result file's name in the shared temporary
# folder, for thread numbers 0 to 9, and the run's document is printed as "invoice ...").
#
#   pisarze_cele.sh HYK DB "EXPECT;..." ["UNEXPECTED;..."] WRITER [ADDRESS]
. "$(dirname "$0")/runner_demo.sh"
pisarz=$1 adres=${2:-}
zrodla=$(cd "$(dirname "$0")/../.." && pwd)
cel="$dir/cele"
mkdir "$cel" "$dir/tmp" || fail "mkdir"
export TMPDIR="$dir/tmp"
if ! mknod "$dir/proba" c 1 3 2>/dev/null; then
    echo "SKIP: character devices cannot be made here (mknod needs CAP_MKNOD)"
    exit 0
fi
rm -f "$dir/proba"
sql() { timeout 60 "$hyk" --db "$db" sql "$1" </dev/null >/dev/null 2>&1 || fail "set-up: $1"; }
ustawienie() { sql "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = '$2' WHERE USU_Nazwa = '$1'"; }
ustawienie FolderEksportu "$cel"
[ -n "$adres" ] && ustawienie AdresBramki "$adres" && ustawienie AdresOCR "$adres"

# przygotuj KIND PATH: PATH made the thing of KIND (ofiara.txt beside it made anew).
przygotuj() {
    local folder
    folder=$(dirname "$2")
    rm -rf "${2:?}" "$folder/brak.txt" "$2.tmp" "$folder/.$(basename "$2").tmp" "$2~"
    echo "ofiara" >"$folder/ofiara.txt"
    if [ "$1" = tmp ]; then
        for t in "$2.tmp" "$folder/.$(basename "$2").tmp" "$2~"; do ln -s ofiara.txt "$t"; done
    else
        zrob "$1" "$2"
    fi
}
# zrob KIND PATH: PATH made the thing of KIND (any but tmp), beside its folder's ofiara.txt.
zrob() {
    case $1 in
        link) ln -s ofiara.txt "$2" ;;
        wiszacy) ln -s brak.txt "$2" ;;
        twardy) ln "$(dirname "$2")/ofiara.txt" "$2" ;;
        urzadzenie) mknod "$2" c 1 3 ;;
        fifo) mkfifo "$2" ;;
        folder) mkdir "$2" ;;
    esac
}
# pokaz PATH: what is under the name, what ofiara.txt holds and the folder's other files.
pokaz() {
    local folder
    folder=$(dirname "$1")
    echo "$etykieta: $(stat -c '%F %h' "$1" 2>/dev/null || echo none)"
    echo "ofiara: $(head -c 20 "$folder/ofiara.txt") $(stat -c %h "$folder/ofiara.txt")"
    echo "brak: $(stat -c '%F %a' "$folder/brak.txt" 2>/dev/null || echo none)"
    local b
    b=$(basename "$1")
    echo "pliki: [$(cd "$folder" && ls -A | grep -E "^[.]|^$b" | grep -vxF -e "$b" | sed "s/$b/$etykieta/" | tr "\n" " " | sed "s/ $//")]"
}
# uruchom ARGS...: hyk on the database with 60 seconds, its messages and status.
uruchom() {
    timeout 60 "$@" </dev/null >"$dir/run" 2>&1
    local rc=$?
    grep -E '^!|^\? \[8095\]|^hyk:|^result|invoice |\[E\]' "$dir/run" | cut -c1-200
    echo "status $rc"
}
# A hard link is a file under the name: the writer asks whether to replace it, and the script says
# yes (tak); nothing else under the name is asked about.
tak() { [ "$rodzaj" = twardy ] && echo 'answer tak'; return 0; }
odpowiedz() { { printf 'answer %s\n' "$1"; tak; } >"$dir/odpowiedz.txt"; }

case $pisarz in
    upo)
        eks="${db%.*}-eksport"
        nazwa=$(cd "$eks" && ls VAT7_*_UPO.xml | head -n 1)
        [ -n "$nazwa" ] || fail "the demo left no receipt file of its sent VAT-7"
        ;;
    kedu)
        sql "INSERT INTO PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Numer, PON_Status, PON_Glowna, PON_POZId, PON_TStamp, PON_ZnakNrDecyzjiPok, PON_Korekta, PON_DataObliczenia, PON_DataNaDzien) VALUES (6401, 1, 97001, 105, 2020, 6, 1, 1, 0, 0, 0, '', 0, 80144, 80127)"
        sql "INSERT INTO PodSElem (POS_GIDNumer, POS_GIDLp, POS_TypSkladnika, POS_Pozycja, POS_Opis, POS_KwotaL) VALUES (97001, 1, 24, 0, 'Anna', 0), (97001, 1, 25, 0, 'Nowak', 0)"
        ;;
    zalacznik)
        sql "INSERT INTO HYK.DaneBinarne (DAB_ID, DAB_Nazwa, DAB_TypId, DAB_Rozszerzenie, DAB_Rozmiar, DAB_URL, DAB_Systemowa, DAB_DataDodania, DAB_OpeNumer, DAB_Dane) VALUES (901, 'umowa.pdf', 3, 'pdf', 3, '', 0, 0, 1, 'abc')"
        sql "INSERT INTO HYK.DaneObiekty (DAO_DABId, DAO_ObiTyp, DAO_ObiNumer, DAO_ObiLp, DAO_ObiSubLp, DAO_Pozycja, DAO_Domyslna, DAO_Analizy) VALUES (901, 7696, 9060, 0, 0, 1, 0, 0)"
        ;;
esac

# pisz PATH: the writer's run onto PATH.
pisz() {
    case $pisarz in
        xml) odpowiedz "$1" && uruchom "$hyk" --db "$db" --script "$dir/odpowiedz.txt" --podnag 9009 EKSPORTXMLVAT7 9009 0 ;;
        cit) odpowiedz "$1" && uruchom "$hyk" --db "$db" --script "$dir/odpowiedz.txt" --podnag 9023 EKSPORTXMLCIT 9023 0 ;;
        kedu) odpowiedz "$1" && uruchom "$hyk" --db "$db" --script "$dir/odpowiedz.txt" EKSPORTXMLZUS 0 0 97001 ;;
        jpk) uruchom "$hyk" --db "$db" JPKGeneracjaXML 9030 0 "$1" ;;
        rejestr) uruchom "$hyk" --db "$db" REJVAT2COMMA 1 0 ZAKUP 2026 10 0 "" ;;
        arkusz)
            { printf 'type ?VATMiesiac 10\nselect ?CurrentTab 4\npress Eksport do arkusza\nanswer %s\n' "$1"; tak; echo close; } >"$dir/arkusz.txt"
            uruchom "$hyk" --db "$db" --script "$dir/arkusz.txt" LISTAREJESTRVAT 0 0 0
            ;;
        zalacznik)
            { printf 'select ?CurrentTab 11\nclick ?ImageBrowseQueue 1\npress ?ExportImage\nanswer %s\n' "$1"; tak; echo close; } >"$dir/zalacznik.txt"
            uruchom "$hyk" --db "$db" --script "$dir/zalacznik.txt" --podnag 9060 --request 2 VAT_7
            ;;
        skrypt)
            printf 'select ?List 1\npress ?Change\npress Generuj skrypt\npress ?Cli_Anuluj\nclose\n' >"$dir/skrypt.txt"
            uruchom env "HYK_CLIPBOARD=$1" "$hyk" --db "$db" --script "$dir/skrypt.txt" DPNLISTA
            ;;
        init) uruchom "$hyk" --db "$1" init ;;
        upo) uruchom "$hyk" --db "$db" POBIERZUPO 9020 ;;
        ocr) uruchom "$hyk" --db "$db" REJESTRVAT_WEWY_DEMO 2026 10 "$zrodla/shell/samples/vat_r.txt" "$zrodla/shell/samples/ocr_faktura.png" ;;
    esac
}

{
for rodzaj in link wiszacy twardy urzadzenie fifo folder tmp; do
    echo "== $pisarz $rodzaj =="
    if [ "$pisarz" = jpkarkusz ]; then
        # The name the workbook would take (its date, which is the program's today, and the run's
        # process number) made the thing of this kind in the workbook folder by the process itself
        # before it becomes hyk.
        eks="${db%.*}-eksport"
        rm -rf "$eks"/Arkusz_*
        export -f przygotuj zrob
        uruchom bash -c 'n="$2/Arkusz_${HYK_DZIS:-$(date +%F)}_$$.xlsx"; przygotuj "$1" "$n"; echo "$n" >"$3"; shift 3; exec "$@"' \
            _ "$rodzaj" "$eks" "$dir/nazwa" "$hyk" --db "$db" _JPKExportToExcel 9030 0 ""
        etykieta=ARKUSZ
        pokaz "$(cat "$dir/nazwa")"
        echo "skoroszyt pod inną nazwą: $(find "$eks" -maxdepth 1 -type f -name 'Arkusz_*(*).xlsx' -size +0 | wc -l)"
        continue
    fi
    case $pisarz in
        upo) sciezka="$eks/$nazwa" ;;
        rejestr) sciezka="$cel/vat_r.txt" ;;
        ocr) sciezka= ;;
        arkusz) sciezka="$cel/x.xlsx" ;;
        *) sciezka="$cel/x.xml" ;;
    esac
    if [ -n "$sciezka" ]; then
        etykieta=$(basename "$sciezka")
        [ "$pisarz" = upo ] && etykieta=UPO
        [ "$pisarz" = upo ] && rm -f "$eks/ofiara.txt"
        przygotuj $rodzaj "$sciezka"
        pisz "$sciezka"
        pokaz "$sciezka"
    else
        # The shared temporary folder's foreseeable result names, each the thing of this kind.
        rm -rf "${TMPDIR:?}"/* && echo "ofiara" >"$TMPDIR/ofiara.txt"
        for n in 0 1 2 3 4 5 6 7 8 9; do
            p="$TMPDIR/OCRDOkument_${n}HYKOCR01_1.xml"
            if [ "$rodzaj" = tmp ]; then ln -s ofiara.txt "$p.tmp"; else zrob "$rodzaj" "$p"; fi
        done
        etykieta=OCRDOkument_1HYKOCR01_1.xml
        pisz
        pokaz "$TMPDIR/OCRDOkument_1HYKOCR01_1.xml"
        echo "pozostalo: $(ls -A "$TMPDIR" | grep -vc '^OCRDOkument_\|^ofiara.txt$')"
    fi
done
} >"$dir/all" 2>&1
wynik_runnera "$dir/all"
