#!/bin/bash
# A whole run of the benchmark program as a few processes side by side, each over its own
# temporary folder and a filter of rows; the longest first. Every row the program lists belongs to
# exactly one process (checked before anything starts), so no row is lost, and the rows of one
# file share a process where they share their generated databases. At the end: each process's
# output in turn, then every row's ratio and growth with the judgement, and status 0 only when
# every process ended 0 (each ends 1 when a row of its own is past its target or failed).
#   caly_przebieg.sh BENCH_PROGRAM TMP_ROOT [ARGS ...]     (ARGS are given to every process)
# The processes' peak resident sizes, the machine's lowest free memory and disk and the run's
# largest temporary folder are printed at the end.
set -u
program=$(realpath "$1") korzen=$2
shift 2

# One process a line: its name and the filter of its rows (anchored at the name's start). The
# 10^6 imports take the longest and go first, each alone. The JPK list's and window's rows share
# one process and its databases (6 GB at 10^6, built once): each of their iterations at 10^6
# writes gigabytes of log, and two such processes side by side held the disk for minutes at a
# time, longer than an iteration and its floor's turn, so that their ratios scattered.
grupy=(
  "import_1e6|^ImportRejestru/1000000/"
  "import_proces_1e6|^ImportRejestru_Proces/1000000/"
  "import|^ImportRejestru(_Proces)?/(10000|100000)/|^ImportRejestru_JedenKontrahent/"
  "jpk|^JPKLista_Przelicz/|^JPKOkno_Przelicz(Nowy)?/|^JPKPlik_Generuj/"
  "rejestr|^Start_Polecenie|^Rejestr_|^RejestrMiesiaca_"
  "podsumowania|^VatUe_|^Summary_"
  "pliki|^Definicja_|^EksportRejestru|^xml|^BM_|^ImportujDeklDTS_|^Baseline_PlainInserts_|^JPK_|^ZapisRejestru"
  "deklaracje|"
)
# The last process takes every row no other one names (the declarations' forms, computations and
# summaries: many short rows).

lista=$("$program" --benchmark_list_tests=true) || { echo "caly_przebieg: cannot list the rows of $program" >&2; exit 2; }
wzorce=()
for g in "${grupy[@]}"; do wzorce+=("${g#*|}"); done
reszta=$(IFS='|'; echo "${wzorce[*]:0:${#wzorce[@]}-1}" | sed 's/^|*//; s/|*$//; s/||*/|/g')

# Each row in one process: check that no two named filters take the same row.
for ((i = 0; i < ${#grupy[@]} - 1; ++i)); do
  for ((j = i + 1; j < ${#grupy[@]} - 1; ++j)); do
    wspolne=$(grep -E "${wzorce[i]}" <<<"$lista" | grep -E "${wzorce[j]}")
    if [ -n "$wspolne" ]; then
      echo "caly_przebieg: rows in two processes (${grupy[i]%%|*}, ${grupy[j]%%|*}):" >&2
      echo "$wspolne" >&2
      exit 2
    fi
  done
done

# The last process's filter: every row the others' do not take (a leading "-" negates it).
ostatnie="-($reszta)"

rm -rf "$korzen" && mkdir -p "$korzen" || exit 2
korzen=$(cd "$korzen" && pwd)
unset HYK_BENCH_REJESTR_BAZA  # a kept register file is not shared by processes that write it

pidy=() nazwy=()
# Stopped, the run stops its processes and theirs (by their ids) and removes its files.
zabij() {
  local d
  for d in $(pgrep -P "$1"); do zabij "$d"; done
  kill -- "$1" 2>/dev/null
}
zakoncz() {
  for p in "${pidy[@]}"; do zabij "$p"; done
  wait
  rm -rf "$korzen"
  exit 130
}
trap zakoncz INT TERM

start=$(date +%s)
for ((i = 0; i < ${#grupy[@]}; ++i)); do
  nazwa=${grupy[i]%%|*}
  filtr=${wzorce[i]}
  [ $i -eq $((${#grupy[@]} - 1)) ] && filtr=$ostatnie
  [ -z "$filtr" ] && continue
  mkdir -p "$korzen/$nazwa"
  (cd "$korzen/$nazwa" && TMPDIR="$korzen/$nazwa" /usr/bin/time -f %M -o "$korzen/$nazwa.rss" \
     "$program" "--benchmark_filter=$filtr" "$@" >"$korzen/$nazwa.log" 2>&1
   echo $? >"$korzen/$nazwa.rc"; date +%s >"$korzen/$nazwa.end") &
  pidy+=($!) nazwy+=("$nazwa")
  if [ "${filtr:0:1}" = - ]; then ile=$(grep -cEv "${filtr:1}" <<<"$lista"); else ile=$(grep -cE "$filtr" <<<"$lista"); fi
  echo "caly_przebieg: $nazwa started ($ile rows), output in $korzen/$nazwa.log"
done

# The machine's lowest available memory and free disk, and the largest the run's folder grew.
najmniejPamieci=999999999 najmniejDysku=999999999 najwiecejPlikow=0
while :; do
  zywe=0
  for p in "${pidy[@]}"; do kill -0 "$p" 2>/dev/null && zywe=1; done
  pamiec=$(awk '/MemAvailable/ {print int($2 / 1024)}' /proc/meminfo)
  dysk=$(df -Pm "$korzen" | awk 'NR == 2 {print $4}')
  pliki=$(du -sm "$korzen" 2>/dev/null | cut -f1)
  ((pamiec < najmniejPamieci)) && najmniejPamieci=$pamiec
  ((dysk < najmniejDysku)) && najmniejDysku=$dysk
  ((pliki > najwiecejPlikow)) && najwiecejPlikow=$pliki
  [ $zywe -eq 0 ] && break
  sleep 20
done
wait
koniec=$(date +%s)

status=0
for n in "${nazwy[@]}"; do
  echo
  echo "=== $n: status $(cat "$korzen/$n.rc" 2>/dev/null || echo '?'), $(( ($(cat "$korzen/$n.end" 2>/dev/null || echo "$start") - start) / 60 )) min, peak resident $(($(tail -n1 "$korzen/$n.rss" 2>/dev/null || echo 0) / 1024)) MB"
  sed '/^Ratios and growths/,$d' "$korzen/$n.log"
done
echo
echo "Ratios and growths of the whole run (each process's, in turn):"
zle=0
for n in "${nazwy[@]}"; do
  rc=$(cat "$korzen/$n.rc" 2>/dev/null || echo 1)
  [ "$rc" = 0 ] || status=1
  sed -n '/^Ratios and growths/,$p' "$korzen/$n.log" | sed '1d; /row(s) above their targets or failed$/d; /^Every row within its target/d'
  liczba=$(grep -Eo '^[0-9]+ row\(s\) above their targets or failed' "$korzen/$n.log" | cut -d' ' -f1)
  zle=$((zle + ${liczba:-0}))
  if [ "$rc" != 0 ] && [ -z "$liczba" ]; then echo "  process $n ended with status $rc"; fi
done
echo
echo "Whole run: $(( (koniec - start) / 60 )) min $(( (koniec - start) % 60 )) s, ${#nazwy[@]} processes;" \
  "lowest available memory ${najmniejPamieci} MB, lowest free disk ${najmniejDysku} MB, temporary files at most ${najwiecejPlikow} MB"
if [ $status -eq 0 ]; then
  echo "Every row is within its target."
else
  echo "$zle row(s) above their targets or failed; status 1"
fi
rm -rf "$korzen"
exit $status
