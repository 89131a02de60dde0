/*
 * Checks every cut of the one-pile scripts against the built program.
 */
#include "single/entry.h"
#include "tests/cut_input/cut_input_check.h"

TEST(OnepileCutInput, EveryCutScriptEndsInOrder) {
    cut_input::check_every_cut(PROGRAM_PATH, single::run_onepile, SCRIPTS_DIR);
}
