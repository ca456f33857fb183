#!/usr/bin/env bash
# Installs the build into a scratch folder as a package would (prefix /usr) and checks
# that exactly the program, its launcher, its icon, the type of its files, its metadata, manual,
# copyright and changelog arrive, in the places and sizes desktops look for, that the launcher
# is valid and points at them, and that a desktop reading that folder gives ".col" files the
# type and the launcher as their handler.
# usage: install_test.sh CMAKE BUILD_DIR APP_ID MIME_TYPE DESKTOP_FILE_VALIDATE FILE
#          UPDATE_MIME_DATABASE UPDATE_DESKTOP_DATABASE GIO
set -euo pipefail

cmake=$1 build=$2 app_id=$3 mime_type=$4 validate=$5 file=$6
update_mime_database=$7 update_desktop_database=$8 gio=$9
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

DESTDIR=$root "$cmake" --install "$build" --prefix /usr >/dev/null

launcher=usr/share/applications/$app_id.desktop
mime_package=usr/share/mime/packages/$app_id.xml
icons=usr/share/icons/hicolor
expected=$(printf '%s\n' \
  usr/bin/col-editor \
  "$launcher" \
  "$mime_package" \
  "$icons/scalable/apps/$app_id.svg" \
  "$icons/48x48/apps/$app_id.png" \
  "$icons/128x128/apps/$app_id.png" \
  "$icons/256x256/apps/$app_id.png" \
  "usr/share/metainfo/$app_id.metainfo.xml" \
  usr/share/man/man1/col-editor.1.gz \
  usr/share/doc/col-editor/copyright \
  usr/share/doc/col-editor/changelog.gz | sort)
installed=$(cd "$root" && find . -type f -printf '%P\n' | sort)
[ "$installed" = "$expected" ] ||
  fail "installed files differ from the expected ones:"$'\n'"$(diff <(echo "$expected") <(echo "$installed") || true)"

[ -x "$root/usr/bin/col-editor" ] || fail "the program is not executable"

for size in 48 128 256; do
  picture=$root/$icons/${size}x$size/apps/$app_id.png
  [ -f "$picture" ] || continue
  shape=$("$file" -b "$picture")
  [[ $shape == "PNG image data, $size x $size,"* ]] || fail "the ${size}-pixel icon is $shape"
done
grep -q '<svg' "$root/$icons/scalable/apps/$app_id.svg" || fail "the scalable icon is no SVG picture"

if [ -f "$root/$launcher" ]; then
  if ! report=$("$validate" "$root/$launcher" 2>&1) || [ -n "$report" ]; then
    fail "desktop-file-validate:"$'\n'"$report"
  fi
  key() { sed -n "s/^$1=//p" "$root/$launcher"; }
  # English by default, as desktops of every other language show it, and Russian in Russian.
  [ "$(key Name)" = "Colour Scheme Editor M55 / S55" ] || fail "the launcher's Name is '$(key Name)'"
  [ "$(key 'Name\[ru\]')" = "Редактор цветовых схем M55 / S55" ] || fail "the launcher's Russian name is '$(key 'Name\[ru\]')'"
  command=$(key Exec)
  [ -x "$root/usr/bin/${command%% *}" ] || fail "the launcher's command '$command' is not the installed program"
  [ "${command#* }" = "%f" ] || fail "the launcher's command '$command' does not take one file (%f)"
  [ "$(key MimeType)" = "$mime_type;" ] || fail "the launcher's MimeType is '$(key MimeType)'"
  [ "$(key Icon)" = "$app_id" ] || fail "the launcher's icon '$(key Icon)' is not the installed one"
fi

# A desktop that reads only the scratch folder, with the caches built there as the triggers of
# a package's installation build them, and no settings of the user running the test. GLib takes
# a launcher only when its program is on the PATH.
if [ -f "$root/$mime_package" ] && [ -f "$root/$launcher" ]; then
  desktop=$root/desktop
  mkdir -p "$desktop/home" "$desktop/config" "$desktop/data"
  on_desktop() {
    env -i PATH="$root/usr/bin:$PATH" LANG=C.UTF-8 HOME="$desktop/home" XDG_DATA_DIRS="$root/usr/share" \
      XDG_DATA_HOME="$desktop/data" XDG_CONFIG_HOME="$desktop/config" XDG_CONFIG_DIRS="$desktop/config" \
      GIO_USE_VFS=local "$@"
  }
  quietly() {
    local report
    if ! report=$(on_desktop "$@" 2>&1) || [ -n "$report" ]; then fail "$*:"$'\n'"$report"; fi
  }
  quietly "$update_mime_database" "$root/usr/share/mime"
  quietly "$update_desktop_database" "$root/usr/share/applications"

  sample=$desktop/home/my\ scheme.col
  printf 'ColourScheme\r\n' >"$sample"
  type=$(on_desktop "$gio" info --attributes=standard::content-type "$sample" | sed -n 's/^ *standard::content-type: //p')
  [ "$type" = "$mime_type" ] || fail "a .col file has the type '$type', not '$mime_type'"
  handler=$(on_desktop "$gio" mime "$mime_type" | sed -n 's/^Default application for .*: //p')
  [ "$handler" = "$app_id.desktop" ] ||
    fail "the handler of $mime_type is '$handler', not $app_id.desktop:"$'\n'"$(on_desktop "$gio" mime "$mime_type" 2>&1)"
fi

[ "$failures" -eq 0 ]
