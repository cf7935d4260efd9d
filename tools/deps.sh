#!/bin/sh
# tools/deps.sh - installs the Debian packages Meshview needs to build and test,
# only when some are missing. Sourced by ./run and ./test.
MESHVIEW_PACKAGES="cmake g++ make pkg-config libncurses-dev libpng-dev libsixel-dev \
libcairo2-dev libgif-dev libgtest-dev libbenchmark-dev libmuparser-dev clang clang-format libclang-rt-14-dev tmux ncurses-term \
scdoc man-db dpkg-dev lintian fonts-dejavu-core"

meshview_missing_packages() {
  missing=""
  for p in $MESHVIEW_PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing="$missing $p"
    fi
  done
  echo "$missing"
}

meshview_install_deps() {
  missing=$(meshview_missing_packages)
  [ -z "$missing" ] && return 0
  echo "Installing:$missing"
  if [ "$(id -u)" -ne 0 ]; then
    echo "Not root: run 'sudo apt-get install -y$missing' and try again." >&2
    return 1
  fi
  # The package lists are fetched once per run, however many installs follow.
  if [ -z "$MESHVIEW_APT_UPDATED" ]; then
    apt-get update -q || return 1
    MESHVIEW_APT_UPDATED=1
    export MESHVIEW_APT_UPDATED
  fi
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing
}

# What the browser's build (web/build) and its tests need besides: Debian's
# Emscripten and Node.js, the console fonts (the page's text screen) and
# Chromium (the tests' browser).
MESHVIEW_WEB_PACKAGES="emscripten nodejs console-setup-linux chromium"

meshview_install_web_deps() {
  MESHVIEW_PACKAGES="$MESHVIEW_WEB_PACKAGES" meshview_install_deps
}
