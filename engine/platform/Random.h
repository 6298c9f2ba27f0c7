#pragma once
// Random numbers for the game. By default these are the C library's own arc4random and lrand48; tests
// seed them (a fixed, repeatable sequence from a seed) or replace them with their own functions.
//
//   int column = stage::random::arc4random() % 4;
//   stage::random::seed(7);  // in a test: the same numbers every run
#include <cstdint>
#include <functional>

namespace stage::random {

std::uint32_t arc4random();
long lrand48();  // 0 .. 2^31 - 1

// Repeatable numbers from now on: a seeded generator stands in for arc4random and lrand48 is reseeded.
void seed(std::uint64_t value);
// Replaces either source; an empty function keeps that one as it is.
void replace(std::function<std::uint32_t()> arc4, std::function<long()> lrand);
// Back to the C library's functions.
void useSystem();

}  // namespace stage::random
