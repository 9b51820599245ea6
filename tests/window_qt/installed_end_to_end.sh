#!/usr/bin/env bash
# Installs the build into a fresh prefix (not the configured one, as a package made from a build
# with another prefix is) and starts the installed window as an ordinary user with a fresh home
# under Xvfb: the window appears, its page is the sample page in the user's data folder,
# ~/.local/share/inscriber/main.html, and nothing is written beside the installed program.
# Usage: installed_end_to_end.sh <build dir> <inscribe>   Needs xvfb-run and xdotool (skipped
# without, a failure under CI); run as root it starts the window as the user nobody.
set -euo pipefail
build=$(realpath "$1")
inscribe=$(realpath "$2")

source "$(dirname "$0")/../support/skip_policy.sh"
require_tools xvfb-run xdotool
source "$(dirname "$0")/../support/x_session.sh"
# Any local user may reach this server: the window runs as another user than the server's.
xvfb_options=-ac run_inside_xvfb "$0" "$build" "$inscribe"
unset QT_QPA_PLATFORM

work=$(mktemp -d)
pid=
trap '[[ -n $pid ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
chmod 755 "$work"
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
home="$work/home"
mkdir "$home"

as_user=()
if ((EUID == 0)); then
  chown nobody "$home"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
"${as_user[@]}" env -i HOME="$home" DISPLAY="$DISPLAY" PATH=/usr/bin:/bin "$prefix/bin/inscriber" &
pid=$!

source "$(dirname "$0")/../support/failures.sh"
wait_for_main_window >/dev/null || fail "no main window"
page="$home/.local/share/inscriber/main.html"
"$inscribe" --style standard --format page "Пример" >"$work/expected"
eventually cmp -s "$page" "$work/expected" || fail "$page is not the sample page"
[[ ! -e "$prefix/bin/main.html" ]] || fail "a page was written beside the installed program"
if ((EUID == 0)); then
  [[ $(stat -c %U "$page") == nobody ]] || fail "the page does not belong to the user"
fi

if ((failures)); then exit 1; fi
echo "installed window: all passed"
