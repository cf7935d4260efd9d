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
