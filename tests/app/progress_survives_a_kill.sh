#!/usr/bin/env bash
# What a player earns is on the disk the moment it is earned: a fresh profile is refused a
# locked deck with what unlocks it; a won run unlocks it, the game is killed with no chance to
# save, and the next start plays the deck. The console's unlock_sets opens the rest for the next
# run.
#   progress_survives_a_kill.sh path/to/cuebound USER_DIR [DEBUG_BUILD]
# A debug build (DEBUG_BUILD 1) opens every unlockable, so there it checks only the saving.
set -uo pipefail
game="$1"
user_dir="$2"
debug_build="${3:-0}"
rm -rf "$user_dir"
mkdir -p "$user_dir"

expect() {
  local want_status="$1" want_text="$2"
  shift 2
  local out status
  out="$("$game" --headless --user-dir "$user_dir" "$@" 2>&1)"
  status=$?
  if [ "$status" -ne "$want_status" ] || [[ "$out" != *"$want_text"* ]]; then
    echo "FAILED: cuebound $* exited $status (wants $want_status and '$want_text'):"
    echo "$out" | tail -n 5
    exit 1
  fi
}

if [ "$debug_build" != 1 ]; then
  expect 2 "the deck '2_NATURE' is locked: Win a run with the Classic Deck to unlock." \
    --deck 2_NATURE --frames 2
fi

# A player's won run waits on its end-of-run screen: the game is still running when killed.
"$game" --headless --deck 1_CLASSIC --exec "win game" --user-dir "$user_dir" >/dev/null 2>&1 &
running=$!
trap 'kill -KILL "$running" 2>/dev/null' EXIT
for _ in $(seq 1 300); do
  grep -q '"win_deck_1_CLASSIC"' "$user_dir/save.json" 2>/dev/null && break
  sleep 0.1
done
kill -KILL "$running"
wait "$running" 2>/dev/null
for text in '"win_deck_1_CLASSIC": true' '"WIN-GAME": 1' '"2_NATURE"'; do
  if ! grep -q "$text" "$user_dir/save.json"; then
    echo "FAILED: the killed game's profile lacks $text:"
    head -c 2000 "$user_dir/save.json"
    exit 1
  fi
done
expect 0 "" --deck 2_NATURE --frames 2

[ "$debug_build" != 1 ] && expect 2 "the deck '3_TECH' is locked" --deck 3_TECH --frames 2
[ "$debug_build" != 1 ] && expect 0 "Unlocked 7 sets/decks" --autoplay --rounds 1 --exec "unlock_sets"
expect 0 "" --deck 3_TECH --frames 2
exit 0
