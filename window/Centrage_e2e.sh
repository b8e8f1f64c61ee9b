#!/usr/bin/env bash
# The real program under a window manager that draws a frame (openbox): the
# window opens with its frame's outer rectangle centred in the screen's
# available area, within one pixel.
# Usage: scripts/avec-xvfb.sh Centrage_e2e.sh path/to/ornavex
set -uo pipefail
programme="$1"
travail="$(mktemp -d)"
programme_pid="" gestionnaire_pid=""

# shellcheck source=testing/fenetre-x.sh
. "$(dirname "$0")/testing/fenetre-x.sh"
nettoie() {
    for pid in $programme_pid $gestionnaire_pid; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$travail"
}
trap nettoie EXIT

verifie openbox xdotool xwininfo xprop

# The CARDINALs of a property, space-separated.
cardinaux() {
    xprop "$@" | sed -n 's/^[^=]*= //p' | tr -d ','
}

openbox --sm-disable >"$travail/openbox.log" 2>&1 &
gestionnaire_pid=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' ||
    echec "openbox n'a pas démarré: $(cat "$travail/openbox.log")"

ouvre_fenetre

infos="$(xwininfo -id "$fenetre")"
x="$(awk '/Absolute upper-left X:/ {print $4}' <<<"$infos")"
y="$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$infos")"
largeur="$(awk '/Width:/ {print $2}' <<<"$infos")"
hauteur="$(awk '/Height:/ {print $2}' <<<"$infos")"
read -r gauche droite haut bas < <(cardinaux -id "$fenetre" _NET_FRAME_EXTENTS)
[ -n "${bas:-}" ] && [ "$haut" -gt 0 ] || echec "openbox n'a pas dessiné de cadre: « $gauche $droite $haut $bas »"
read -r zx zy zl zh _ < <(cardinaux -root _NET_WORKAREA)

# Twice the centres, so that half pixels count.
ecart_x=$(((2 * (x - gauche) + largeur + gauche + droite) - (2 * zx + zl)))
ecart_y=$(((2 * (y - haut) + hauteur + haut + bas) - (2 * zy + zh)))
cadre="cadre $((largeur + gauche + droite))x$((hauteur + haut + bas)) à ($((x - gauche)),$((y - haut)))"
[ "${ecart_x#-}" -le 2 ] && [ "${ecart_y#-}" -le 2 ] ||
    echec "$cadre, zone ${zl}x${zh} à ($zx,$zy): centre décalé de ($((ecart_x / 2)),$((ecart_y / 2)))"
echo "ornavex: $cadre, centré dans ${zl}x${zh}"
