/*
 * Checks every cut of the many-pile scripts against the built program.
 */
#include "multi/entry.h"
#include "tests/cut_input/cut_input_check.h"

TEST(ManypilesCutInput, EveryCutScriptEndsInOrder) {
    cut_input::check_every_cut(PROGRAM_PATH, multi::run_manypiles, SCRIPTS_DIR);
}
