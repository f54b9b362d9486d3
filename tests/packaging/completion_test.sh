#!/usr/bin/env bash
# Checks the bash completion of brevane-cli by calling it as bash would, with the line typed so far.
# Usage: tests/packaging/completion_test.sh COMPLETION_FILE
set -uo pipefail
# shellcheck source=/dev/null
source "$1"
failures=0

# complete LINE WORD... : the completions offered at the end of LINE; WORD... is how bash would have
# split the line (its word breaks include "=" and "(").
complete_line() {
    COMP_LINE=$1
    COMP_POINT=${#1}
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _brevane_cli
    printf '%s\n' "${COMPREPLY[@]}"
}

expect() {
    local what=$1 expected=$2 actual=$3
    if [[ $actual != "$expected" ]]; then
        printf 'FAIL %s\n  expected: %q\n  actual:   %q\n' "$what" "$expected" "$actual"
        failures=$((failures + 1))
    fi
}

expect "commands" "set
show" "$(complete_line 'brevane-cli s' brevane-cli s)"
expect "set offers NAME= with the brackets escaped for the shell" 'c_Hud\(8\)=' \
    "$(complete_line 'brevane-cli set dir c_Hud\(8' brevane-cli set dir 'c_Hud\(8')"
expect "show offers names without =" "tbx_FOV
tbx_FOV2" "$(complete_line 'brevane-cli show dir tbx_FOV' brevane-cli show dir tbx_FOV)"
expect "where's options" "--all
--game-dir" "$(complete_line 'brevane-cli where -' brevane-cli where -)"
expect "options" "--dry-run" "$(complete_line 'brevane-cli resave dir --' brevane-cli resave dir --)"
expect "find's option, and no control names for its text" "--json" \
    "$(complete_line 'brevane-cli find dir -' brevane-cli find dir -)"
expect "restore's option" "--dry-run" "$(complete_line 'brevane-cli restore dir --' brevane-cli restore dir --)"
expect "nothing for a value" "" "$(complete_line 'brevane-cli set dir tbx_FOV=9' brevane-cli set dir tbx_FOV = 9)"

[[ $failures -eq 0 ]] && echo "bash completion: all checks passed"
exit $((failures > 0))
