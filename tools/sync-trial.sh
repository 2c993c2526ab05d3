#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two computers, one diary, as a user sets it up: two Syncthing instances on loopback carry one sync folder between two
# diaries (two data folders). Both sides add, change and remove entries, run `nutrient-diary sync`, wait for Syncthing
# to carry the files and sync again, until both diaries export the same entries and totals, bit for bit.
#   tools/sync-trial.sh [PROGRAM [DIARY-EDIT]]   (default: build/nutrient-diary, build/tests/diary-edit; within
#                                                SYNC_TRIAL_LIMIT seconds in all, default 120)
# Nothing leaves the machine: discovery, relays, NAT traversal, STUN, usage and crash reports and upgrade checks are
# off, and each instance listens on 127.0.0.1 only. Every process it starts ends with it, whatever way it ends.
set -euo pipefail

PROGRAM=$(realpath "${1:-build/nutrient-diary}")
EDIT=$(realpath "${2:-build/tests/diary-edit}")
LIMIT=${SYNC_TRIAL_LIMIT:-120}
# Exit status 77 (a skip for CTest) only when a package it needs is not installed: `make test` installs them. Under CI
# (CI=true) a missing package fails the trial: there the trial must have run.
for tool in syncthing python3; do
    if ! command -v "$tool" >/dev/null; then
        if [ -n "${CI:-}" ]; then
            echo "FAIL: $tool is missing (apt-get install $tool)" >&2
            exit 1
        fi
        echo "SKIP: $tool is missing (apt-get install $tool)" >&2
        exit 77
    fi
