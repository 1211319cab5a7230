#!/usr/bin/env python3
"""Seeds of the fuzzers, made from the project's own sample files: `seeds.py SOURCE_DIR OUT_DIR`
writes OUT_DIR/NAME/* for every fuzzer NAME (the old seeds replaced; the fuzzers' own corpora are
kept elsewhere)."""
import pathlib
import re
import shutil
import sys

src = pathlib.Path(sys.argv[1])
out = pathlib.Path(sys.argv[2])


def put(name, seeds):
    d = out / name
    shutil.rmtree(d, ignore_errors=True)
    d.mkdir(parents=True)
    for i, s in enumerate(seeds):
        (d / f"seed{i:03}").write_bytes(s if isinstance(s, bytes) else s.encode())


def literals(path):
    """The string literals of a SQL file (comments left out), doubled apostrophes undone."""
    text = "\n".join(l for l in path.read_text(encoding="utf-8").splitlines() if not l.lstrip().startswith("--"))
    return [m.replace("''", "'") for m in re.findall(r"'((?:[^']|'')*)'", text)]


# The register import file of the demo (Mazovia bytes): the whole file and each of its lines.
rejestr = (src / "shell/samples/vat_r.txt").read_bytes()
put("rejestr_plik_fuzz", [rejestr])
put("rejestr_wiersz_fuzz", [l for l in rejestr.split(b"\n") if l.strip()])

# The OCR service's answer of the demo's scan.
put("ocr_fuzz", [(src / "shell/samples/ocr_faktura.xml").read_bytes()])

# A receipt as the stand-in gateway issues it (tools/gateway/verify.cpp), and the gateway's
# answers that carry it.
upo = "\r\n".join([
    '<?xml version="1.0" encoding="UTF-8"?>', "<Potwierdzenie>",
    "<NazwaPodmiotuPrzyjmujacego>Bramka testowa</NazwaPodmiotuPrzyjmujacego>",
    "<NumerReferencyjny>0a1b2c3d4e5f60718293a4b5c6d7e8f9</NumerReferencyjny>",
    "<SkrotDokumentu>Zm9vYmFy</SkrotDokumentu>", "<SkrotZlozonejStruktury>Zm9vYmFy</SkrotZlozonejStruktury>",
    "<NazwaStrukturyLogicznej>http://crd.gov.pl/wzor/2020/05/08/9393/schemat.xsd</NazwaStrukturyLogicznej>",
    "<DataWplyniecia>2026-11-05T10:00:00</DataWplyniecia>", "<StempelCzasu>2026-11-05T10:00:00</StempelCzasu>",
    "<NIP1>5252498634</NIP1>", "<KodUrzedu>1471</KodUrzedu>", "<KodFormularza>VAT-7</KodFormularza>",
    "<Przyjeto>tak</Przyjeto>", "<SigningTime>2026-11-05T09:59:00Z</SigningTime>", "</Potwierdzenie>"])
put("potwierdzenie_fuzz", [upo, upo.replace("<NIP1>", "<!-- x --><NIP1><![CDATA[") .replace("</NIP1>", "]]></NIP1>")])
put("bramka_fuzz", ["0a1b2c3d4e5f60718293a4b5c6d7e8f9|301|Dokument w trakcie przetwarzania",
                    "200|Dokument przyjęty|" + upo, "0200|Dokument przyjęty|" + upo, "400|Dokument odrzucony|"])

# The shipped declaration definition and the export fixtures: their SQL texts for the adapter,
# and the definition's texts (its formulas among them) for the expression language.
sql = [src / "engine/exports/definicje/JPK_V7M_1.sql"] + sorted((src / "engine/exports/fixtures").glob("*.sql"))
put("tsql_fuzz", [p.read_bytes() for p in sql] + [l for l in literals(sql[0]) if re.search(r"(?i)\bselect\b", l)])
put("expr_fuzz", sorted({l for l in literals(sql[0]) if l.strip() and len(l) < 400}) +
    ["CHOOSE(p10 > 100, 'tak', 'nie')", "ROUND(Pon:Kwota * 0.23, 2) & ' zł'", "FORMAT(DATE(2026, 11, 5), 'yyyy-mm-dd')"])

# The staged payroll declarations are made from the input's bytes; any bytes are a start.
put("dts_fuzz", [bytes(range(64)), b"\x01\x02\x03\x04" * 32])
