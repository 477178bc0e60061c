#!/bin/sh
# Fails unless the program's ELF shows every hardening of a release build (readelf, objdump).
# Usage: check_hardening.sh PROGRAM CONTROL_FLOW_PROTECTION(ON|OFF)
set -u
program="$1"
cfi="$2"
failed=0
missing() {
  echo "not hardened: $1" >&2
  failed=1
}

header="$(readelf -hW "$program")" || exit 1
dynamic="$(readelf -dW "$program")"
segments="$(readelf -lW "$program")"
symbols="$(readelf --dyn-syms -W "$program")"

echo "$header" | grep -q 'Type:[[:space:]]*DYN' && echo "$dynamic" | grep -q 'FLAGS_1.*PIE' ||
  missing "position-independent executable (-pie)"
echo "$segments" | grep -q 'GNU_RELRO' || missing "read-only relocations (-z relro)"
echo "$dynamic" | grep -Eq 'BIND_NOW|FLAGS_1.*NOW' || missing "immediate binding (-z now)"
echo "$symbols" | grep -q '__stack_chk_fail' || missing "stack protector (-fstack-protector-strong)"
echo "$symbols" | grep -v '__stack_chk_fail' | grep -Eq '__[a-z_]+_chk(@|$)' ||
  missing "checked libc calls (-D_FORTIFY_SOURCE=2)"
# Debian's C start files carry no CET note, so the linker drops it from the program; the
# compiled code shows the protection instead: functions begin with an end-branch mark.
if [ "$cfi" = ON ]; then
  objdump -d --no-show-raw-insn --disassemble=main "$program" | grep -A1 '<main>:' |
    grep -q 'endbr64' || missing "control-flow protection (-fcf-protection)"
fi
[ "$failed" -eq 0 ] && echo "$program: PIE, RELRO, BIND_NOW, stack protector, FORTIFY, CET=$cfi"
exit "$failed"
