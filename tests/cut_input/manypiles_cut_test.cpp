#include "cut_input_check.h"
#include "entry.h"

TEST(ManypilesCutInput, EveryCutScriptEndsInOrder) {
    cut_input::check_every_cut(PROGRAM_PATH, run_manypiles, SCRIPTS_DIR);
}
