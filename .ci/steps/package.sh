#!/usr/bin/env bash
# The Debian package: made by CPack from the built build/, checked by lintian, desktop-file-validate
# and appstreamcli, installed on this machine, tried as a user would (both programs, the man pages,
# the completion, the window for an ordinary user), then removed again.
#   INSCRIBER_BUILD_DIR names another build folder than build/ (for trying the step by hand).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${INSCRIBER_BUILD_DIR:-build}

bash scripts/install-deps.sh --package
export DEBIAN_FRONTEND=noninteractive
source .ci/lib/check.sh

echo "== cpack"
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
rm -f "$build"/inscriber_*_amd64.deb
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$build"
deb=$build/inscriber_${version}_amd64.deb
[[ -f "$deb" ]] || { echo "FAILED: cpack made no $deb"; exit 1; }
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"

echo "== lintian"
# Errors fail the step, and so does any warning but the one kept on purpose: lintian takes inscribe,
# a static position-independent executable, for a shared library that names no libraries.
kept_warning='^W: inscriber: shared-library-lacks-prerequisites \[usr/bin/inscribe\]$'
lintian_report=$(lintian --fail-on none --display-info "$deb" 2>&1)
echo "$lintian_report"
lintian_clean() {
  ! grep -E '^E: ' <<<"$lintian_report" &&
    ! grep -E '^W: ' <<<"$lintian_report" | grep -vE "$kept_warning"
}
check "lintian: no errors, no warnings but the kept one" lintian_clean

echo "== desktop entry and AppStream data"
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb --extract "$deb" "$unpacked"
check "desktop-file-validate" desktop-file-validate "$unpacked"/usr/share/applications/*.desktop
check "appstreamcli validate" appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.xml

echo "== install"
apt-get install -y "$(realpath "$deb")"

check "both programs in /usr/bin" test -x /usr/bin/inscribe -a -x /usr/bin/inscriber
same_rows() { cmp <(/usr/bin/inscribe Пример) <("$build/bin/inscribe" Пример); }
check "inscribe Пример prints what $build/bin/inscribe prints" same_rows
figlet_prints_standard() {
  cmp <(figlet -f inscriber-standard -w 10000 -C utf8 Пример | sed -E 's/`+$//' | grep -v '^$') \
    <(/usr/bin/inscribe Пример)
}
check "figlet -f inscriber-standard prints what inscribe prints" figlet_prints_standard
check "man -w inscribe" man -w inscribe
check "man -w inscriber" man -w inscriber
check "the man pages render without warnings" bash -c \
  'for page in inscribe inscriber; do
     [[ -z "$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 "$page" 2>&1 >/dev/null)" ]] || exit 1
   done'

# bash-completion loads /usr/share/bash-completion/completions/inscribe on first use of inscribe.
completion=/usr/share/bash-completion/completions/inscribe
completes_styles() {
  local expected actual
  expected=$(/usr/bin/inscribe --list-styles | awk '{print $1}' | sort | tr '\n' ' ')
  actual=$(bash -c 'source /usr/share/bash-completion/bash_completion
    __load_completion inscribe
    COMP_WORDS=(inscribe --style "") COMP_CWORD=2 COMP_LINE="inscribe --style " COMP_POINT=17
    complete -p inscribe >/dev/null && _inscribe inscribe "" --style
    printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " "')
  echo "  inscribe --style <Tab>: $actual"
  [[ -n "$expected" && "$actual" == "$expected" ]]
}
check "the completion is where bash-completion looks" test -f "$completion"
check "inscribe --style <Tab> completes the style names" completes_styles

echo "== the window for an ordinary user"
window_for_user() {
  local home
  home=$(mktemp -d /tmp/inscriber-home.XXXXXX)
  chown nobody: "$home"
  # The window runs for a few seconds, long enough to be found, then is closed.
  setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env -i HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 \
    xvfb-run -a -s "-noreset -screen 0 1024x768x24" bash -c '
      inscriber >"$HOME/inscriber.log" 2>&1 &
      program=$!
      window=
      for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --class inscriber 2>/dev/null | head -n 1)
        [[ -n "$window" ]] && break
        sleep 0.1
      done
      sleep 1
      kill "$program" 2>/dev/null
      wait
      [[ -n "$window" ]] || { echo "  no window appeared"; cat "$HOME/inscriber.log"; exit 1; }
      echo "  window $window appeared"' || { rm -rf "$home"; return 1; }
  local page="$home/.local/share/inscriber/main.html"
  if [[ -s "$page" ]]; then
    echo "  the page is in the user's data folder: ${page#"$home"/}"
    rm -rf "$home"
  else
    echo "  no page at ~/.local/share/inscriber/main.html; the user's home holds:"
    find "$home" -printf '    %P\n'
    rm -rf "$home"
    return 1
  fi
}
check "inscriber starts for an ordinary user and keeps its page in ~/.local/share/inscriber" \
  window_for_user

echo "== remove"
apt-get remove -y inscriber
check "the package is gone" bash -c '! dpkg -s inscriber >/dev/null 2>&1'

finish_checks package
