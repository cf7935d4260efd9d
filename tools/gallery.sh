#!/bin/sh
# tools/gallery.sh - makes the README's gallery (docs/gallery/*.png) with
# the program itself, from the graphs in docs/gallery/graph.dat. Run after
# a build: tools/gallery.sh [path/to/meshview]
set -e
cd "$(dirname "$0")/../docs/gallery"
meshview=${1:-../../build/meshview}
"$meshview" --render Ripple --out ripple.png --size 800x600 --colour on --labels on
"$meshview" --render Torus --out torus-hidden.png --size 800x600 --hidden --background white
"$meshview" --render Spiral --out spiral.png --size 800x600 --colour on --azimuth 30 --elevation 60
"$meshview" --plot '10SIN(3X)' --range -1:1 --out wall.png --size 800x600 --fit --ticks --legend --title 'A wall, fitted'
# The same surface beside gnuplot's default picture of it (when gnuplot is
# installed): the README shows the two side by side.
"$meshview" --plot 'SIN(3X)*COS(2Y)' --out beside-meshview.png --size 640x480 --ticks --legend --title 'SIN(3X)*COS(2Y)'
if command -v gnuplot >/dev/null 2>&1; then
  gnuplot -e "set term pngcairo size 640,480; set output 'beside-gnuplot.png'; set isosamples 40,40; set title 'sin(3x)*cos(2y)'; splot [-2:2][-2:2] sin(3*x)*cos(2*y)"
fi
