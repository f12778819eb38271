// krv: the command-line tool beside KRV30.
#include <iostream>

#include "cli/krv_app.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return krv::RunKrv(argc, argv, std::cout, std::cerr);
}
