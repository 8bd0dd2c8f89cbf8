#pragma once
// The engine's one source of random draws (particles); tests fix it with seed().

namespace engine {

class Random {
public:
    static void seed(unsigned int value);
    // A float from -1 to 1.
    static float minusOneToOne();
};

}  // namespace engine
