#!/usr/bin/env bash
# Checks that the sources' includes point one way, down the layers:
#
#   platform  <  settings, resources  <  link, results, sqlmaker, app  <  prefs  <  mainwindow
#   <  startup
#
# A folder may include its own headers and those of the folders below it. link, results and
# sqlmaker sit side by side: one may include another's pure functions and plain data types
# only, listed by name below. Prints each include that breaks the order and fails.
set -euo pipefail
src="${1:-$(dirname "$0")/../src}"

below() {
    case "$1" in
        platform) echo "platform" ;;
        settings | resources) echo "platform $1" ;;
        link | results | sqlmaker | app) echo "platform settings resources $1" ;;
        prefs) echo "platform settings resources app prefs" ;;
        mainwindow) echo "platform settings resources link results sqlmaker app prefs mainwindow" ;;
        startup) echo "platform settings resources link results sqlmaker app prefs mainwindow startup" ;;
        *) echo "" ;;
    esac
}

# Headers of a side-by-side or lower-left folder that a folder may include: pure functions
# and data types only.
extra() {
    case "$1" in
        results) echo "link/frames.h" ;;
        prefs) echo "link/frames.h" ;;
        *) echo "" ;;
    esac
}

status=0
while IFS= read -r file; do
    rel="${file#"$src"/}"
    folder="${rel%%/*}"
    [ "$folder" = "$rel" ] && continue # main.cpp: the very top
    allowed=" $(below "$folder") "
    if [ "$allowed" = "  " ]; then
        echo "$rel: folder '$folder' has no place in the layers"
        status=1
        continue
    fi
    while IFS= read -r header; do
        target="${header%%/*}"
        [ "$target" = "$header" ] && continue # a header of the same folder without a path
        case "$allowed" in *" $target "*) continue ;; esac
        case " $(extra "$folder") " in *" $header "*) continue ;; esac
        echo "$rel includes $header: '$folder' may not depend on '$target'"
        status=1
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find "$src" -mindepth 2 -name '*.h' -o -mindepth 2 -name '*.cpp' | sort)
exit $status
