#!/usr/bin/env bash
# Installs the build tree into a temporary DESTDIR and checks what a desktop
# expects to find there: both programs, the menu entry, the icon at every
# size, the AppStream metadata, the manual pages and the shipped data files.
# The menu entry and the metadata must pass desktop-file-validate and
# appstreamcli validate, and agree with each other on the id.
#
#   check-install.sh BUILD-DIR APP-ID VERSION
set -euo pipefail
build=${1:?build folder}
id=${2:?application id}
version=${3:?version}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The prefix is honoured, and nothing lands outside DESTDIR/prefix.
DESTDIR="$work/opt-root" cmake --install "$build" --prefix /opt/kelvane >"$work/opt.log"
[[ -x "$work/opt-root/opt/kelvane/games/kelvane-sim" ]] || fail "--prefix /opt/kelvane: no games/kelvane-sim"
outside=$(find "$work/opt-root" -mindepth 1 -maxdepth 2 ! -path "$work/opt-root/opt" ! -path "$work/opt-root/opt/kelvane")
[[ -z "$outside" ]] || fail "installed outside the prefix: $outside"

root="$work/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >"$work/usr.log"
usr="$root/usr"

for program in kelvane-blackjack kelvane-sim; do
    [[ -x "$usr/games/$program" ]] || fail "games/$program missing or not executable"
done
for file in applications/$id.desktop metainfo/$id.metainfo.xml \
    icons/hicolor/scalable/apps/$id.svg \
    man/man6/kelvane-sim.6.gz man/man6/kelvane-blackjack.6.gz \
    kelvane-blackjack/bj.rul kelvane-blackjack/basic.stg kelvane-blackjack/borderline.dck \
    kelvane-blackjack/basic.dev kelvane-blackjack/basic-h17.dev \
    kelvane-blackjack/hilo-true.stg kelvane-blackjack/hilo-true.dev \
    doc/kelvane-blackjack/copyright doc/kelvane-blackjack/changelog.Debian.gz; do
    [[ -s "$usr/share/$file" ]] || fail "share/$file missing or empty"
done
# The program's folder holds no data folder and no portable marker: installed,
# it keeps the user's files in the user's data folder.
for stray in "$usr/games/data" "$usr/games/portable" "$usr/data"; do
    [[ ! -e "$stray" ]] || fail "$stray is installed"
done

# PNG icons of the size their folder names (width and height from the IHDR chunk).
for size in 16 22 24 32 48 64 128 256; do
    png="$usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    if [[ ! -s "$png" ]]; then
        fail "no ${size}x${size} icon"
        continue
    fi
    read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$png")
    width=$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4))
    height=$(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4))
    [[ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" == 89504e470d0a1a0a ]] || fail "$png is not a PNG"
    [[ "$width" == "$size" && "$height" == "$size" ]] || fail "$png is ${width}x${height}"
done
svg="$usr/share/icons/hicolor/scalable/apps/$id.svg"
if command -v xmllint >/dev/null; then
    xmllint --noout "$svg" || fail "$svg is not well-formed XML"
fi
grep -q '<svg' "$svg" && grep -q 'viewBox="0 0 64 64"' "$svg" || fail "$svg has no 64 x 64 view box"

# The validators, offline.
desktop="$usr/share/applications/$id.desktop"
metainfo="$usr/share/metainfo/$id.metainfo.xml"
desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli validate $metainfo"

# One id throughout, the installed executable and the current version.
grep -qx "Icon=$id" "$desktop" || fail "the desktop file does not name the icon $id"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[[ -x "$usr/games/$exec_name" ]] || fail "Exec=$exec_name is not an installed program"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
[[ "$newest" == "$version" ]] || fail "the newest release in the metainfo is $newest, the project is $version"

# Manual pages: whole archives, the current version, no groff warnings, and
# every flag of kelvane-sim --help described in the simulator's page.
for page in kelvane-sim kelvane-blackjack; do
    gz="$usr/share/man/man6/$page.6.gz"
    gzip -t "$gz" || fail "$gz is not a whole gzip file"
    zcat "$gz" | grep -q "^\.TH ${page^^} 6 .*$version" || fail "$gz does not carry version $version"
    if command -v groff >/dev/null; then
        warnings=$(zcat "$gz" | groff -man -Tutf8 -ww -z 2>&1)
        [[ -z "$warnings" ]] || fail "groff warns about $gz: $warnings"
    fi
done
man_text=$(zcat "$usr/share/man/man6/kelvane-sim.6.gz" | sed 's/\\-/-/g')
for flag in $("$usr/games/kelvane-sim" --help | grep -oE '(^|[ ,])--[a-z][a-z-]*' | tr -d ' ,' | sort -u); do
    grep -q -- "$flag" <<<"$man_text" || fail "the manual page of kelvane-sim lacks $flag"
done

# The installed programs run and report the version; the trainer needs no display for it.
[[ "$("$usr/games/kelvane-sim" --version)" == "kelvane-sim $version" ]] || fail "installed kelvane-sim --version"
trainer_version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/games/kelvane-blackjack" --version)
[[ "$trainer_version" == "Kelvane BlackJack $version" ]] || fail "installed kelvane-blackjack --version: $trainer_version"

if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "install layout, desktop entry, metadata, icons and manual pages checked"
