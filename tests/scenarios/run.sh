#!/usr/bin/env bash
# run.sh DRIVER SCENARIO: plays a scenario. Each line "#> OPTIONS" begins another launch of the
# driver on the same data folder. A warning in the log fails it, unless it says "# allow warnings".
set -euo pipefail
driver=$(realpath "$1")
scenario=$(realpath "$2")

# With the line "# in every language" it is played once in each, unless a third argument, a
# language's number, names one (as CTest does, one test a language); that number takes the place
# of the comment that opens the scenario.
if (($# == 2)) && grep -q '^# in every language' "$scenario"; then
    for language in {0..18}; do
        "$0" "$@" "$language" || { echo "in language $language"; exit 1; }
    done
    exit
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tests=$(dirname "$(realpath "$0")")/..
cd "$work"
ln -s "$tests" tests

for launch in $(seq 0 "$(grep -c '^#>' "$scenario")"); do
    # Other launches' lines are blanked, so that a failure names its line in the scenario.
    awk -v wanted="$launch" '/^#>/ { n++ } { print n == wanted ? $0 : "" }' "$scenario" > script
    grep -qE '^\s*[a-z]' script || continue
    [[ -z ${3-} ]] || sed -i "1s/.*/language $3/" script
    read -ra options <<< "$(sed -n 's/^#>//p' script)"
    if ! TZ=UTC "$driver" --data data "${options[@]}" script > answers 2> log; then
        tail -n 3 answers | cut -c1-600
        tail -n 20 log
        exit 1
    fi
    if ! grep -q '^# allow warnings' "$scenario" && grep -m 20 '^warning: ' log; then exit 1; fi
done
