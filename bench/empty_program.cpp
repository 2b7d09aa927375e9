// The yardstick of the whole-process benchmark: a C++ program that starts,
// touches the standard library and ends.
#include <iostream>
#include <string>

int main(int argc, char**) {
  const std::string nothing(static_cast<std::size_t>(argc - 1), ' ');
  std::cout << nothing;
  return 0;
}
