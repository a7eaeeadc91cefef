// Stands in for the calculator in the main window's cases: a program that runs until it is
// stopped. It ends by itself after a minute, so that none outlives a case that failed.
#include <chrono>
#include <thread>

int main() {
    std::this_thread::sleep_for(std::chrono::minutes(1));
}
