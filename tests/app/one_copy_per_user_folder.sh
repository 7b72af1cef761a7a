#!/usr/bin/env bash
# Two copies of the game on one user folder: while the first plays, a second refuses the folder
# with a clear line and an error status instead of writing over the first one's saves; once the
# first has gone (even killed) the folder is free again.
#   one_copy_per_user_folder.sh path/to/cuebound USER_DIR
set -uo pipefail
game="$1"
user_dir="$2"
rm -rf "$user_dir"
mkdir -p "$user_dir"

"$game" --headless --autoplay --rounds 1000 --user-dir "$user_dir" >/dev/null 2>&1 &
first=$!
trap 'kill "$first" 2>/dev/null' EXIT
# The first copy writes its profile once it holds the folder.
for _ in $(seq 1 300); do
  [ -f "$user_dir/save.json" ] && break
  sleep 0.1
done
[ -f "$user_dir/save.json" ] || { echo "FAILED: the first copy wrote no profile"; exit 1; }

out="$("$game" --headless --autoplay --rounds 1 --user-dir "$user_dir" 2>&1)"
status=$?
if [ "$status" -ne 1 ] || [[ "$out" != *"is not free: another process is using it"* ]]; then
  echo "FAILED: the second copy exited $status (wants 1 and a line saying the folder is taken):"
  echo "$out" | tail -n 5
  exit 1
fi

kill -KILL "$first"
wait "$first" 2>/dev/null
out="$("$game" --headless --autoplay --rounds 1 --user-dir "$user_dir" 2>&1)"
status=$?
if [ "$status" -ne 0 ]; then
  echo "FAILED: once the first copy was gone, a copy exited $status:"
  echo "$out" | tail -n 5
  exit 1
fi
