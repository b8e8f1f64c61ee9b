# Sourced by the scripts that drive the real program on an X server: they set
# programme (its path) and travail (a folder of their own) first.

echec() {
    echo "ÉCHEC: $*" >&2
    exit 1
}

# The X tools named are at hand, and so are the X server and the program.
verifie() {
    local outil
    for outil in "$@"; do
        command -v "$outil" >/dev/null || echec "$outil manque (scripts/test.sh l'installe)"
    done
    [ -n "${DISPLAY:-}" ] || echec "pas de serveur X: lancer par scripts/avec-xvfb.sh"
    [ -x "$programme" ] || echec "pas de programme à $programme"
}

# Starts the program on X and sets programme_pid, and fenetre to its window
# once it shows.
ouvre_fenetre() {
    QT_QPA_PLATFORM=xcb "$programme" >"$travail/programme.log" 2>&1 &
    programme_pid=$!
    fenetre="$(timeout 20 xdotool search --sync --onlyvisible --name '^Ornavex v1\.0 - Tavelune$' | head -n1)"
    [ -n "$fenetre" ] || echec "aucune fenêtre « Ornavex v1.0 - Tavelune »: $(cat "$travail/programme.log")"
}
