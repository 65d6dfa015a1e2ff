# Sourced by the build and test scripts: `stage TEXT` prints "### [N s] TEXT", N the seconds
# since the outermost script began (.ci/run, or whichever script was started by hand), so
# that the phases of one run read as one clock and a slow phase shows at once in the log.
: "${DASHWATCH_T0:=$(date +%s)}"
export DASHWATCH_T0
stage() { echo "### [$(($(date +%s) - DASHWATCH_T0)) s] $*"; }
