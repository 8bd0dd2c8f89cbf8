/*
 * Every draw comes from one generator, made on first use with a random_device seed and reseeded by
 * seed().
 */
#include "platform/engine/Random.h"

#include <random>

namespace engine {

namespace {
std::mt19937& generator() {
    static std::mt19937 g{std::random_device{}()};
    return g;
}
}  // namespace

void Random::seed(unsigned int value) { generator().seed(value); }

float Random::minusOneToOne() { return std::uniform_real_distribution<float>(-1.0f, 1.0f)(generator()); }

}  // namespace engine
