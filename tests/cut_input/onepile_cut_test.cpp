#include "cut_input_check.h"
#include "entry.h"

TEST(OnepileCutInput, EveryCutScriptEndsInOrder) {
    cut_input::check_every_cut(PROGRAM_PATH, run_onepile, SCRIPTS_DIR);
}
