# Shared by the start-up sessions, on top of common.sh: a fresh directory to
# run in, with HOME pointed into it and VXHOME unset, and checks on the
# transcript.  Sourced by startup_*.sh and the like as
#   source "$(dirname "${BASH_SOURCE[0]}")/lib/startup.sh"
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
mkdir -p "$work/here" "$work/home" "$work/vxhome"
cd "$work/here"
export HOME=$work/home
unset VXHOME

# expect_lines FILE LINE...: the lines occur in FILE in this order (whole lines).
expect_lines() {
    local file=$1
    shift
    local rest
    rest=$(cat "$file")
    for want in "$@"; do
        if ! grep -Fxq -- "$want" <<<"$rest"; then
            echo "missing or out of order: $want" >&2
            echo "--- transcript:" >&2
            cat "$file" >&2
            exit 1
        fi
        rest=$(awk -v w="$want" 'found { print } !found && $0 == w { found = 1 }' <<<"$rest")
    done
}

# refuse_line FILE LINE: LINE does not occur in FILE.
refuse_line() {
    if grep -Fxq -- "$2" "$1"; then
        echo "unexpected line: $2" >&2
        exit 1
    fi
}

# run_vexlo SCRIPT-TEXT [ARGS...]: replays the script with standard input from
# /dev/null unless the caller redirects it; the transcript goes to out.txt.
run_vexlo() {
    printf '%s\n' "$1" >session.vxs
    shift
    if ! "$vexlo" --script session.vxs "$@" >out.txt 2>err.txt; then
        echo "vexlo failed:" >&2
        cat err.txt >&2
        exit 1
    fi
}

# expect_png FILE...: each FILE is a PNG (starts with its signature).
expect_png() {
    local png
    for png in "$@"; do
        [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
            { echo "$(basename "$png") is no PNG" >&2; exit 1; }
    done
}
