#!/usr/bin/env bash
# crowd.sh DRIVER: installs that share one online database (--database) play the arena at the same
# moment. They all find tier 0's season over, so they also race to begin the next. Every player must
# end up in a room of at most 50, with a record that names that room and an entry in it.
set -euo pipefail
driver=$(realpath "$1")
installs=4
playersEach=30

work=$(mktemp -d)
trap '[[ -n ${KEEP-} ]] || rm -rf "$work"' EXIT
cd "$work"

drive() {
    local name=$1
    shift
    if ! TZ=UTC "$driver" --data "$name" --database shared.db "$@" > "$name.answers" 2> "$name.log"; then
        echo "$name failed:"
        tail -n 3 "$name.answers" | cut -c1-600
        tail -n 20 "$name.log"
        return 1
    fi
}

cat > seed <<'END'
veteran 8
launch
until board "Board Home"
add Tools/ArenaUploadConfigs
step 60
quit
END
drive seeder --clock 2026-03-01T12:00:00 seed

for install in $(seq 1 $installs); do
    {
        echo "veteran 30"
        echo "launch"
        echo 'until board "Board Home"'
        for player in $(seq 1 $playersEach); do
            echo "set USER_ID text p$install-$player"
            echo "run arena 0 0"
            echo "until scene Play"
            echo "step 1"
            echo "result defeat 1 500 0 $((install * 1000 + player))"
            echo "until shown Ranking/Window/Close 15"
            echo "dismiss Onward/Continue"
            echo "tap Onward/Continue"
            echo 'until board "Board Arena" 30'
        done
        echo "quit"
    } > "play$install"
done
pids=()
for install in $(seq 1 $installs); do
    drive "install$install" --clock 2026-03-04T12:00:00 "play$install" &
    pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done

echo 'database arena-datas' > look
drive reader look
python3 - "$installs" "$playersEach" reader.answers <<'END'
import json, sys
installs, playersEach = int(sys.argv[1]), int(sys.argv[2])
arena = json.loads(open(sys.argv[3]).readline())["value"]
tier, users = arena["rank-0"], arena["user-datas"]
season = tier["configs"]["season"]
rooms = {name: room["listUsers"] for name, room in tier["data-play"]["listRooms"].items()}
players = {f"p{i}-{p}" for i in range(1, installs + 1) for p in range(1, playersEach + 1)}
faults = []
sizes = sorted(len(members) for members in rooms.values())
if max(sizes) > 50: faults.append(f"a room holds more than 50: {sizes}")
for player in players:
    record = users.get(player)
    room = record and f"room-{record['roomId']}-season-{record['seasonId']}"
    if not record or record["seasonId"] != season or player not in rooms.get(room, {}):
        faults.append(f"{player} is not seated: {record}")
seated = sum(len(members) for members in rooms.values())
if seated != len(players): faults.append(f"{seated} entries for {len(players)} players")
print(f"season {season}, rooms of {sizes}")
sys.exit("\n".join(faults) if faults else 0)
END
