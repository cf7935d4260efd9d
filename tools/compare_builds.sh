#!/bin/bash
# compare_builds.sh - runs the same sessions through two builds of meshview
# and lists every file that differs: key scripts through the menus, the
# surface editor, graphing mode, printing and saving (their screens,
# attributes, pictures, printouts and the files they leave), and renders in
# each format. For checking that a change of structure changed no behaviour.
#   tools/compare_builds.sh OLD_MESHVIEW NEW_MESHVIEW
set -u
old=$(realpath "$1") new=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

graphs() {
  printf 'G\n1\n0.000000\n0.000000\n0.000000\ns\n2\nX*Y\n-1.0\n1.0\n-1.0\n1.0\n10\n1\n1\n'
  printf 'W\n1\n0.000000\n0.000000\n0.000000\ns\n2\nSIN(3X)*COS(2Y)\n-2.0\n2.0\n-2.0\n2.0\n30\n1\n1\n'
}

# name, then the arguments of the run; dumps are written in the run's folder.
sessions=(
  "menus|--keys|<screen:0.txt><attrs:0.atr><Right><screen:1.txt><Right><screen:2.txt><Right><screen:3.txt><Right><screen:4.txt><attrs:4.atr><Esc>"
  "load|--keys|gl<screen:list.txt><Down><Enter><screen:loaded.txt><attrs:loaded.atr>"
  "graphing|--keys|gl<Enter>sg<picture:g1.png><Right><Right><Up><picture:g2.png>i<picture:g3.png>lzzx<picture:g4.png><Esc><screen:back.txt>"
  "hidden|--keys|gl<Down><Enter>sgh<picture:h1.png><Left><Left><Down><picture:h2.png><Esc>"
  "motion|--keys|gl<Down><Enter>sgc<Right><idle:12>x<picture:m.png><Esc>"
  "mouse|--keys|gl<Enter>sg<mouse:press:40,12><mouse:drag:50,14><mouse:release:50,14><picture:d.png><wheel:up:40,12><picture:w.png><Esc>"
  "print|--keys|gl<Enter>sgp<wait><screen:printing.txt><Esc><screen:after.txt>"
  "editor|--keys|gl<Enter>se<screen:e1.txt><Down><screen:e2.txt><F1><screen:card.txt><Esc><Esc><screen:e3.txt>"
  "options|--keys|o<screen:o1.txt><Enter><screen:o2.txt><attrs:o2.atr><Esc><Esc>"
  "quit-save|--keys|gl<Enter>sg<Right><Esc>q<screen:q.txt>y"
  "render-svg|--render|1|--out|r.svg"
  "render-png|--render|2|--out|r.png"
  "render-hidden|--render|2|--hidden|--out|h.svg"
  "render-native|--render|1|--native|--out|n.png"
  "render-gif|--render|1|--turn-step|30|--out|t.gif"
  "render-prn|--render|2|--out|p.prn"
)

report="$work/differences"
: >"$report"
for session in "${sessions[@]}"; do
  IFS='|' read -r -a parts <<<"$session"
  name=${parts[0]}
  for side in old new; do
    dir="$work/$side/$name"
    mkdir -p "$dir"
    graphs >"$dir/graph.dat"
    binary=$old
    [ "$side" = new ] && binary=$new
    (cd "$dir" && "$binary" "${parts[@]:1}" >stdout.txt 2>stderr.txt; echo "exit $?" >status.txt)
  done
  for file in $(cd "$work/old/$name" && ls; cd "$work/new/$name" && ls); do
    cmp -s "$work/old/$name/$file" "$work/new/$name/$file" || echo "differs: $name/$file"
  done | sort -u >>"$report"
done
cat "$report"
echo "compared ${#sessions[@]} sessions; $(wc -l <"$report") files differ"
[ ! -s "$report" ]