done
[ -x "$PROGRAM" ] && [ -x "$EDIT" ] || { echo "sync-trial: build $PROGRAM and $EDIT first" >&2; exit 1; }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/sync-trial.XXXXXX")
PIDS=()
cleanup() {
    local status=$?
    trap - EXIT INT TERM HUP
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
    if [ "$status" != 0 ]; then
        for log in "$WORK"/*/syncthing.log; do
            [ -f "$log" ] && { echo "--- $log (last lines)" >&2; tail -n 20 "$log" >&2; }
        done
    fi
    rm -rf "$WORK"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

start=$SECONDS
say() { printf '[%3ds] %s\n' $((SECONDS - start)) "$*"; }
fail() { say "FAILED: $*" >&2; exit 1; }
left() { echo $((LIMIT - (SECONDS - start))); }
check_time() { [ "$(left)" -gt 0 ] || fail "over the time limit of $LIMIT s"; }

# Four free ports on the loopback: each instance's listener and its GUI/API.
read -r PORT_A PORT_B GUI_A GUI_B < <(python3 - <<'EOF'
import socket
socks = []
for _ in range(4):
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    socks.append(s)
print(*(s.getsockname()[1] for s in socks))
EOF
)

export STNODEFAULTFOLDER=1 STNOUPGRADE=1 STNORESTART=1
APIKEY=sync-trial-$$-$RANDOM

# syncthing generate, then the settings that keep it on this machine, before its first serve.
setup() { # side listen-port gui-port
    local side=$1 dir=$WORK/$1
    mkdir -p "$dir/data" "$dir/config" "$dir/Sync/.stfolder"
    syncthing generate --home "$dir/st" --no-default-folder --skip-port-probing >/dev/null 2>&1
    python3 - "$dir/st/config.xml" "$2" "$3" "$APIKEY" <<'EOF'
import sys, xml.etree.ElementTree as ET
path, port, gui, apikey = sys.argv[1:]
tree = ET.parse(path)
root = tree.getroot()
options = root.find("options")
def setopt(name, value):
    node = options.find(name)
    if node is None:
        node = ET.SubElement(options, name)
    node.text = value
for name in ("listenAddress", "globalAnnounceServer", "stunServer"):
    for node in options.findall(name):
        options.remove(node)
setopt("listenAddress", f"tcp://127.0.0.1:{port}")
setopt("globalAnnounceEnabled", "false")
setopt("localAnnounceEnabled", "false")
setopt("relaysEnabled", "false")
setopt("natEnabled", "false")
setopt("stunKeepaliveStartS", "0")
setopt("urAccepted", "-1")
setopt("urURL", "")
setopt("crashReportingEnabled", "false")
setopt("crashReportingURL", "")
setopt("autoUpgradeIntervalH", "0")
setopt("releasesURL", "")
setopt("startBrowser", "false")
setopt("announceLANAddresses", "false")
setopt("reconnectionIntervalS", "1")
setopt("progressUpdateIntervalS", "-1")
g = root.find("gui")
g.find("address").text = f"127.0.0.1:{gui}"
g.find("apikey").text = apikey
tree.write(path)
EOF
    syncthing serve --home "$dir/st" --device-id
}

ID_A=$(setup a "$PORT_A" "$GUI_A")
ID_B=$(setup b "$PORT_B" "$GUI_B")

# Each knows the other at its loopback address, and both share the folder.
share() { # side other-id other-port
    python3 - "$WORK/$1/st/config.xml" "$2" "$3" "$ID_A" "$ID_B" "$WORK/$1/Sync" <<'EOF'
import sys, xml.etree.ElementTree as ET
path, other, port, ida, idb, folder = sys.argv[1:]
tree = ET.parse(path)
root = tree.getroot()
device = ET.Element("device", id=other, name="other", compression="metadata", introducer="false")
ET.SubElement(device, "address").text = f"tcp://127.0.0.1:{port}"
ET.SubElement(device, "autoAcceptFolders").text = "false"
f = ET.Element("folder", id="nutrient-diary-trial", label="Diary", path=folder, type="sendreceive",
               rescanIntervalS="2", fsWatcherEnabled="true", fsWatcherDelayS="1")
for i in (ida, idb):
    ET.SubElement(f, "device", id=i)
ET.SubElement(f, "markerName").text = ".stfolder"
root.insert(0, device)
root.insert(0, f)
tree.write(path)
EOF
}
share a "$ID_B" "$PORT_B"
share b "$ID_A" "$PORT_A"

for side in a b; do
    syncthing serve --home "$WORK/$side/st" --no-browser --no-restart --no-upgrade \
        --logfile="$WORK/$side/syncthing.log" >/dev/null 2>&1 &
    PIDS+=($!)
done
say "syncthing on 127.0.0.1:$PORT_A and :$PORT_B"

# A command of the program on one side's diary.
on() { # side command...
    local side=$1
    shift
    XDG_DATA_HOME=$WORK/$side/data XDG_CONFIG_HOME=$WORK/$side/config HOME=$WORK/$side \
        QT_QPA_PLATFORM=offscreen "$PROGRAM" "$@"
}
store() { echo "$WORK/$1/data/nutrient-diary/diary.sqlite3"; }
edit() { # side verb day food [grams]
    local side=$1
    shift
    XDG_DATA_HOME=$WORK/$side/data "$EDIT" "$(store "$side")" "$@"
}
sync_side() {
    check_time
    on "$1" sync --folder "$WORK/$1/Sync" >"$WORK/$1/sync.out" 2>&1 || fail "sync on $1: $(cat "$WORK/$1/sync.out")"
    say "sync $1: $(tr '\n' ' ' <"$WORK/$1/sync.out")"
}
# Until both folders hold the same device files, byte for byte (Syncthing has carried them).
carried() {
    local da=$WORK/a/Sync/nutrient-diary db=$WORK/b/Sync/nutrient-diary
    [ -d "$da" ] && [ -d "$db" ] || return 1
    local names_a names_b
    names_a=$(cd "$da" && ls -1 -- *.ndsync 2>/dev/null | sort)
    names_b=$(cd "$db" && ls -1 -- *.ndsync 2>/dev/null | sort)
    [ -n "$names_a" ] && [ "$names_a" = "$names_b" ] || return 1
    local name
    for name in $names_a; do cmp -s "$da/$name" "$db/$name" || return 1; done
}
wait_carried() {
    while ! carried; do
        [ "$(left)" -gt 0 ] || fail "Syncthing did not carry the files in time"
        sleep 0.5
    done
    say "carried: $(cd "$WORK/a/Sync/nutrient-diary" && ls -1 -- *.ndsync | wc -l) files"
}
exports_equal() {
    local kind
    for kind in --entries --totals; do
        on a export $kind --exact >"$WORK/a/export$kind.csv" || return 1
        on b export $kind --exact >"$WORK/b/export$kind.csv" || return 1
        cmp -s "$WORK/a/export$kind.csv" "$WORK/b/export$kind.csv" || return 1
    done
}
# Sync both sides until their exports are equal: each round publishes, waits for the carrier and takes in.
converge() {
    for _ in 1 2 3 4 5; do
        sync_side a
        sync_side b
        wait_carried
        sync_side a
        sync_side b
        wait_carried
        if exports_equal; then
            say "converged"
            return 0
        fi
    done
    fail "the diaries did not converge"
}

APPLE="Apples, raw, with skin"
BANANA="Bananas, raw"
BREAD="Bread, whole-wheat, commercially prepared"
CHEESE="Cheese, cheddar"
EGG="Egg, whole, cooked, hard-boiled"
MILK="Milk, reduced fat, fluid, 2% milkfat, with added vitamin A and vitamin D"
D1=2026-12-30
D2=2026-12-31
D3=2027-01-01

edit a add $D1 "$APPLE" 150
edit a add $D1 "$BANANA" 120
edit a add $D2 "$BREAD" 70
edit b add $D1 "$CHEESE" 30
edit b add $D3 "$EGG" 50
converge

# Both sides change and remove entries the other one made: the removals and the later amounts win everywhere.
edit a remove $D1 "$CHEESE"
edit a amount $D1 "$APPLE" 200
edit b remove $D1 "$BANANA"
edit b amount $D3 "$EGG" 100
edit b add $D2 "$MILK" 250
converge

expected=$(printf '%s\n' "2026-12-30,\"$APPLE\",200" "2026-12-31,\"$BREAD\",70" "2026-12-31,\"$MILK\",250" \
    "2027-01-01,\"$EGG\",100")
got=$(tail -n +2 "$WORK/a/export--entries.csv" | sed -E 's/^([^,]*,"[^"]*"),([^,]*),.*/\1,\2/')
[ "$got" = "$expected" ] || fail "the diaries agree, but not on what was made: $got"
say "both diaries hold the same $(printf '%s\n' "$got" | wc -l) entries, $(($(wc -l <"$WORK/a/export--totals.csv") - 1)) days, within $LIMIT s"
