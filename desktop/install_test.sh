#!/usr/bin/env bash
# Installs the build into a scratch folder as a package would (prefix /usr) and checks
# that exactly the program, its launcher and its icon arrive, in the places and sizes
# desktops look for, and that the launcher is valid and points at them.
# usage: install_test.sh CMAKE BUILD_DIR APP_ID DESKTOP_FILE_VALIDATE IDENTIFY
set -euo pipefail

cmake=$1 build=$2 app_id=$3 validate=$4 identify=$5
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

DESTDIR=$root "$cmake" --install "$build" --prefix /usr >/dev/null

launcher=usr/share/applications/$app_id.desktop
icons=usr/share/icons/hicolor
expected=$(printf '%s\n' \
  usr/bin/col-editor \
  "$launcher" \
  "$icons/scalable/apps/$app_id.svg" \
  "$icons/48x48/apps/$app_id.png" \
  "$icons/128x128/apps/$app_id.png" \
  "$icons/256x256/apps/$app_id.png" | sort)
installed=$(cd "$root" && find . -type f -printf '%P\n' | sort)
[ "$installed" = "$expected" ] ||
  fail "installed files differ from the expected ones:"$'\n'"$(diff <(echo "$expected") <(echo "$installed") || true)"

[ -x "$root/usr/bin/col-editor" ] || fail "the program is not executable"

for size in 48 128 256; do
  picture=$root/$icons/${size}x$size/apps/$app_id.png
  [ -f "$picture" ] || continue
  shape=$("$identify" -format '%m %wx%h' "$picture")
  [ "$shape" = "PNG ${size}x$size" ] || fail "the ${size}-pixel icon is $shape"
done
grep -q '<svg' "$root/$icons/scalable/apps/$app_id.svg" || fail "the scalable icon is no SVG picture"

if [ -f "$root/$launcher" ]; then
  if ! report=$("$validate" "$root/$launcher" 2>&1) || [ -n "$report" ]; then
    fail "desktop-file-validate:"$'\n'"$report"
  fi
  key() { sed -n "s/^$1=//p" "$root/$launcher"; }
  [ "$(key Name)" = "Редактор цветовых схем M55 / S55" ] || fail "the launcher's Name is '$(key Name)'"
  [ -n "$(key 'Name\[en\]')" ] || fail "the launcher has no English name"
  [ -x "$root/usr/bin/$(key Exec)" ] || fail "the launcher's command '$(key Exec)' is not the installed program"
  [ "$(key Icon)" = "$app_id" ] || fail "the launcher's icon '$(key Icon)' is not the installed one"
fi

[ "$failures" -eq 0 ]
