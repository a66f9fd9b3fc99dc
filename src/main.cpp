/*
 * Hands the arguments after the program's name to run, whose result is the exit status.
 */
#include <string>
#include <vector>

#include "driver/run.h"
#include "driver/system_host.h"

int main(int count, char** words) {
  const std::vector<std::string> arguments(words + 1, words + count);
  tov::driver::SystemHost host;
  return tov::driver::run(arguments, host);
}
