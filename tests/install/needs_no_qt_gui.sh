#!/bin/bash
# Fails when an ELF file needs Qt Gui directly, as readelf -d lists what the
# loader brings in: quorvex-tiles and the transfer plugin stand on Qt Core
# alone, so a call of the command-line program does not load Qt Gui and the
# forty-odd libraries behind it.
#
#   needs_no_qt_gui.sh FILE...
set -uo pipefail

failures=0
for file in "$@"; do
    if ! dynamic=$(readelf -d "$file" 2>&1); then
        echo "FAILED: readelf -d $file: $dynamic" >&2
        failures=$((failures + 1))
        continue
    fi
    needed=$(sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p' <<<"$dynamic")
    # A file that needs no Qt Core at all is not the file that was meant.
    if ! grep -q '^libQt6Core\.so' <<<"$needed"; then
        echo "FAILED: $file does not need libQt6Core; it needs: $(echo $needed)" >&2
        failures=$((failures + 1))
    fi
    if grep -q '^libQt6Gui' <<<"$needed"; then
        echo "FAILED: $file needs libQt6Gui; it needs: $(echo $needed)" >&2
        failures=$((failures + 1))
    fi
done
exit "$failures"
