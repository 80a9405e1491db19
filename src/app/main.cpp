/*
 * Plays the windowed game with the parsed options; a normal end returns 0.
 */
#include "app/command_line.h"
#include "app/windowed_game.h"

int main(int argc, char** argv) {
    return myriad::RunWithGameOptions(argc, argv, [](const myriad::AppOptions& options) {
        myriad::WindowedGame(options).Play();
        return 0;
    });
}
