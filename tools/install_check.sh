#!/bin/sh
# tools/install_check.sh - installs a build into a scratch DESTDIR (prefix
# /usr) and checks what a user gets: every file in its place, the installed
# program drawing an installed example, the version where it is shown, each
# manual page formatting without a warning, and the bash completion offering
# option values. Called by ./test; usage: tools/install_check.sh [BUILD_DIR]
set -eu
build=$(cd "${1:-build}" && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() {
  echo "install check: $*" >&2
  exit 1
}

DESTDIR="$root/dest" cmake --install "$build" --prefix /usr >"$root/install.log" || {
  cat "$root/install.log"
  fail "cmake --install failed"
}
usr="$root/dest/usr"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in $build/CMakeCache.txt"

for f in bin/meshview bin/meshview-preview \
  share/man/man1/meshview.1.gz share/man/man1/meshview-preview.1.gz \
  share/bash-completion/completions/meshview share/bash-completion/completions/meshview-preview \
  share/meshview/examples/graph.dat share/meshview/examples/shapes.dat \
  share/doc/meshview/README.md share/doc/meshview/copyright share/doc/meshview/changelog.gz; do
  [ -f "$usr/$f" ] || fail "/usr/$f is not installed"
done
for f in bin/meshview bin/meshview-preview; do
  [ -x "$usr/$f" ] || fail "/usr/$f is not executable"
done

# The installed programs, run from a folder of their own.
mkdir "$root/work"
cd "$root/work"
[ "$("$usr/bin/meshview" --version)" = "Meshview v$version" ] || fail "meshview --version is not v$version"
[ "$("$usr/bin/meshview-preview" --version)" = "meshview-preview (Meshview v$version)" ] ||
  fail "meshview-preview --version is not v$version"
"$usr/bin/meshview" --render 1 --graphs "$usr/share/meshview/examples/graph.dat" --out x.png ||
  fail "the installed meshview did not render the installed example"
[ "$(head -c 8 x.png | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "x.png is not a PNG picture"
for k in 1 2 3 4 5; do # shapes.dat holds five graphs
  "$usr/bin/meshview" --render "$k" --graphs "$usr/share/meshview/examples/shapes.dat" --out "shape$k.svg" ||
    fail "graph $k of shapes.dat does not render"
done

# The manual pages: no warning from the formatter, and the version in them.
for page in meshview meshview-preview; do
  file="$usr/share/man/man1/$page.1.gz"
  MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$file" >"$page.txt" 2>"$page.err" ||
    fail "man -l $page.1.gz failed: $(cat "$page.err")"
  [ ! -s "$page.err" ] || fail "man --warnings -l $page.1.gz: $(cat "$page.err")"
  grep -q "Meshview $version" "$page.txt" || fail "$page.1 does not show version $version"
done

# The completion, sourced as bash-completion would load it.
offered=$(bash -c '. "$1"; COMP_WORDS=(meshview --adapter eg); COMP_CWORD=2; _meshview; echo "${COMPREPLY[*]}"' \
  sh "$usr/share/bash-completion/completions/meshview")
[ "$offered" = "ega ega64 egamono" ] || fail "completing 'meshview --adapter eg' gives '$offered'"

echo "install check: passed (version $version)"
