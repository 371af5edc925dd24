#!/bin/bash
# Installs the build into a temporary prefix and checks what the desktop will
# read there: the desktop entry and the software-centre metadata with their
# validators, the file type with shared-mime-info's compiler and GLib's type
# detection (the one GNOME's file manager uses), which must also offer the
# desktop entry for the type.
#
#   check_installed_files.sh CMAKE BUILD-DIR APP-ID VERSION
set -euo pipefail

cmake=$1 build=$2 id=$3 version=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/usr
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

share=$prefix/share
desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml
mimefile=$share/mime/packages/$id.xml
expected=(
    "$prefix/bin/quorvex-tileset-editor" "$desktop" "$metainfo" "$mimefile"
    "$prefix/bin/quorvex-tiles"
    "$share/man/man1/quorvex-tileset-editor.1.gz" "$share/man/man1/quorvex-tiles.1.gz"
    "$share/doc/quorvex-tileset-editor/copyright"
    "$share/doc/quorvex-tileset-editor/changelog.gz"
)
for catalogue in quorvex quorvex-tiles; do
    for language in en fr de; do
        expected+=("$share/quorvex-tileset-editor/translations/${catalogue}_$language.qm")
    done
done
for size in 16 32 48 64 128 256; do
    expected+=("$share/icons/hicolor/${size}x$size/apps/$id.png"
        "$share/icons/hicolor/${size}x$size/mimetypes/application-x-quorvex-tileset.png")
done
for file in "${expected[@]}"; do
    [ -s "$file" ] || fail "not installed: ${file#"$prefix"/}"
done
# The pseudo-language is the tests' alone.
leaked=$(find "$prefix" -name "*_qps.*")
[ -z "$leaked" ] || fail "installed: $leaked"

# The manual pages format without a single warning, as lintian requires: a
# line that starts with a dot is a request to groff, so ".bin" must be "\&.bin".
for page in "$share"/man/man1/*.1.gz; do
    warnings=$(zcat "$page" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z 2>&1)
    [ -z "$warnings" ] || fail "${page#"$prefix"/}: $warnings"
done
# The plugin Import and Export load, in the library folder, at the path the
# installed editor looks for it.
plugin=$(find "$prefix" -path "*/quorvex-tileset-editor/libquorvex_transfer.so" -type f)
[ -n "$plugin" ] || fail "not installed: the transfer plugin"
# Qt Gui stays the editor's: the installed command-line program and plugin
# do without it.
"$(dirname "$0")/needs_no_qt_gui.sh" "$prefix/bin/quorvex-tiles" $plugin ||
    fail "the installed quorvex-tiles or transfer plugin needs Qt Gui"

desktop-file-validate "$desktop" || fail "desktop-file-validate $id.desktop"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate $id.metainfo.xml"
xmllint --noout "$mimefile" || fail "xmllint $id.xml"
# The desktop speaks French and German too: the entry, the software centre's
# text and the file type's name.
for language in fr de; do
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$desktop" || fail "$id.desktop has no $key[$language]"
    done
    for element in name summary p li keyword; do
        grep -q "<$element xml:lang=\"$language\">" "$metainfo" ||
            fail "$id.metainfo.xml has no $element in $language"
    done
    grep -q "<comment xml:lang=\"$language\">" "$mimefile" || fail "$id.xml has no comment in $language"
done
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"
shown=$(QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work "$prefix/bin/quorvex-tileset-editor" --version)
[ "$shown" = "Quorvex: Tileset Editor $version" ] || fail "--version printed \"$shown\""
# Each installed program reads the catalogues installed beside it, not the
# build tree's, in the language the environment asks for, and Qt's own with
# ours; under a language we do not ship, our English plural forms alone.
translations=$share/quorvex-tileset-editor/translations
catalogues_read() { # LANG PROGRAM ARGUMENTS...
    LANG=$1 LC_ALL='' LC_MESSAGES='' LANGUAGE='' QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work \
        strace -f -e trace=openat -o "$work/opened" "${@:2}" >/dev/null 2>&1
    grep -v ENOENT "$work/opened" | grep -o '"[^"]*\.qm"' | tr -d '"' | sort | tr '\n' ' '
}
for check in "fr_FR.UTF-8|quorvex-tiles|$translations/quorvex-tiles_fr.qm /usr/share/qt6/translations/qtbase_fr.qm " \
    "de_DE.UTF-8|quorvex-tileset-editor|$translations/quorvex-tiles_de.qm $translations/quorvex_de.qm /usr/share/qt6/translations/qtbase_de.qm " \
    "es_ES.UTF-8|quorvex-tiles|$translations/quorvex-tiles_en.qm "; do
    IFS='|' read -r lang program expected <<<"$check"
    read=$(catalogues_read "$lang" "$prefix/bin/$program" --version)
    [ "$read" = "$expected" ] || fail "$program under $lang read: $read"
done

# The type as the desktop sees it once the package's triggers have run.
update-mime-database "$share/mime" 2>/dev/null || fail "update-mime-database"
update-desktop-database "$share/applications" || fail "update-desktop-database"
# GLib offers a desktop entry only when its program is on the PATH.
export PATH=$prefix/bin:$PATH XDG_RUNTIME_DIR=$work/home
export XDG_DATA_DIRS=$share:/usr/share XDG_DATA_HOME=$work/home XDG_CONFIG_HOME=$work/home
mkdir -p "$work/files" "$work/home"
type_of() { gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'; }
# By name alone, by content alone, and a file that is neither.
printf '\000\001\002\003LEVEL\001\000\000' >"$work/files/kvqlevel.bin"
printf 'R5Y_LEVEL\001\000\000\000\000\000\000\000\000\000\000' >"$work/files/renamed.dat"
printf 'plain text\n' >"$work/files/notes.bin"
for file in kvqlevel.bin renamed.dat; do
    found=$(type_of "$work/files/$file")
    [ "$found" = application/x-quorvex-tileset ] || fail "$file detected as \"$found\""
done
found=$(type_of "$work/files/notes.bin")
[ "$found" != application/x-quorvex-tileset ] || fail "notes.bin detected as a tileset"
offered=$(gio mime application/x-quorvex-tileset)
grep -q "^Default application.*: $id.desktop\$" <<<"$offered" ||
    fail "$id.desktop is not offered for application/x-quorvex-tileset: $offered"

[ "$failures" = 0 ] && echo "installed files: all checks passed"
exit "$failures"
