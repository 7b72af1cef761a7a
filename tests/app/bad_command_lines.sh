#!/usr/bin/env bash
# Bad command lines, one row each: the exit status the game must give and a text its output
# must hold.
#   bad_command_lines.sh path/to/cuebound USER_DIR
set -uo pipefail
game="$1"
user_dir="$2"
failed=0

row() {
  local want_status="$1" want_text="$2"
  shift 2
  local out status
  out="$("$game" --headless --user-dir "$user_dir" "$@" 2>&1)"
  status=$?
  if [ "$status" -ne "$want_status" ] || [[ "$out" != *"$want_text"* ]]; then
    echo "FAILED: cuebound $* exited $status (wants $want_status and '$want_text'):"
    echo "$out" | tail -n 5
    failed=1
  fi
}

row 2 "the deck 'DAILY' cannot be chosen" --deck DAILY --autoplay
row 2 "--daily plays the date's own run; it takes no --seed" --daily --seed 7 --autoplay
row 2 "the deck 'Z_CREATIVE' cannot be chosen" --deck Z_CREATIVE --autoplay
row 0 '"seed":"\\xff\\xfe"' --seed $'\xff\xfe' --autoplay --rounds 1 --report
row 1 "Cannot write the picture [/dev/full]" --frames 2 --screenshot /dev/full
row 0 "The seed [zorvel] plays deck [1_CLASSIC], not the [2_NATURE] asked for" \
  --seed zorvel --deck 2_NATURE --frames 2
# An empty path would fall back to the player's own folder, and no rounds would still play one.
row 2 "--user-dir wants a path" --user-dir "" --autoplay --rounds 1
row 2 "--content wants a path" --content "" --frames 2
row 2 "--screenshot wants a path" --screenshot "" --frames 2
row 2 "--rounds wants a whole number of at least 1" --rounds 0 --autoplay
exit $failed
