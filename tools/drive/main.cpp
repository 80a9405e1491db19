/*
 * Feeds commands from standard input to a driver built from the command line's options; failure
 * exits with 1.
 */
#include <iostream>

#include "app/command_line.h"
#include "app/driver/driver.h"
#include "app/driver/driver_commands.h"

int main(int argc, char** argv) {
    return myriad::RunWithDriverOptions(argc, argv, [](const myriad::DriverOptions& options) {
        myriad::Driver driver(options);
        return myriad::RunCommands(driver, std::cin, std::cout) ? 0 : 1;
    });
}
