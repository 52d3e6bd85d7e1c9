#include "ui/Application.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
  try {
    return brelmora::runApplication(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "error while running Brelmora Studio Pro: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "error while running Brelmora Studio Pro: unknown failure\n");
  }
  return 1;
}
