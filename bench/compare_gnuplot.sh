#!/bin/sh
# bench/compare_gnuplot.sh - Meshview's picture speed beside gnuplot's on the
# same surface (SIN(3X)*COS(2Y), 41 x 41 nodes over -2..2): a 1280x960 PNG
# (gnuplot's pngcairo) and a 120-frame 640x480 animated turn (gnuplot's gif
# animate), start to exit, the two programs' runs alternated; then the
# hidden-line frame against the plain frame from bench_view. Prints the
# median wall time of each, the ratios and the GIF sizes.
#
#   bench/compare_gnuplot.sh [BUILD_DIR] [RUNS]      (defaults: build, 5)
set -eu
build=${1:-build}
runs=${2:-5}
meshview="$build/meshview"
[ -x "$meshview" ] || { echo "no $meshview: build first" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/meshview-compare.XXXXXX")
trap 'rm -rf "$work"' EXIT

formula='SIN(3X)*COS(2Y)'
cat >"$work/png.gp" <<'GP'
set term pngcairo size 1280,960
set output 'g.png'
set isosamples 41,41
set samples 41,41
unset key
splot [-2:2][-2:2] sin(3*x)*cos(2*y) with lines
GP
cat >"$work/gif.gp" <<'GP'
set term gif animate delay 4 size 640,480
set output 'g.gif'
set isosamples 41,41
set samples 41,41
unset key
set xrange [-2:2]
set yrange [-2:2]
do for [i=0:119] { set view 60, i*3; splot sin(3*x)*cos(2*y) with lines }
GP

perl -MTime::HiRes -e 1 2>/dev/null || { echo "needs perl with Time::HiRes (apt-get install perl)" >&2; exit 1; }
gnuplot=$(command -v gnuplot || true)
[ -n "$gnuplot" ] || echo "gnuplot not found: its side of the comparison is skipped (apt-get install gnuplot-nox)"

# Milliseconds the command takes, start to exit, run in $work. perl starts
# it straight (fork and exec, no shell between), so the figure holds the
# program's own start-up and not a subshell's, which costs as much as a
# fast program on some machines and would pull both ratios toward 1.
millis() {
  (cd "$work" && perl -MTime::HiRes=time -e '
    open(STDOUT, ">", "/dev/null"); open(STDERR, ">", "/dev/null");
    my $start = time; my $status = system { $ARGV[0] } @ARGV; my $took = time - $start;
    exit 1 if $status != 0;
    open(STDOUT, ">&", $ENV{MILLIS_OUT} // 3) or die; printf "%.1f\n", 1000 * $took;' "$@" 3>&1) ||
    { echo "failed: $*" >&2; exit 1; }
}
median() { tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

abs_meshview=$(cd "$(dirname "$meshview")" && pwd)/meshview
# One run of each first, unmeasured, so that caches are warm for both.
millis "$abs_meshview" --plot "$formula" --out m.png >/dev/null
[ -z "$gnuplot" ] || millis "$gnuplot" png.gp >/dev/null

mpng="" gpng="" mgif="" ggif=""
i=0
while [ "$i" -lt "$runs" ]; do
  mpng="$mpng $(millis "$abs_meshview" --plot "$formula" --out m.png)"
  [ -z "$gnuplot" ] || gpng="$gpng $(millis "$gnuplot" png.gp)"
  mgif="$mgif $(millis "$abs_meshview" --plot "$formula" --out m.gif --size 640x480 --turn-step 3)"
  [ -z "$gnuplot" ] || ggif="$ggif $(millis "$gnuplot" gif.gp)"
  i=$((i + 1))
done

echo "median of $runs alternated runs, start to exit:"
mp=$(echo "$mpng" | median)
mg=$(echo "$mgif" | median)
msize=$(wc -c <"$work/m.gif")
echo "  PNG 1280x960:          meshview $mp ms"
echo "  turn, 120 frames GIF:  meshview $mg ms, $msize bytes (goal at most 1600000)"
if [ -n "$gnuplot" ]; then
  gp=$(echo "$gpng" | median)
  gg=$(echo "$ggif" | median)
  gsize=$(wc -c <"$work/g.gif")
  echo "  PNG 1280x960:          gnuplot pngcairo $gp ms; meshview / gnuplot $(ratio "$mp" "$gp") (goal at most 0.25)"
  echo "  turn, 120 frames GIF:  gnuplot gif animate $gg ms, $gsize bytes; meshview / gnuplot $(ratio "$mg" "$gg") (goal at most 0.15)"
fi

if [ -x "$build/bench_view" ]; then
  "$build/bench_view" --benchmark_filter='BM_Frame(Turned|HiddenBesidePlain)' --benchmark_color=false 2>/dev/null | grep -E 'hidden / plain|processor time of both' || true
else
  echo "no $build/bench_view (configure with -DMESHVIEW_BENCH=ON): the hidden-line ratio is skipped"
fi
